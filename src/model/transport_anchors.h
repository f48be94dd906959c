#pragma once

#include <QString>

#include <array>

// The two lifting anchors of a panel: what the user chose for them and
// where they sit (TransportAnchorSettings, kept for every position and
// never written to a file), and what the computation found for them
// (TransportAnchorResults, rebuilt at every pass in transport-anchor
// mode). Coordinates in cm in the element's frame: x from the left end of
// the element, y from the bottom of the facing layer.

// Pull of the strands on an anchor.
enum class TransportPull : int { Axial = 1, Oblique = 2, Transverse = 3 };
// How the strands hang: from a rope or chain, or from a spreader beam.
enum class TransportRigging : int { RopeOrChain = 1, SpreaderBeam = 2 };

struct TransportAnchorSettings {
    int PlacePending = 0;  // 1 = the next pass puts both anchors at their default places; then 2
    int DimsOn = 0;
    int EdgeCheck = 0;  // a switch with its warning only
    int Linked = 0;     // the right anchor mirrors the left about the centre of gravity
    int Count = 0;
    int System = 0;       // 1 ball-head, 2 ball-head bar, 3 threaded, 4 hole anchors
    int VariantCode = 0;  // System x 10 + variant: 11, 12, 21, 22, 31, 32, 33, 41
    int CadExport = 0;
    int SlingPicture = 0;
    int RebarLinesOn = 0;
    int RebarShown = 0;
    int LengthIndex = 0;    // 1..4 in the length list of the row in use
    int MaterialIndex = 0;  // 1-based in the material list of the variant
    int ClassChosen = 0;    // 1 = the user picked the load class
    int DialogOpen = 0;
    float ChosenClass = 0;  // t
    float ExportAngle = 0;  // degrees; for the exchange file
    float ExportScale = 0;

    float LeftX = 0, LeftY = 0, RightX = 0, RightY = 0;
    int Manual = 0;  // 1 = positions entered by hand

    int PullPlant = 0;  // TransportPull
    int PullSite = 0;
    int ObliqueStirrup = 0;
    float RebarAngle = 0;  // degrees
    float Adhesion = 0;    // formwork adhesion, kN/m2
    float LiftFactorPlant = 0;
    float StrengthPlant = 0;    // N/mm2
    float RopeAnglePlant = 0;   // degrees
    float HookHeightPlant = 0;  // cm
    float RopeAngleSite = 0;
    float HookHeightSite = 0;
    float LiftFactorSite = 0;
    float StrengthSite = 0;
    // 1-based items of the dialog's lists
    int AdhesionItem = 0;
    int LiftFactorPlantItem = 0;
    int StrengthPlantItem = 0;
    int RopeAnglePlantItem = 0;
    int Production = 0;      // 1 on the tilting table, 2 horizontal
    int RiggingPlant = 0;    // TransportRigging
    int AngleModePlant = 0;  // 1 = the plant tab opens in strand-angle mode
    int LiftFactorSiteItem = 0;
    int RopeAngleSiteItem = 0;
    int StrengthSiteItem = 0;
    int AngleModeSite = 0;
    int RiggingSite = 0;
};

struct TransportAnchorResults {
    float Weight = 0;                 // whole element, kN
    std::array<float, 3> Centroid{};  // whole element, cm
    // plant left, plant right, site left, site right
    std::array<float, 4> StrandLength{};  // cm
    std::array<double, 4> StrandAngle{};  // degrees
    // kN, left then right: plant with adhesion, plant with lift factor,
    // plant transverse, site, site transverse
    std::array<float, 10> Loads{};
    float DesignLoad = 0;    // largest load x 0.1, t
    float FormworkArea = 0;  // m2
    int ClassIndex = 0;      // catalogue row in use
    int RequiredClassIndex = 0;
    float LoadClass = 0;      // t
    float RequiredClass = 0;  // t
    // 1 when the last check found the design load above the largest class
    int ClassExceeded = 0;
    // Imported anchors whose vertical met no edge of the outline: 1 the
    // left, 2 the right, 3 both
    int HeightNotFound = 0;
    QString TypeName;
    QString ArticleNo;
    QString EbtNo;
    float SymbolHeight = 0;  // hit box below the anchor point, pixels
    float SymbolWidth = 0;   // centred on the anchor x, pixels
    float RebarLength = 0;   // pixels
};

// Product texts of the anchor supplier: configuration, not logic.
struct TransportAnchorProductTexts {
    // Family names of variants 11, 12, 22, 32, 33, 41.
    QString Family11, Family12, Family22, Family32, Family33, Family41;
    // Article-number prefixes (with their own separator, if any).
    QString PrefixBallHead, PrefixThreadedZinc, PrefixThreadedStainless, PrefixHole;
    // Two capitals each.
    QString SuffixCranked, SuffixBar, SuffixZinc, SuffixStainless, SuffixHotDip;
    // The maker's name that heads the anchor's designation words in the
    // exchange drawing.
    QString MakerName;
};
