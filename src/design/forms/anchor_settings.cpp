#include "design/forms/anchor_settings.h"

#include "base/number_format.h"
#include "base/truncate.h"
#include "design/anchor_heights.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "settings/krt_tables.h"

namespace {

// The facing layer's volume is held in cm3.
constexpr double kCubicCmPerCubicMetre = 1e6;

QString UnitName(LengthUnitCode unit)
{
    switch (unit) {
    case LengthUnitCode::Mm: return QStringLiteral("mm");
    case LengthUnitCode::Cm: return QStringLiteral("cm");
    case LengthUnitCode::M: return QStringLiteral("m");
    case LengthUnitCode::Inch: return QStringLiteral("Zoll");
    case LengthUnitCode::Foot: return QStringLiteral("Fu\u00df");
    case LengthUnitCode::Yard: return QStringLiteral("Yard");
    }
    return QString();
}

}  // namespace

AnchorSettingsController::AnchorSettingsController(DesignState& state, const DesignContext& context, Prompts& prompts)
    : s_(state), context_(context), prompts_(prompts)
{
}

AnchorSettingsRequests AnchorSettingsController::TakeRequests()
{
    AnchorSettingsRequests r = requests_;
    requests_ = {};
    return r;
}

void AnchorSettingsController::Click(const QString& control)
{
    if (!ClickSystem(control) && !ClickSizes(control))
        ClickPins(control);
}

void AnchorSettingsController::Select(const QString& list, int index)
{
    if (!SelectSizes(list, index))
        SelectPins(list, index);
}

void AnchorSettingsController::Exit(const QString& control, const QString& text)
{
    if (!ExitSizes(control, text))
        ExitPins(control, text);
}

void AnchorSettingsController::MouseMove(const QString& control)
{
    if (!MouseMoveSystem(control) && !MouseMoveSizes(control))
        MouseMovePins(control);
}

void AnchorSettingsController::ChangePage(int index)
{
    ChangeSystemPage(index);
}

void AnchorSettingsController::KrtLengthChosen(int type, const QString& designation)
{
    KrtLengthChosenSizes(type, designation);
}

void AnchorSettingsController::Activate()
{
    PositionInput& in = s_.Input;
    // A panel turned back keeps the wish for the pin anchor as torsion anchor.
    if (in.TurnPanel == 0 && in.DlxTorsionChoiceSaved == 1)
        in.DlxTorsionChoice = 1;
    s_.View.AnchorArrangementAtOpen = int(in.AnchorArrangement);
    form_.Activated = 0;
    form_.Armed = {};

    ActivateSystem(1, 5);
    ActivateSizes(1, 3);
    ActivatePins(1, 2);
    ActivateSystem(6, 6);
    ActivatePins(3, 4);
    s_.View.AnchorArrangementAtOpen = int(in.AnchorArrangement);
    in.PinMaxSpacingLimitPrevious = in.PinMaxSpacingLimit;
    ActivateSystem(7, 7);
    ActivateSizes(4, 7);
    ArrangeSizeControls();
    ActivatePins(5, 6);

    const DesignResults& r = s_.Results;
    form_[QStringLiteral("Edit7")].Text = FormatLength(in, r.FacingLayerCentroid[0]);
    form_[QStringLiteral("Edit8")].Text = FormatLength(in, r.FacingLayerCentroid[1]);
    form_[QStringLiteral("Edit9")].Text = FormatFixed(r.FacingLayerWeight[0], 5, 2);
    form_[QStringLiteral("Edit10")].Text = FormatFixed(r.FacingLayerVolume / kCubicCmPerCubicMetre, 5, 2);
    for (const char* name : {"Edit7", "Edit8", "Edit9", "Edit10"})
        form_[QString::fromLatin1(name)].Enabled = false;

    ActivatePins(7, 7);
    ActivateSizes(8, 8);
    ActivatePins(8, 8);
    const QString unit = UnitName(in.LengthUnit);
    for (const char* name : {"Label14", "Label15", "Label26", "Label27", "Label28", "Label29"})
        form_[QString::fromLatin1(name)].Caption = unit;
    ActivateSystem(8, 8);
    // The stored height step, as far as the anchors allow it now.
    ApplyAnchorHeightStep(s_, TruncateToInt(in.HeightAdditionStep));
    form_[QStringLiteral("SpeedButton6")].Caption = QStringLiteral("+") + QString::number(int(in.HeightAdditionStep));
    form_.Activated = 1;
}

void AnchorSettingsController::ArrangeSizeControls()
{
    const bool german = s_.View.LanguageFlag == 1;
    const auto show = [this](const char* name, bool visible, std::optional<QPoint> at = std::nullopt) {
        FormControlState& c = form_[QString::fromLatin1(name)];
        c.Visible = visible;
        if (at)
            c.Position = at;
    };
    if (s_.Input.AnchorArrangement != ArrangementCode::WyWy) {
        show("Label18", true, QPoint(10, 54));
        show("ComboBox1", true, QPoint(194, 50));
        show("Label20", true, QPoint(10, 85));
        show("ComboBox3", true, QPoint(194, 81));
        for (const char* name : {"Label13", "ComboBox2", "Label19", "Label21", "ComboBox10", "Label22", "ComboBox11"})
            show(name, false);
        form_[QStringLiteral("Label12")].Caption =
            (german ? QStringLiteral("Stärke des Flachankers ") : QStringLiteral("Flat Anchor thickness ")) +
            QStringLiteral("[mm]");
        form_[QStringLiteral("Label20")].Caption =
            (german ? QStringLiteral("Länge des Flachankers ") : QStringLiteral("Flat Anchor length ")) +
            QStringLiteral("[mm]");
        return;
    }
    show("Label18", false);
    show("ComboBox1", false);
    show("Label20", true, QPoint(10, 46));
    show("Label13", true, QPoint(25, 64));
    show("ComboBox2", true, QPoint(10, 83));
    show("Label19", true, QPoint(86, 64));
    show("ComboBox3", true, QPoint(71, 83));
    show("Label21", true, QPoint(145, 64));
    show("ComboBox10", true, QPoint(132, 83));
    show("Label22", true, QPoint(209, 64));
    show("ComboBox11", true, QPoint(194, 83));
    form_[QStringLiteral("Label12")].Caption =
        (german ? QStringLiteral("Stärke der Flachanker ") : QStringLiteral("Flat Anchors thickness ")) +
        QStringLiteral("[mm]");
    form_[QStringLiteral("Label20")].Caption =
        (german ? QStringLiteral("Länge der Flachanker ") : QStringLiteral("Flat Anchors length ")) +
        QStringLiteral("[mm]");
}

