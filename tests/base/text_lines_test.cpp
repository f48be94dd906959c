/*
 * Runs a table of short texts through both readers, ReadTextLines on a QString and ForEachTextLine
 * on bytes, and expects the same lines numbered from 1; a second test stops the reading from the
 * callback.
 */
#include "base/text_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only CR LF in that order is one line end, so "\n\r" gives two blank lines.
struct LineCase {
    const char* text;
    std::vector<const char*> lines;
};

// The lines of a text, whatever its line ends; an empty last line is no
// line, blank lines inside count.
const LineCase kCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\n", {"a"}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\rb\rc", {"a", "b", "c"}},
    {"a\n\nb", {"a", "", "b"}},
    {"a\r\n\r\nb", {"a", "", "b"}},
    {"a\n\r\nb\r\rc\n", {"a", "", "b", "", "c"}},
    {"\r\n", {""}},
    {"\n\r", {"", ""}},
    {"a\r\r\n", {"a", ""}},
};

TEST(TextLines, EveryLineEndAndBlankLine)
{
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const QList<TextLine> read = ReadTextLines(text);
        // Has to stop the test on a mismatch, since the loop below indexes the result by the
        // expected count.
        ASSERT_EQ(read.size(), qsizetype(c.lines.size()));
        std::vector<QByteArray> bytes;
        ForEachTextLine(QByteArrayView(c.text), [&](int number, QByteArrayView line) {
            EXPECT_EQ(number, int(bytes.size()) + 1);
            bytes.emplace_back(line.toByteArray());
            return true;
        });
        ASSERT_EQ(bytes.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(read[qsizetype(i)].Number, int(i) + 1);
            EXPECT_EQ(read[qsizetype(i)].Text, QString::fromLatin1(c.lines[i]));
            EXPECT_EQ(bytes[i], QByteArray(c.lines[i]));
        }
    }
}

TEST(TextLines, VisitStopsTheReading)
{
    int seen = 0;
    const bool whole = ForEachTextLine(QStringView(u"a\nb\nc\n"), [&](int number, QStringView) {
        ++seen;
        return number < 2;
    });
    EXPECT_FALSE(whole);
    EXPECT_EQ(seen, 2);
}

}  // namespace
