/*
 * Keeps the transport-anchor settings in step with each other as the dialog's choices change, and
 * turns the state into list contents and result texts. The Choose and Enter functions write a
 * setting, let the helpers adjust the fields that depend on it, then run the calculation or just
 * rebuild the article. Inputs and results live in the design state; the form holds the modes,
 * shown angles and enabled options. OpenTransportSettings comes first: it holds back calculation
 * through Shown while it replays the stored choices, then calculates once. Item numbers in the
 * settings count from 1, list items from 0.
 */
#include "transport/forms/transport_anchor_settings.h"

#include "base/number_format.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "transport/transport_anchor_articles.h"
#include "transport/transport_anchor_catalogue.h"
#include "transport/transport_anchor_classes.h"
#include "transport/transport_anchor_loads.h"
#include "transport/transport_anchor_step.h"

#include <cmath>

namespace {

// The numbers of the value lists, in the dialog's order.
constexpr std::array kAdhesions{0.0f, 1.0f, 2.0f, 3.0f};
constexpr std::array kLiftFactors{1.3f, 2.5f, 4.0f};
constexpr std::array kStrengths{15.0f, 25.0f, 35.0f};
constexpr std::array kRopeAngles{0.0f, 7.5f, 15.0f, 22.5f, 30.0f, 37.5f, 45.0f, 90.0f};
// One-based places in kRopeAngles, as the settings store them: the fifth entry is 30.0 and the
// eighth is 90.0. They must move along if the array changes.
constexpr int kRopeAngleItem30 = 5;
constexpr int kRopeAngleItem90 = 8;

// The first variant each system's picture chooses.
constexpr std::array kSystemVariants{0, 11, 22, 31, 41};

template <size_t N>
QStringList Numbers(const std::array<float, N>& values, int digits)
{
    QStringList out;
    for (float v : values)
        out.append(FormatFixed(v, 6, digits));
    return out;
}

// Takes a zero-based list item and gives nothing when it lies outside the array, so callers can
// leave the settings alone. For kRopeAngles, item 4 gives 30.0 and item 8 gives nothing.
template <size_t N>
std::optional<float> ValueAt(const std::array<float, N>& values, int item)
{
    if (item < 0 || item >= int(N))
        return std::nullopt;
    return values[size_t(item)];
}

// The place of a variant among the dialog's variant names (1..8).
int VariantNameIndex(int variantCode)
{
    constexpr std::array kOrder{11, 12, 21, 22, 31, 32, 33, 41};
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == variantCode)
            return int(i) + 1;
    // An unknown variant maps to place 0, the blank entry that WithGermanFallback puts at the
    // front of the name list. A known one counts from 1: variant 33 is seventh in kOrder and gives
    // 7.
    return 0;
}

// References into the settings of one tab, so that the same code serves plant and site. Writes go
// straight to the settings, and changes made by a called helper show through an instance already
// held. It must not outlive the settings it was made from.
struct TabFields {
    int& Pull;
    int& Rigging;
    float& RopeAngle;
    int& RopeAngleItem;
    float& HookHeight;
};

TabFields Fields(TransportAnchorSettings& a, TransportTab tab)
{
    if (tab == TransportTab::Plant)
        return {a.PullPlant, a.RiggingPlant, a.RopeAnglePlant, a.RopeAnglePlantItem, a.HookHeightPlant};
    return {a.PullSite, a.RiggingSite, a.RopeAngleSite, a.RopeAngleSiteItem, a.HookHeightSite};
}

// Horizontal distance between the two anchors; the absolute value makes it independent of which
// one lies further right.
float Spread(const TransportAnchorSettings& a)
{
    return std::fabs(a.RightX - a.LeftX);
}

// One run of the loads, the check, the name and the article. A run puts
// both tabs into strand-angle mode: it derives the hook heights from the
// strand angles.
void Compute(DesignState& s, const DesignContext& context, TransportSettingsForm& form)
{
    form.ClassExceeded = ComputeTransportAnchors(s, context).ClassExceeded;
    form.AngleMode = {true, true};
}

// Lets the handlers run while the dialog is being set up without a calculation for each
// half-finished state. OpenTransportSettings clears Shown for that time and calculates itself at
// the end.
void ComputeIfShown(DesignState& s, const DesignContext& context, TransportSettingsForm& form)
{
    if (form.Shown)
        Compute(s, context, form);
}

void RunPull(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
             TransportPull pull);

