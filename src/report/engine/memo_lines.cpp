/*
 * Splits a memo's text into the lines it is printed on. MemoLines cuts it at the line breaks and,
 * when the memo wraps, passes each paragraph to WrapParagraph, which fills lines word by word by
 * measured width and turns to BreakWord for a word wider than the line. All paragraphs append to
 * one list in reading order, and an empty one still gives an empty line.
 */
#include "report/engine/memo_lines.h"

#include "report/engine/text_measure.h"

namespace {

// Cuts a word that alone is wider than the line into pieces that fit, at
// least one character each.
QStringList BreakWord(const QString& word, const ReportFont& font, double width, const TextMeasure& measure)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : word) {
        if (!piece.isEmpty() && measure.Width(font, piece + c) > width) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

void WrapParagraph(const QString& paragraph, const ReportFont& font, double width, const TextMeasure& measure,
                   QStringList& lines)
{
    const QStringList words = paragraph.split(QLatin1Char(' '));
    QString line;
    bool started = false;
    for (const QString& word : words) {
        const QString candidate = started ? line + QLatin1Char(' ') + word : word;
        if (!started || measure.Width(font, candidate) <= width) {
            line = candidate;
            started = true;
        } else {
            lines << line;
            line = word;
        }
        // Only a word standing alone can be too wide here. Its last piece stays open as the
        // current line, so the next word can still join it.
        if (measure.Width(font, line) > width && line.size() > 1) {
            QStringList pieces = BreakWord(line, font, width, measure);
            line = pieces.takeLast();
            lines << pieces;
        }
    }
    lines << line;
}

}  // namespace

QStringList MemoLines(const ReportObject& memo, const QString& printedText, const TextMeasure& measure)
{
    QString text = printedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    // Text turned by 90 runs along the height of the bounds.
    const double width = (memo.Rotation == 90 ? memo.Bounds.height() : memo.Bounds.width()) - 2 * kMemoGapX;
    if (!memo.WordWrap || !(width > 0))
        return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs)
        WrapParagraph(paragraph, memo.Font, width, measure, lines);
    return lines;
}
