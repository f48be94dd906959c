#include "design/forms/anchor_settings.h"

#include "design/anchor_heights.h"
#include "design/bearing_system.h"
#include "design/pin_length.h"
#include "texts/input_texts.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <algorithm>
#include <cmath>

// Anchor sizes and heights of the BQ-WY system, the choice among the KRT
// candidates of the last design run and the pin-anchor sizes of the DLX
// system. Every list keeps the design state's value; a list without a
// matching entry shows no selection.

namespace {

const QStringList kSleeveDiameters{"51", "76", "102", "127", "153", "178", "204", "229", "255", "280"};  // mm
const QStringList kFlatLengths{"80", "120", "160", "200", "240", "280", "320", "360", "400"};            // mm
const QStringList kSheetThicknesses{"1,5", "2,0", "3,0"};                                                // mm
const QStringList kWyEmbedments{"5,5", "6,0", "6,5", "7,0", "7,5"};                                      // cm
const QStringList kKrtEmbedments{"5,0", "5,5", "6,0", "6,5", "7,0"};                                     // cm
const QStringList kConcreteCovers{"2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0"};               // cm

// The flat-anchor length boxes and their element of FlatAnchorLengthPreset
// (WY, WY1, WY2, WY3).
struct LengthBox {
    const char* Name;
    int Element;
};
constexpr LengthBox kLengthBoxes[] = {{"ComboBox3", 0}, {"ComboBox2", 1}, {"ComboBox10", 2}, {"ComboBox11", 3}};

// KRT candidates 1..4 (index 0 unused) and the length buttons beside them.
const QStringList kCandidates{"", "RadioButton23", "RadioButton24", "RadioButton25", "RadioButton26"};
const QStringList kCandidateLengths{"", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"};
const QStringList kCandidateGroup{"RadioButton23", "RadioButton24", "RadioButton25", "RadioButton26"};

// Pin-anchor diameters 4, 5, 6 mm.
const QStringList kDiameterButtons{"RadioButton15", "RadioButton16", "RadioButton17"};
const QStringList kEmbedmentModes{"RadioButton21", "RadioButton22"};

// 1.4142: a pin anchor lies at 45 degrees through the layers.
constexpr float kPinSlope = 1.4142f;

int LengthBoxElement(const QString& name)
{
    for (const LengthBox& box : kLengthBoxes)
        if (name == QLatin1String(box.Name))
            return box.Element;
    return -1;
}

float ItemValue(const QString& item)
{
    QString t = item;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toFloat();
}

// The entry whose number equals `value`; -1 when none does.
int IndexOfValue(const QStringList& items, float value)
{
    for (int i = 0; i < items.size(); ++i)
        if (std::fabs(ItemValue(items[i]) - value) < 0.001f)
            return i;
    return -1;
}

QStringList Localized(const QStringList& items)
{
    QStringList out;
    for (const QString& item : items)
        out << LocalizeDecimalSeparator(item);
    return out;
}

void SelectIndex(FormControlState& box, const QStringList& items, int index)
{
    box.Items = items;
    box.Index = index >= 0 && index < items.size() ? index : -1;
    box.Text = box.Index >= 0 ? items[box.Index] : QString();
}

QString Whole(float value)
{
    return QString::number(double(value), 'f', 0);
}

QString PinAnchorDesignation(float diameterMm, float lengthMm)
{
    return QStringLiteral("ZR-0") + Whole(diameterMm) + QLatin1Char('-') + Whole(lengthMm) + QStringLiteral("-A4");
}

void ShowDiameterCaptions(AnchorSettingsForm& form, float lengthMm)
{
    for (int d = 4; d <= 6; ++d)
        form[kDiameterButtons[d - 4]].Caption = PinAnchorDesignation(float(d), lengthMm);
}

// The limits of a pin-anchor length (cm along the pin): at least through
// the insulation, raised by the largest class step, and both embedments;
// at most through all layers less 1 cm at each face.
struct PinLengthLimits {
    float Lower = 0;
    float Upper = 0;
};

PinLengthLimits PinAnchorLengthLimits(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    PinLengthLimits limits;
    limits.Upper = (in.VsThickness + in.InsulationThickness + in.TsThickness - 1.0f - 1.0f) * kPinSlope;
    limits.Lower =
        (float(r.DlxSlotSpacingStep[4]) + in.InsulationThickness + r.DlxEmbedment[0] + r.DlxEmbedment[1]) * kPinSlope;
    return limits;
}

// A stock flag of KRT row `type` at `column`; a column outside the table
// counts as not stocked.
bool Stocked(const Table2<int, 5, 20>& stock, int type, int column)
{
    if (column < 0 || column >= 20)
        return false;
    return stock[size_t(type)][size_t(column)] != 0;
}

// Anchors per point of KRT type j: 2 when any load-bearing picture (2, 3,
// 4, 6) needs a double point; the added anchor (picture 5) does not count.
int KrtAnchorsPerPoint(const DesignResults& r, int type)
{
    for (int picture : {2, 3, 4, 6})
        if (r.KrtCountInImage[size_t(picture)][size_t(type)] == 2)
            return 2;
    return 1;
}

// Whether a valid candidate lacks stock where the user asked for stocked
// anchors: the stock recalculation found no KRT-1 stock at its height, or
// the stock mode finds its row incomplete.
bool CandidateWithoutStock(const DesignState& s, int type)
{
    const ViewState& v = s.View;
    const DesignResults& r = s.Results;
    if (r.KrtCandidateValid[size_t(type)] == 0)
        return false;
    return (v.StockRecalcPending == 1 && !Stocked(v.KrtStock1, type, r.KrtStockColumn[size_t(type)])) ||
           (v.StockMode == 1 && v.KrtRowComplete[size_t(type)] == 0);
}

// A length typed into Edit15 (mm), pulled into the limits without a
// message and rounded up to a stocked length; an invalid text keeps the
// preset.
void TakeHandPinLength(DesignState& s, AnchorSettingsForm& form, Prompts& prompts, const QString& text)
{
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const PinLengthLimits limits = PinAnchorLengthLimits(s);
    const ParsedNumber typed = ParseEditInput(text, prompts, InputTextsFor(s.View.LanguageFlag));
    float v = typed.valid ? float(typed.value) : in.DlxLengthPreset;
    if (limits.Lower * 10.0f > v)
        v = limits.Lower * 10.0f;
    if (v > limits.Upper * 10.0f)
        v = limits.Upper * 10.0f - 20.0f;
    const float length = RoundPinLength(PinTypeCode::ConnectorPin, v);
    in.DlxLengthPreset = length;
    r.DlxLength = length;
    form["Edit15"].Text = Whole(length);
    r.DlxTexts[2] = PinAnchorDesignation(in.DlxDiameter, length);
    ShowDiameterCaptions(form, length);
}

int CandidateOf(const QString& name)
{
    const int j = kCandidates.indexOf(name);
    return j >= 1 ? j : 0;
}

}  // namespace

void AnchorSettingsController::ActivateSizes(int firstStep, int lastStep)
{
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    ViewState& v = s_.View;

    for (int step = std::max(firstStep, 1); step <= std::min(lastStep, 8); ++step) {
        switch (step) {
        case 1:
            for (int j = 1; j <= 4; ++j) {
                const QString caption = r.KrtTexts.Bearing[size_t(j)].left(12) + QLatin1Char(' ') +
                                        QString::number(KrtAnchorsPerPoint(r, j)) + QLatin1Char('x');
                form_[kCandidates[j]].Caption = caption;
                v.KrtChoices[size_t(j)].Caption = caption;
            }
            break;
        case 2:
            for (int j = 1; j <= 4; ++j) {
                KrtChoice& choice = v.KrtChoices[size_t(j)];
                FormControlState& button = form_[kCandidates[j]];
                const QString& designation = r.KrtTexts.Bearing[size_t(j)];
                bool enabled = false;
                // The dialog only turns fonts red; the KRT design turns them black.
                bool red = choice.Red != 0;
                if (r.KrtCandidateValid[size_t(j)] != 0) {
                    enabled = designation.size() > 4 &&
                              (designation[4] == QLatin1Char('1') || designation[4] == QLatin1Char('2'));
                    if (!Stocked(v.KrtStock2, j, r.KrtStockColumn[size_t(j)]) || CandidateWithoutStock(s_, j))
                        red = true;
                }
                button.Enabled = enabled;
                button.Red = red;
                choice.Enabled = enabled ? 1 : 0;
                choice.Red = red ? 1 : 0;
                form_[kCandidateLengths[j]].Enabled = choice.LengthEnabled != 0;
            }
            if (r.KrtType >= 1 && r.KrtType <= 4) {
                form_.SelectRadio(kCandidates[r.KrtType], kCandidateGroup);
                for (int j = 1; j <= 4; ++j)
                    v.KrtChoices[size_t(j)].Checked = j == r.KrtType ? 1 : 0;
            }
            break;
        case 3: {
            FormControlState& note = form_["Label17"];
            bool warn = false;
            for (int j = 1; j <= 4; ++j)
                warn = warn || (v.StockMode == 1 && CandidateWithoutStock(s_, j));
            note.Red = warn;
            note.Caption = warn ? context_.Messages.KrtNoStockNote : context_.Messages.KrtChooseAnchorNote;
            break;
        }
        case 4: {
            for (const QString& name : kDiameterButtons)
                form_[name].Enabled = false;
            ShowDiameterCaptions(form_, r.DlxLength);
            form_["RadioButton15"].Enabled = r.DlxFits[1] == 1;
            form_["RadioButton16"].Enabled = r.DlxFits[2] == 1;
            form_["RadioButton17"].Enabled = r.DlxFits[3] == 1 && in.VsThickness >= 8.0f;
            for (int d = 4; d <= 6; ++d)
                if (in.DlxDiameter == float(d))
                    form_.SelectRadio(kDiameterButtons[d - 4], kDiameterButtons);
            FormControlState& edit = form_["Edit15"];
            FormControlState& computed = form_["CheckBox4"];
            if (in.DlxLengthComputed == 1) {
                edit.Enabled = false;
                computed.Checked = true;
            } else {
                in.DlxLengthPreset = r.DlxLength;
                edit.Enabled = true;
                computed.Checked = false;
            }
            edit.Text = Whole(r.DlxLength);
            const bool anyFits = r.DlxFits[1] != 0 || r.DlxFits[2] != 0 || r.DlxFits[3] != 0;
            computed.Enabled = anyFits;
            form_["Label35"].Enabled = anyFits;
            break;
        }
        case 5: {
            const auto fill = [this](const char* name, const QStringList& items, float value) {
                const QStringList shown = Localized(items);
                SelectIndex(form_[QLatin1String(name)], shown, IndexOfValue(items, value));
            };
            fill("ComboBox4", kSheetThicknesses, in.FlatAnchorThicknessPreset);
            fill("ComboBox5", kWyEmbedments, in.FlatAnchorEmbedmentPreset);
            fill("ComboBox6", kKrtEmbedments, in.KrtPreset);
            fill("ComboBox7", kConcreteCovers, in.ConcreteCover);
            form_.SelectRadio(in.KrtEmbedmentMode == 1 ? "RadioButton21" : "RadioButton22", kEmbedmentModes);
            form_["ComboBox6"].Enabled = in.KrtEmbedmentMode == 1;
            form_["ComboBox7"].Enabled = in.KrtEmbedmentMode != 1;
            // Kept hidden: the design does not read the KRT embedment
            // choice, only the files keep it.
            form_["Panel2"].Visible = false;
            break;
        }
        case 6:
            SelectIndex(form_["ComboBox1"], kSleeveDiameters,
                        FindSleeveAnchorDiameterIndex(in.SleeveAnchorDiameterPreset * 10.0f));
            break;
        case 7:
            for (const LengthBox& box : kLengthBoxes)
                SelectIndex(form_[QLatin1String(box.Name)], kFlatLengths,
                            FindFlatAnchorLengthIndex(in.FlatAnchorLengthPreset[size_t(box.Element)] * 10.0f));
            break;
        case 8: form_["CheckBox3"].Checked = in.AllAnchorsSameHeight == 1; break;
        default: break;
        }
    }
}

bool AnchorSettingsController::ClickSizes(const QString& control)
{
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;

    if (control == QLatin1String("CheckBox3")) {
        // The click ticks or unticks the box; only an armed box acts on it.
        FormControlState& box = form_["CheckBox3"];
        box.Checked = !box.Checked;
        if (form_.Armed[3] != 1)
            return true;
        if (in.InsulationThickness > float(in.WyWyInsulationLimit))
            box.Checked = false;
        if (box.Checked) {
            in.AllAnchorsSameHeight = 1;
            SelectAnchorHeights(s_, context_.Tables);
        } else {
            in.AllAnchorsSameHeight = 0;
        }
        form_.Armed[3] = 0;
        return true;
    }

    if (control == QLatin1String("SpeedButton6")) {
        const int s = int(in.HeightAdditionStep);
        const bool withSleeve =
            in.AnchorArrangement == ArrangementCode::Bq || in.AnchorArrangement == ArrangementCode::BqWy;
        const float layers = in.VsThickness + in.InsulationThickness + in.TsThickness;
        float free = 0;
        if (withSleeve) {
            in.HeightAddition[0] = SleeveAnchorHeightStep(s + 1, r.SleeveAnchorHeight);
            free = layers - (r.SleeveAnchorHeight + in.HeightAddition[0]);
        } else {
            in.HeightAddition[1] = FlatAnchorHeightStep(s + 1, r.FlatAnchorHeight[0]);
            free = layers - (r.FlatAnchorHeight[0] + in.HeightAddition[1]);
        }
        if (2.0f * in.BqWyHeightMargin > free) {
            ApplyAnchorHeightStep(s_, std::max(s - 1, 0));
        } else {
            const HeightStepOutcome outcome = ApplyAnchorHeightStep(s_, s + 1 > 2 ? 0 : s + 1);
            // From step 1 a step that cannot be taken whole goes back to 0.
            if (s == 1 && outcome.Lowered)
                ApplyAnchorHeightStep(s_, 0);
        }
        if (in.AllAnchorsSameHeight == 1 && withSleeve) {
            float u =
                std::max(r.FlatAnchorBaseHeight + in.HeightAddition[1], r.SleeveAnchorHeight + in.HeightAddition[0]);
            // Two rounds, since the two anchors have different standard heights.
            for (int round = 0; round < 2; ++round) {
                in.HeightAddition[1] = std::max(RoundUpFlatAnchorHeight(u) - r.FlatAnchorBaseHeight, 0.0f);
                in.HeightAddition[0] = std::max(
                    RoundUpSleeveAnchorHeight(r.FlatAnchorBaseHeight + in.HeightAddition[1]) - r.SleeveAnchorHeight,
                    0.0f);
                u = r.SleeveAnchorHeight + in.HeightAddition[0];
            }
        }
        form_["SpeedButton6"].Caption = QStringLiteral("+") + QString::number(int(in.HeightAdditionStep));
        return true;
    }

    if (control == QLatin1String("RadioButton21") || control == QLatin1String("RadioButton22")) {
        const bool depth = control == QLatin1String("RadioButton21");
        form_.SelectRadio(control, kEmbedmentModes);
        in.KrtEmbedmentMode = depth ? 1 : 0;
        form_["ComboBox6"].Enabled = depth;
        form_["ComboBox7"].Enabled = !depth;
        return true;
    }

    if (const int j = CandidateOf(control); j != 0) {
        if (form_.Activated != 1)
            return true;
        form_.SelectRadio(control, kCandidateGroup);
        for (int k = 1; k <= 4; ++k)
            s_.View.KrtChoices[size_t(k)].Checked = k == j ? 1 : 0;
        const std::optional<QString>& caption = form_[control].Caption;
        r.KrtType = j;
        r.KrtTexts.Bearing[size_t(j)] = caption ? *caption : s_.View.KrtChoices[size_t(j)].Caption;
        r.DesignPass = 2;  // the next run keeps the layout
        return true;
    }

    if (const int j = kCandidateLengths.indexOf(control); j >= 1) {
        if (!form_[kCandidates[j]].Checked)
            return true;
        // The choice is worth offering only with at least two heights.
        if (FindKrtHeightRange(s_, j) < 2)
            return true;
        requests_.KrtLengthType = j;
        return true;
    }

    if (const int i = kDiameterButtons.indexOf(control); i >= 0) {
        if (form_.Activated != 1)
            return true;
        const float d = float(i + 4);
        form_.SelectRadio(control, kDiameterButtons);
        in.DlxDiameter = d;
        in.DlxDiameterPreset = d;
        CheckBox2Click();
        r.DlxTexts[2] = PinAnchorDesignation(d, r.DlxLength);
        return true;
    }

    if (control == QLatin1String("CheckBox4")) {
        form_["CheckBox4"].Checked = !form_["CheckBox4"].Checked;
        if (form_.Activated != 1 || form_.Armed[4] != 1)
            return true;
        FormControlState& edit = form_["Edit15"];
        if (form_["CheckBox4"].Checked) {
            in.DlxLengthComputed = 1;
            const float length = RoundPinLength(PinTypeCode::ConnectorPin, PinAnchorLengthLimits(s_).Lower * 10.0f);
            in.DlxLengthPreset = length;
            r.DlxLength = length;
            edit.Enabled = false;
            edit.Text = Whole(length);
        } else {
            in.DlxLengthComputed = 0;
            edit.Enabled = true;
            // The length shown becomes the hand length.
            TakeHandPinLength(s_, form_, prompts_, edit.Text);
            const float length = RoundPinLength(PinTypeCode::ConnectorPin, in.DlxLengthPreset);
            in.DlxLengthPreset = length;
            r.DlxLength = length;
        }
        r.DlxTexts[2] = PinAnchorDesignation(in.DlxDiameter, r.DlxLength);
        ShowDiameterCaptions(form_, r.DlxLength);
        CheckBox2Click();
        form_.Armed[4] = 0;
        return true;
    }

    return false;
}

bool AnchorSettingsController::SelectSizes(const QString& list, int index)
{
    PositionInput& in = s_.Input;

    if (list == QLatin1String("ComboBox1")) {
        if (index < 0 || index >= kSleeveDiameters.size())
            return true;
        SelectIndex(form_[list], kSleeveDiameters, index);
        in.SleeveAnchorDiameterPreset = float(kSleeveDiameters[index].toInt() * 0.1);
        return true;
    }

    if (list == QLatin1String("ComboBox4")) {
        if (index < 0 || index >= kSheetThicknesses.size())
            return true;
        SelectIndex(form_[list], Localized(kSheetThicknesses), index);
        in.FlatAnchorThicknessPreset = ItemValue(kSheetThicknesses[index]);
        s_.Results.FlatAnchorThickness = in.FlatAnchorThicknessPreset;
        return true;
    }

    if (list == QLatin1String("ComboBox5")) {
        if (index < 0 || index >= kWyEmbedments.size())
            return true;
        SelectIndex(form_[list], Localized(kWyEmbedments), index);
        in.FlatAnchorEmbedmentPreset = ItemValue(kWyEmbedments[index]);
        SelectAnchorHeights(s_, context_.Tables);
        return true;
    }

    if (const int element = LengthBoxElement(list); element >= 0) {
        // 80 mm is not made for lightweight concrete: 120 is taken instead.
        if (in.LightweightConcrete == ConcreteKind::Lightweight && index <= 0)
            index = 1;
        if (index < 0 || index >= kFlatLengths.size())
            return true;
        SelectIndex(form_[list], kFlatLengths, index);
        in.FlatAnchorLengthPreset[size_t(element)] = float(kFlatLengths[index].toInt() * 0.1);
        return true;
    }

    // The embedment choice of the KRT tab is shown only; nothing follows.
    if (list == QLatin1String("ComboBox6") || list == QLatin1String("ComboBox7")) {
        FormControlState& box = form_[list];
        if (index >= 0 && index < box.Items.size())
            SelectIndex(box, box.Items, index);
        return true;
    }

    return false;
}

bool AnchorSettingsController::ExitSizes(const QString& control, const QString& text)
{
    const PositionInput& in = s_.Input;

    if (control == QLatin1String("Edit15")) {
        form_["Edit15"].Text = text;
        if (!form_["CheckBox4"].Checked)
            TakeHandPinLength(s_, form_, prompts_, text);
        CheckBox2Click();
        return true;
    }

    // A list left with typed text or without a selection shows the stored
    // value again; typed text is never taken.
    FormControlState* box = nullptr;
    if (control == QLatin1String("ComboBox1") || control == QLatin1String("ComboBox4") ||
        control == QLatin1String("ComboBox5") || LengthBoxElement(control) >= 0)
        box = &form_[control];
    if (!box)
        return false;
    const bool selected = box->Index >= 0 && box->Index < box->Items.size() && box->Items[box->Index] == text;
    if (selected)
        return true;

    if (control == QLatin1String("ComboBox1")) {
        SelectIndex(*box, kSleeveDiameters, FindSleeveAnchorDiameterIndex(in.SleeveAnchorDiameterPreset * 10.0f));
    } else if (control == QLatin1String("ComboBox4")) {
        SelectIndex(*box, Localized(kSheetThicknesses), IndexOfValue(kSheetThicknesses, in.FlatAnchorThicknessPreset));
    } else if (control == QLatin1String("ComboBox5")) {
        SelectIndex(*box, Localized(kWyEmbedments), IndexOfValue(kWyEmbedments, in.FlatAnchorEmbedmentPreset));
    } else {
        const int element = LengthBoxElement(control);
        SelectIndex(*box, kFlatLengths, FindFlatAnchorLengthIndex(in.FlatAnchorLengthPreset[size_t(element)] * 10.0f));
    }
    return true;
}

bool AnchorSettingsController::MouseMoveSizes(const QString& control)
{
    if (control == QLatin1String("CheckBox3")) {
        form_.Armed[3] = 1;
        return true;
    }
    if (control == QLatin1String("CheckBox4")) {
        form_.Armed[4] = 1;
        return true;
    }
    return false;
}

void AnchorSettingsController::KrtLengthChosenSizes(int type, const QString& designation)
{
    if (type < 1 || type > 4)
        return;
    // Only the caption: the designation is taken when the candidate is
    // clicked again.
    form_[kCandidates[type]].Caption = designation;
    s_.View.KrtChoices[size_t(type)].Caption = designation;
}

std::vector<FormControlSpec> AnchorSettingsController::SizeControlSpecs()
{
    using K = FormControlKind;
    const auto items = [](const QStringList& list) { return list.join(QLatin1Char('\n')); };
    std::vector<FormControlSpec> specs = {
        // Sizes of the sleeve and flat anchors; ArrangeSizeControls moves
        // them for the arrangement.
        {"Label12", K::Label, "GroupBox8", "Stärke des Flachankers [mm]", {}, QRect(10, 23, 180, 13)},
        {"ComboBox4", K::ComboBox, "GroupBox8", items(kSheetThicknesses), {}, QRect(194, 19, 55, 21)},
        {"Label18", K::Label, "GroupBox8", "Manschetten-Anker:", {}, QRect(10, 54, 180, 13)},
        {"ComboBox1", K::ComboBox, "GroupBox8", items(kSleeveDiameters), {}, QRect(194, 50, 55, 21)},
        {"Label20", K::Label, "GroupBox8", "Länge des Flachankers [mm]", {}, QRect(10, 85, 180, 13)},
        {"Label13", K::Label, "GroupBox8", "1.", {}, QRect(25, 64, 12, 13)},
        {"ComboBox2", K::ComboBox, "GroupBox8", items(kFlatLengths), {}, QRect(10, 83, 55, 21)},
        {"Label19", K::Label, "GroupBox8", "2.", {}, QRect(86, 64, 12, 13)},
        {"ComboBox3", K::ComboBox, "GroupBox8", items(kFlatLengths), {}, QRect(194, 81, 55, 21)},
        {"Label21", K::Label, "GroupBox8", "3.", {}, QRect(145, 64, 12, 13)},
        {"ComboBox10", K::ComboBox, "GroupBox8", items(kFlatLengths), {}, QRect(132, 83, 55, 21)},
        {"Label22", K::Label, "GroupBox8", "4.", {}, QRect(209, 64, 12, 13)},
        {"ComboBox11", K::ComboBox, "GroupBox8", items(kFlatLengths), {}, QRect(194, 83, 55, 21)},

        // BQ-WY tab: embedment, equal heights, height addition.
        {"Label30", K::Label, "TabSheet6", "WY Einbindetiefe:", {}, {}},
        {"ComboBox5", K::ComboBox, "TabSheet6", items(kWyEmbedments), {}, {}},
        {"Label31", K::Label, "TabSheet6", "cm", {}, {}},
        {"CheckBox3", K::CheckBox, "TabSheet6", "Alle Anker gleich hoch", {}, {}},
        {"Label36", K::Label, "TabSheet6", "Höhe", {}, {}},
        {"SpeedButton6", K::SpeedButton, "TabSheet6", "+0", {}, {}},

        // KRT tab: the four candidates of the last design run.
        {"RadioButton23", K::RadioButton, "TabSheet7", "", {}, QRect(8, 8, 170, 17)},
        {"SpeedButton2", K::SpeedButton, "TabSheet7", "...", {}, QRect(184, 6, 23, 21)},
        {"RadioButton24", K::RadioButton, "TabSheet7", "", {}, QRect(8, 32, 170, 17)},
        {"SpeedButton3", K::SpeedButton, "TabSheet7", "...", {}, QRect(184, 30, 23, 21)},
        {"RadioButton25", K::RadioButton, "TabSheet7", "", {}, QRect(8, 56, 170, 17)},
        {"SpeedButton4", K::SpeedButton, "TabSheet7", "...", {}, QRect(184, 54, 23, 21)},
        {"RadioButton26", K::RadioButton, "TabSheet7", "", {}, QRect(8, 80, 170, 17)},
        {"SpeedButton5", K::SpeedButton, "TabSheet7", "...", {}, QRect(184, 78, 23, 21)},
        {"Label17", K::Label, "TabSheet7", "Lagerware", {}, QRect(8, 106, 235, 13)},
        {"Panel2", K::Panel, "TabSheet7", "", {}, QRect(0, 0, 0, 0)},
        {"RadioButton21", K::RadioButton, "Panel2", "KRT Einbindetiefe:", {}, {}},
        {"ComboBox6", K::ComboBox, "Panel2", items(kKrtEmbedments), {}, {}},
        {"RadioButton22", K::RadioButton, "Panel2", "Betonüberdeckung:", {}, {}},
        {"ComboBox7", K::ComboBox, "Panel2", items(kConcreteCovers), {}, {}},

        // DLX tab: pin-anchor diameter and length.
        {"RadioButton15", K::RadioButton, "TabSheet1", "4mm", {}, QRect(8, 8, 120, 17)},
        {"RadioButton16", K::RadioButton, "TabSheet1", "5mm", {}, QRect(8, 32, 120, 17)},
        {"RadioButton17", K::RadioButton, "TabSheet1", "6mm", {}, QRect(8, 56, 120, 17)},
        {"CheckBox4", K::CheckBox, "TabSheet1", "berechnete Länge:", {}, QRect(8, 86, 120, 17)},
        {"Edit15", K::Edit, "TabSheet1", "", {}, QRect(132, 84, 60, 21)},
        {"Label35", K::Label, "TabSheet1", "mm", {}, QRect(198, 88, 30, 13)},
    };
    return specs;
}
