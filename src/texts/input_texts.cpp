/*
 * Fills one InputTexts in a single language from two sources: catalogue slots looked up by name,
 * and messages fetched by their MessageText value.
 */
#include "texts/input_texts.h"

#include "base/message_texts.h"
#include "texts/message_catalogue.h"

namespace {

// The text of a catalogue slot in the language given, so that the slot's
// wording and the number input's are one.
QString SlotText(const char* name, int languageFlag)
{
    const CatalogueSlot* slot = FindCatalogueSlot(QString::fromLatin1(name));
    // A name the catalogue does not know gives an empty text, so renaming a slot there without
    // changing the name here blanks that text.
    if (!slot)
        return QString();
    return QString::fromUtf16(languageFlag == 1 ? slot->german : slot->english);
}

}  // namespace

InputTexts InputTextsFor(int languageFlag)
{
    // Reduces the flag to 1 or 2 once, so that both sources get the same language; a flag of 0,
    // for example, becomes 2, English.
    const int language = languageFlag == 1 ? 1 : 2;
    InputTexts t;
    t.ErrorCaption = SlotText("ErrorCaption", language);
    t.FormulaBracketsMessage = SlotText("FormulaBracketsMessage", language);
    t.ForbiddenCharactersMessage = SlotText("ForbiddenCharactersMessage", language);
    t.NumberNotValidMessage = Message(MessageText::NumberNotValid, language);
    t.FormulaRemainderByZeroMessage = Message(MessageText::FormulaRemainderByZero, language);
    t.FormulaNotFiniteMessage = Message(MessageText::FormulaNotFinite, language);
    t.FormulaSyntaxMessage = Message(MessageText::FormulaNotReadable, language);
    t.NumberBeyondFieldMessage = Message(MessageText::NumberBeyondField, language);
    return t;
}
