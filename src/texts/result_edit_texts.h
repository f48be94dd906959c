#pragma once

#include <QString>

// The texts of the result view about hand edits, German and English: the
// notes the result strip writes beneath itself and the messages of the
// anchor commands that refuse an edit.
enum class ResultEditText {
    FiguresOutOfDate,
    AnchorInOpening,       // %1 the anchor's number
    SpacingStep,           // %1 spacing, %2 limit, %3 classes
    SpacingNotAdmissible,  // %1 spacing, %2 limit
    TurnPutsAnchorsInOnePoint,
    AddedAnchorInOpening,
};

// In the language of `languageFlag` (1 German, else English).
QString ResultEditTextFor(ResultEditText text, int languageFlag);
