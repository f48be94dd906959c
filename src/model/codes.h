#pragma once

// Codes that drive branches of the design. In files they are plain
// integers; in memory these enums, so a branch names what it tests.

enum class AnchorSystemCode : int {
    Krt = 1,   // sandwich-panel anchors
    BqWy = 2,  // sleeve and flat anchors
    Dlx = 3,   // pin anchors
};

// The load-bearing anchor arrangement.
enum class ArrangementCode : int {
    Bq = 1,    // one sleeve anchor
    BqWy = 2,  // sleeve anchor with flat anchors
    WyWy = 3,  // flat anchors only
};

enum class PinTypeCode : int {
    ConnectorPin = 1,
    ClipOnPin = 2,
    ConnectorStirrup = 3,
};

// Display unit of lengths; the design state holds every length in cm.
enum class LengthUnitCode : int {
    Mm = 1,
    Cm = 2,
    M = 3,
    Inch = 4,
    Foot = 5,
    Yard = 6,
};

// The field LightweightConcrete: 0 normal, 1 lightweight concrete.
enum class ConcreteKind : int {
    Normal = 0,
    Lightweight = 1,
};

// Which layers an opening is meant to cut.
enum class OpeningLayer : int {
    Both = 0,
    FacingOnly = 1,
    BearingOnly = 2,
};

// The valid values of each code, for readers of outside input.
template <typename Code>
constexpr bool IsValidCode(int value);

template <>
constexpr bool IsValidCode<AnchorSystemCode>(int v)
{
    return v >= 1 && v <= 3;
}
template <>
constexpr bool IsValidCode<ArrangementCode>(int v)
{
    return v >= 1 && v <= 3;
}
template <>
constexpr bool IsValidCode<PinTypeCode>(int v)
{
    return v >= 1 && v <= 3;
}
template <>
constexpr bool IsValidCode<LengthUnitCode>(int v)
{
    return v >= 1 && v <= 6;
}
template <>
constexpr bool IsValidCode<ConcreteKind>(int v)
{
    return v == 0 || v == 1;
}
template <>
constexpr bool IsValidCode<OpeningLayer>(int v)
{
    return v >= 0 && v <= 2;
}

// Whether an opening of this layer choice may cut the facing layer, the
// load-bearing layer.
constexpr bool CutsFacing(OpeningLayer layer)
{
    return layer != OpeningLayer::BearingOnly;
}
constexpr bool CutsBearing(OpeningLayer layer)
{
    return layer != OpeningLayer::FacingOnly;
}
