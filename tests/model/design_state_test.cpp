/*
 * Checks the start values of the design state, what a reset for a new position changes, and the
 * field registry that reaches the state by name. A name such as "RectOpenings[2].X" is resolved by
 * the registry to an element, a field's spec plus an index, and that element reads or writes a
 * DesignState. The table tests go through FieldText and SetFieldText, so numbers and texts fit in
 * one table. The registry tests walk the elements instead and write distinct or sentinel values to
 * expose overlaps and missed resets. The registry is one shared instance, while states are built
 * within the test that uses them.
 */
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "support/shown_numbers.h"
#include "texts/composed_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

const FieldRegistry& Registry()
{
    // The registry describes fields and holds no state of its own, so lookups are also given the
    // state they apply to. Which elements exist can depend on that state, as with lists whose
    // length changes.
    return FieldRegistry::Instance();
}

// The program's defaults, right after construction.
TEST(DesignState, ConstructionGivesTheDocumentedDefaults)
{
    // The value is the exact text FieldText must give, with a decimal point and no padding zeros:
    // 3.5 is "3.5" and 600 is "600". A change to the number formatting therefore fails here too.
    struct Case {
        const char* name;
        const char* value;
    };
    // Some rows hang together: CornerReturnLeftWidth 30 is the sum of the thicknesses 14 + 8 + 8,
    // and CornerReturnRightDepth and BottomDetailA equal VsThickness 8. Changing a thickness
    // default means changing these rows as well. Arrays are sampled on both sides of a change in
    // value, as with OpeningPenColour[11] and [12].
    const Case cases[] = {
        // Frame and session
        {"LanguageFlag", "1"},
        {"UpdateCheckAtStart", "1"},
        {"ReportForm", "3"},
        {"ReportFullForm", "0"},
        {"ReportFormChoice", "3"},
        {"ReportGraphics", "1"},
        {"ReportTextExport", "0"},
        {"ReportColour", "1"},
        {"ListWithEbt", "0"},
        {"EbtNameLength", "8"},
        {"CatalogueCount", "569"},
        {"QuickInfoOn", "1"},
        {"DimTickLength", "5"},
        {"MarkerRadius", "2"},
        {"RepaintFlags[1]", "1"},
        {"BearingChoiceState", "0"},
        {"SketchMargins[0]", "60"},
        {"SketchMargins[3]", "50"},
        {"SketchMargins[4]", "60"},
        {"SketchMargins[6]", "30"},
        {"SketchMargins[11]", "50"},
        {"SketchScale[2]", "1"},
        {"PanelViewTransform[1]", "1"},
        {"PanelViewTransform[2]", "0"},
        {"ViewMargins[2]", "100"},
        {"TsColour", "16711680"},
        {"VsColour", "255"},
        {"OpeningColourVs", "255"},
        {"AnchorColour", "128"},
        {"OpeningPenColour[0]", "16711680"},
        {"OpeningPenColour[11]", "16711680"},
        {"OpeningPenColour[12]", "0"},
        {"TsPenWidth", "1"},
        {"SketchEditWidth", "46"},
        {"SketchEditWidthNarrow", "40"},
        {"SketchEditHeight", "17"},
        {"CadImportXmlPath[0]", "-"},
        {"CadImportXmlPath[1]", "W1"},
        {"View3DToggles[0]", "1"},
        {"View3DToggles[2]", "0"},
        {"View3DShowBearingLayer", "1"},
        {"View3DOpacity", "1"},
        {"MoveStep", "10"},
        // Position
        {"LengthUnit", "2"},
        {"DisplayPrecision", "5"},
        {"DisplayDigits", "2"},
        {"UnitChangeFactor", "1"},
        {"PositionName[0]", "W1"},
        {"PositionQuantity", "1"},
        {"ConcreteCover", "3.5"},
        {"TsThickness", "14"},
        {"InsulationThickness", "8"},
        {"VsThickness", "8"},
        {"VsMaxThickness", "12"},
        {"DesignVsThickness", "12"},
        {"HeightLeft", "300"},
        {"HeightRight", "300"},
        {"PanelLength", "600"},
        {"RidgeHeight", "30"},
        {"RidgeX", "300"},
        {"VsRidgeX", "300"},
        {"CornerReturnLeftWidth", "30"},
        {"CornerReturnRightDepth", "8"},
        {"BottomDetailA", "8"},
        {"BottomDetailB", "20"},
        {"BottomDetailD", "8"},
        {"BottomDetailF", "8"},
        {"ExtraLoad[0]", "0"},
        {"ExtraLoad[1]", "300"},
        {"ExtraLoad[2]", "150"},
        {"RectDimsOn", "1"},
        {"RectOpeningMarks[3][2]", "1"},
        {"RectOpeningShowDims[5]", "1"},
        {"RectOpeningHj[11]", "1"},
        {"RoundOpenings[0].Diameter", "100"},
        {"RoundOpenings[0].EndAngle", "360"},
        {"RoundOpenings[1].Diameter", "0"},
        {"PolyOpenings[0].X", "100"},
        {"PolyOpenings[0].Y", "100"},
        {"PolyOpenings[4].X", "0"},
        // Anchors
        {"AnchorSystem", "1"},
        {"AnchorArrangement", "3"},
        {"WyWyInsulationLimit", "15"},
        {"MaxInsulationBqWy", "25"},
        {"MaxInsulationKrt", "40"},
        {"MaxFacingOverhang", "60"},
        {"MaxDistanceClass", "4"},
        {"LoadFactor", "1.35"},
        {"SleeveAnchorDiameterPreset", "5.1"},
        {"FlatAnchorLengthPreset[3]", "8"},
        {"AnchorSymbolSize[1]", "20"},
        {"TorsionAnchorMode", "1"},
        {"DlxDiameter", "4"},
        {"DlxDiameterIndex", "1"},
        {"DlxSymbolWidth", "6"},
        {"KrtPreset", "5.5"},
        {"AnchorStripWidth", "8"},
        {"KrtSpacing", "30"},
        {"AnchorPairSpacing", "40"},
        {"KrtLayoutDistances[0]", "11"},
        {"KrtLayoutDistances[3]", "30"},
        {"DlxLayoutDistances[0]", "20"},
        {"DlxLayoutDistances[1]", "0"},
        {"DlxLayoutDistances[2]", "40"},
        {"KrtHeightMargins[1]", "2.5"},
        {"BqWyHeightMargin", "1.5"},
        {"PinLengthMargin", "1"},
        {"AllowBearingChange", "1"},
        {"AutoBearingSystem", "1"},
        {"AddedAnchorXY[1]", "50"},
        {"AddedAnchorLength", "8"},
        {"AnchorLinking", "1"},
        {"FlatAnchorThicknessPreset", "1.5"},
        {"FlatAnchorEmbedmentPreset", "5.5"},
        {"DlxLengthComputed", "1"},
        {"HjAnchorDimensions[0]", "10"},
        {"HjAnchorDimensions[1]", "8"},
        {"HjAnchorDimensions[2]", "7.3"},
        {"HjAnchorDimensions[8]", "50"},
        {"DesignPass", "1"},
        // Pins
        {"PinType", "1"},
        {"FormworkSurface", "1"},
        {"PinMaxSpacingLimit", "120"},
        {"PinMaxSpacingLimitPrevious", "120"},
        {"PinMinSpacing", "15"},
        {"PinEdgeDistance[1]", "15"},
        {"PinEdgeDistanceBounds[0]", "10"},
        {"PinEdgeDistanceBounds[1]", "30"},
        {"PinEdgeDistanceLimit", "30"},
        {"PinMaxInsulation[0]", "18"},
        {"PinMaxInsulation[2]", "40"},
        {"PinSearchRange[0]", "20"},
        {"PinGridSpacingMode", "1"},
        {"PinGridAspectCheck", "1"},
        {"PinDiameter", "4"},
        {"PinDiameterMin", "4"},
        {"PinLengthComputed", "1"},
        {"PinGridSpacing", "15"},
        {"PinGridOffset[0]", "7.5"},
        {"PinGridOffset[1]", "2.5"},
        {"PinMarkSize", "5"},
        {"PinDrawSize", "10"},
        {"PinGridMode", "1"},
        // Concrete, wind, thermal
        {"LightweightConcrete", "0"},
        {"ConcreteClassIndex", "1"},
        {"ConcreteGrade", "C30/37"},
        {"ConcreteUnitWeight", "25"},
        {"ConcreteDensity", "2500"},
        {"TemperatureDifference", "5"},
        {"LayerCount", "3"},
        {"WindZone", "2"},
        {"TerrainCategory", "1"},
        {"SiteHeights[0]", "1000"},
        {"SiteHeights[1]", "7"},
        {"VelocityPressure", "1.2"},
        {"LayerConductivity[3]", "0.035"},
        {"LayerConductivity[6]", "1.35"},
        {"JointConductivity[0]", "17"},
        {"JointConductivity[1]", "0"},
        {"JointDesign[1]", "1"},
        {"HeatFlowDirection", "2"},
        {"JointInsulation[2]", "20"},
        {"SurfaceResistance[0]", "0.13"},
        {"SurfaceResistance[1]", "0.04"},
        {"PointTransmittanceCoefficients[1][0]", "411.478964702514"},
        {"PointTransmittanceCoefficients[4][5]", "6.39510231136314"},
        {"PointTransmittanceCoefficients[3][4]", "12"},
        {"PointTransmittanceCoefficients[2][6]", "0"},
        // Transport anchors
        {"TransportAnchorCount", "2"},
        {"TransportAnchorVariantCode", "12"},
        {"TransportAnchorLengthIndex", "3"},
        {"TransportAnchorPullPlant", "1"},
        {"TransportAnchorPullSite", "2"},
        {"TransportAnchorLiftFactorSite", "1.3"},
        {"TransportAnchorRopeAnglePlant", "30"},
        {"TransportAnchorRopeAnglePlantItem", "5"},
        {"TransportAnchorAdhesionItem", "2"},
        {"TransportAnchorRiggingPlant", "2"},
        {"TransportAnchorStrengthSite", "15"},
        // Derived
        {"TotalLength", "600"},
        {"ImportPartCount", "1"},
        {"RectOpeningInVs[4]", "1"},
        {"EdgeSlopes[4]", "0"},
    };
    // One state serves all rows, because the loop only reads from it.
    const auto s = std::make_unique<DesignState>();
    for (const Case& c : cases) {
        // A name that finds no element would read as empty text and look like a wrong value.
        // Asserting first reports it as an unknown name, and it also ends the test, so the rows
        // after it go unchecked.
        ASSERT_TRUE(Registry().Find(QString::fromLatin1(c.name), *s)) << c.name;
        EXPECT_EQ(FieldText(*s, QString::fromLatin1(c.name)), QString::fromUtf8(c.value)) << c.name;
    }
}

