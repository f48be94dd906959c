#pragma once

#include "base/result.h"

#include <QChar>
#include <QString>

#include <optional>

struct DesignState;
struct DesignContext;

// The exchange drawing file "*.tlv": one panel (the hand-entered one or an
// element taken over from the CAD program, up to six facing parts) for the
// CAD program's macro and the companion program. INI text, Windows-1252,
// CR LF, from "Plattendaten" to the empty end mark "ENDEProgramm". Numbers
// are written with the user's decimal separator, as the CAD macro reads
// them through the user's number settings.

// Value forms of the file.
// float: general format, 15 significant digits, `separator` as decimal mark.
QString ExchangeFloat(double value, QChar separator);
// scaled: value x 10000 in double precision, written as a float. A single
// precision value is widened exactly first: 12.3 cm gives 123000.001907349.
QString ExchangeScaled(double value, QChar separator);
inline QString ExchangeScaled(float value, QChar separator)
{
    return ExchangeScaled(double(value), separator);
}
// truncated: value x 10000 truncated toward zero to 32 bits (0.7 cm: 6999).
int ExchangeTruncated(double value);
inline int ExchangeTruncated(float value)
{
    return ExchangeTruncated(double(value));
}

// Writes the file at `path` from the design state. The current part's row
// of the per-part anchor and pin tables is written as the design gives it
// now (RefreshedPartResults), the other parts' rows as held, so that one
// file carries every designed part. `exportMode` is the export mode of the
// run that writes the file (the 2D button's export is direct whatever mode
// is chosen); the position's own where none is given.
// An older file at `path` keeps its sections of other names; the file's own
// sections are replaced. The file is replaced atomically: a failed write
// leaves the old file and is returned as an error naming the file.
Expected<void> WriteExchangeDrawingFile(const QString& path, const DesignState& state, const DesignContext& context,
                                        QChar separator, std::optional<int> exportMode = std::nullopt);
