#include "design/layout_admissibility.h"

#include "base/message_texts.h"
#include "design/anchor_spacing.h"
#include "design/hand_edit_checks.h"
#include "model/design_state.h"

namespace {

bool Imported(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

// The spacing note of the strip says "not admissible" (see HandEditNotes).
bool SpacingNotAdmissible(const SpacingVerdict& v)
{
    return v.Step > 0 && v.Limit > 0 && v.Limit < kNoDistanceLimit && !v.Admissible;
}

}  // namespace

bool LayoutAdmissible(const DesignState& s, const DesignContext& context)
{
    if (Imported(s))
        return true;
    return AnchorsInOpenings(s).empty() && !SpacingNotAdmissible(CheckSpacingAsPlaced(s, context));
}

std::vector<QString> InadmissibleLayoutAdvice(const DesignState& s, const DesignContext& context)
{
    std::vector<QString> lines;
    if (Imported(s))
        return lines;
    const int language = s.View.LanguageFlag;
    // The notes above name the anchors; these lines say what to change.
    if (!AnchorsInOpenings(s).empty())
        lines.push_back(Message(MessageText::LayoutNotSavedAnchorInOpening, language));
    if (SpacingNotAdmissible(CheckSpacingAsPlaced(s, context)))
        lines.push_back(Message(MessageText::LayoutNotSavedSpacing, language));
    return lines;
}