// What a new position does to a field the user changed: settings that
// only construction sets are kept, the values of a position are reset.
TEST(DesignState, ResetKeepsSettingsAndResetsThePosition)
{
    // The changed text has to differ from the default and be one the field accepts. If afterReset
    // repeats it, the reset keeps the field; otherwise afterReset is the default that the reset
    // restores.
    struct Case {
        const char* name;
        const char* changed;
        const char* afterReset;
    };
    // Neighbouring fields, and even elements of one array, can differ here. ReportForm is kept
    // while ReportColour goes back to 1, and SlotSelected[0] is cleared while SlotSelected[1]
    // stays set. A new field therefore needs its own decision, not that of its group.
    const Case cases[] = {
        {"LengthUnit", "1", "1"},
        {"LanguageFlag", "2", "2"},
        {"PanelLength", "900", "600"},
        {"HeightLeft", "250", "300"},
        {"VsThickness", "10", "10"},
        {"TsThickness", "18", "18"},
        {"AnchorSystem", "3", "3"},
        {"AnchorArrangement", "1", "3"},
        {"BearingChoiceState", "2", "2"},
        {"RepaintFlags[1]", "0", "0"},
        {"ReportForm", "1", "1"},
        {"ReportColour", "0", "1"},
        {"PinMaxSpacingLimit", "100", "100"},
        {"PinGridSpacing", "30", "15"},
        {"PositionQuantity", "4", "4"},
        {"ConcreteUnitWeight", "18", "25"},
        {"LightweightConcrete", "1", "0"},
        {"ConcreteCover", "4", "4"},
        {"LoadFactor", "1.5", "1.5"},
        {"MoveStep", "2", "10"},
        {"EbtNameLength", "256", "8"},
        {"DesignPass", "2", "2"},
        {"ImportPartCount", "4", "1"},
        {"TransportAnchorCount", "4", "4"},
        {"TransportAnchorLeftX", "80", "80"},
        {"SketchMargins[4]", "1", "60"},
        {"SlotSelected[0]", "1", "0"},
        {"SlotSelected[1]", "1", "1"},
        {"PanelViewTransform[0]", "3", "1"},
        {"PanelViewTransform[5]", "3", "3"},
        {"JointConductivity[1]", "4", "4"},
        {"RectOpeningCount", "2", "0"},
        {"RectOpenings[2].X", "40", "0"},
        {"RectOpeningLayer[2]", "1", "0"},
        {"StockMode", "1", "0"},
        {"TransportAnchorSelected", "1", "0"},
        {"TransportAnchorPenColour", "32768", "0"},
    };
    for (const Case& c : cases) {
        // A fresh state for each row keeps one change from affecting the next, which matters
        // because some defaults are computed from other fields.
        DesignState s;
        const QString name = QString::fromLatin1(c.name);
        // Without this check a refused text would go unnoticed: if "900" were not accepted,
        // PanelLength would still be 600 and its row would pass without testing the reset.
        ASSERT_TRUE(SetFieldText(s, name, QString::fromLatin1(c.changed)).has_value()) << c.name;
        ResetDesignDefaults(s);
        EXPECT_EQ(FieldText(s, name), QString::fromLatin1(c.afterReset)) << c.name;
    }
}

