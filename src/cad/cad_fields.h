#pragma once

#include "cad/import_model.h"

#include <QString>

#include <array>

// Fields of the design state that belong to the CAD exchange, with the
// import model (an imported element or the hand-entered panel as one part).
struct CadFields : ImportModel {
    // [0] imported-panel mode, [1] current imported element (0-based),
    // [2] CAD round trip active, [4] 2D import active
    std::array<int, 5> CadImportState{};
    std::array<QString, 2> CadImportXmlPath;  // [0] current, [1] previous import
    int ImportPartCount = 0;
    int Cad3DImportActive = 0;  // 1 while a 3D import is active
};
