#pragma once

#include "base/prompts.h"

class QWidget;

// Prompts shown as message boxes over a parent window.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}

    void Message(const QString& text, const QString& caption, PromptIcon icon) override;
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons buttons, PromptIcon icon) override;

private:
    QWidget* parent_;
};
