#pragma once

#include <QString>

// The texts that number input and name checks show, in one language. Every
// one comes from the message catalogue (its slots or the composed messages),
// whose tests find any text without both languages.
struct InputTexts {
    QString ErrorCaption;
    QString FormulaBracketsMessage;
    QString ForbiddenCharactersMessage;
    // A typed text whose number characters form no number (1.2.3, 5-3, --5)
    // or a number too large to hold.
    QString NumberNotValidMessage;
    // A formula that takes a remainder by zero.
    QString FormulaRemainderByZeroMessage;
    // A formula whose value is no finite number (division by zero, a
    // function outside its domain, an overflow).
    QString FormulaNotFiniteMessage;
    // A formula the parser cannot read ("=1e40", "=2pi").
    QString FormulaSyntaxMessage;
    // A number, typed or the value of a formula, beyond what a field holds.
    QString NumberBeyondFieldMessage;
};

// languageFlag 1 is German, anything else English (as LanguageFlag).
InputTexts InputTextsFor(int languageFlag);
