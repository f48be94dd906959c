/*
 * Feeds the 2D exchange file parser with texts built by Exchange2DText and checks what it keeps,
 * what it refuses and which line it blames. Tests state an element as outlines, change one value
 * or one line of the text, and parse the result. The parser reads one value a line by position, so
 * a wrong count or a lost line would shift everything behind it; several checks look at later
 * values for that reason.
 */
#include "cad/exchange_2d_file.h"

#include "base/message_texts.h"
#include "cad/exchange_2d_text.h"

#include <gtest/gtest.h>

namespace {

using Pts = std::vector<std::pair<float, float>>;

// The smallest element used here: one part of thickness 8 and bottom 27 on a square load-bearing
// layer, with empty opening and strengthening lists.
Exchange2DText OnePart(const Pts& outline)
{
    Exchange2DText t;
    t.Parts = {Exchange2DText::Outline{8, 27, outline}};
    t.Bearing = Exchange2DText::Rect(0, 0, 100, 100);
    return t;
}

Pts Kept(const std::vector<ImportContourPoint>& points)
{
    Pts out;
    for (const ImportContourPoint& p : points)
        out.emplace_back(p.X, p.Y);
    return out;
}

// A point is dropped when it equals the one before it or the outline's first point, wherever it
// stands. A return to any other earlier point is kept, as in A B C B.
TEST(Exchange2DFile, RepeatedOutlinePointsAreDropped)
{
    const struct {
        const char* what;
        Pts written;
        Pts kept;
    } cases[] = {
        {"closing point", {{0, 0}, {10, 0}, {10, 5}, {0, 0}}, {{0, 0}, {10, 0}, {10, 5}}},
        {"twice in a row", {{0, 0}, {10, 0}, {10, 0}, {10, 5}}, {{0, 0}, {10, 0}, {10, 5}}},
        {"A B C B kept", {{0, 0}, {10, 0}, {10, 5}, {10, 0}}, {{0, 0}, {10, 0}, {10, 5}, {10, 0}}},
        {"first point in the middle", {{0, 0}, {10, 0}, {0, 0}, {10, 5}}, {{0, 0}, {10, 0}, {10, 5}}},
    };
    for (const auto& c : cases) {
        Exchange2DText t = OnePart(c.written);
        // Differs from the default pen 1, so the check on the last kept point proves that its own
        // pen line was read.
        t.Parts[0].Pen = 3;
        auto f = ParseExchange2D(t.Text(), QStringLiteral("kznwerte.vor"));
        ASSERT_TRUE(f) << c.what << ": " << qPrintable(f.error().ToString());
        EXPECT_EQ(Kept(f->Parts[0].Points), c.kept) << c.what;
        // The lines of a dropped point are passed over: what follows is read in step.
        EXPECT_EQ(f->Parts[0].Points.back().Pen, 3) << c.what;
        EXPECT_EQ(Kept(f->Bearing.Points), (Pts{{0, 0}, {100, 0}, {100, 100}, {0, 100}})) << c.what;
    }
    // The contours of the opening list keep every point as written.
    Exchange2DText t = OnePart({{0, 0}, {10, 0}, {10, 5}});
    // The points repeat one in a row and also return to the first, so both dropping rules would
    // show here if they were applied to openings.
    t.Openings = {Exchange2DText::Outline{5, 0, {{1, 1}, {2, 1}, {2, 1}, {1, 1}}, 1}};
    auto f = ParseExchange2D(t.Text(), QStringLiteral("kznwerte.vor"));
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Openings.size(), 1u);
    EXPECT_EQ(f->Openings[0].Points.size(), 4u);
    EXPECT_EQ(f->Openings[0].Kind, 1);
    EXPECT_FLOAT_EQ(f->Parts[0].Thickness, 8);
    EXPECT_FLOAT_EQ(f->Parts[0].Bottom, 27);
}

