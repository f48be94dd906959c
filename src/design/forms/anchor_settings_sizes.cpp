/*
 * Loads the anchor size controls of the settings dialog from the design state and applies what the
 * user picks there. ActivateSizes fills the controls in numbered steps, and ClickSizes,
 * SelectSizes and LeaveSizes pass an event to the method for its control. These methods change the
 * input or the results and then the form, so a rejected entry gives way to the stored value. List
 * entries are texts that double as the source of the numbers, and a row has the same meaning in
 * the shown list and in the constant one. The KRT choices are kept twice, in the form and in the
 * view state, and both copies have to change together.
 */
#include "design/forms/anchor_settings.h"

#include "design/anchor_heights.h"
#include "design/bearing_system.h"
#include "design/pin_length.h"
#include "input/entry/number_input.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "texts/input_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

// Anchor sizes and heights of the BQ-WY system, the choice among the KRT
// candidates of the last design run and the pin-anchor sizes of the DLX
// system. Every list keeps the design state's value; a list without a
// matching entry shows no selection.

namespace {

// The presets for sleeve diameters and flat anchor lengths are in cm, so the code multiplies them
// by 10 to find a row and the entry by 0.1 to store it. The rows must stay in the order that
// FindSleeveAnchorDiameterIndex and FindFlatAnchorLengthIndex count in.
const QStringList kSleeveDiameters{"51", "76", "102", "127", "153", "178", "204", "229", "255", "280"};  // mm
const QStringList kFlatLengths{"80", "120", "160", "200", "240", "280", "320", "360", "400"};            // mm
// The comma is the stored form of these entries. ItemValue reads it as a decimal point, and
// Localized makes the text that is shown.
const QStringList kSheetThicknesses{"1,5", "2,0", "3,0"};                                                // mm
const QStringList kWyEmbedments{"5,5", "6,0", "6,5", "7,0", "7,5"};                                      // cm
const QStringList kKrtEmbedments{"5,0", "5,5", "6,0", "6,5", "7,0"};                                     // cm
const QStringList kConcreteCovers{"2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0"};               // cm

using C = AnchorSettingsControl;

constexpr std::array kEmbedmentModes{C::KrtEmbedmentChoice, C::ConcreteCoverChoice};

// 1.4142: a pin anchor lies at 45 degrees through the layers.
constexpr float kPinSlope = 1.4142f;

// The element of FlatAnchorLengthPreset a length list shows; -1 for
// another control.
int FlatLengthElement(AnchorSettingsControl list)
{
    // The position in kFlatLengthLists is used directly as the index of the preset, so both must
    // keep the same order.
    for (size_t e = 0; e < kFlatLengthLists.size(); ++e)
        if (kFlatLengthLists[e] == list)
            return int(e);
    return -1;
}

// The KRT type 1..4 of a candidate or length button; 0 for another control.
int TypeOf(const std::array<AnchorSettingsControl, 4>& family, AnchorSettingsControl control)
{
    // Types count from 1 and array positions from 0. This leaves 0 free for "not in this family",
    // which ClickSizes tests for.
    for (size_t j = 0; j < family.size(); ++j)
        if (family[j] == control)
            return int(j) + 1;
    return 0;
}

// type must be 1 to 4. A 0 would turn into a huge unsigned index, so callers check the type first.
AnchorSettingsControl Candidate(int type)
{
    return kKrtCandidates[size_t(type - 1)];
}

// QString::toFloat expects a decimal point whatever the locale, hence the replacement: "5,5" gives
// 5.5. A text that is no number gives 0.
float ItemValue(const QString& item)
{
    QString t = item;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toFloat();
}

// The entry whose number equals `value`; -1 when none does.
int IndexOfValue(const QStringList& items, float value)
{
    // Compares with a tolerance of 0.001, because a value such as 7.6 has no exact float form and
    // may have been reached by another calculation. The tolerance is far below the distance
    // between neighbouring entries.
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

// Replaces the entries together with the selection, so Index and Text cannot refer to an earlier
// list. An index outside the list clears both.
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

// The literal ends in 0, which pads the one-digit diameter: 4 and 160 give "ZR-04-160-A4".
QString PinAnchorDesignation(float diameterMm, float lengthMm)
{
    return QStringLiteral("ZR-0") + Whole(diameterMm) + QLatin1Char('-') + Whole(lengthMm) + QStringLiteral("-A4");
}

// The three diameters share one length, so each change of the length has to renew all three
// captions.
void ShowDiameterCaptions(AnchorSettingsForm& form, float lengthMm)
{
    for (int d = 4; d <= 6; ++d)
        form[kPinAnchorDiameterButtons[size_t(d - 4)]].Caption = PinAnchorDesignation(float(d), lengthMm);
}

// The limits of a pin-anchor length (cm along the pin): at least through
// the insulation, raised by the largest class step, and both embedments;
// at most through all layers less 1 cm at each face.
struct PinLengthLimits {
    float Lower = 0;
    float Upper = 0;
};

// The sums run at right angles to the panel and are turned into lengths along the pin by the
// factor. Layers of 7 + 15 + 14 cm give 34 * 1.4142 = 48.1 cm as the upper limit. Insulation 15,
// step 0 and two embedments of 5 give 25 * 1.4142 = 35.4 cm as the lower one. Callers multiply by
// 10 to compare with mm.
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
    // Only the column is checked; type must be a valid row of the table, 0 to 4.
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
    // A candidate that is not valid has no stock to miss, so it does not count as one without
    // stock.
    if (r.KrtCandidateValid[size_t(type)] == 0)
        return false;
    // Two separate reasons, each with its own switch in the view state: a pending stock
    // recalculation looks at the height column, the stock mode at the whole row.
    return (v.StockRecalcPending == 1 && !Stocked(v.KrtStock1, type, r.KrtStockColumn[size_t(type)])) ||
           (v.StockMode == 1 && v.KrtRowComplete[size_t(type)] == 0);
}

// A length typed into the pin-anchor length field (mm), pulled into the
// limits without a message and rounded up to a stocked length; an invalid
// text keeps the preset.
void TakeHandPinLength(DesignState& s, AnchorSettingsForm& form, Prompts& prompts, const QString& text)
{
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    // Uses the layers and embedments as they are now, so the same text can give another length
    // after the panel has changed.
    const PinLengthLimits limits = PinAnchorLengthLimits(s);
    const ParsedNumber typed = ParseEditInput(text, prompts, InputTextsFor(s.View.LanguageFlag));
    // DlxLengthPreset is in mm, unlike PinLengthPreset, which is in cm; it is therefore used here
    // without a factor.
    float v = typed.valid ? float(typed.value) : in.DlxLengthPreset;
    // With limits of 35.4 and 48.1 cm a typed 300 is raised to 354 mm.
    if (limits.Lower * 10.0f > v)
        v = limits.Lower * 10.0f;
    // A length above the upper limit ends 20 mm below it: with 48.1 cm a typed 500 becomes 461 mm.
    // The rounding to a stocked length follows both limits.
    if (v > limits.Upper * 10.0f)
        v = limits.Upper * 10.0f - 20.0f;
    const float length = RoundPinLength(PinTypeCode::ConnectorPin, v);
    // Preset and result take the same length, and the field, the designation and the three
    // captions are all rebuilt from it, so that they cannot disagree.
    in.DlxLengthPreset = length;
    r.DlxLength = length;
    form[C::PinAnchorLengthEdit].Text = Whole(length);
    r.DlxTexts[2] = PinAnchorDesignation(in.DlxDiameter, length);
    ShowDiameterCaptions(form, length);
}

}  // namespace

