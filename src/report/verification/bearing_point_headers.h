#pragma once

#include <optional>

class ReportToolkit;
struct DesignState;
struct DesignContext;
struct WyTables;

// Heading of a group of flat-anchor bearing points: `mode` 1 the torsion
// anchor, any other value the load-bearing anchors. Anchor count, embedment
// depths, admissible against present distance (also with an insulation
// strip) and the heading of the admissible values.
void WriteAnchorGroupHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int mode);

// Heading of bearing point `point` (1..4): label, the heading of the check
// that follows (long form), chosen flat anchor with count and article
// number, and the forces from temperature and wind at the point.
void WriteBearingPointHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point);

// The chosen embedment depth P (cm) of the flat anchor split between the
// layers (mm): P in each, but a facing layer of thickness V (cm) keeps
// 1.5 cm to spare and the part cut off goes to the load-bearing layer.
// Empty when P is the minimum depth h_nom (mm) itself.
struct ChosenEmbedment {
    float Facing = 0;
    float Bearing = 0;
};
std::optional<ChosenEmbedment> SplitChosenEmbedment(float preset, float facingThickness, float minimumDepth);

// What the group heading states, from the design run's results.
struct AnchorGroupValues {
    int Count = 0;
    int StripWidth = 0;  // cm of added insulation, 0 = none
    float Present = 0;   // e_vorh, cm
    // e_max at the insulation class and at the class raised by the strip
    // (its column kept inside the table); empty where the table has none.
    std::optional<float> Limit;
    std::optional<float> StripLimit;
};
AnchorGroupValues ComputeAnchorGroupValues(const DesignState& state, const WyTables& tables, int mode);

// The element of ArticleNumbers that holds the article of the flat anchor
// of bearing point 1..4 (WY1, WY, WY2, WY3).
int BearingPointArticleElement(int point);
