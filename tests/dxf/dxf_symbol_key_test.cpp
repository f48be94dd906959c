/*
 * Calls WriteSymbolKey with a writer, a design state, a key input, a start cursor and the size H,
 * then checks both the cursor it returns and the entities it leaves in the writer. Entities and
 * Dump turn the writer's bytes into short strings, so that an expected drawing can stand as a
 * plain list. The entity order counts: a framed or KRT sample comes first, then the marked-pin
 * square, placed from the cursor the first one left. KeyState supplies the shared centimetre
 * settings, which two of the tests then vary.
 */
#include "dxf/dxf_symbol_key.h"
#include "dxf/dxf_writer.h"
#include "dxf_records.h"
#include "model/design_state.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A fragment holds bare entities: its bytes open with an entity name and close with the group code
// 0 of whatever follows. The section header therefore ends in a code 0, and the trailer starts
// directly with ENDSEC.
std::vector<DxfItem> Entities(const DxfWriter& w)
{
    return DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
}

// An entity as "LINE c x1 y1 x2 y2" or "TEXT c x y height", with the
// numbers as the file writes them.
std::vector<std::string> Dump(const std::vector<DxfItem>& items)
{
    std::vector<std::string> out;
    for (const DxfItem& e : items) {
        std::string s = e.Name.toStdString() + " " + e.Value(62).toStdString() + " " + e.Value(10).toStdString() + " " +
                        e.Value(20).toStdString();
        // A text has no second point, so its height from group 40 takes the place of groups 11 and
        // 21.
        s += " " + (e.Name == "LINE" ? e.Value(11) + " " + e.Value(21) : e.Value(40)).toStdString();
        out.push_back(s);
    }
    return out;
}

// The strip width of 8 cm fixes the KRT sample's x: its centre at 8, its note at 2 x 8 + 5 = 21.
DesignState KeyState()
{
    DesignState s;
    s.View.LanguageFlag = 2;
    s.Input.AnchorStripWidth = 8;
    s.Results.KrtKind = 2;
    s.Input.LengthUnit = LengthUnitCode::Cm;
    return s;
}

}  // namespace

// H = 10 and the cursor at -100 throughout: a sample's frame starts 12
// below the cursor, its note is 6 high.
TEST(DxfSymbolKey, SamplesOfTheFramedItemsAndTheCursorAfterThem)
{
    const struct {
        const char* Name;
        DxfFramedSymbol Kind;
        bool Marked;
        std::vector<std::string> Entities;
        double Cursor;
    } cases[] = {
        {"nothing framed", DxfFramedSymbol::None, false, {}, -100},
        {"flat anchor",
         DxfFramedSymbol::FlatAnchor,
         false,
         {"LINE 4 5 -117 5 -127", "LINE 6 0 -112 10 -112", "LINE 6 10 -112 10 -132", "LINE 6 10 -132 0 -132",
          "LINE 6 0 -132 0 -112", "TEXT 1 15 -125 6"},
         -132},
        {"pin anchor",
         DxfFramedSymbol::PinAnchor,
         false,
         {"LINE 4 5 -127 5 -117", "LINE 4 5 -117 10 -117", "LINE 4 10 -117 10 -127", "LINE 4 7.5 -119.5 7.5 -129.5",
          "LINE 4 7.5 -129.5 12.5 -129.5", "LINE 4 12.5 -129.5 12.5 -119.5", "LINE 6 0 -112 17.5 -112",
          "LINE 6 17.5 -112 17.5 -134.5", "LINE 6 17.5 -134.5 0 -134.5", "LINE 6 0 -134.5 0 -112", "TEXT 1 20 -125 6"},
         -134.5},
        {"marked grid pins alone",
         DxfFramedSymbol::None,
         true,
         {"LINE 7 2.5 -124.5 12.5 -114.5", "LINE 6 0 -112 15 -112", "LINE 6 15 -112 15 -127", "LINE 6 15 -127 0 -127",
          "LINE 6 0 -127 0 -112", "TEXT 1 20 -122.5 6"},
         -127},
        {"flat anchor and marked grid pins: the square 12 below the frame",
         DxfFramedSymbol::FlatAnchor,
         true,
         {"LINE 4 5 -117 5 -127", "LINE 6 0 -112 10 -112", "LINE 6 10 -112 10 -132", "LINE 6 10 -132 0 -132",
          "LINE 6 0 -132 0 -112", "TEXT 1 15 -125 6", "LINE 7 2.5 -156.5 12.5 -146.5", "LINE 6 0 -144 15 -144",
          "LINE 6 15 -144 15 -159", "LINE 6 15 -159 0 -159", "LINE 6 0 -159 0 -144", "TEXT 1 20 -154.5 6"},
         -159},
        // KRT: centred half its length (20) and 10 below the cursor at the
        // strip width, the note beside it; the cursor 40 + 20 lower.
        {"KRT without the symbol writer", DxfFramedSymbol::SandwichAnchor, false, {"TEXT 1 21 -130 6"}, -160},
    };
    const DesignState s = KeyState();
    for (const auto& c : cases) {
        // A new writer per case, since entities pile up in it and an earlier sample would show in
        // the next list.
        DxfWriter w = DxfWriter::Fragment(0);
        DxfSymbolKeyInput key;
        key.KrtLength = 40;
        key.LastFramed = c.Kind;
        key.MarkedPinArea = c.Marked;
        // For framed samples the cursor ends on the lower edge of the last frame: for the flat
        // anchor -100 - 12 - 20 = -132. This call must come before Entities reads the writer.
        EXPECT_DOUBLE_EQ(WriteSymbolKey(w, s, key, -100, 10), c.Cursor) << c.Name;
        EXPECT_EQ(Dump(Entities(w)), c.Entities) << c.Name;
    }
}

