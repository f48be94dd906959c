#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "support/shipped_data.h"
#include "transport/forms/transport_anchor_position.h"
#include "transport/forms/transport_anchor_settings.h"
#include "transport/transport_anchor_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default 600 cm panel in transport-anchor mode: anchors at 120 and
// 480, 360 cm apart, and the settings dialog just opened.
struct OpenedDialog {
    std::unique_ptr<DesignState> s = StartedState();
    TransportSettingsForm form;
    OpenedDialog()
    {
        s->Input.ConcreteUnitWeight = 25;
        s->View.TransportAnchorMode = 1;
        s->Input.TransportAnchor.PlacePending = 1;
        RebuildDerivedGeometry(*s);
        UpdateTransportAnchors(*s, ShippedContext());
        OpenTransportSettings(*s, ShippedContext(), form);
    }
    TransportAnchorSettings& a() { return s->Input.TransportAnchor; }
};

}  // namespace

TEST(TransportAnchorSettingsForm, SpreaderBeamAndStrandAngleChains)
{
    OpenedDialog d;
    const DesignContext& c = ShippedContext();
    // As opened: plant axial on a spreader beam, site oblique on a rope at 30.
    EXPECT_EQ(d.a().PullPlant, int(TransportPull::Axial));
    EXPECT_EQ(d.a().RiggingPlant, int(TransportRigging::SpreaderBeam));
    EXPECT_FLOAT_EQ(d.a().RopeAnglePlant, 0);
    EXPECT_EQ(d.a().PullSite, int(TransportPull::Oblique));
    EXPECT_FLOAT_EQ(d.a().RopeAngleSite, 30);

    // Oblique pull at the plant hangs a rope at 30 degrees: hook at
    // 180 / tan 30 = 311.77 cm.
    ChooseTransportPull(*d.s, c, d.form, TransportTab::Plant, TransportPull::Oblique);
    EXPECT_EQ(d.a().RiggingPlant, int(TransportRigging::RopeOrChain));
    EXPECT_FLOAT_EQ(d.a().RopeAnglePlant, 30);
    EXPECT_NEAR(d.a().HookHeightPlant, 311.769f, 1e-2);
    const TransportAnchorResults& r = d.s->Derived.TransportAnchor;
    const float lifted = (r.Weight + 1.0f * r.FormworkArea) * 0.5f;  // adhesion 1 kN/m2, even shares
    ASSERT_GT(lifted, 0);
    EXPECT_NEAR(r.Loads[0], lifted / std::cos(30 * M_PI / 180), 1e-3);

    // A spreader beam checks axial pull, which lays the strand angle and
    // the hook height to 0: the loads take no angle.
    ChooseTransportListItem(*d.s, c, d.form, TransportList::RiggingPlant, 1);
    EXPECT_EQ(d.a().RiggingPlant, int(TransportRigging::SpreaderBeam));
    EXPECT_EQ(d.a().PullPlant, int(TransportPull::Axial));
    EXPECT_FLOAT_EQ(d.a().RopeAnglePlant, 0);
    EXPECT_EQ(d.a().RopeAnglePlantItem, 1);
    EXPECT_FLOAT_EQ(d.a().HookHeightPlant, 0);
    EXPECT_NEAR(r.Loads[0], lifted, 1e-3);

    // "45,0" under axial pull checks oblique pull, which sets 30 degrees.
    ChooseTransportListItem(*d.s, c, d.form, TransportList::RopeAnglePlant, 6);
    EXPECT_EQ(d.a().PullPlant, int(TransportPull::Oblique));
    EXPECT_EQ(d.a().RiggingPlant, int(TransportRigging::RopeOrChain));
    EXPECT_FLOAT_EQ(d.a().RopeAnglePlant, 30);
    EXPECT_EQ(d.a().RopeAnglePlantItem, 5);
    EXPECT_NEAR(r.Loads[0], lifted / std::cos(30 * M_PI / 180), 1e-3);

    // "0,0" under oblique pull goes back to axial pull on the spreader beam.
    ChooseTransportListItem(*d.s, c, d.form, TransportList::RopeAnglePlant, 0);
    EXPECT_EQ(d.a().PullPlant, int(TransportPull::Axial));
    EXPECT_EQ(d.a().RiggingPlant, int(TransportRigging::SpreaderBeam));
    EXPECT_FLOAT_EQ(d.a().RopeAnglePlant, 0);
}

