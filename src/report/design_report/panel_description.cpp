/*
 * Builds the descriptive upper part of page 1, row by row, with one running y that decides where
 * the drawing may begin. Labels and values of a row share the same y, and the opening rows take
 * that y and return it further down. Outline texts are put together from the derived corner
 * points, with the load-bearing layer computed from the facing layer's corners and the entered
 * offsets. The insulation note comes last and moves the drawing down only when it is written.
 */
#include "report/design_report/panel_description.h"

#include "model/design_state.h"
#include "report/design_report/anchor_blocks.h"
#include "report/design_report/opening_rows.h"
#include "report/design_report/page1_text.h"

#include <QStringList>

#include <cmath>

namespace {

bool ImportedPanel(const DesignState& state)
{
    return state.View.CadImportState[0] != 0;
}

QString Point(const DesignState& state, float x, float y)
{
    // May become -1 when no decimals are set; the formatter then treats it as 0.
    const int digits = state.Input.DisplayDigits - 1;
    return FormatDisplayLength(state, x, digits) + QLatin1Char('/') + FormatDisplayLength(state, y, digits);
}

QString JoinPoints(const QStringList& points)
{
    return points.join(QStringLiteral(";  ")) + QLatin1Char(';');
}

}  // namespace

QString FacingOutlineText(const DesignState& state)
{
    const auto& x = state.Derived.PanelPointX;
    const auto& y = state.Derived.PanelPointY;
    // Corner order is bottom left, top left, ridge, top right, bottom right, with the ridge at
    // index 2.
    QStringList points{Point(state, x[0], y[0]), Point(state, x[1], y[1])};
    // Without a ridge index 2 is skipped, so the row lists four points instead of five.
    if (state.Input.RidgeInVs == 1.0f)
        points << Point(state, x[2], y[2]);
    points << Point(state, x[3], y[3]) << Point(state, x[4], y[4]);
    return JoinPoints(points);
}

QString BearingOutlineText(const DesignState& state)
{
    const PanelInput& in = state.Input;
    const auto& x = state.Derived.PanelPointX;
    // Both layers share one coordinate system, and all heights of the load-bearing layer start
    // from this edge. With a facing corner at 0, an offset of 10 and a left height of 300, its
    // left corners lie at 10 and 310.
    const float bottom = state.Derived.PanelPointY[0] + in.VsOffsetBottomLeft;
    QStringList points{Point(state, x[0] + in.VsOffsetLeft, bottom),
                       Point(state, x[1] + in.VsOffsetLeft, bottom + in.HeightLeft)};
    // The ridge is placed from the top left corner, RidgeX to the right and RidgeHeight up: a
    // corner at 310 and a ridge height of 40 give 350.
    if (in.RidgeInTs == 1.0f)
        points << Point(state, x[1] + in.VsOffsetLeft + in.RidgeX, bottom + in.HeightLeft + in.RidgeHeight);
    points << Point(state, x[3] - in.VsOffsetRight, bottom + in.HeightRight)
           << Point(state, x[4] - in.VsOffsetRight, bottom);
    return JoinPoints(points);
}

bool NeedsInsulationNote(const DesignState& state)
{
    const DesignResults& r = state.Results;
    bool anchors = false;
    switch (state.Input.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        // The type serves as a column index, so it is checked first; a type outside 1 to
        // kKrtTypeCount counts as no anchor needing the note. Slots are read from index 1.
        const int type = r.KrtType;
        if (type >= 1 && type <= kKrtTypeCount)
            for (int slot = 1; slot <= 4; ++slot)
                anchors = anchors || r.KrtDistanceClass[std::size_t(slot)][std::size_t(type)] > 0;
        break;
    }
    case AnchorSystemCode::BqWy:
        for (const int step : r.SlotSpacingStep)
            anchors = anchors || step > 0;
        break;
    case AnchorSystemCode::Dlx:
        for (std::size_t point = 0; point < 4; ++point)
            anchors = anchors || r.DlxSlotSpacingStep[point] > 0;
        break;
    }
    // A strip width above zero is enough by itself, also for an anchor system that has no case
    // above.
    return anchors || r.InsulationStripWidth > 0;
}

