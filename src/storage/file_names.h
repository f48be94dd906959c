#pragma once

#include "texts/input_texts.h"

#include <QString>

class Prompts;

// The name an imported drawing gets when its own name is empty or unusable.
inline constexpr const char* DefaultDrawingName = "W_2D_Telvoro";

// Whether a character has no place in a file name: < > : " \ / | * ? '
// and control characters.
bool IsForbiddenInFileName(QChar c);

// Checks a position or project name while it is typed. When the name holds
// a forbidden character (< > : " \ / | * ? ' or a control character) it
// shows the forbidden-characters message and returns true; an empty name
// passes.
bool CheckFileName(const QString& name, Prompts& prompts, const InputTexts& texts);

// Makes a position name from a drawing name of the CAD program: drops the
// forbidden characters, both path separators and control characters, and
// keeps at most `most` characters. An empty name, or one that leaves
// nothing usable ("", "." or ".."), gives DefaultDrawingName.
QString SanitizeFileName(const QString& name, int most);

// Trims blanks and control characters at both ends and puts "_" in place
// of every inner blank.
QString ReplaceBlanksWithUnderscores(const QString& text);
