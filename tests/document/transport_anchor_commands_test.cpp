#include "document/transport_anchor_commands.h"

#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

// An imported element whose anchor stands beside the load-bearing layer's
// outline: the step sets it on the layer's bottom edge and says which one.
TEST(TransportAnchorStep, AnImportedAnchorBesideTheOutlineIsToldByName)
{
    const MessageCatalogue& m = ShippedContext().Messages;
    struct Case {
        float leftX, rightX;
        int notFound;
        const QString* text;  // nullptr: no box
        float leftY, rightY;
    };
    // A gable outline 0..400, eaves at 150, ridge 200 at x 200, bottom -20.
    const Case cases[] = {
        {80, 320, 0, nullptr, 170, 170},
        {-50, 320, 1, &m.TransportLeftOutsideMessage, -20, 170},
        {80, 450, 2, &m.TransportRightOutsideMessage, 170, -20},
        {-50, 450, 3, &m.TransportBothOutsideMessage, -20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notFound);
        PositionDocument document;
        document.Replace(
            [&c](DesignState& s) {
                s = *StartedState();
                s.View.TransportAnchorMode = 1;
                s.View.CadImportState[0] = 1;
                ImportModel& im = s.Derived.Import;
                im.Extent = {0, -20, 400, 200};
                im.Bearing.MinY = -20;
                im.Bearing.MaxX = 400;
                im.Bearing.MaxY = 200;
                im.Bearing.Contour = {{0, -20}, {400, -20}, {400, 150}, {200, 200}, {0, 150}};
                TransportAnchorSettings& a = s.Input.TransportAnchor;
                a.PlacePending = 0;
                a.Manual = 0;
                a.Linked = 0;
                a.LeftX = c.leftX;
                a.RightX = c.rightX;
                s.Derived.TransportAnchor.Centroid[0] = 200;
            },
            false);
        RecordingPrompts prompts;
        const TransportAnchorOutcome out = RunTransportAnchorStep(document, ShippedContext(), prompts);
        EXPECT_EQ(out.HeightNotFound, c.notFound);
        EXPECT_EQ(document.State().Derived.TransportAnchor.HeightNotFound, c.notFound);
        EXPECT_FLOAT_EQ(document.State().Input.TransportAnchor.LeftY, c.leftY);
        EXPECT_FLOAT_EQ(document.State().Input.TransportAnchor.RightY, c.rightY);
        if (!c.text) {
            EXPECT_EQ(prompts.MessageCount(), 0);
            continue;
        }
        ASSERT_EQ(prompts.MessageCount(), 1);
        EXPECT_EQ(prompts.Entries()[0].text, *c.text);
        EXPECT_EQ(prompts.Entries()[0].caption, m.WarningCaption);
        EXPECT_EQ(prompts.Entries()[0].icon, PromptIcon::Warning);
    }
}

// The cranked bar anchor (21) and the cranked threaded anchor (31) have no
// catalogue rows: nothing checks their load class or length, and the class
// shown is the previous type's, so the step says so instead of staying
// silent. A catalogued type on the same panel gives no box.
TEST(TransportAnchorStep, ATypeWithoutCatalogueRowsIsToldItIsNotChecked)
{
    const MessageCatalogue& m = ShippedContext().Messages;
    for (const auto& [variant, told] : {std::pair{12, false}, {21, true}, {31, true}, {32, false}}) {
        SCOPED_TRACE(variant);
        PositionDocument document;
        document.Replace(
            [code = variant](DesignState& s) {
                s = *StartedState();
                s.View.TransportAnchorMode = 1;
                s.Input.TransportAnchor.VariantCode = code;
            },
            false);
        RecordingPrompts prompts;
        const TransportAnchorOutcome out = RunTransportAnchorStep(document, ShippedContext(), prompts);
        EXPECT_EQ(out.Uncatalogued, told);
        int boxes = 0;
        for (const auto& e : prompts.Entries())
            boxes += e.text == m.TransportUncataloguedMessage;
        EXPECT_EQ(boxes, told ? 1 : 0);
    }
}