// Works like the pin steps: the range is cut to 1 to 8, and a range outside it does nothing.
void AnchorSettingsController::ActivateSizes(int firstStep, int lastStep)
{
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    ViewState& v = s_.View;

    for (int step = std::max(firstStep, 1); step <= std::min(lastStep, 8); ++step) {
        switch (step) {
        case 1:
            for (int j = 1; j <= 4; ++j) {
                // Takes at most the first 12 characters and adds the anchors per point, such as "
                // 2x". The cut matters because ChooseKrtCandidate stores the caption as the
                // designation: a count already appended after 12 characters is dropped before the
                // new one is added.
                const QString caption = r.KrtTexts.Bearing[size_t(j)].left(12) + QLatin1Char(' ') +
                                        QString::number(KrtAnchorsPerPoint(r, j)) + QLatin1Char('x');
                form_[Candidate(j)].Caption = caption;
                // The view state keeps a copy, which ChooseKrtCandidate uses when the button has
                // no caption.
                v.KrtChoices[size_t(j)].Caption = caption;
            }
            break;
        case 2:
            for (int j = 1; j <= 4; ++j) {
                KrtChoice& choice = v.KrtChoices[size_t(j)];
                FormControlState& button = form_[Candidate(j)];
                const QString& designation = r.KrtTexts.Bearing[size_t(j)];
                bool enabled = false;
                // The dialog only turns fonts red; the KRT design turns them black.
                bool red = choice.Red != 0;
                if (r.KrtCandidateValid[size_t(j)] != 0) {
                    // The fifth character of the designation decides. The size is tested first, so
                    // a short or empty text leaves the button disabled instead of being read past
                    // its end.
                    enabled = designation.size() > 4 &&
                              (designation[4] == QLatin1Char('1') || designation[4] == QLatin1Char('2'));
                    // Red marks missing stock but does not disable the button: a valid candidate
                    // can still be chosen without stock.
                    if (!Stocked(v.KrtStock2, j, r.KrtStockColumn[size_t(j)]) || CandidateWithoutStock(s_, j))
                        red = true;
                }
                button.Enabled = enabled;
                button.Red = red;
                // The view state is kept equal to the button. As Red is read back from it at the
                // start of the loop, a red mark survives later activations until it is cleared
                // elsewhere.
                choice.Enabled = enabled ? 1 : 0;
                choice.Red = red ? 1 : 0;
                form_[kKrtLengthButtons[size_t(j - 1)]].Enabled = choice.LengthEnabled != 0;
            }
            // With no type from 1 to 4 chosen, the buttons and their copies keep the marks they
            // have.
            if (r.KrtType >= 1 && r.KrtType <= 4) {
                form_.SelectRadio(Candidate(r.KrtType), kKrtCandidates);
                for (int j = 1; j <= 4; ++j)
                    v.KrtChoices[size_t(j)].Checked = j == r.KrtType ? 1 : 0;
            }
            break;
        case 3: {
            FormControlState& note = form_[C::KrtStockNote];
            bool warn = false;
            // The stock mode is asked again here because CandidateWithoutStock can also be true
            // through a pending recalculation alone. One candidate without stock is enough for the
            // warning.
            for (int j = 1; j <= 4; ++j)
                warn = warn || (v.StockMode == 1 && CandidateWithoutStock(s_, j));
            note.Red = warn;
            note.Caption = warn ? context_.Messages.KrtNoStockNote : context_.Messages.KrtChooseAnchorNote;
            break;
        }
        case 4: {
            // DlxFits counts from 1, so the elements 1, 2 and 3 belong to 4, 5 and 6 mm.
            for (C button : kPinAnchorDiameterButtons)
                form_[button].Enabled = false;
            ShowDiameterCaptions(form_, r.DlxLength);
            form_[C::PinAnchor4Button].Enabled = r.DlxFits[1] == 1;
            form_[C::PinAnchor5Button].Enabled = r.DlxFits[2] == 1;
            // The 6 mm anchor needs a facing layer of at least 8 cm in addition to fitting.
            form_[C::PinAnchor6Button].Enabled = r.DlxFits[3] == 1 && in.VsThickness >= 8.0f;
            // A stored diameter other than 4, 5 or 6 selects no button and leaves the group as it
            // was.
            for (int d = 4; d <= 6; ++d)
                if (in.DlxDiameter == float(d))
                    form_.SelectRadio(kPinAnchorDiameterButtons[size_t(d - 4)], kPinAnchorDiameterButtons);
            FormControlState& edit = form_[C::PinAnchorLengthEdit];
            FormControlState& computed = form_[C::ComputedPinAnchorLengthBox];
            if (in.DlxLengthComputed == 1) {
                edit.Enabled = false;
                computed.Checked = true;
            } else {
                // Without the computed length the result becomes the hand length, so an invalid
                // text typed later falls back to the length shown now.
                in.DlxLengthPreset = r.DlxLength;
                edit.Enabled = true;
                computed.Checked = false;
            }
            edit.Text = Whole(r.DlxLength);
            // If none of the three diameters fits, the computed box and the unit label are
            // disabled too.
            const bool anyFits = r.DlxFits[1] != 0 || r.DlxFits[2] != 0 || r.DlxFits[3] != 0;
            computed.Enabled = anyFits;
            form_[C::PinAnchorLengthUnitLabel].Enabled = anyFits;
            break;
        }
        case 5: {
            // The row is looked up in the constant list and shown in the localized one; this works
            // because Localized keeps the order.
            const auto fill = [this](C list, const QStringList& items, float value) {
                SelectIndex(form_[list], Localized(items), IndexOfValue(items, value));
            };
            fill(C::FlatThicknessList, kSheetThicknesses, in.FlatAnchorThicknessPreset);
            fill(C::WyEmbedmentList, kWyEmbedments, in.FlatAnchorEmbedmentPreset);
            fill(C::KrtEmbedmentList, kKrtEmbedments, in.KrtPreset);
            fill(C::ConcreteCoverList, kConcreteCovers, in.ConcreteCover);
            // Mode 1 goes by embedment depth, and another value counts as concrete cover. The list
            // of the way not chosen is disabled.
            form_.SelectRadio(in.KrtEmbedmentMode == 1 ? C::KrtEmbedmentChoice : C::ConcreteCoverChoice,
                              kEmbedmentModes);
            form_[C::KrtEmbedmentList].Enabled = in.KrtEmbedmentMode == 1;
            form_[C::ConcreteCoverList].Enabled = in.KrtEmbedmentMode != 1;
            // Kept hidden: the design does not read the KRT embedment
            // choice, only the files keep it.
            form_[C::KrtEmbedmentPanel].Visible = false;
            break;
        }
        case 6:
            // The preset is in cm and the lookup in mm: 7.6 becomes 76.
            SelectIndex(form_[C::SleeveDiameterList], kSleeveDiameters,
                        FindSleeveAnchorDiameterIndex(in.SleeveAnchorDiameterPreset * 10.0f));
            break;
        case 7:
            for (size_t e = 0; e < kFlatLengthLists.size(); ++e)
                SelectIndex(form_[kFlatLengthLists[e]], kFlatLengths,
                            FindFlatAnchorLengthIndex(in.FlatAnchorLengthPreset[e] * 10.0f));
            break;
        case 8: form_[C::SameHeightBox].Checked = in.AllAnchorsSameHeight == 1; break;
        default: break;
        }
    }
}

