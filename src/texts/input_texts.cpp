#include "texts/input_texts.h"

#include "base/message_texts.h"

InputTexts InputTextsFor(int languageFlag)
{
    InputTexts t;
    if (languageFlag == 1) {
        t.ErrorCaption = QStringLiteral("Fehler");
        t.FormulaBracketsMessage =
            QString::fromUtf8("Fehler in Formel festgestellt. Bitte überprüfen Sie die Anzahl der Klammer.");
        t.ForbiddenCharactersMessage = QStringLiteral("Sonderzeichen <>:\"/|*?' in Positionsname nicht erlaubt.");
        t.NumberNotValidMessage =
            QString::fromUtf8("Die Eingabe ist keine gültige Zahl. Der bisherige Wert bleibt erhalten.");
        t.FormulaRemainderByZeroMessage =
            QString::fromUtf8("Fehler in Formel festgestellt: Rest einer Division durch null. "
                              "Der bisherige Wert bleibt erhalten.");
        t.FormulaNotFiniteMessage =
            QString::fromUtf8("Fehler in Formel festgestellt: Das Ergebnis ist keine endliche Zahl "
                              "(Division durch null, Funktion außerhalb ihres Definitionsbereichs oder Überlauf). "
                              "Der bisherige Wert bleibt erhalten.");
    } else {
        t.ErrorCaption = QStringLiteral("Error");
        t.FormulaBracketsMessage = QStringLiteral("The formula is incorrect. Please check number of brackets");
        t.ForbiddenCharactersMessage = QStringLiteral("Special characters <>:\"/|*?' in position name not allowed.");
        t.NumberNotValidMessage = QStringLiteral("The input is not a valid number. The previous value is kept.");
        t.FormulaRemainderByZeroMessage = QStringLiteral("The formula is incorrect: remainder of a division by zero. "
                                                         "The previous value is kept.");
        t.FormulaNotFiniteMessage = QStringLiteral("The formula is incorrect: the result is not a finite number "
                                                   "(division by zero, a function outside its domain or an overflow). "
                                                   "The previous value is kept.");
    }
    t.FormulaSyntaxMessage = Message(MessageText::FormulaNotReadable, languageFlag);
    t.NumberBeyondFieldMessage = Message(MessageText::NumberBeyondField, languageFlag);
    return t;
}
