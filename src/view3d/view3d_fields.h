#pragma once

#include <array>

// Fields of the design state that belong to the 3D view.
struct View3DFields {
    std::array<int, 3> View3DToggles{};
    int View3DShowBearingLayer = 0;
    float View3DOpacity = 0;
};