TEST(TransportAnchorSettingsForm, SystemsAllowTheirPulls)
{
    OpenedDialog d;
    const DesignContext& c = ShippedContext();
    // Threaded anchors allow transverse pull; the hole anchor does not, and
    // a transverse pull becomes oblique when it is chosen.
    ChooseTransportSystem(*d.s, c, d.form, 3);
    EXPECT_EQ(d.a().VariantCode, 31);
    EXPECT_TRUE(d.form.TransverseEnabled);
    ChooseTransportPull(*d.s, c, d.form, TransportTab::Site, TransportPull::Transverse);
    EXPECT_TRUE(d.form.TransverseStirrup);
    ChooseTransportSystem(*d.s, c, d.form, 4);
    EXPECT_EQ(d.a().VariantCode, 41);
    EXPECT_FALSE(d.form.TransverseEnabled);
    EXPECT_EQ(d.a().PullSite, int(TransportPull::Oblique));
    EXPECT_FALSE(d.form.TransverseStirrup);
    // Horizontal production still loads the plant transversely.
    ChooseTransportListItem(*d.s, c, d.form, TransportList::Production, 1);
    EXPECT_EQ(d.a().PullPlant, int(TransportPull::Transverse));
}

TEST(TransportAnchorSettingsForm, ListsAreFilledWithoutWindowTexts)
{
    // A session whose window texts left the dialog's lists empty (English)
    // shows the German words.
    OpenedDialog d;
    const TransportSettingsTexts texts = WithGermanFallback({});
    const DesignContext& c = ShippedContext();
    const TransportListItems variants = TransportListOf(*d.s, c, texts, TransportList::Variant);
    EXPECT_EQ(variants.Items,
              QStringList({QStringLiteral("Kugelkopfanker gekröpft"), QStringLiteral("Kugelkopf-Transportanker")}));
    EXPECT_EQ(variants.Current, 1);
    for (TransportList list : {TransportList::Production, TransportList::RiggingPlant, TransportList::RiggingSite,
                               TransportList::Material, TransportList::LoadClass, TransportList::Length}) {
        const TransportListItems items = TransportListOf(*d.s, c, texts, list);
        EXPECT_FALSE(items.Items.isEmpty()) << int(list);
        for (const QString& item : items.Items)
            EXPECT_FALSE(item.trimmed().isEmpty()) << int(list);
        EXPECT_GE(items.Current, 0) << int(list);
    }
    // A text the window texts give wins over the German word.
    TransportSettingsTexts english;
    english.MaterialItems = QStringList{QString(), QStringLiteral("bright")};
    EXPECT_EQ(WithGermanFallback(english).MaterialItems.value(1), QStringLiteral("bright"));
    EXPECT_EQ(WithGermanFallback(english).MaterialItems.value(2), QStringLiteral("verzinkt-chromatiert"));
}

TEST(TransportAnchorPositionForm, TypedCoordinatesStayInsideAndCancelKeepsTheSwitches)
{
    TransportAnchorSettings a;
    a.LeftX = 120;
    a.LeftY = 300;
    a.Linked = 1;
    a.EdgeCheck = 1;
    const TransportPositionBounds b{0, 600, 0, 300};
    const TransportPositionSnapshot saved = TakeTransportPositions(a);
    ChooseTransportPositionMode(a, true);
    EXPECT_EQ(a.Manual, 1);
    EXPECT_EQ(a.Linked, 0);
    EXPECT_EQ(a.EdgeCheck, 0);
    const struct {
        TransportCoordinate c;
        std::optional<float> typed;
        float stored;
    } cases[] = {
        {TransportCoordinate::LeftX, 650.0f, 600},      // beyond the right end
        {TransportCoordinate::LeftX, -5.0f, 0},         // before the left end
        {TransportCoordinate::LeftX, std::nullopt, 0},  // unusable input keeps it
        {TransportCoordinate::LeftY, 250.0f, 250},     {TransportCoordinate::LeftY, 301.0f, 300},
    };
    for (const auto& k : cases) {
        EnterTransportCoordinate(a, k.c, k.typed, b);
        EXPECT_FLOAT_EQ(TransportCoordinateField(a, k.c), k.stored) << int(k.c);
    }
    RestoreTransportPositions(a, saved);
    EXPECT_FLOAT_EQ(a.LeftX, 120);
    EXPECT_FLOAT_EQ(a.LeftY, 300);
    EXPECT_EQ(a.Manual, 0);
    EXPECT_EQ(a.Linked, 0);
    EXPECT_EQ(a.EdgeCheck, 0);
    ChooseTransportPositionMode(a, false);
    EXPECT_EQ(a.Linked, 1);
    EXPECT_EQ(a.EdgeCheck, 1);
}
