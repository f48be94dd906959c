/*
 * Turns a pixel of the input sketch into the index of the imported part drawn there and makes the
 * part of a given index the current one, where the -1 of a miss is ignored by the selection.
 */
#include "cad/imported_element_pick.h"

#include "cad/import_containment.h"
#include "design/imported_weight.h"
#include "input/imported_sketch.h"
#include "model/design_state.h"

#include <QRegularExpression>

int ImportedElementAtPixel(const ImportModel& model, const ImportedSketchTransform& t, Point2F pixel)
{
    for (int i = 0; i < int(model.Parts.size()); ++i) {
        std::vector<ImportContourPoint> drawn;
        for (const ImportContourPoint& p : model.Parts[size_t(i)].Contour) {
            // The test runs on the outline in whole pixels, as QPoint holds them, so the pixel
            // needs no conversion back into the panel's coordinates.
            const QPoint q = ImportedSketchPixel(t, p.X, p.Y);
            drawn.push_back({float(q.x()), float(q.y()), 0, 0});
        }
        if (IsPointInImportContour(drawn, pixel))
            return i;
    }
    return -1;
}

void SelectImportedElement(DesignState& state, int element)
{
    const ImportModel& model = state.Derived.Import;
    if (element < 0 || element >= int(model.Parts.size()))
        return;
    PositionInput& in = state.Input;
    state.View.CadImportState[1] = element;
    if (model.Parts.size() > 1) {
        // The name ends in "-" and the element number.
        QString& name = in.PositionName[0];
        // Dropping the old number first keeps numbers from piling up: "W-2" with element index 2
        // becomes "W-3", not "W-2-3".
        name.remove(QRegularExpression(QStringLiteral("-\\d+$")));
        name += QLatin1Char('-') + QString::number(element + 1);
    }
    const ImportPart& part = model.Parts[size_t(element)];
    in.VsThickness = part.Thickness;
    in.ExtraLoad[1] = part.CentroidX;
    in.ExtraLoad[2] = part.CentroidY;
    UpdateImportedWeight(state, true);
}