// Checking a pull button from code runs its handling only when it was not
// checked before.
void CheckPull(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
               TransportPull pull)
{
    // RunPull also resets rigging, strand angle and hook height for axial and oblique pull.
    // Without this test, a pull that is already set would lose those values again.
    if (Fields(s.Input.TransportAnchor, tab).Pull != int(pull))
        RunPull(s, context, form, tab, pull);
}

// Declared ahead because SyncHookHeight and RunAngleMode call each other.
void RunAngleMode(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
                  bool angleMode);

// Hook height and strand angle of a tab brought in line. Mode 0 both ways,
// 1 the hook height from the strand angle, 2 the shown angle from the hook
// height.
void SyncHookHeight(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
                    int mode)
{
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    if (mode == 0 || mode == 1) {
        // Deriving the height from the angle needs strand-angle mode, so the tab is switched
        // first. The switch calls back into this function with mode 1, but finds the flag already
        // set and goes no deeper.
        if (!form.AngleMode[size_t(tab)])
            RunAngleMode(s, context, form, tab, true);
        TabFields f = Fields(a, tab);
        f.HookHeight = HookHeightForAngle(Spread(a), f.RopeAngle);
    }
    // In mode 0 this reads the hook height just written above, so the shown angle belongs to the
    // new height. RopeAngle itself stays as it is.
    if (mode == 0 || mode == 2)
        form.HookAngle[size_t(tab)] = AngleForHookHeight(Spread(a), Fields(a, tab).HookHeight);
}

void RunAngleMode(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
                  bool angleMode)
{
    // The flag has to be set before the sync: SyncHookHeight in mode 1 would otherwise find it
    // false and call back here without end.
    form.AngleMode[size_t(tab)] = angleMode;
    SyncHookHeight(s, context, form, tab, angleMode ? 1 : 2);
    ComputeIfShown(s, context, form);
}

void RunPull(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
             TransportPull pull)
{
    TabFields f = Fields(s.Input.TransportAnchor, tab);
    // Stored before the switch, because the oblique case can already trigger a calculation through
    // SyncHookHeight, and that has to see the new pull.
    f.Pull = int(pull);
    switch (pull) {
    case TransportPull::Axial:
        // Axial pull goes with a spreader beam: the angle becomes 0, which is item 1 of the angle
        // list, and both hook values are set to zero directly instead of being derived from the
        // angle.
        f.Rigging = int(TransportRigging::SpreaderBeam);
        f.RopeAngle = 0;
        f.RopeAngleItem = 1;
        form.HookAngle[size_t(tab)] = 0;
        f.HookHeight = 0;
        break;
    case TransportPull::Oblique:
        f.Rigging = int(TransportRigging::RopeOrChain);
        f.RopeAngle = 30;
        f.RopeAngleItem = kRopeAngleItem30;
        // Mode 0 first derives the hook height from the 30 degrees and the anchor distance, then
        // the shown angle from that height.
        SyncHookHeight(s, context, form, tab, 0);
        break;
    // Transverse pull changes nothing but the pull itself; rigging, strand angle and hook height
    // keep their values.
    case TransportPull::Transverse: break;
    }
    ComputeIfShown(s, context, form);
}

// Which pulls the system allows, and the stirrups that follow them.
void ApplyPullOptions(DesignState& s, const DesignContext& context, TransportSettingsForm& form)
{
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    const bool threaded = a.System == 3;
    // Systems other than 3 do not allow transverse pull, so a tab that still has it falls back to
    // oblique. This runs before the stirrup test below, which then counts the changed tabs too.
    if (!threaded) {
        for (TransportTab tab : {TransportTab::Plant, TransportTab::Site})
            if (Fields(a, tab).Pull == int(TransportPull::Transverse))
                RunPull(s, context, form, tab, TransportPull::Oblique);
    }
    form.ObliqueEnabled = true;
    const int oblique = int(TransportPull::Oblique), transverse = int(TransportPull::Transverse);
    // The stirrup is only switched on here, never off. While the dialog is opening, Shown is false
    // and the stored choice stays untouched.
    if ((a.PullPlant == oblique || a.PullSite == oblique) && form.Shown)
        a.ObliqueStirrup = 1;
    form.TransverseEnabled = threaded;
    form.TransverseStirrup = threaded && (a.PullPlant == transverse || a.PullSite == transverse);
}