// ---- What the user did ------------------------------------------------------------

bool AnchorSettingsController::ClickSizes(AnchorSettingsControl control)
{
    // Returns true when the control belongs to this group, even if the method called refuses the
    // click. Single controls come first, then the families of buttons, whose position gives the
    // type or the diameter.
    switch (control) {
    case C::SameHeightBox: ToggleSameHeight(); return true;
    case C::HeightStepButton: StepHeightAddition(); return true;
    case C::KrtEmbedmentChoice: ChooseKrtEmbedmentByDepth(true); return true;
    case C::ConcreteCoverChoice: ChooseKrtEmbedmentByDepth(false); return true;
    case C::ComputedPinAnchorLengthBox: ToggleComputedPinAnchorLength(); return true;
    default: break;
    }
    if (const int type = TypeOf(kKrtCandidates, control); type != 0) {
        ChooseKrtCandidate(type);
        return true;
    }
    if (const int type = TypeOf(kKrtLengthButtons, control); type != 0) {
        AskKrtLength(type);
        return true;
    }
    for (int d = 4; d <= 6; ++d) {
        if (control == kPinAnchorDiameterButtons[size_t(d - 4)]) {
            ChoosePinAnchorDiameter(d);
            return true;
        }
    }
    return false;
}

bool AnchorSettingsController::SelectSizes(AnchorSettingsControl list, int index)
{
    switch (list) {
    case C::SleeveDiameterList: SelectSleeveDiameter(index); return true;
    case C::FlatThicknessList: SelectFlatThickness(index); return true;
    case C::WyEmbedmentList: SelectWyEmbedment(index); return true;
    case C::KrtEmbedmentList:
    case C::ConcreteCoverList: {
        // The embedment choice of the KRT tab is shown only; nothing follows.
        FormControlState& box = form_[list];
        // The box's own entries are passed back in. Assigning a list to itself leaves it
        // unchanged, so just the selection moves.
        if (index >= 0 && index < box.Items.size())
            SelectIndex(box, box.Items, index);
        return true;
    }
    default: break;
    }
    // An element of 0 is a valid list, so the test is for 0 or more and not for a value other than
    // 0.
    if (const int element = FlatLengthElement(list); element >= 0) {
        SelectFlatLength(element, index);
        return true;
    }
    return false;
}