// Some defaults are computed from fields the reset keeps. The thicknesses 7, 14 and 20 survive it,
// so the return widths become 7 + 14 + 20 = 41, while the return depth and the bottom details take
// the facing's 7.
TEST(DesignState, ResetDerivesFromTheCurrentThicknesses)
{
    DesignState s;
    s.Input.VsThickness = 7;
    s.Input.InsulationThickness = 14;
    s.Input.TsThickness = 20;
    s.Input.PanelLength = 800;
    // The panel length has to be back at 600 before anything is derived from it. Derived from the
    // old 800, TotalLength would be 800 and the load position 400 instead of 300.
    ResetDesignDefaults(s);
    // Exact comparison works for these floats because the inputs and their sums are small whole
    // numbers, which a float holds without rounding.
    EXPECT_EQ(s.Input.CornerReturnLeftWidth, 41.0f);
    EXPECT_EQ(s.Input.CornerReturnRightWidth, 41.0f);
    EXPECT_EQ(s.Input.CornerReturnLeftDepth, 7.0f);
    EXPECT_EQ(s.Input.BottomDetailA, 7.0f);
    EXPECT_EQ(s.Input.BottomDetailC, 7.0f);
    EXPECT_EQ(s.Derived.TotalLength, 600.0f);
    // The additional load sits at half the new panel.
    EXPECT_EQ(s.Input.ExtraLoad[1], 300.0f);
    EXPECT_EQ(s.Input.ExtraLoad[2], 150.0f);
}