void BuildArticle(DesignState& s, const DesignContext& context)
{
    const TransportAnchorTables& tables = context.Tables.TransportAnchors;
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    TransportAnchorResults& r = s.Derived.TransportAnchor;
    // When no type name is found, the previous one stays. The article is built in either case,
    // after the name has been updated.
    if (const auto name =
            TransportAnchorTypeName(tables, context.TransportAnchorTexts, a.VariantCode, r.LoadClass, a.LengthIndex))
        r.TypeName = *name;
    BuildTransportAnchorArticle(tables, context.TransportAnchorTexts, s.View, a, r);
}

// The class in use looked up in the variant's rows; its default length
// when found.
void TakeLoadClass(DesignState& s, const DesignContext& context)
{
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    TransportAnchorResults& r = s.Derived.TransportAnchor;
    // If the class is not found among the variant's rows, the length chosen so far is kept, and
    // the article is still rebuilt.
    if (const auto length =
            FindTransportAnchorLoadClass(context.Tables.TransportAnchors, a.VariantCode, r.LoadClass, r))
        a.LengthIndex = *length;
    BuildArticle(s, context);
}

// The first row the class list offers: the one the check found.
int FirstOfferedRow(const TransportAnchorResults& r)
{
    // Rows count from 1, so an index of 0 means the list starts at the first row. TransportListOf
    // and ChooseTransportListItem must both use this start, or a picked item would stand for
    // another row than the one displayed.
    return std::max(1, r.RequiredClassIndex);
}

}  // namespace

// Returns lists with a blank entry 0 and the texts from 1 on, each as long as its German list. An
// entry that is absent, empty or only spaces takes the German text, and surplus entries are
// dropped. Other texts keep their leading spaces, since trimming is used for the test alone.
TransportSettingsTexts WithGermanFallback(TransportSettingsTexts t)
{
    const auto fill = [](QStringList& list, const QStringList& german) {
        QStringList out{QString()};
        for (qsizetype i = 0; i < german.size(); ++i) {
            const QString text = list.value(i + 1);
            out.append(text.trimmed().isEmpty() ? german[i] : text);
        }
        list = out;
    };
    fill(t.VariantNames, {QStringLiteral("Kugelkopfanker gekröpft"), QStringLiteral("Kugelkopf-Transportanker"),
                          QStringLiteral("Kugelkopf-Stabanker gekröpft"), QStringLiteral("Kugelkopf-Stabanker"),
                          QStringLiteral("Gewindeanker gerade gekröpft"), QStringLiteral("Gewindeanker gerade"),
                          QStringLiteral("Gewindeanker lang-gewellt"), QStringLiteral("Sandwichelementanker")});
    fill(t.ProductionItems, {QStringLiteral(" auf Kipptisch"), QStringLiteral(" horizontal")});
    fill(t.PlantRiggingItems, {QStringLiteral(" Seil/Kette"), QStringLiteral(" Traverse")});
    fill(t.SiteRiggingItems, {QStringLiteral(" Seil/Kette"), QStringLiteral(" Traverse")});
    fill(t.MaterialItems, {QStringLiteral("blanko"), QStringLiteral("verzinkt-chromatiert"), QStringLiteral("V4a"),
                           QStringLiteral("feuerverzinkt")});
    return t;
}

