/*
 * Turns an exchange drawing into the rows of the designation panel. ImportDrawingRows works on a
 * copy of the held slots, overlays what the drawing states, and lets the anchor system decide how
 * slots map to rows; KRT drawings go through GroupDesignationsByArticle for this. The pin row
 * comes last because its slot and its position depend on the anchor slots and rows before it. The
 * caller's slots stay untouched, so the returned ones must be passed in as `held` next time for
 * values to carry over.
 */
#include "companion/core/drawing_rows.h"

#include <algorithm>

namespace brelt {

namespace {

constexpr int kFirstRowTop = 28;
constexpr int kRowStep = 27;

// Row labels the import sets by the kind of the row's article; nullopt
// leaves the caption.
std::optional<QString> AnchorKindLabel(ArticleKind kind, int language)
{
    if (language != 1 && language != 2)
        return std::nullopt;
    const bool de = language == 1;
    switch (kind) {
    case ArticleKind::SleeveAnchor: return de ? QStringLiteral("Manschettenanker:") : QStringLiteral("Sleeve Anchors:");
    case ArticleKind::FlatAnchor: return de ? QStringLiteral("Flachanker:") : QStringLiteral("Flat Anchors:");
    case ArticleKind::ConnectorPin:
        return de ? QStringLiteral("Verbundnadelkreuz:") : QStringLiteral("DLX: 2x Connector Pins:");
    default: return std::nullopt;
    }
}

// Lets only the cross label through. For sleeve and flat anchors the result is nullopt, so the
// caller can show the designation or keep the caption.
std::optional<QString> CrossLabel(ArticleKind kind, int language)
{
    if (kind != ArticleKind::ConnectorPin)
        return std::nullopt;
    return AnchorKindLabel(kind, language);
}

std::optional<QString> PinKindLabel(ArticleKind kind, int language)
{
    if (language != 1 && language != 2)
        return std::nullopt;
    const bool de = language == 1;
    switch (kind) {
    case ArticleKind::ConnectorPin: return de ? QStringLiteral("Verbundnadeln:") : QStringLiteral("Connector Pins:");
    case ArticleKind::ClipOnPin: return de ? QStringLiteral("Anstecknadeln:") : QStringLiteral("Clip-on Pins:");
    case ArticleKind::ConnectorStirrup:
        return de ? QStringLiteral("Verbundbügel:") : QStringLiteral("Connector Stirrup:");
    default: return std::nullopt;
    }
}

// Rows count from 1: row 1 is at 28, row 2 at 55, row 3 at 82.
int RowTop(int row)
{
    return kFirstRowTop + kRowStep * (row - 1);
}

}  // namespace

// An article shorter than four characters yields a short or empty part, which matches no kind and
// ends as Other. The comparison is case-sensitive.
ArticleKind KindOfArticle(const QString& article)
{
    const QString kind = article.mid(2, 2);
    if (kind == u"BQ")
        return ArticleKind::SleeveAnchor;
    if (kind == u"WY")
        return ArticleKind::FlatAnchor;
    if (kind == u"ZR")
        return ArticleKind::ConnectorPin;
    if (kind == u"EQ")
        return ArticleKind::ClipOnPin;
    if (kind == u"ZT")
        return ArticleKind::ConnectorStirrup;
    if (kind == u"KR")
        return ArticleKind::PanelAnchor;
    return ArticleKind::Other;
}

// Cuts first and trims afterwards, so leading blanks use up part of the length: two blanks and
// "ABCDEFGHI" cut to 8 give "ABCDEF". The clamp matters because left() returns the whole string
// for a negative length.
QString CutEbtNumber(const QString& ebt, int ebtNameLength)
{
    return ebt.left(std::max(ebtNameLength, 0)).trimmed();
}

// Trimming serves only the blank test; a number that is not blank is returned with its outer
// blanks.
QString DefaultEbtNumber(const QString& ebt)
{
    const QString trimmed = ebt.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("P0") : ebt;
}

// Each group takes its EBT number and designation from its first member. With articles A, B, A
// there are two groups, serving "13" and "2".
DesignationGroups GroupDesignationsByArticle(const DesignationSlots& held, int designationCount)
{
    DesignationGroups g;
    const auto open = [&](int n) {
        ++g.count;
        g.articles[g.count] = held.articles[n];
        g.ebtNumbers[g.count] = held.ebtNumbers[n];
        g.designations[g.count] = held.designations[n];
    };
    // Slot 1 opens a group whatever the count is, so there is always a first group for row 1.
    open(1);
    g.served[1] = QStringLiteral("1");
    const int count = std::min(designationCount, kMaxDesignations);
    for (int n = 2; n <= count; ++n) {
        // A designation joins the group of its article wherever that group
        // stands; only an article no group has yet opens a new one.
        int group = 0;
        for (int k = 1; k <= g.count; ++k) {
            if (g.articles[k] == held.articles[n]) {
                group = k;
                break;
            }
        }
        // More than three groups can be opened and are counted, but only the first three collect
        // served digits, as the others get no row.
        if (group == 0) {
            open(n);
            group = g.count;
        }
        // A row entry holds single digits: designation 10 has no row.
        if (group <= 3 && n <= 9)
            g.served[group] += QString::number(n);
    }
    return g;
}

DrawingImport ImportDrawingRows(const ExchangeDrawing& d, const DesignationSlots& held, int heldAnchorSystem,
                                int heldDesignationCount, int language, int ebtNameLength)
{
    DrawingImport result;
    result.designationSlots = held;
    DesignationSlots& s = result.designationSlots;
    DrawingRows& r = result.rows;

    // Unlike the anchor system and the count below, this number is not carried over from the
    // previous drawing; without a section or a value it is 0.
    r.facingOpeningCount = d.hasFacingOpeningSection ? d.facingOpeningCount.value_or(0) : 0;
    r.anchorSystem = d.anchorSystem.value_or(heldAnchorSystem);
    r.designationCount = d.designationCount.value_or(heldDesignationCount);
    // Must come before any loop, since the count bounds the indexes into arrays of 11 elements.
    // After a refusal the rows are not filled in, so check ok() before using them.
    if (r.designationCount < 0 || r.designationCount > kMaxDesignations) {
        result.error = QStringLiteral("The drawing states %1 anchor designations; 0 to %2 are possible.")
                           .arg(r.designationCount)
                           .arg(kMaxDesignations);
        result.designationSlots = held;
        return result;
    }
    const int count = r.designationCount;

    for (int i = 1; i <= count; ++i) {
        // Taken from the file alone, never from the held slots. A designation above
        // kMaxDesignationKeys is not looked up and gets "P0".
        const QString ebt = i <= kMaxDesignationKeys ? d.ebtNumbers[i].value_or(QString()).trimmed() : QString();
        r.fileEbtNumbers[i] = ebt.isEmpty() ? QStringLiteral("P0") : ebt;
    }

    // Row 1 is always shown, the others only when filled.
    r.rows[1].shown = true;
    r.rows[1].top = RowTop(1);
    int lastRow = 1;
    int lastRead = 0;

    // The default has to come last, because cutting can leave an empty string when the first
    // characters are blanks. The cut also applies to a held value the drawing did not replace.
    const auto readSlot = [&](int k, bool cut) {
        if (d.articles[k])
            s.articles[k] = *d.articles[k];
        if (d.ebtNumbers[k])
            s.ebtNumbers[k] = *d.ebtNumbers[k];
        if (cut)
            s.ebtNumbers[k] = CutEbtNumber(s.ebtNumbers[k], ebtNameLength);
        s.ebtNumbers[k] = DefaultEbtNumber(s.ebtNumbers[k]);
        lastRead = k;
    };
    const auto showRow = [&](int row, const QString& article, const QString& ebt) {
        DrawingRow& line = r.rows[row];
        line.shown = true;
        line.top = RowTop(row);
        line.article = article;
        line.ebtNumber = ebt;
        lastRow = std::max(lastRow, row);
    };

    // The enum is based on int, so any number in the file can be cast; an unknown one reaches the
    // default, where row 1 stays empty and the pin uses slot 1.
    switch (static_cast<AnchorSystem>(r.anchorSystem)) {
    case AnchorSystem::Krt: {
        for (int k = 1; k <= std::min(count, kMaxDesignationKeys); ++k) {
            if (d.designations[k])
                s.designations[k] = *d.designations[k];
            readSlot(k, false);
        }
        // Needs the slots filled by the loop above, because it compares their articles.
        const DesignationGroups g = GroupDesignationsByArticle(s, count);
        r.groupCount = g.count;
        showRow(1, g.articles[1], g.ebtNumbers[1]);
        r.rows[1].label = g.designations[1];
        r.rows[1].served = g.served[1];
        for (int row = 2; row <= std::min(g.count, 3); ++row) {
            showRow(row, g.articles[row], g.ebtNumbers[row]);
            // A cross shows its fixed label; any other article shows the designation of its group.
            r.rows[row].label = CrossLabel(KindOfArticle(g.articles[row]), language).value_or(g.designations[row]);
            r.rows[row].served = g.served[row];
        }
        break;
    }
    case AnchorSystem::BqWy:
        for (int k = 1; k <= std::min(count, kAnchorRows); ++k) {
            readSlot(k, true);
            showRow(k, s.articles[k], s.ebtNumbers[k]);
            r.rows[k].served = QString::number(k);
            r.rows[k].label = AnchorKindLabel(KindOfArticle(s.articles[k]), language);
        }
        break;
    case AnchorSystem::Dlx:
        if (count >= 1) {
            readSlot(1, true);
            showRow(1, s.articles[1], s.ebtNumbers[1]);
            r.rows[1].served = QStringLiteral("1");
            r.rows[1].label = CrossLabel(KindOfArticle(s.articles[1]), language);
        }
        // The further bars of a cross share its row.
        for (int k = 2; k <= std::min(count, 3); ++k) {
            readSlot(k, true);
            // Row 1 keeps showing the article and EBT number of slot 1. Slots 2 and 3 are still
            // read, which moves the pin slot past them.
            r.rows[1].served += QString::number(k);
        }
        if (count >= 4) {
            readSlot(4, true);
            // The fourth bar joins the cross if its article equals that of slot 3, and row 1 then
            // serves "1234". Otherwise it gets row 2, which serves "4".
            if (s.articles[4] == s.articles[3]) {
                r.rows[1].served += QStringLiteral("4");
            } else {
                showRow(2, s.articles[4], s.ebtNumbers[4]);
                r.rows[2].served = QStringLiteral("4");
                r.rows[2].label = CrossLabel(KindOfArticle(s.articles[4]), language);
            }
        }
        break;
    default: break;
    }

    // The pin row follows the last anchor row.
    const int p = lastRead + 1;
    // The pin shares the slot arrays with the anchors and takes the next slot: 5 after four slots
    // were read, 1 after none.
    r.pinSlot = p;
    if (d.pinEbtNumber)
        s.ebtNumbers[p] = *d.pinEbtNumber;
    // The pin number is cut for every anchor system, even KRT, whose anchor numbers keep their
    // full length.
    s.ebtNumbers[p] = DefaultEbtNumber(CutEbtNumber(s.ebtNumbers[p], ebtNameLength));
    if (d.pinArticle)
        s.articles[p] = *d.pinArticle;
    DrawingRow& pin = r.rows[kPinRow];
    pin.shown = true;
    // Follows the last row shown, not the last slot read: with two anchor rows the top is 55 + 27
    // = 82.
    pin.top = RowTop(lastRow) + kRowStep;
    pin.article = s.articles[p];
    pin.ebtNumber = s.ebtNumbers[p];
    // Stands for the pin row itself, not for designation 6. A KRT anchor row can also serve a 6,
    // so the digit alone does not identify the pin row.
    pin.served = QStringLiteral("6");
    pin.label = PinKindLabel(KindOfArticle(pin.article), language);
    return result;
}

}  // namespace brelt
