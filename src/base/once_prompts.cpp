/*
 * Remembers what has passed, then forwards it to the wrapped target.
 */
#include "base/once_prompts.h"

void OncePrompts::Message(const QString& text, const QString& caption, PromptIcon icon)
{
    // The 0x1F separators keep caption "AB", text "C" apart from "A", "BC".
    const QString key = QString::number(int(icon)) + QChar(0x1F) + caption + QChar(0x1F) + text;
    if (shown_.contains(key))
        return;
    shown_.insert(key);
    texts_.insert(text);
    target_.Message(text, caption, icon);
}

PromptAnswer OncePrompts::Question(const QString& text, const QString& caption, PromptButtons buttons, PromptIcon icon)
{
    return target_.Question(text, caption, buttons, icon);
}
