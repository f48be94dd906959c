#pragma once

#include "base/prompts.h"

#include <QString>

struct MessageCatalogue;

// Message boxes with the captions of the catalogue: an error box carries the
// error caption, a warning box the warning caption, a note the note caption.
void ShowErrorBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text);
void ShowWarningBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text);
void ShowNoteBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text);

// Boxes under the note caption that show another icon: the warnings and
// errors shown under the note caption.
void ShowNoteCaptionBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text, PromptIcon icon);

// A question under the note caption, with the icon the question calls for.
PromptAnswer AskNoteQuestion(Prompts& prompts, const MessageCatalogue& messages, const QString& text,
                             PromptButtons buttons, PromptIcon icon);
