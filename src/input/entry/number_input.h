#pragma once

#include "texts/input_texts.h"

#include <QChar>
#include <QString>

class Prompts;

// What a number field's text gives. When `valid` is false the field keeps
// its old value and shows it again; `text` is then not a number.
struct ParsedNumber {
    QString text;       // the number, with the display decimal separator
    bool star = false;  // a "*" was typed (plain input only)
    bool valid = false;
    double value = 0.0;  // the number of `text`, when valid
};

struct ParsedInteger {
    QString text;  // digits and sign, no decimal separator
    bool star = false;
    bool valid = false;
    int value = 0;  // when valid
};

// Turns the text of a number field into a number. A text that begins with
// "=" (and holds no other "=") is a formula; any other text keeps only its
// number characters 0-9 - , . ("abc12" gives 12, "12,5 cm" gives 12.5).
// Unbalanced brackets, syntax errors, formula values that are no finite
// number and number characters that form no number (1.2.3, 5-3, --5) show
// one error message and give an invalid result. An empty text, a lone sign
// or separator give an invalid result without a message.
ParsedNumber ParseEditInput(const QString& text, Prompts& prompts, const InputTexts& texts);

// For fields of whole numbers: keeps digits and "-", stops at "." or ","
// (12.7 gives 12). Forms that are no 32-bit integer show one message.
ParsedInteger FilterIntegerInput(const QString& text, Prompts& prompts, const InputTexts& texts);

// Every "." and then every "," becomes the decimal separator, so a number
// text reads back the same in every locale.
QString LocalizeDecimalSeparator(const QString& text, QChar separator);
QString LocalizeDecimalSeparator(const QString& text);  // display separator

// Removes leading and trailing blanks and control characters.
QString TrimBlanksAndControls(const QString& text);
