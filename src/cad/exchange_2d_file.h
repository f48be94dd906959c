#pragma once

#include "base/result.h"
#include "model/import_model.h"

#include <QString>

#include <vector>

// The CAD program's 2D exchange file "kznwerte.vor": one value per line,
// lengths in cm in the drawing's coordinates. The reader only takes the
// text apart; Import2D (cad/import_2d.h) turns it into an import model.

// Room of the two contour lists (openings, strengthenings).
inline constexpr int kExchange2DMaxContours = 31;
inline constexpr int kExchange2DMaxContourPoints = 145;

// An outline of a facing part or of the load-bearing layer. Points equal to
// the first kept point or to the last kept one are dropped while reading.
struct Exchange2DOutline {
    float Thickness = 0;  // facing parts only
    float Bottom = 0;
    std::vector<ImportContourPoint> Points;
};

// An opening or strengthening contour, every point as written.
// Openings: kind 0 both layers, 1 facing layer only, 2 load-bearing layer
// only. Strengthenings: below 2 facing layer, 2 and above load-bearing.
struct Exchange2DContour {
    int Kind = 0;
    float Thickness = 0;
    float Bottom = 0;
    std::vector<ImportContourPoint> Points;
};

struct Exchange2DFile {
    QString Name;
    QString ConcreteGrade;
    float ConcreteCover = 0;
    float VsThickness = 0;
    float InsulationThickness = 0;
    float TsThickness = 0;
    // The part count as written. Above kImportMaxParts the reading stops
    // after it: the element cannot be designed and nothing more is read.
    int PartCount = 0;
    std::vector<Exchange2DOutline> Parts;
    Exchange2DOutline Bearing;
    std::vector<Exchange2DContour> Openings;
    std::vector<Exchange2DContour> Strengthenings;
};

// The concrete class 1..5 of a grade name (exact case), 0 for any other.
int ConcreteClassOfGrade(const QString& grade);

// Reads the file's text; `file` names it in errors. A missing line, a
// value that is no number, a negative count, more than 31 contours in a
// list or more than 145 points in a contour is an error.
Expected<Exchange2DFile> ParseExchange2D(const QString& text, const QString& file);

// Reads the file (at most a few MB) in the Windows code page of the CAD program.
Expected<Exchange2DFile> ReadExchange2DFile(const QString& path);