TEST(DesignState, ResetKeepsTheProjectHeader)
{
    // The header is the project's: a new position's rows carry it on.
    DesignState s;
    // The index in each text makes the five lines differ, so lines that were swapped or copied
    // over one another would show as well as lost ones.
    for (int i = 0; i < 5; ++i)
        s.Input.ProjectHeader[size_t(i)] = QStringLiteral("text %1").arg(i);
    // The name differs from the construction default "W1", so a reset that restored the default
    // would be noticed.
    s.Input.PositionName[0] = QStringLiteral("W7");
    ResetDesignDefaults(s);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.Input.ProjectHeader[size_t(i)], QStringLiteral("text %1").arg(i)) << i;
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("W7"));
    EXPECT_EQ(s.View.CadImportXmlPath[0], QStringLiteral("-"));
}

TEST(DesignState, ExtraLoadTextUsesOneDecimal)
{
    DesignState s;
    EXPECT_EQ(ExtraLoadText(s.Input), AsShown("F=0.0 kN"));
    // 12.25 has an exact binary form, so it lies truly halfway between 12.2 and 12.3. Expecting
    // 12.3 pins rounding upwards at the half; rounding to the even digit would give 12.2.
    s.Input.ExtraLoad[0] = 12.25f;
    EXPECT_EQ(ExtraLoadText(s.Input), AsShown("F=12.3 kN"));
}