bool AnchorSettingsController::LeaveSizes(AnchorSettingsControl control, const QString& text)
{
    const PositionInput& in = s_.Input;

    if (control == C::PinAnchorLengthEdit) {
        TakePinAnchorLength(text);
        return true;
    }

    // A list left with typed text or without a selection shows the stored
    // value again; typed text is never taken.
    const int element = FlatLengthElement(control);
    // The KRT embedment and concrete cover lists are not handled on leaving, so false is returned
    // for them.
    if (control != C::SleeveDiameterList && control != C::FlatThicknessList && control != C::WyEmbedmentList &&
        element < 0)
        return false;
    FormControlState& box = form_[control];
    // All three conditions are needed: the index may be -1, and the text may have been typed over
    // a row that is still selected.
    const bool selected = box.Index >= 0 && box.Index < box.Items.size() && box.Items[box.Index] == text;
    if (selected)
        return true;

    if (control == C::SleeveDiameterList) {
        SelectIndex(box, kSleeveDiameters, FindSleeveAnchorDiameterIndex(in.SleeveAnchorDiameterPreset * 10.0f));
    } else if (control == C::FlatThicknessList) {
        SelectIndex(box, Localized(kSheetThicknesses), IndexOfValue(kSheetThicknesses, in.FlatAnchorThicknessPreset));
    } else if (control == C::WyEmbedmentList) {
        SelectIndex(box, Localized(kWyEmbedments), IndexOfValue(kWyEmbedments, in.FlatAnchorEmbedmentPreset));
    } else {
        // By now the control must be one of the flat length lists, so element is 0 or more and can
        // serve as an index.
        SelectIndex(box, kFlatLengths, FindFlatAnchorLengthIndex(in.FlatAnchorLengthPreset[size_t(element)] * 10.0f));
    }
    return true;
}

