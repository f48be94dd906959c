#include "cad/forms/layer_thickness_check.h"

#include "base/number_format.h"
#include "input/entry/number_input.h"
#include "model/position_input.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

PositionInput Input(AnchorSystemCode system)
{
    PositionInput in;
    in.AnchorSystem = system;
    in.MaxInsulationBqWy = 25;
    in.MaxInsulationKrt = 40;
    in.DisplayPrecision = 7;
    in.DisplayDigits = 2;
    return in;
}

}  // namespace

TEST(LayerThicknessCheck, RangesAndTheirMessages)
{
    const MessageCatalogue& m = ShippedContext().Messages;
    using L = ImportLayer;
    using A = AnchorSystemCode;
    const struct {
        L layer;
        float cm;
        A system;
        bool valid;
        std::vector<QString> messages;
    } cases[] = {
        {L::Facing, 6, A::BqWy, false, {m.VsTooThinMessage}},
        {L::Facing, 7, A::BqWy, true, {}},
        {L::Facing, 12, A::BqWy, true, {}},
        {L::Facing, 12.5f, A::BqWy, false, {m.VsTooThickMessage}},
        {L::Insulation, 2.9f, A::Krt, false, {m.InsulationTooThinMessage}},
        // The dialog's range is 3..40 whatever the system: 30 passes with
        // sleeve and flat anchors although their design stops at 25.
        {L::Insulation, 30, A::BqWy, true, {}},
        {L::Insulation, 45, A::BqWy, false, {m.InsulationTooThick25Message}},
        {L::Insulation, 45, A::Krt, false, {m.InsulationTooThick40Message}},
        // Pin anchors: red, but no bound to name.
        {L::Insulation, 45, A::Dlx, false, {}},
        {L::Bearing, 9.5f, A::Krt, false, {m.TsTooThinMessage}},
        {L::Bearing, 10, A::Krt, true, {}},
        {L::Bearing, 60, A::Krt, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.layer) << " " << c.cm << " system " << int(c.system));
        EXPECT_EQ(ImportThicknessValid(c.layer, c.cm), c.valid);
        EXPECT_EQ(ImportThicknessMessages(c.layer, c.cm, Input(c.system), m), c.messages);
    }
}

TEST(LayerThicknessCheck, LeavingAField)
{
    // Two decimals with a decimal comma; the facing layer (7..12) holding 6.
    SetDecimalSeparator(QLatin1Char(','));
    const PositionInput units = Input(AnchorSystemCode::BqWy);
    const auto number = [](const char* text, double value) { return ParsedNumber{text, false, true, value}; };
    const ParsedNumber nothing{QString(), false, false, 0};
    const struct {
        const char* text;
        ParsedNumber typed;
        float current;
        float value;
        bool valid;
        std::optional<QString> shown;
        std::optional<float> field;
    } cases[] = {
        {"7", number("7", 7), 6, 7, true, QStringLiteral("7,00"), 7.0f},
        // A negative result counts as its absolute value.
        {"-8", number("-8", -8), 6, 8, true, QStringLiteral("8,00"), 8.0f},
        {"=4+4", number("8", 8), 6, 8, true, QStringLiteral("8,00"), 8.0f},
        // Out of range: the text stays; the field takes a plain number only.
        {"6,5", number("6,5", 6.5), 9, 6.5f, false, std::nullopt, 6.5f},
        {"=3+3", number("6", 6), 9, 6, false, std::nullopt, std::nullopt},
        {"abc5", number("5", 5), 9, 5, false, std::nullopt, std::nullopt},
        // Nothing usable: the field's own value, shown formatted when valid.
        {"", nothing, 9, 9, true, QStringLiteral("9,00"), 9.0f},
        {"x", nothing, 6, 6, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportThicknessExit exit =
            LeaveImportThicknessField(ImportLayer::Facing, c.current, QString::fromUtf8(c.text), c.typed, units);
        EXPECT_FLOAT_EQ(exit.Value, c.value);
        EXPECT_EQ(exit.Valid, c.valid);
        EXPECT_EQ(exit.Text, c.shown);
        EXPECT_EQ(exit.Field, c.field);
    }
    SetDecimalSeparator(QChar());
}
