#pragma once

#include "report/verification/reinforcement_pictures.h"

#include <QString>

#include <array>
#include <vector>

struct DesignState;
struct DesignContext;
struct PageHeadTexts;

// The text of the closing page of the long and full forms, as rows of
// cells: the minimum reinforcement, the additional reinforcement of the
// anchors, the notes, the wind assumptions and the regulations. Lengths are
// cm, bar diameters mm.

// "1 x Ø 8 x 450 mm": count, bar diameter, bar length in mm.
QString KrtBarLine(int count, int diameter, float lengthCm);
// "2 Ø8 L = 600 mm": count, bar diameter, bar length in mm.
QString AnchorBarLine(int count, int diameter, float lengthCm);

// One cell of a row: left, offset below the row's top, size, text; a bold
// heading; a comparison sign given by its Symbol-font code.
struct ClosingCell {
    int Left = 0;
    QString Text;
    int Dy = 0;
    int Size = 9;
    bool Bold = false;
    int SymbolCode = 0;

    bool operator==(const ClosingCell&) const = default;
};

// A row: the step from the row before, its cells.
struct ClosingRow {
    int Step = 0;
    std::vector<ClosingCell> Cells;
};

// Additional bars of one anchor: count, diameter (mm), length (cm).
struct ClosingBars {
    int Count = 0;
    int Diameter = 0;
    float Length = 0;
};

struct ClosingPageInput {
    bool German = true;
    ReinforcementPictureInput Layout;
    // KRT: the kinds of the load-bearing and the torsion anchor, their
    // designations of the type in use, its R and S bars (diameter mm,
    // length cm).
    int KrtKind = 1;
    int KrtTorsionKind = 1;
    QString KrtBearingDesignation;
    QString KrtTorsionDesignation;
    int RBarDiameter = 0;
    float RBarLength = 0;
    int SBarDiameter = 0;
    float SBarLength = 0;
    QString DlxDesignation;
    QString SleeveDesignation;
    std::array<QString, 5> FlatAnchorDesignation;  // groups 1..4
    // Bars of the sleeve anchor, WY, WY1, WY2, WY3.
    ClosingBars SleeveBars, WyBars, Wy1Bars, Wy2Bars, Wy3Bars;

    // Notes and wind assumptions.
    int FormworkSurface = 1;
    float VelocityPressure = 0;  // kN/m2
    int WindLoadMode = 0;        // 0 from zone and site, 1 entered
    int WindZone = 0;
    int TerrainCategory = 1;
    int AltitudeMode = 0;
    float SiteAltitude = 0;    // m
    float BuildingHeight = 0;  // m
    int ProjectionsDrawn = 0;  // 1: the panel has projections drawn with pins
    int HjAnchors = 0;
    // Texts of the deliverable and the catalogue.
    QString MakerCompany;
    QString ApprovalKrt;
    QString ApprovalBqWy;
    QString CitedAuthor;  // the author of the cited article, with its colon
    QString ConcreteStandardText;
    QString LightweightAggregateStandardText;
};

ClosingPageInput ClosingPageInputFrom(const DesignState& state, const DesignContext& context,
                                      const PageHeadTexts& head);

// The terrain category's text as the standard-settings dialog shows it;
// "—" for a category outside 1..3.
QString TerrainCategoryText(int category, bool german);
// The standard altitude range of the building site.
QString StandardAltitudeText(bool german);

// Where the closing page starts, from the top of the column band.
inline constexpr int kClosingFirstTop = 10;

// The reinforcement rows: minimum reinforcement, then, when a sketch is
// shown, the additional reinforcement of the anchor system.
std::vector<ClosingRow> ReinforcementRows(const ClosingPageInput& in);
// The notes, the wind assumptions and the regulations.
std::vector<ClosingRow> ClosingNoteRows(const ClosingPageInput& in);