// ---- Equal heights and the height addition ---------------------------------------------

void AnchorSettingsController::ToggleSameHeight()
{
    PositionInput& in = s_.Input;
    // The click ticks or unticks the box; only an armed box acts on it.
    FormControlState& box = form_[C::SameHeightBox];
    box.Checked = !box.Checked;
    if (!box.Armed)
        return;
    // Equal heights are not offered above the insulation limit. The tick is taken back before it
    // is read, so the setting is stored as 0 in that case.
    if (in.InsulationThickness > float(in.WyWyInsulationLimit))
        box.Checked = false;
    if (box.Checked) {
        in.AllAnchorsSameHeight = 1;
        // The flag has to be stored first, since the selection works from the state. Unticking
        // stores the flag alone and leaves the heights as they are.
        SelectAnchorHeights(s_, context_.Tables);
    } else {
        in.AllAnchorsSameHeight = 0;
    }
    // The box acts once for each arming; further clicks change the tick alone.
    box.Armed = false;
}

// Each click moves on through the steps 0, 1, 2 and back to 0. The next step is first tried on the
// leading anchor, and it is applied only when enough concrete remains at both faces.
void AnchorSettingsController::StepHeightAddition()
{
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    const int s = int(in.HeightAdditionStep);
    // With these two arrangements the sleeve anchor sets the space left, otherwise the flat anchor
    // does. HeightAddition holds the sleeve anchor's addition in element 0 and the flat anchor's
    // in element 1.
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
    // The free space must cover the margin twice, once for each face. With layers of 31 cm, an
    // anchor of 26 and an addition of 3, 2 cm are free; a margin of 1.5 needs 3, so the step goes
    // down by one, but not below 0.
    if (2.0f * in.BqWyHeightMargin > free) {
        ApplyAnchorHeightStep(s_, std::max(s - 1, 0));
    } else {
        // Step 2 is the highest, so from there the next click starts again at 0.
        const HeightStepOutcome outcome = ApplyAnchorHeightStep(s_, s + 1 > 2 ? 0 : s + 1);
        // From step 1 a step that cannot be taken whole goes back to 0.
        if (s == 1 && outcome.Lowered)
            ApplyAnchorHeightStep(s_, 0);
    }
    if (in.AllAnchorsSameHeight == 1 && withSleeve) {
        // The taller of the two anchors, each with its addition, sets the height that both have to
        // reach.
        float u = std::max(r.FlatAnchorBaseHeight + in.HeightAddition[1], r.SleeveAnchorHeight + in.HeightAddition[0]);
        // Two rounds, since the two anchors have different standard heights.
        for (int round = 0; round < 2; ++round) {
            // Each addition is the difference between a standard height and the anchor's own
            // height, cut off at 0 so that no anchor is made lower. The sleeve anchor is rounded
            // up from the new flat height, and its result is the target of the next round.
            in.HeightAddition[1] = std::max(RoundUpFlatAnchorHeight(u) - r.FlatAnchorBaseHeight, 0.0f);
            in.HeightAddition[0] = std::max(
                RoundUpSleeveAnchorHeight(r.FlatAnchorBaseHeight + in.HeightAddition[1]) - r.SleeveAnchorHeight, 0.0f);
            u = r.SleeveAnchorHeight + in.HeightAddition[0];
        }
    }
    // Reads the step back from the input, so the button shows the step that was really applied and
    // not the one tried.
    form_[C::HeightStepButton].Caption = QStringLiteral("+") + QString::number(int(in.HeightAdditionStep));
}