// The match is exact: a small c or a trailing blank gives 0, the answer for an unknown grade.
// Building the element then falls back to class 1 and marks the grade as not known.
TEST(Exchange2DFile, ConcreteGradeTable)
{
    const struct {
        const char* grade;
        int cls;
    } cases[] = {{"C30/37", 1},  {"LC30/33", 1}, {"C35/45", 2},  {"LC35/38", 2}, {"C40/50", 3},
                 {"LC40/44", 3}, {"C45/55", 4},  {"LC45/50", 4}, {"C50/60", 5},  {"LC50/55", 5},
                 {"c40/50", 0},  {"C40/50 ", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ConcreteClassOfGrade(QString::fromLatin1(c.grade)), c.cls) << c.grade;
}

TEST(Exchange2DFile, CommaAndPointDecimalsReadAlike)
{
    for (const char* written : {"12.5", "12,5", " 12.5 "}) {
        Exchange2DText t = OnePart({{0, 0}, {10, 0}, {10, 5}});
        t.Vs = QString::fromLatin1(written);
        auto f = ParseExchange2D(t.Text(), QStringLiteral("kznwerte.vor"));
        ASSERT_TRUE(f) << written;
        EXPECT_FLOAT_EQ(f->VsThickness, 12.5f) << written;
    }
}

TEST(Exchange2DFile, CountsAreCheckedBeforeReading)
{
    // More than six parts: the count is kept, nothing behind it is read.
    Exchange2DText seven = OnePart({{0, 0}, {10, 0}, {10, 5}});
    // Seven parts are not a parse error. The caller has to look at PartCount, since Parts is empty
    // although the count says 7.
    seven.Parts.assign(7, seven.Parts[0]);
    auto f = ParseExchange2D(seven.Text(), QStringLiteral("kznwerte.vor"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->PartCount, 7);
    EXPECT_TRUE(f->Parts.empty());

    const Exchange2DText::Outline small{1, 0, {{1, 1}, {2, 1}, {2, 2}}};
    Exchange2DText many = OnePart({{0, 0}, {10, 0}, {10, 5}});
    // The limit lies between these two sizes: 31 openings are read and 32 refused. Strengthenings
    // are refused at 32 as well.
    many.Openings.assign(31, small);
    EXPECT_TRUE(ParseExchange2D(many.Text(), QStringLiteral("f")));
    many.Openings.assign(32, small);
    EXPECT_FALSE(ParseExchange2D(many.Text(), QStringLiteral("f")));
    many.Openings.clear();
    many.Strengthenings.assign(32, small);
    EXPECT_FALSE(ParseExchange2D(many.Text(), QStringLiteral("f")));

    Exchange2DText long_contour = OnePart({{0, 0}, {10, 0}, {10, 5}});
    Exchange2DText::Outline c{1, 0, {}};
    // Builds 146 points, one too many for a contour; removing the last one below leaves 145, which
    // is accepted.
    for (int i = 0; i < 146; ++i)
        c.Points.emplace_back(float(i), 1.0f);
    long_contour.Openings = {c};
    EXPECT_FALSE(ParseExchange2D(long_contour.Text(), QStringLiteral("f")));
    long_contour.Openings[0].Points.pop_back();
    EXPECT_TRUE(ParseExchange2D(long_contour.Text(), QStringLiteral("f")));
}

TEST(Exchange2DFile, BrokenFilesNameTheLine)
{
    const QString good = OnePart({{0, 0}, {10, 0}, {10, 5}}).Text();
    // The text ends in a line break, so the split leaves an empty last entry that is not a line of
    // the file.
    QStringList lines = good.split(QLatin1Char('\n'));
    const struct {
        const char* what;
        int line;  // 1-based line changed
        const char* text;
        const char* english;  // the start of what is wrong, in each language
        // These line numbers follow the order in Exchange2DText::Text: 7 is Vs, 11 the part count,
        // 12 the point count of the first part and 15 its first x, after thickness and bottom. A
        // change of that order moves them.
        const char* german;
    } cases[] = {
        {"thickness no number", 7, "acht", "\"acht\" is no number", "\"acht\" ist keine Zahl"},
        {"part count negative", 11, "-1", "\"-1\" is no count of parts", "\"-1\" ist keine Anzahl der Teile"},
        {"point count beyond the file", 12, "999999", "999999 points, at most ", "999999 Punkte, höchstens "},
        {"x not finite", 15, "inf", "\"inf\" is no number", "\"inf\" ist keine Zahl"},
    };
    for (const int language : {2, 1}) {
        // The message language stays set beyond this call, so it is put back to 2 after the loop
        // for whatever runs next.
        SetMessageLanguage(language);
        for (const auto& c : cases) {
            QStringList changed = lines;
            changed[c.line - 1] = QString::fromLatin1(c.text);
            auto f = ParseExchange2D(changed.join(QLatin1Char('\n')), QStringLiteral("kznwerte.vor"));
            ASSERT_FALSE(f) << c.what;
            EXPECT_EQ(f.error().Line, c.line) << c.what;
            EXPECT_EQ(f.error().File, QStringLiteral("kznwerte.vor"));
            EXPECT_TRUE(f.error().Message.startsWith(QString::fromUtf8(language == 1 ? c.german : c.english)))
                << c.what << ": " << f.error().Message.toStdString();
        }
    }
    SetMessageLanguage(2);
    // A file cut short anywhere is an error, never a half element.
    for (int keep = 0; keep < int(lines.size()) - 1; ++keep)
        EXPECT_FALSE(ParseExchange2D(QStringList(lines.mid(0, keep)).join(QLatin1Char('\n')), QStringLiteral("f")))
            << keep;
}

}  // namespace
