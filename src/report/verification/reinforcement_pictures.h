#pragma once

#include <array>
#include <memory>

struct DesignState;
class ReportPicture;

// The reinforcement sketches of the closing page, each a square vector
// drawing: the bars of a KRT anchor in section, the bars crossing round a
// sleeve anchor, the bars beside a flat anchor and two pins crossing at
// right angles.
enum class ReinforcementSketch { None, KrtBars, SleeveBars, FlatAnchorBars, CrossedPins };

// What decides the sketches: codes as integers, slots 1-based.
struct ReinforcementPictureInput {
    int AnchorSystem = 1;       // 1 KRT, 2 BQ-WY, 3 DLX
    int AnchorArrangement = 3;  // 1 BQ, 2 BQ-WY, 3 WY-WY
    int TorsionAnchorMode = 1;  // 2: the pins serve as torsion anchor
    int TurnPanel = 0;
    int FourthAnchorActive = 0;
    std::array<int, 5> SlotHidden{};
};

ReinforcementPictureInput ReinforcementPictureInputFrom(const DesignState& state);

// The sketch beside the left column (only BQ-WY with a shown anchor there)
// and the one beside the right column (none when the BQ-WY anchor on the
// right is hidden).
struct ReinforcementPictureChoice {
    ReinforcementSketch Left = ReinforcementSketch::None;
    ReinforcementSketch Right = ReinforcementSketch::None;

    bool Any() const { return Left != ReinforcementSketch::None || Right != ReinforcementSketch::None; }
};

ReinforcementPictureChoice ChooseReinforcementPictures(const ReinforcementPictureInput& in);

// The side of every sketch, report units.
inline constexpr int kReinforcementSketchSize = 143;

// A sketch as a picture of the page; none for ReinforcementSketch::None.
std::shared_ptr<const ReportPicture> MakeReinforcementSketch(ReinforcementSketch sketch);