// ---- The KRT tab ---------------------------------------------------------------------

void AnchorSettingsController::ChooseKrtEmbedmentByDepth(bool byDepth)
{
    form_.SelectRadio(byDepth ? C::KrtEmbedmentChoice : C::ConcreteCoverChoice, kEmbedmentModes);
    // Concrete cover is stored as 0, which ActivateSizes reads back as "not by depth".
    s_.Input.KrtEmbedmentMode = byDepth ? 1 : 0;
    form_[C::KrtEmbedmentList].Enabled = byDepth;
    form_[C::ConcreteCoverList].Enabled = !byDepth;
}

void AnchorSettingsController::ChooseKrtCandidate(int type)
{
    // Until the form is activated a click changes neither the button nor the result.
    if (type < 1 || type > 4 || form_.Activated != 1)
        return;
    const C button = Candidate(type);
    form_.SelectRadio(button, kKrtCandidates);
    for (int k = 1; k <= 4; ++k)
        s_.View.KrtChoices[size_t(k)].Checked = k == type ? 1 : 0;
    const std::optional<QString>& caption = form_[button].Caption;
    DesignResults& r = s_.Results;
    r.KrtType = type;
    // The caption on the button is taken over as the designation, and this is how a length picked
    // through KrtLengthChosen reaches the results.
    r.KrtTexts.Bearing[size_t(type)] = caption ? *caption : s_.View.KrtChoices[size_t(type)].Caption;
    r.DesignPass = 2;  // the next run keeps the layout
}

void AnchorSettingsController::AskKrtLength(int type)
{
    // A length can be asked for the selected candidate alone. The type is tested before it is used
    // as an index.
    if (type < 1 || type > 4 || !form_[Candidate(type)].Checked)
        return;
    // The choice is worth offering only with at least two heights.
    if (FindKrtHeightRange(s_, type) < 2)
        return;
    // Only notes which type the question is for; the answer comes back through KrtLengthChosen.
    requests_.KrtLengthType = type;
}

void AnchorSettingsController::KrtLengthChosen(int type, const QString& designation)
{
    if (type < 1 || type > 4)
        return;
    // Only the caption: the designation is taken when the candidate is
    // clicked again.
    form_[Candidate(type)].Caption = designation;
    s_.View.KrtChoices[size_t(type)].Caption = designation;
}

// ---- The DLX tab ---------------------------------------------------------------------

void AnchorSettingsController::ChoosePinAnchorDiameter(int mm)
{
    if (mm < 4 || mm > 6 || form_.Activated != 1)
        return;
    PositionInput& in = s_.Input;
    const float d = float(mm);
    form_.SelectRadio(kPinAnchorDiameterButtons[size_t(mm - 4)], kPinAnchorDiameterButtons);
    // Diameter and preset are set together, before TorsionAnchorBoxChanged runs, so that it finds
    // the new value.
    in.DlxDiameter = d;
    in.DlxDiameterPreset = d;
    TorsionAnchorBoxChanged();
    // Built after that call, from the length in the results at that moment.
    s_.Results.DlxTexts[2] = PinAnchorDesignation(d, s_.Results.DlxLength);
}

