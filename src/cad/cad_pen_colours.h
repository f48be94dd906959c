#pragma once

#include "model/view_state.h"

#include <QByteArrayView>
#include <QString>

inline constexpr const char* kCadPenFileName = "color.sys";

// Reads the colours of CAD pens 1..9 from the text of a pen file: after
// the word "Plan_Pen_0", nine groups of red, green, blue and one unused
// value. Pens without a full group keep their old parts. A colour part
// that is not a whole number stops the reading there (the pens before it
// keep their new values) and is reported as the error text.
QString ParseCadPenColours(QByteArrayView penFile, PenSettings& pens);

// Reads root/color.sys into `pens`; a missing file changes nothing.
QString ReadCadPenColours(const QString& root, PenSettings& pens);