void AnchorSettingsController::PrepareCalculation()
{
    DesignResults& r = s_.Results;
    if (s_.View.AnchorArrangementAtOpen != int(s_.Input.AnchorArrangement)) {
        // Another arrangement: the next run lays the anchors out anew.
        r.DesignPass = 1;
        r.SlotSpacingStep = {};
        for (size_t i = 1; i <= 4; ++i)
            s_.Input.SlotRotated[i] = 0;
    }
    form_[QStringLiteral("Edit3")].Enabled = false;
    form_[QStringLiteral("Edit4")].Enabled = false;
}

void AnchorSettingsController::PrepareGeometry()
{
    CatalogueState& stock = s_.View;
    if (stock.StockRecalcActive != 1)
        return;
    stock.StockRecalcActive = 0;
    stock.StockRecalcPending = 0;
    s_.Results.KrtHeights.Chosen =
        ComputeKrtStartHeights(s_.Input.InsulationThickness, s_.Input.KrtEmbedmentVs, s_.Input.KrtEmbedmentTs).Chosen;
}

std::vector<FormControlSpec> AnchorSettingsController::ControlSpecs()
{
    using K = FormControlKind;
    std::vector<FormControlSpec> specs = {
        {QStringLiteral("GroupBox8"), K::GroupBox, {}, QStringLiteral("Größenvorgaben Anker"), {}, QRect(258, 5, 259, 110)},
        {QStringLiteral("GroupBox9"), K::GroupBox, {}, {}, {}, QRect(258, 120, 259, 40)},
        {QStringLiteral("GroupBox2"), K::GroupBox, {}, QStringLiteral("Nadeltyp"), {}, QRect(525, 5, 145, 110)},
        {QStringLiteral("GroupBox4"), K::GroupBox, {}, QStringLiteral("Platte drehen"), {}, QRect(525, 120, 145, 40)},
        {QStringLiteral("GroupBox3"), K::GroupBox, {}, QStringLiteral("Schalungsoberfläche"), {}, QRect(525, 162, 145, 65)},
        {QStringLiteral("GroupBox5"), K::GroupBox, {}, QStringLiteral("Nadel-Einstellungen"), {}, QRect(5, 162, 512, 182)},
        {QStringLiteral("Panel1"), K::Panel, {}, {}, {}, QRect(5, 350, 512, 64)},
        {QStringLiteral("Label7"), K::Label, QStringLiteral("Panel1"), QStringLiteral("Schwerpunkt in  X-Richtung:"), {}, QRect(8, 8, 160, 16)},
        {QStringLiteral("Edit7"), K::Edit, QStringLiteral("Panel1"), {}, {}, QRect(170, 5, 70, 21)},
        {QStringLiteral("Label14"), K::Label, QStringLiteral("Panel1"), QStringLiteral("cm"), {}, QRect(244, 8, 30, 16)},
        {QStringLiteral("Label8"), K::Label, QStringLiteral("Panel1"), QStringLiteral("Schwerpunkt in Y-Richtung:"), {}, QRect(8, 36, 160, 16)},
        {QStringLiteral("Edit8"), K::Edit, QStringLiteral("Panel1"), {}, {}, QRect(170, 33, 70, 21)},
        {QStringLiteral("Label15"), K::Label, QStringLiteral("Panel1"), QStringLiteral("cm"), {}, QRect(244, 36, 30, 16)},
        {QStringLiteral("Label10"), K::Label, QStringLiteral("Panel1"), QStringLiteral("Volumen der Vorsatzschicht:"), {}, QRect(280, 8, 150, 16)},
        {QStringLiteral("Edit10"), K::Edit, QStringLiteral("Panel1"), {}, {}, QRect(432, 5, 50, 21)},
        {QStringLiteral("Label16"), K::Label, QStringLiteral("Panel1"), QStringLiteral("m³"), {}, QRect(486, 8, 24, 16)},
        {QStringLiteral("Label9"), K::Label, QStringLiteral("Panel1"), QStringLiteral("Gewichtskraft der VS:"), {}, QRect(280, 36, 150, 16)},
        {QStringLiteral("Edit9"), K::Edit, QStringLiteral("Panel1"), {}, {}, QRect(432, 33, 50, 21)},
        {QStringLiteral("Label11"), K::Label, QStringLiteral("Panel1"), QStringLiteral("kN"), {}, QRect(486, 36, 24, 16)},
    };
    for (auto* part : {&SystemControlSpecs, &SizeControlSpecs, &PinControlSpecs}) {
        std::vector<FormControlSpec> more = (*part)();
        specs.insert(specs.end(), more.begin(), more.end());
    }
    return specs;
}