// Switches between the computed length, which is the lower limit rounded to a stocked length, and
// a length set by hand. Either way the preset and the result end up equal.
void AnchorSettingsController::ToggleComputedPinAnchorLength()
{
    PositionInput& in = s_.Input;
    DesignResults& r = s_.Results;
    FormControlState& box = form_[C::ComputedPinAnchorLengthBox];
    box.Checked = !box.Checked;
    // The tick has changed by now, but without activation or arming the lengths stay as they are.
    if (form_.Activated != 1 || !box.Armed)
        return;
    FormControlState& edit = form_[C::PinAnchorLengthEdit];
    if (box.Checked) {
        in.DlxLengthComputed = 1;
        // The lower limit is in cm along the pin and the rounding works in mm: 35.4 cm goes in as
        // 354.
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
    // Rebuilds the designation and the captions for both cases before TorsionAnchorBoxChanged is
    // called.
    r.DlxTexts[2] = PinAnchorDesignation(in.DlxDiameter, r.DlxLength);
    ShowDiameterCaptions(form_, r.DlxLength);
    TorsionAnchorBoxChanged();
    box.Armed = false;
}

// While the length is computed, the typed text does not reach the stored length.
void AnchorSettingsController::TakePinAnchorLength(const QString& text)
{
    form_[C::PinAnchorLengthEdit].Text = text;
    if (!form_[C::ComputedPinAnchorLengthBox].Checked)
        TakeHandPinLength(s_, form_, prompts_, text);
    TorsionAnchorBoxChanged();
}

// ---- The size group ---------------------------------------------------------------------

void AnchorSettingsController::SelectSleeveDiameter(int index)
{
    if (index < 0 || index >= kSleeveDiameters.size())
        return;
    SelectIndex(form_[C::SleeveDiameterList], kSleeveDiameters, index);
    // The entry is in mm and the preset in cm: "76" is stored as 7.6.
    s_.Input.SleeveAnchorDiameterPreset = float(kSleeveDiameters[index].toInt() * 0.1);
}

void AnchorSettingsController::SelectFlatThickness(int index)
{
    if (index < 0 || index >= kSheetThicknesses.size())
        return;
    SelectIndex(form_[C::FlatThicknessList], Localized(kSheetThicknesses), index);
    // The sheet thickness stays in mm, so "1,5" is stored as 1.5 without a factor. The result is
    // set as well and so shows the new thickness without a design run.
    s_.Input.FlatAnchorThicknessPreset = ItemValue(kSheetThicknesses[index]);
    s_.Results.FlatAnchorThickness = s_.Input.FlatAnchorThicknessPreset;
}

void AnchorSettingsController::SelectWyEmbedment(int index)
{
    if (index < 0 || index >= kWyEmbedments.size())
        return;
    SelectIndex(form_[C::WyEmbedmentList], Localized(kWyEmbedments), index);
    s_.Input.FlatAnchorEmbedmentPreset = ItemValue(kWyEmbedments[index]);
    // The anchor heights are selected again at once, after the new embedment has been stored.
    SelectAnchorHeights(s_, context_.Tables);
}

void AnchorSettingsController::SelectFlatLength(int element, int index)
{
    if (element < 0 || element >= int(kFlatLengthLists.size()))
        return;
    PositionInput& in = s_.Input;
    // 80 mm is not made for lightweight concrete: 120 is taken instead.
    if (in.LightweightConcrete == ConcreteKind::Lightweight && index <= 0)
        index = 1;
    // Comes after the replacement for lightweight concrete, which also turns an index of -1 into
    // row 1. For other concrete -1 ends here and nothing changes.
    if (index < 0 || index >= kFlatLengths.size())
        return;
    SelectIndex(form_[kFlatLengthLists[size_t(element)]], kFlatLengths, index);
    // Row 1, "120", is stored as 12 cm. Only the preset of the list that was changed is written.
    in.FlatAnchorLengthPreset[size_t(element)] = float(kFlatLengths[index].toInt() * 0.1);
}