// Builds the entries of one list and its current item from the state without changing it. Current
// counts from 0, and -1 stands for no selection.
TransportListItems TransportListOf(const DesignState& s, const DesignContext& context,
                                   const TransportSettingsTexts& texts, TransportList list)
{
    const TransportAnchorTables& tables = context.Tables.TransportAnchors;
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    const TransportAnchorResults& r = s.Derived.TransportAnchor;
    TransportListItems out;
    const auto items = [&out](const QStringList& all, int current) {
        // The text lists carry a blank entry 0, which is cut off here so that items count from 0.
        out.Items = all.mid(1);
        out.Current = current >= 0 && current < out.Items.size() ? current : -1;
    };
    switch (list) {
    case TransportList::Variant:
        for (int v : TransportVariantsOfSystem(a.System))
            out.Items.append(texts.VariantNames.value(VariantNameIndex(v)));
        // The last digit of the variant code is its place within the system: variant 32 of system
        // 3 gives 32 - 30 - 1 = 1, the second item.
        out.Current = a.VariantCode - a.System * 10 - 1;
        break;
    case TransportList::LoadClass: {
        const int variant = ClassListVariant(a.VariantCode);
        const int n = TransportRowCount(tables, variant);
        std::vector<float> classes;
        for (int row = FirstOfferedRow(r); row <= n; ++row) {
            // The row pointer can be used without a test because the loop stays within the row
            // count of the same variant.
            classes.push_back(TransportRow(tables, variant, row)->LoadClass);
            out.Items.append(FormatFixed(classes.back(), 6, 1));
        }
        out.Current = out.Items.isEmpty() ? -1 : 0;
        if (a.ClassChosen == 1) {
            for (size_t i = 0; i < classes.size(); ++i) {
                // Exact comparison works here because ChosenClass was copied from a table row, not
                // calculated. A chosen class that lies before the first offered row finds no
                // match, and the first item stays current.
                if (classes[i] == a.ChosenClass) {
                    out.Current = int(i);
                    break;
                }
            }
        }
        break;
    }
    case TransportList::Length:
        for (int i = 1; i <= OfferedLengthCount(tables, a.VariantCode, r.ClassIndex); ++i)
            out.Items.append(FormatFixed(TransportLength(tables, a.VariantCode, r.ClassIndex, i), 6, 0));
        out.Current = a.LengthIndex - 1;
        break;
    case TransportList::Material:
        for (TransportMaterial m : TransportMaterials(a.VariantCode))
            out.Items.append(texts.MaterialItems.value(int(m) + 1));
        out.Current = a.MaterialIndex - 1;
        break;
    case TransportList::Production: items(texts.ProductionItems, a.Production - 1); break;
    case TransportList::RiggingPlant: items(texts.PlantRiggingItems, a.RiggingPlant - 1); break;
    case TransportList::RiggingSite: items(texts.SiteRiggingItems, a.RiggingSite - 1); break;
    case TransportList::Adhesion:
        out.Items = Numbers(kAdhesions, 1);
        out.Current = a.AdhesionItem - 1;
        break;
    case TransportList::LiftFactorPlant:
        out.Items = Numbers(kLiftFactors, 1);
        out.Current = a.LiftFactorPlantItem - 1;
        break;
    case TransportList::LiftFactorSite:
        out.Items = Numbers(kLiftFactors, 1);
        out.Current = a.LiftFactorSiteItem - 1;
        break;
    case TransportList::StrengthPlant:
        out.Items = Numbers(kStrengths, 0);
        out.Current = a.StrengthPlantItem - 1;
        break;
    case TransportList::StrengthSite:
        out.Items = Numbers(kStrengths, 0);
        out.Current = a.StrengthSiteItem - 1;
        break;
    case TransportList::RopeAnglePlant:
        out.Items = Numbers(kRopeAngles, 1);
        out.Current = a.RopeAnglePlantItem - 1;
        break;
    case TransportList::RopeAngleSite:
        out.Items = Numbers(kRopeAngles, 1);
        out.Current = a.RopeAngleSiteItem - 1;
        break;
    }
    // A stored index can exceed a list that has become shorter: length 3 with two lengths offered
    // gives item 2, which is turned into no selection.
    if (out.Current >= out.Items.size())
        out.Current = -1;
    return out;
}

// Brings form and settings into a consistent starting state by running the same handlers as the
// dialog's buttons, with calculation held back until every value is in place.
void OpenTransportSettings(DesignState& s, const DesignContext& context, TransportSettingsForm& form)
{
    form.Shown = false;
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    TransportAnchorResults& r = s.Derived.TransportAnchor;
    // A weight of exactly 0 is replaced by 5 before the first calculation; any other stored weight
    // is kept.
    if (r.Weight == 0)
        r.Weight = 5.0f;
    r.FormworkArea = s.Results.JointLengthArea[3];
    ApplyPullOptions(s, context, form);
    RunAngleMode(s, context, form, TransportTab::Plant, a.AngleModePlant == 1);
    // The clamp brings a stored number outside 1 to 3 to the nearer end before it is cast, so 0 is
    // handled as pull 1.
    RunPull(s, context, form, TransportTab::Plant, TransportPull(std::clamp(a.PullPlant, 1, 3)));
    RunAngleMode(s, context, form, TransportTab::Site, a.AngleModeSite == 1);
    RunPull(s, context, form, TransportTab::Site, TransportPull(std::clamp(a.PullSite, 1, 3)));
    form.Shown = true;
    Compute(s, context, form);
}

