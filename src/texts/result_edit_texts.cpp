/*
 * Keeps the texts about hand edits as German and English pairs in a fixed table and picks one by
 * the enum value and the language flag. The texts come back with their %1, %2 and %3 still in
 * place, and the caller fills them in.
 */
#include "texts/result_edit_texts.h"

#include <array>

namespace {

struct Pair {
    const char16_t* German;
    const char16_t* English;
};

// In the order of ResultEditText.
constexpr std::array<Pair, 6> kTexts = {{
    {u"Anker oder Nadeln von Hand geändert: Ausnutzungen veraltet, bitte neu berechnen",
     u"Anchors or pins changed by hand: utilizations out of date, please recalculate"},
    {u"Anker %1 liegt in einer Öffnung (kein Beton): nicht zulässig",
     u"Anchor %1 lies in an opening (no concrete): not admissible"},
    {u"Ankerabstand %1 cm über dem Grenzabstand %2 cm: bemessen mit %3 Dämmstoffklasse(n) mehr",
     u"Anchor spacing %1 cm beyond the limit distance %2 cm: designed %3 insulation class(es) higher"},
    {u"Ankerabstand %1 cm über dem zulässigen Abstand %2 cm: nicht zulässig",
     u"Anchor spacing %1 cm beyond the admissible distance %2 cm: not admissible"},
    {u"Der Anker kann nicht gedreht werden: ein gedrehtes Ankerpaar steht übereinander, Anker 1 und 2 lägen damit "
     u"in einem Punkt. Bitte zuerst einem der beiden mit \"Ankerposition eingeben\" eine andere Höhe geben.",
     u"The anchor cannot be turned: a turned pair of anchors stands one above the other, so anchors 1 and 2 would "
     u"lie on one point. Please first give one of them another height with \"Adjust anchor position\"."},
    {u"Der Anker liegt in einer Öffnung, wo kein Beton ist. Bitte eine andere Lage eingeben.",
     u"The anchor lies in an opening, where there is no concrete. Please enter another position."},
}};

}  // namespace

QString ResultEditTextFor(ResultEditText text, int languageFlag)
{
    // The enum value is the index: SpacingStep is 2 and reads the third row. A new enumerator
    // needs its pair at the same place and a larger array size, because an array with fewer pairs
    // than its size still compiles and leaves null pointers at the end.
    const Pair& p = kTexts[size_t(text)];
    return QString::fromUtf16(languageFlag == 1 ? p.German : p.English);
}
