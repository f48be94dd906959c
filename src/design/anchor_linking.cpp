/*
 * Flips the anchor-linking flag and, when switching it on, moves the partner of a selected anchor
 * to the mirrored coordinate about the facing-layer centroid. Mirror writes the trial coordinate
 * straight into the design results, and the spacing check then decides whether it stays. The
 * drawing positions are copied from the results last.
 */
#include "design/anchor_linking.h"

#include "design/anchor_editing.h"
#include "design/anchor_spacing.h"
#include "model/design_context.h"

namespace {

// Overlay pictures of the slots: SlotSelected and AnchorSlotXY count by them.
constexpr int kSlot1Image = 2, kSlot2Image = 3, kSlot3Image = 4, kSlot4Image = 6;

bool Selected(const UiState& ui, int image)
{
    return ui.SlotSelected[size_t(SelectionIndexOfImage(image))] == 1;
}

// Puts `moved` at 2 * centre - `mirror`; a spacing warning restores it.
void Mirror(DesignState& s, const DesignContext& context, Prompts& prompts, float& moved, float mirror, float centre)
{
    const float old = moved;
    // The trial value has to be in the state before the check, which is handed the state and not
    // the coordinate. With centre 200 and mirror 150, moved becomes 250.
    moved = 2 * centre - mirror;
    if (CheckAnchorSpacing(s, context.Tables, true, context.Messages, prompts))
        moved = old;
}

}  // namespace

int ToggleAnchorLinking(DesignState& s, const DesignContext& context, Prompts& prompts)
{
    if (s.Input.AnchorLinking == 1) {
        s.Input.AnchorLinking = 0;
        return 0;
    }
    s.Input.AnchorLinking = 1;
    DesignResults& r = s.Results;
    const float cx = r.FacingLayerCentroid[0];
    const float cy = r.FacingLayerCentroid[1];
    const bool flatPair = s.Input.AnchorArrangement == ArrangementCode::WyWy;
    if (flatPair && Selected(s.View, kSlot1Image))
        Mirror(s, context, prompts, r.FlatAnchorXY[0], r.FlatAnchor1XY[0], cx);
    if (flatPair && Selected(s.View, kSlot2Image))
        Mirror(s, context, prompts, r.FlatAnchor1XY[0], r.FlatAnchorXY[0], cx);
    // Copied after the mirrors, so a move that was taken back is not drawn either.
    auto& draw = s.View.AnchorSlotXY;
    draw[size_t(SelectionIndexOfImage(kSlot1Image))] = r.FlatAnchor1XY;
    draw[size_t(SelectionIndexOfImage(kSlot2Image))] = r.FlatAnchorXY;
    if (s.Input.FourthAnchorActive == 1) {
        if (Selected(s.View, kSlot3Image))
            Mirror(s, context, prompts, r.FlatAnchor3XY[1], r.FlatAnchor2XY[1], cy);
        if (Selected(s.View, kSlot4Image))
            Mirror(s, context, prompts, r.FlatAnchor2XY[1], r.FlatAnchor3XY[1], cy);
        draw[size_t(SelectionIndexOfImage(kSlot3Image))] = r.FlatAnchor2XY;
        draw[size_t(SelectionIndexOfImage(kSlot4Image))] = r.FlatAnchor3XY;
    }
    return 1;
}