// Applies a picked item, counted from 0, to the settings. An item outside its list changes
// nothing. Choices that affect the loads recalculate, while length, material and load class need
// only the article rebuilt.
void ChooseTransportListItem(DesignState& s, const DesignContext& context, TransportSettingsForm& form,
                             TransportList list, int item)
{
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    TransportAnchorResults& r = s.Derived.TransportAnchor;
    const TransportAnchorTables& tables = context.Tables.TransportAnchors;
    if (item < 0)
        return;
    // Stores the number and its one-based place together, since the list shows its selection by
    // place and would otherwise disagree with the number used.
    const auto take = [&](auto values, float& field, int& itemField) {
        if (const auto v = ValueAt(values, item)) {
            field = *v;
            itemField = item + 1;
            ComputeIfShown(s, context, form);
        }
    };
    const auto ropeAngle = [&](TransportTab tab) {
        TabFields f = Fields(a, tab);
        const auto angle = ValueAt(kRopeAngles, item);
        if (!angle)
            return;
        f.RopeAngle = *angle;
        f.RopeAngleItem = item + 1;
        // The two tests exclude each other through the item, so a switch to axial made by the
        // first cannot set off the second, although f.Pull already shows the new pull.
        if (f.Pull == int(TransportPull::Oblique) && item == 0)
            CheckPull(s, context, form, tab, TransportPull::Axial);
        if (f.Pull == int(TransportPull::Axial) && item != 0)
            CheckPull(s, context, form, tab, TransportPull::Oblique);
        SyncHookHeight(s, context, form, tab, 1);
        ComputeIfShown(s, context, form);
    };
    const auto rigging = [&](TransportTab tab) {
        if (item > 1)
            return;
        TabFields f = Fields(a, tab);
        f.Rigging = item + 1;
        if (f.Rigging == int(TransportRigging::SpreaderBeam)) {
            f.RopeAngle = 0;
            f.RopeAngleItem = kRopeAngleItem90;
            form.HookAngle[size_t(tab)] = 0;
            CheckPull(s, context, form, tab, TransportPull::Axial);
            // Set here as well, because CheckPull does nothing when axial pull was already
            // checked.
            f.HookHeight = 0;
        } else {
            f.RopeAngle = 30;
            f.RopeAngleItem = kRopeAngleItem30;
            CheckPull(s, context, form, tab, TransportPull::Oblique);
            // Needed even after CheckPull, which skips its own sync when oblique pull was already
            // checked.
            SyncHookHeight(s, context, form, tab, 0);
        }
        ComputeIfShown(s, context, form);
    };
    switch (list) {
    case TransportList::Variant: {
        const std::vector<int> variants = TransportVariantsOfSystem(a.System);
        if (item >= int(variants.size()))
            return;
        a.VariantCode = variants[size_t(item)];
        // The chosen class and the material place belong to the old variant's lists, so both are
        // reset. The calculation comes before TakeLoadClass, which looks up the load class held in
        // the results.
        a.ChosenClass = 0;
        a.ClassChosen = 0;
        a.MaterialIndex = 1;
        ComputeIfShown(s, context, form);
        TakeLoadClass(s, context);
        break;
    }
    case TransportList::LoadClass: {
        const int variant = ClassListVariant(a.VariantCode);
        // The item counts from the first offered row: with a required class index of 4, item 2 is
        // row 6. A null row means the item lies past the table and nothing is changed.
        const TransportAnchorRow* row = TransportRow(tables, variant, FirstOfferedRow(r) + item);
        if (row == nullptr)
            return;
        r.LoadClass = row->LoadClass;
        // The class goes into the results for immediate use and into the settings with its flag,
        // from where TransportListOf finds it again to mark the list item.
        a.ChosenClass = row->LoadClass;
        a.ClassChosen = 1;
        TakeLoadClass(s, context);
        break;
    }
    case TransportList::Length:
        if (item >= OfferedLengthCount(tables, a.VariantCode, r.ClassIndex))
            return;
        a.LengthIndex = item + 1;
        BuildArticle(s, context);
        break;
    case TransportList::Material:
        if (item >= int(TransportMaterials(a.VariantCode).size()))
            return;
        a.MaterialIndex = item + 1;
        BuildArticle(s, context);
        break;
    case TransportList::Production:
        if (item > 1)
            return;
        a.Production = item + 1;
        // The first production item does not go with transverse pull in the plant. The rigging
        // decides what replaces it: axial for a spreader beam, oblique for anything else.
        if (a.PullPlant == int(TransportPull::Transverse) && item == 0)
            CheckPull(s, context, form, TransportTab::Plant,
                      a.RiggingPlant == int(TransportRigging::SpreaderBeam) ? TransportPull::Axial
                                                                            : TransportPull::Oblique);
        if (a.System != 1 && item == 1)
            CheckPull(s, context, form, TransportTab::Plant, TransportPull::Transverse);
        ComputeIfShown(s, context, form);
        break;
    case TransportList::Adhesion: take(kAdhesions, a.Adhesion, a.AdhesionItem); break;
    case TransportList::LiftFactorPlant: take(kLiftFactors, a.LiftFactorPlant, a.LiftFactorPlantItem); break;
    case TransportList::LiftFactorSite: take(kLiftFactors, a.LiftFactorSite, a.LiftFactorSiteItem); break;
    case TransportList::StrengthPlant: take(kStrengths, a.StrengthPlant, a.StrengthPlantItem); break;
    case TransportList::StrengthSite: take(kStrengths, a.StrengthSite, a.StrengthSiteItem); break;
    case TransportList::RopeAnglePlant: ropeAngle(TransportTab::Plant); break;
    case TransportList::RopeAngleSite: ropeAngle(TransportTab::Site); break;
    case TransportList::RiggingPlant: rigging(TransportTab::Plant); break;
    case TransportList::RiggingSite: rigging(TransportTab::Site); break;
    }
}

