#pragma once

#include "base/prompts.h"

#include <QSet>
#include <QString>

// Passes each distinct message box (text, caption and icon) on once: one
// command reports a problem once, however often its steps meet it.
// Questions always pass.
class OncePrompts : public Prompts {
public:
    explicit OncePrompts(Prompts& target) : target_(target) {}

    void Message(const QString& text, const QString& caption, PromptIcon icon) override;
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons buttons, PromptIcon icon) override;

    // Whether a box with this text was shown through this filter.
    bool Shown(const QString& text) const { return texts_.contains(text); }

private:
    Prompts& target_;
    QSet<QString> shown_;
    QSet<QString> texts_;
};
