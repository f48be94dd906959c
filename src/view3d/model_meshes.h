#pragma once

#include "view3d/panel_scene.h"

#include <string_view>

// Simple meshes of the pins and anchors, built in code (mm). The group
// decides the shape, the model name its size where the name gives it:
//   "EQ", "ZT", "ZR" pins: a round bar of 5 mm, its length the digits 7 to
//       9 of the name, running along -y (the pin anchor "ZR" with "K50" in
//       the name: a bar of 10 mm, its length the digits from 8 on);
//   "WY" flat anchor: a sheet 2 mm thick, 80 mm wide, 200 mm high along +y;
//   "BQ" sleeve anchor: a tube of 100 mm, 200 mm high along +y;
//   "KRT1", "KRT2" sandwich anchors: a lattice of round bars in the x-y
//       plane, its height (mm, digits 10 to 12) along +x; KRT2 has two.
// Any other group gives an empty mesh.
SceneMesh BuildModelMesh(std::string_view group, const std::string& modelName);
