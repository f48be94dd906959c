/*
 * Runs a transport-anchor pass over the design state and returns what the user must be told. An
 * update first places the anchors, by the hand-entered or the imported route, then hands over to
 * the computation, which can also run alone on anchors that stay where they are. There the order
 * matters: loads, then the class check, then the type name, which reads the load class, then the
 * article and the symbol size. Showing messages is left to a separate function that works from the
 * returned outcome.
 */
#include "transport/transport_anchor_step.h"

#include "base/prompts.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "transport/transport_anchor_articles.h"
#include "transport/transport_anchor_catalogue.h"
#include "transport/transport_anchor_classes.h"
#include "transport/transport_anchor_loads.h"
#include "transport/transport_anchor_placement.h"
#include "transport/transport_anchor_symbols.h"

// Expects the centroid and weight in the results to be current, since it reads them without
// working them out.
TransportAnchorOutcome ComputeTransportAnchors(DesignState& state, const DesignContext& context)
{
    TransportAnchorSettings& a = state.Input.TransportAnchor;
    TransportAnchorResults& r = state.Derived.TransportAnchor;
    const TransportAnchorTables& tables = context.Tables.TransportAnchors;
    const float xc = r.Centroid[0];
    r.FormworkArea = state.Results.JointLengthArea[3];
    ComputeTransportAnchorLoads(a, r, r.Weight, xc, r.FormworkArea);
    TransportAnchorOutcome out;
    out.ClassExceeded = CheckTransportAnchorLoadClass(tables, a, r);
    out.Uncatalogued = TransportRowCount(tables, a.VariantCode) == 0;
    // When no name is found, the previous TypeName stays in place.
    if (const auto name =
            TransportAnchorTypeName(tables, context.TransportAnchorTexts, a.VariantCode, r.LoadClass, a.LengthIndex))
        r.TypeName = *name;
    BuildTransportAnchorArticle(tables, context.TransportAnchorTexts, state.View, a, r);
    const TransportSymbolSizes sizes =
        TransportAnchorSymbolSizes(tables, a, r, SketchScaleOf(state.View, state.View.CadImportState[0] == 1));
    // The stored size is in pixels, so it fits only the sketch scale in force during this pass.
    r.SymbolHeight = sizes.HitHeight();
    r.SymbolWidth = sizes.HitWidth();
    r.RebarLength = a.RebarShown == 1 ? 50.0f : r.RebarLength;
    out.HeightNotFound = r.HeightNotFound;
    return out;
}

TransportAnchorOutcome UpdateTransportAnchors(DesignState& state, const DesignContext& context)
{
    // Outside the mode the state stays as it was, and the default outcome raises no message.
    if (state.View.TransportAnchorMode != 1)
        return {};
    TransportAnchorSettings& a = state.Input.TransportAnchor;
    TransportAnchorResults& r = state.Derived.TransportAnchor;
    const float xc = r.Centroid[0];
    if (state.View.CadImportState[0] == 1)
        r.HeightNotFound = PlaceImportedTransportAnchors(a, state.Derived.Import, xc);
    else
        PlaceTransportAnchors(a, state.Input, state.Derived, xc);
    return ComputeTransportAnchors(state, context);
}

// The checks are independent of each other, so one outcome can raise several messages in turn.
void TellTransportAnchorOutcome(const TransportAnchorOutcome& outcome, const MessageCatalogue& messages,
                                Prompts& prompts)
{
    if (outcome.ClassExceeded)
        prompts.Message(messages.TransportClassExceededMessage, messages.WarningCaption, PromptIcon::Warning);
    if (outcome.Uncatalogued)
        prompts.Message(messages.TransportUncataloguedMessage, messages.WarningCaption, PromptIcon::Warning);
    const QString* outside = nullptr;
    switch (outcome.HeightNotFound) {
    case 1: outside = &messages.TransportLeftOutsideMessage; break;
    case 2: outside = &messages.TransportRightOutsideMessage; break;
    case 3: outside = &messages.TransportBothOutsideMessage; break;
    default: break;
    }
    if (outside)
        prompts.Message(*outside, messages.WarningCaption, PromptIcon::Warning);
}

// Sets the name only; no placement or load calculation runs here.
void ApplyTransportAnchorStartValues(DesignState& state, const DesignContext& context)
{
    if (const auto name =
            TransportAnchorTypeName(context.Tables.TransportAnchors, context.TransportAnchorTexts, 12, 7.5f, 3))
        state.Derived.TransportAnchor.TypeName = *name;
}