void ChooseTransportSystem(DesignState& s, const DesignContext& context, TransportSettingsForm& form, int system)
{
    // This range also guards the index into kSystemVariants, whose entry 0 is only a filler
    // because systems count from 1.
    if (system < 1 || system > 4)
        return;
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    a.System = system;
    a.VariantCode = kSystemVariants[size_t(system)];
    a.LengthIndex = 1;
    a.ChosenClass = 0;
    a.ClassChosen = 0;
    a.MaterialIndex = 1;
    // The pulls are adjusted to the new system before the calculation, and the class lookup comes
    // last because it works on the calculated results.
    ApplyPullOptions(s, context, form);
    Compute(s, context, form);
    TakeLoadClass(s, context);
}

void ChooseTransportPull(DesignState& s, const DesignContext& context, TransportSettingsForm& form, TransportTab tab,
                         TransportPull pull)
{
    // Calls RunPull directly rather than CheckPull, so pressing the button of the current pull
    // again restores its default rigging and angle. ApplyPullOptions then follows with the
    // stirrups, which depend on the pulls of both tabs.
    RunPull(s, context, form, tab, pull);
    ApplyPullOptions(s, context, form);
}

void ChooseTransportAngleMode(DesignState& s, const DesignContext& context, TransportSettingsForm& form,
                              TransportTab tab, bool angleMode)
{
    RunAngleMode(s, context, form, tab, angleMode);
}

void EnterTransportHookHeight(DesignState& s, const DesignContext& context, TransportSettingsForm& form,
                              TransportTab tab, std::optional<float> height)
{
    TransportAnchorSettings& a = s.Input.TransportAnchor;
    TabFields f = Fields(a, tab);
    // Without a usable value the old height stays, but the shown angle is still worked out again
    // from the current anchor distance.
    if (height)
        f.HookHeight = *height;
    form.HookAngle[size_t(tab)] = AngleForHookHeight(Spread(a), f.HookHeight);
    ComputeIfShown(s, context, form);
}

// Formats the site results for display; entries 2 and 3 of the strand arrays are the left and
// right strand.
TransportSiteTexts TransportSiteResultTexts(const TransportAnchorSettings& a, const TransportAnchorResults& r)
{
    // A length of zero or less counts as not available and is shown as "xxx".
    const auto length = [](float v) { return v > 0 ? FormatFixed(v, 6, 1) : QStringLiteral("xxx"); };
    const bool axial = a.PullSite == int(TransportPull::Axial);
    // Axial pull, or an angle of exactly 90, is displayed as 0.0; other angles appear unchanged.
    const auto angle = [axial](double v) { return FormatFixed(axial || v == 90.0 ? 0.0 : v, 6, 1); };
    TransportSiteTexts t;
    t.LengthLeft = length(r.StrandLength[2]);
    t.LengthRight = length(r.StrandLength[3]);
    // With at least one strand length present, this is right minus left: 120 and 150 give 30. With
    // neither, the anchor heights stand in, left minus right, so 250 and 200 give 50.
    const float difference =
        r.StrandLength[2] > 0 || r.StrandLength[3] > 0 ? r.StrandLength[3] - r.StrandLength[2] : a.LeftY - a.RightY;
    t.Difference = FormatFixed(difference, 6, 1);
    t.AngleLeft = angle(r.StrandAngle[2]);
    t.AngleRight = angle(r.StrandAngle[3]);
    return t;
}