TEST(DesignContext, ProgramConstants)
{
    const ProgramConstants c;
    EXPECT_EQ(c.VersionText, QStringLiteral("3.31.06"));
    EXPECT_EQ(c.ReleaseText, QStringLiteral("09.2020"));
    // The number packs the parts of the version text with two digits each for the last two: 3 *
    // 10000 + 31 * 100 + 6 = 33106. Text and number have to be changed together.
    EXPECT_EQ(c.VersionNumber, 33106);
    EXPECT_EQ(c.StorageFactor, 10000);
}

// ---- The registry itself -----------------------------------------------------

// Every element name reads back as the same field and index.
TEST(FieldRegistry, ElementNamesAreUniqueAndReadBack)
{
    const auto s = std::make_unique<DesignState>();
    std::set<QString> seen;
    int elements = 0;
    Registry().ForEachElement(*s, false, [&](const FieldElement& e) {
        ++elements;
        const QString name = e.Name();
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
        const auto found = Registry().Find(name, *s);
        // Inside the lambda a failed ASSERT leaves only this call, so the walk goes on and the
        // remaining elements are still checked. It also guards the two uses of found below.
        ASSERT_TRUE(found) << name.toStdString();
        EXPECT_EQ(found->Spec, e.Spec) << name.toStdString();
        EXPECT_EQ(found->Index, e.Index) << name.toStdString();
    });
    // Guards against a pass without content: a walk that visited nothing would otherwise meet
    // every expectation above.
    EXPECT_GT(elements, 1000);
}

// No two elements share a place in the state: each settable element, given
// a value no other element gets, gives it back after all are set.
TEST(FieldRegistry, EveryElementHoldsItsOwnValue)
{
    auto s = std::make_unique<DesignState>();
    std::vector<FieldElement> elements;
    // The elements are collected before the first write, so nothing written later can change which
    // ones the walk visits. Read-only fields are left out because they cannot be given a value.
    Registry().ForEachElement(*s, false, [&](const FieldElement& e) {
        if (!e.Spec->ReadOnly())
            elements.push_back(e);
    });
    // An entry stays empty when the field refuses its value, and the comparison below skips it.
    // Index k means the same element in both vectors.
    std::vector<std::optional<FieldValue>> given(elements.size());
    for (size_t k = 0; k < elements.size(); ++k) {
        const FieldElement& e = elements[k];
        const int n = int(k) + 10;  // above the codes, which refuse it
        FieldValue value;
        switch (e.Spec->Type) {
        case FieldType::Int: value = n; break;
        // The fractions .5 and .25 are exact in binary, so a value reads back without rounding
        // error. The first element, k = 0, would get 10.5 as a float and 10.25 as a double.
        case FieldType::Float: value = float(n) + 0.5f; break;
        case FieldType::Double: value = double(n) + 0.25; break;
        case FieldType::Text: value = QString::number(n); break;
        }
        if (e.Spec->Set(*s, e.Indices(), value))
            given[k] = value;
    }
    int compared = 0;
    // Reading back waits until all writes are done. A check right after each write would miss a
    // later element overwriting an earlier one.
    for (size_t k = 0; k < elements.size(); ++k) {
        if (!given[k])
            continue;
        ++compared;
        EXPECT_EQ(elements[k].Get(*s), *given[k]) << elements[k].Name().toStdString();
    }
    // Refused values are skipped without a failure, so this floor catches the case where too few
    // elements were compared for the test to mean much.
    EXPECT_GT(compared, 10000);
}

