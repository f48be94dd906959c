#pragma once

#include <QString>

// How core code talks to the user. The GUI answers with message boxes,
// tests with RecordingPrompts. Texts and captions come from the message
// catalogue; core code never opens a window itself.
enum class PromptIcon { Error, Warning, Information, Question };

enum class PromptButtons { YesNo, YesNoCancel };

enum class PromptAnswer { Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with one OK button.
    virtual void Message(const QString& text, const QString& caption, PromptIcon icon) = 0;

    // A question with its icon (the question mark, or a warning where the
    // answer may lose work); returns the button the user pressed. Closing
    // the box counts as Cancel for YesNoCancel and as No for YesNo.
    virtual PromptAnswer Question(const QString& text, const QString& caption, PromptButtons buttons,
                                  PromptIcon icon) = 0;
};
