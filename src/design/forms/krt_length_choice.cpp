#include "design/forms/krt_length_choice.h"

#include "base/truncate.h"
#include "design/bearing_system.h"
#include "model/design_state.h"
#include "settings/krt_tables.h"

#include <cmath>

namespace {

// The height in mm at characters 10-12 of a designation; empty when they
// hold none ("KRT-x-05-xxx" of a type that cannot be used).
std::optional<int> DesignationHeightMm(const QString& designation)
{
    bool ok = false;
    const int mm = designation.mid(9, 3).toInt(&ok);
    if (!ok || mm <= 0)
        return std::nullopt;
    return mm;
}

// How many of the five heights from the designed one up fit on the panel.
// Heights above the type's largest have no anchor geometry, so they count
// as not fitting; a caption without a height gives no fit at all.
int CountFittingHeights(DesignState& s, int type, const QString& settingsCaption, const KrtFitCheck& fits)
{
    const std::optional<int> designedMm = DesignationHeightMm(settingsCaption);
    if (!designedMm)
        return 0;
    float& height = s.Results.KrtHeights.Computed[size_t(type)];
    const float kept = height;
    const float largest = KrtLargestHeightOfType(type);
    int count = 0;
    height = float(*designedMm) / 10.0f;
    for (int step = 0; step < kKrtLengthButtonCount; ++step) {
        if (height <= largest && fits(s, type))
            ++count;
        height += 2;
    }
    height = kept;
    return count;
}

}  // namespace

std::optional<KrtLengthChoice> PrepareKrtLengthChoice(DesignState& s, const KrtLengthChoiceRequest& request,
                                                      const KrtFitCheck& fits)
{
    const int t = request.Type;
    if (t < 1 || t > kKrtTypeCount)
        return std::nullopt;
    DesignResults& r = s.Results;
    KrtLengthChoice choice;
    choice.Type = t;

    // Red marks a height the KRT-1 stock lacks; only while a stock
    // recalculation is pending. Heights past the table have no flag.
    const int firstIndex = r.KrtHeightIndex;
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        const int index = firstIndex + i - 1;
        if (s.View.StockRecalcPending == 1 && index >= 1 && index <= kKrtHeightCount)
            choice.Buttons[size_t(i)].NotStocked = s.View.KrtStock1[size_t(t)][size_t(index)] == 0;
    }

    choice.FitCount = CountFittingHeights(s, t, request.SettingsCaption, fits);

    const QString& designation = r.KrtTexts.Bearing[size_t(t)];
    const float current = r.KrtHeights.Computed[size_t(t)];
    int checked = 0;
    int mm = TruncateToInt(r.KrtMinHeight * 10.0f - 20.0f);
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        mm += 20;
        KrtLengthButton& b = choice.Buttons[size_t(i)];
        b.HeightMm = mm;
        b.Caption = designation.left(9) + QString::number(mm);
        b.Visible = i == 1 || (request.HeightCount >= i && choice.FitCount >= i);
        // Heights are whole millimetres; compared there, not as floats.
        if (std::lround(double(current) * 10.0) == mm)
            checked = i;
    }
    // No offered height is the current one: the button checked last time
    // stays, unless it is hidden now, where nobody could see the choice.
    if (checked == 0) {
        const int previous = request.PreviousChecked;
        const bool shown =
            previous >= 1 && previous <= kKrtLengthButtonCount && choice.Buttons[size_t(previous)].Visible;
        checked = shown ? previous : 1;
    }
    choice.Checked = checked;
    return choice;
}

std::optional<KrtLengthChoice> PrepareKrtLengthChoice(DesignState& s, const DesignTables& tables,
                                                      const KrtLengthChoiceRequest& request)
{
    return PrepareKrtLengthChoice(
        s, request, [&tables](DesignState& st, int type) { return SandwichAnchorFits(st, tables, type); });
}

QString ApplyKrtLengthChoice(DesignResults& r, const KrtLengthChoice& choice, int checked)
{
    const int t = choice.Type;
    if (t < 1 || t > kKrtTypeCount || checked < 1 || checked > kKrtLengthButtonCount)
        return {};
    const int mm = choice.Buttons[size_t(checked)].HeightMm;
    const float height = float(mm) / 10.0f;
    r.KrtHeights.Chosen[size_t(t)] = height;
    r.KrtHeights.Computed[size_t(t)] = height;
    const QString& designation = r.KrtTexts.Bearing[size_t(t)];
    return designation.left(9) + QString::number(mm) + designation.mid(12);
}
