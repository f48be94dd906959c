/*
 * Finds the range for typed anchor coordinates, clamps entries into it, switches between placed
 * and typed positions, and saves and restores them. The bounds are read from the design state,
 * while the settings are changed in place. Nothing here runs the load calculation, so that is left
 * to the caller.
 */
#include "transport/forms/transport_anchor_position.h"

#include "model/design_state.h"

#include <algorithm>

TransportPositionBounds TransportPositionBoundsOf(const DesignState& s)
{
    if (s.View.CadImportState[0] != 0) {
        const ImportBearingLayer& ts = s.Derived.Import.Bearing;
        return {ts.MinX, ts.MaxX, ts.MinY, ts.MaxY};
    }
    const PanelCorners& c = s.Derived.VsCorners;
    return {c.X[0], c.X[3], c.Y[0], std::max({c.Y[1], c.Y[2], c.Y[3]})};
}

float& TransportCoordinateField(TransportAnchorSettings& a, TransportCoordinate coordinate)
{
    switch (coordinate) {
    case TransportCoordinate::LeftX: return a.LeftX;
    case TransportCoordinate::LeftY: return a.LeftY;
    case TransportCoordinate::RightX: return a.RightX;
    case TransportCoordinate::RightY: break;
    }
    // RightY leaves the switch by break, so the function returns a valid reference even for a
    // value outside the enumeration.
    return a.RightY;
}

void EnterTransportCoordinate(TransportAnchorSettings& a, TransportCoordinate coordinate, std::optional<float> value,
                              const TransportPositionBounds& b)
{
    float& field = TransportCoordinateField(a, coordinate);
    // The limits below apply even when no value came in: with bounds 0 to 600, an old 650 becomes
    // 600.
    if (value)
        field = *value;
    const bool x = coordinate == TransportCoordinate::LeftX || coordinate == TransportCoordinate::RightX;
    const float low = x ? b.MinX : b.MinY, high = x ? b.MaxX : b.MaxY;
    // Lower bound first, then the upper one, so reversed bounds give the upper.
    if (field < low)
        field = low;
    if (field > high)
        field = high;
}

void ChooseTransportPositionMode(TransportAnchorSettings& a, bool manual)
{
    a.Manual = manual ? 1 : 0;
    a.Linked = manual ? 0 : 1;
    a.EdgeCheck = manual ? 0 : 1;
}

TransportPositionSnapshot TakeTransportPositions(const TransportAnchorSettings& a)
{
    return {a.LeftX, a.LeftY, a.RightX, a.RightY, a.Manual};
}

void RestoreTransportPositions(TransportAnchorSettings& a, const TransportPositionSnapshot& saved)
{
    a.LeftX = saved.LeftX;
    a.LeftY = saved.LeftY;
    a.RightX = saved.RightX;
    a.RightY = saved.RightY;
    a.Manual = saved.Manual;
}
