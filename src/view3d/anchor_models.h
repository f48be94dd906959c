#pragma once

#include "view3d/panel_scene.h"

#include <QString>

struct DesignState;
struct DesignTables;

// The name of the model shown for a pin article: the prefix and group
// code, "50" (every pin is shown with the 5 mm model) and its length.
QString PinModelName(const QString& pinArticle);

// Adds the pins and anchors of the current design to the scene: grid pins,
// single and additional pins, then one model per entry of the placement
// list with the bars of the sandwich anchors.
void AddAnchorModels(const DesignState& state, const DesignTables& tables, PanelScene& scene);