int WritePanelDescription(Page1Text& page, const DesignState& state)
{
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const int left = Page1Text::kLeftColumn;
    const int value = page.ValueColumn();
    const int right = Page1Text::kRightColumn;
    const int rightValue = Page1Text::kRightValueColumn;
    const QString unit = page.UnitText();
    const int digits = in.DisplayDigits;

    page.Write(left, 77, page.Pick("Projektbeschreibung:", "Project description:"), 11, true);
    // 9 * 2.2 is 19.8, so the first row stands at 96 after truncation. Rows are kept on whole
    // units throughout.
    int y = int(std::trunc(77 + 9 * 2.2));

    page.Write(left, y, page.Pick("Stärke der Vorsatzschicht: ", "Thickness of facing layer: "), 9);
    page.Write(value, y, FormatDisplayLength(state, in.VsThickness, digits) + QLatin1Char(' ') + unit, 9);
    page.Write(right, y, page.Pick("Stärke der Dämmschicht: ", "Thickness of insulation layer: "), 9);
    page.Write(rightValue, y, FormatDisplayLength(state, in.InsulationThickness, digits) + QLatin1Char(' ') + unit, 9);
    y += Page1Text::kLineStep;

    page.Write(left, y, page.Pick("Betongüte: ", "Concrete grade: "), 9);
    page.Write(value, y, in.ConcreteGrade, 9);
    page.Write(right, y, page.Pick("Anzahl der Schichten: ", "Number of layers: "), 9);
    page.Write(rightValue, y, QString::number(in.LayerCount), 9);
    y += Page1Text::kLineStep;

    page.Write(left, y, page.Pick("Gewichtskraft der Vorsatzschicht:", "Weight of facing layer:"), 9);
    // The extra load is taken off the total, so the row shows the layer without it: a total of 25
    // with an extra load of 3 gives 22 kN.
    const float weight = r.FacingLayerWeight[0] - in.ExtraLoad[0];
    page.Write(value, y, QStringLiteral("G  = ") + FormatReportNumber(double(weight), 5, 2) + QStringLiteral(" kN"), 9);
    // The index of G is a memo of its own, smaller and 2 units lower, set into the gap left by the
    // two blanks after "G". It has to move along if the value text moves.
    page.Write(value + 10, y + 2, QStringLiteral("k"), 8);
    page.Write(right, y, page.Pick("Lage des Schwerpunktes: ", "Position of CG: "), 9);
    page.Write(rightValue, y,
               FormatDisplayLength(state, r.FacingLayerCentroid[0], digits - 1) + QStringLiteral(" / ") +
                   FormatDisplayLength(state, r.FacingLayerCentroid[1], digits - 1) + QStringLiteral(" ( X / Y ") +
                   unit + QStringLiteral(" )"),
               9);

    // One line step plus half a line, 27 units in all, sets the outlines apart from the rows
    // above.
    y = int(std::trunc(y + 9 * 2.0 + 9));
    const bool imported = ImportedPanel(state);
    const QString cadImport = page.Pick("CAD - Import", "CAD - import");
    page.Write(left, y,
               (page.German() ? QStringLiteral("Umriss Vorsatzschicht (X/Y %1):")
                              : QStringLiteral("Contour facing layer (X/Y %1):"))
                   .arg(unit),
               9);
    page.Write(value, y, imported ? cadImport : FacingOutlineText(state), 9);
    y += Page1Text::kLineStep;
    page.Write(left, y,
               (page.German() ? QStringLiteral("Umriss Tragschicht (X/Y %1): ")
                              : QStringLiteral("Contour bearing layer (X/Y %1): "))
                   .arg(unit),
               9);
    page.Write(value, y, imported ? cadImport : BearingOutlineText(state), 9);

    // The opening rows step down from the outline row themselves, so y is passed on without a
    // step.
    y = WriteOpeningRows(page, state, y);

    y = int(std::trunc(y + 9 * 2.0 + 1));
    page.Write(left, y, page.Pick("Platte drehen:", "Rotate panel:"), 9);
    page.Write(
        value, y,
        in.TurnPanel == 0
            ? page.Pick("NEIN >> Element darf n i c h t im gedrehten Zustand transportiert bzw. montiert werden!",
                        "NO >> Element must n o t be transported or installed in a rotated state!")
            : page.Pick("JA >> Element kann im gedrehten Zustand transportiert bzw. montiert werden!",
                        "YES >> Element can be transported and installed in a rotated state!"),
        9);

    // The note points at the marks of the anchors, which an unfinished
    // design does not draw.
    if (NeedsInsulationNote(state) && AnchorDesignSucceeded(state)) {
        // The step is taken only together with the note; otherwise the drawing area moves up by
        // one line.
        y += Page1Text::kLineStep;
        page.Write(left, y,
                   page.Pick("Dämmschicht im mit Rechteck gekennzeichneten Bereichen entsprechend erhöhen!",
                             "Increase insulation layer marked by a rectangular box accordingly!"),
                   9);
    }
    // Leaves 18 units between the top of the last row and the drawing area.
    return y + 2 * 9;
}