// Whatever is saved with a position can be set and has a default; only
// values the passes count (sizes of lists) are read-only.
TEST(FieldRegistry, SavedFieldsAreSettableWithDefaults)
{
    for (const FieldSpec& spec : Registry().Fields()) {
        // Input and Result fields must be settable, since a saved value could not be put back into
        // a read-only field.
        if (spec.Kind == FieldKind::Input || spec.Kind == FieldKind::Result) {
            EXPECT_FALSE(spec.ReadOnly()) << spec.Pattern.toStdString();
        }
        if (!spec.ReadOnly()) {
            // SetSentinel and the reset test call Default on settable fields without checking that
            // it is there, so they rely on this rule.
            EXPECT_TRUE(spec.Default && spec.ApplyDefault) << spec.Pattern.toStdString();
        } else {
            // A read-only field has to be Derived and still needs a getter. ImportPartPointCount
            // is such a field: it can be read, but setting it is refused.
            EXPECT_EQ(spec.Kind, FieldKind::Derived) << spec.Pattern.toStdString();
            EXPECT_TRUE(spec.Get) << spec.Pattern.toStdString();
        }
    }
}

// A value for every settable element, other than its default where the
// field allows: the sentinel the reset test looks for.
bool SetSentinel(DesignState& s, const FieldElement& e)
{
    // Returns whether a value was stored. Callers count or collect only those elements, so a field
    // that refuses the sentinel is left out and does not fail the test.
    switch (e.Spec->Type) {
    case FieldType::Int:
        // Candidates are tried in order, passing over the default and whatever the field refuses.
        // A code with default 1 that takes only 1 to 3 refuses 7 and gets 2. Default is asked on
        // the current state, because it may depend on fields already changed.
        for (int v : {7, 2, 3, 1, 0})
            if (!(e.Spec->Default(s, e.Indices()) == FieldValue(v)) && e.Spec->Set(s, e.Indices(), v))
                return true;
        return false;
    case FieldType::Float: return e.Spec->Set(s, e.Indices(), 7.25f);
    case FieldType::Double: return e.Spec->Set(s, e.Indices(), 7.25);
    case FieldType::Text: return e.Spec->Set(s, e.Indices(), QStringLiteral("sentinel"));
    }
    return false;
}

// Every state starts from the construction defaults, however the states
// made before it were changed.
TEST(DesignState, EveryConstructionStartsFromTheDefaults)
{
    // This state is filled with sentinels before the second one is built. If construction copied
    // from something the first state could alter, the sentinels would turn up in the fresh one.
    auto changed = std::make_unique<DesignState>();
    int set = 0;
    Registry().ForEachElement(*changed, false, [&](const FieldElement& e) {
        if (!e.Spec->ReadOnly() && SetSentinel(*changed, e))
            ++set;
    });
    ASSERT_GT(set, 1000);
    const auto fresh = std::make_unique<DesignState>();
    // Applying the construction defaults to the changed state must lead to the same values as
    // building a new one, so the comparison below covers both ways of getting them.
    Registry().ApplyDefaults(*changed, FieldReset::Construction);
    int compared = 0;
    // Read-only elements are compared too, although no sentinel was written to them.
    Registry().ForEachElement(*fresh, false, [&](const FieldElement& e) {
        ++compared;
        EXPECT_EQ(FieldText(*changed, e.Name()), FieldValueText(e.Get(*fresh))) << e.Name().toStdString();
    });
    EXPECT_GT(compared, 1000);
}

