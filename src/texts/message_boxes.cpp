/*
 * Forwards each box to Prompts with a caption read from the catalogue at the moment of the call,
 * so the caption follows the language filled last. Three of the functions fix caption and icon as
 * a pair; the other two keep the note caption and leave the icon to the caller.
 */
#include "texts/message_boxes.h"

#include "texts/message_catalogue.h"

void ShowErrorBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text)
{
    prompts.Message(text, messages.ErrorCaption, PromptIcon::Error);
}

void ShowWarningBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text)
{
    prompts.Message(text, messages.WarningCaption, PromptIcon::Warning);
}

void ShowNoteBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text)
{
    prompts.Message(text, messages.NoteCaption, PromptIcon::Information);
}

void ShowNoteCaptionBox(Prompts& prompts, const MessageCatalogue& messages, const QString& text, PromptIcon icon)
{
    prompts.Message(text, messages.NoteCaption, icon);
}

PromptAnswer AskNoteQuestion(Prompts& prompts, const MessageCatalogue& messages, const QString& text,
                             PromptButtons buttons, PromptIcon icon)
{
    return prompts.Question(text, messages.NoteCaption, buttons, icon);
}