TEST(DxfSymbolKey, KrtSampleDrawnByTheSymbolWriterThenTheNoteInEachLanguage)
{
    for (const int kind : {1, 2}) {
        for (const int language : {1, 2}) {
            DesignState s = KeyState();
            s.Results.KrtKind = kind;
            s.View.LanguageFlag = language;
            // Fragment takes the last handle already used, so the first entity here gets 8.
            DxfWriter w = DxfWriter::Fragment(7);
            DxfSymbolKeyInput key;
            key.KrtLength = 40;
            key.LastFramed = DxfFramedSymbol::SandwichAnchor;
            key.MarkedPinArea = true;
            std::vector<std::pair<QPointF, int>> calls;
            // Records each call and draws one green line through the writer it is handed, which
            // puts the sample into the same handle sequence as the notes.
            key.KrtSample = [&](DxfWriter& writer, QPointF centre, int k) {
                calls.emplace_back(centre, k);
                writer.Line(dxf_colour::Green, centre, centre + QPointF(0, 5));
            };
            EXPECT_DOUBLE_EQ(WriteSymbolKey(w, s, key, -100, 10), -187);  // -160, 12, 15
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].first, QPointF(8, -130));
            EXPECT_EQ(calls[0].second, kind);
            const std::vector<DxfItem> items = Entities(w);
            // One sample line, the KRT note, the diagonal of the square, its four frame edges and
            // its note make 8.
            ASSERT_EQ(items.size(), 8u);
            for (std::size_t i = 0; i < items.size(); ++i)
                EXPECT_EQ(items[i].Value(5).toInt(), 8 + int(i));
            EXPECT_EQ(items[0].Value(62), "3");  // the sample symbol first
            EXPECT_EQ(items[1].Name, "TEXT");
            EXPECT_EQ(items[1].Value(7), "ROMAND");
            EXPECT_EQ(items[1].Value(50), "0");
            // The bytes E4 and F6 are the single-byte umlauts of code page 1252, not UTF-8.
            EXPECT_EQ(items[1].Value(1), language == 1
                                             ? QByteArray("D\xE4mmschicht im mit Rechteck gekennzeichneten Bereichen "
                                                          "um 1cm erh\xF6hen!:")
                                             : QByteArray("Increase the insulating layer by 1 cm in the area marked "
                                                          "with a square!:"));
            EXPECT_EQ(items[7].Value(1), items[1].Value(1));
            EXPECT_EQ(items[3].Value(20), "-172");  // the top edge of the square
        }
    }
}

TEST(DxfSymbolKey, KrtSampleSizesFollowTheDisplayUnit)
{
    // In mm the strip width is 80 and the KRT 400 long, and the key's own
    // sizes are mm too: centre 200 + 100 below the cursor, note at
    // 2 x 80 + 50, cursor 400 + 200 lower.
    DesignState s = KeyState();
    s.Input.LengthUnit = LengthUnitCode::Mm;
    DxfWriter w = DxfWriter::Fragment(0);
    DxfSymbolKeyInput key;
    // Held in cm whatever the display unit, so the length in the drawing is 400.
    key.KrtLength = 40;
    key.LastFramed = DxfFramedSymbol::SandwichAnchor;
    QPointF centre;
    key.KrtSample = [&](DxfWriter&, QPointF at, int) { centre = at; };
    EXPECT_DOUBLE_EQ(WriteSymbolKey(w, s, key, -100, 10), -700);
    EXPECT_EQ(centre, QPointF(80, -400));
    EXPECT_EQ(Dump(Entities(w)), std::vector<std::string>{"TEXT 1 210 -400 6"});
}