// The reset gives exactly the fields a new position resets their default
// and leaves every other field alone.
TEST(FieldRegistry, ResetTouchesExactlyTheNewPositionFields)
{
    auto s = std::make_unique<DesignState>();
    std::vector<FieldElement> changed;
    Registry().ForEachElement(*s, false, [&](const FieldElement& e) {
        if (!e.Spec->ReadOnly() && SetSentinel(*s, e))
            changed.push_back(e);
    });
    ASSERT_GT(changed.size(), 1000u);
    // The values are read back because Int fields do not all get the same sentinel. This happens
    // after all the writes and just before the reset, and before[k] belongs to changed[k].
    std::vector<FieldValue> before;
    for (const FieldElement& e : changed)
        before.push_back(e.Get(*s));

    ResetDesignDefaults(*s);
    for (size_t k = 0; k < changed.size(); ++k) {
        const FieldElement& e = changed[k];
        if (!e.Spec->Exists(*s, e.Indices()))
            continue;  // a list the reset shortened
        // The field must be marked for NewPosition and, where it has a ResetsElement rule, that
        // rule must accept the indices. This is how a single array can be reset in part, as
        // SlotSelected is at 0 but not at 1.
        const bool reset =
            e.Spec->Reset == FieldReset::NewPosition && (!e.Spec->ResetsElement || e.Spec->ResetsElement(e.Indices()));
        const FieldValue now = e.Get(*s);
        // Default is evaluated on the state after the reset, since some defaults follow from kept
        // fields: the corner return widths are the sum of the thicknesses then in place.
        if (reset)
            EXPECT_EQ(now, e.Spec->Default(*s, e.Indices())) << e.Name().toStdString();
        else
            EXPECT_EQ(now, before[k]) << e.Name().toStdString() << " changed by the reset";
    }
}

TEST(FieldValues, TextsThatAreNoValueOfTheFieldAreRefused)
{
    // readBack is what the field holds afterwards. In refused rows it is the default, which shows
    // that a refused text leaves the field unchanged, or empty text if there is no such element.
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
        const char* readBack;
    };
    // Both decimal signs are accepted, but values read back with a point. The limits come from the
    // types: 1e39 is above the largest float, about 3.4e38, and 3000000000 is above the largest
    // 32-bit int, 2147483647.
    const Case cases[] = {
        {"PanelLength", "612.5", true, "612.5"},
        {"PanelLength", "612,5", true, "612.5"},
        {"PanelLength", "1e39", false, "600"},  // no float holds it
        {"PanelLength", "inf", false, "600"},
        {"PanelLength", "abc", false, "600"},
        {"RectOpeningCount", "2.5", false, "0"},
        {"RectOpeningCount", "3000000000", false, "0"},
        {"AnchorSystem", "4", false, "1"},  // no anchor system
        {"AnchorSystem", "2", true, "2"},
        {"RectOpeningLayer[1]", "3", false, "0"},
        {"ConcreteGrade", "LC30/33", true, "LC30/33"},
        {"EdgeSlopes[8]", "1", false, ""},  // no such element
        {"NoSuchField", "1", false, ""},
        {"ImportPartPointCount[0]", "3", false, "0"},  // counted, never set
    };
    for (const Case& c : cases) {
        DesignState s;
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(SetFieldText(s, name, QString::fromLatin1(c.text)).has_value(), c.accepted)
            << c.name << "=" << c.text;
        EXPECT_EQ(FieldText(s, name), QString::fromLatin1(c.readBack)) << c.name << "=" << c.text;
    }
}

TEST(FieldValues, LinesNameTheirSourceAndLine)
{
    DesignState s;
    const auto read =
        ReadFieldLines(s, QStringLiteral("# a panel\r\nPanelLength=700\r\n\r\nTotalLength=5\r\n"), "p.txt");
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().File, QStringLiteral("p.txt"));
    EXPECT_EQ(read.error().Line, 4);  // derived values cannot be given
    EXPECT_EQ(s.Input.PanelLength, 700.0f);

    // With no equals sign the line cannot be split into name and value, so it is an error rather
    // than being passed over like a comment.
    const auto bad = ReadFieldLines(s, QStringLiteral("PanelLength 700\n"), "q.txt");
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().Line, 1);
    // View fields can be given as well as inputs, and an opening's X can be set while
    // RectOpeningCount is still 0, so the count need not come first.
    EXPECT_TRUE(ReadFieldLines(s, QStringLiteral("DrawArea[2]=800\nRectOpenings[1].X=5\n"), "r.txt").has_value());
    EXPECT_EQ(s.View.DrawArea[2], 800);
}

}  // namespace
