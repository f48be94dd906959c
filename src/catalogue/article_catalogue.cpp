/*
 * Generates the built-in article catalogue and reads, searches and replaces the rows held in the
 * catalogue state. Rows there count from 1 while the entry vectors count from 0, so entry i
 * belongs to row i + 1. Lookup, listing and replacing reach only as far as CatalogueCount, clamped
 * to the last row the arrays are used for. Loading the defaults does not set that count, so it
 * must be right for the loaded rows to be found.
 */
#include "catalogue/article_catalogue.h"

#include "model/view_state.h"

#include <QStringList>

#include <algorithm>

namespace {

// Size codes of the built-in catalogue, in row order (the last varies
// fastest).
const QStringList kSleeveHeights{"150", "175", "200", "225", "260", "300"};
// The order and number of these codes match the stock loops in LoadDefaultCatalogue: 6 heights by
// 10 diameters here, 3 by 9 by 9 for the flat anchors.
const QStringList kSleeveDiameters{"051", "076", "102", "127", "153", "178", "204", "229", "255", "280"};
const QStringList kFlatSheets{"15", "20", "30"};
const QStringList kFlatHeights{"150", "175", "200", "225", "260", "280", "300", "320", "360"};
const QStringList kFlatLengths{"080", "120", "160", "200", "240", "280", "320", "360", "400"};
const QStringList kPinDiameters{"40", "50", "60"};

// Steps of 20 padded to three digits; 160 to 540 gives 20 lengths.
QStringList Lengths(int first, int last, bool with250)
{
    QStringList out;
    for (int mm = first; mm <= last; mm += 20) {
        // Clip-on pins and stirrups have 250 in place of 260.
        out << QStringLiteral("%1").arg(with250 && mm == 260 ? 250 : mm, 3, 10, QLatin1Char('0'));
    }
    return out;
}

}  // namespace

// The groups add up to kDefaultCatalogueRows: 60 sleeve and 243 flat anchors, three pin families
// of 60 and 86 sandwich anchors make 569. A change to a size list shifts the later names in its
// group and this sum.
std::vector<CatalogueEntry> DefaultCatalogueEntries(const QString& prefix)
{
    std::vector<CatalogueEntry> rows;
    rows.reserve(kDefaultCatalogueRows);
    int group = 0;
    int place = 0;
    // Counts the place up before use, so next() must have run first for a group to start at 1:
    // "BQ15150051" is N1.1 and, ten diameters later, "BQ15175051" is N1.11.
    const auto add = [&](const QString& article) {
        rows.push_back({prefix + article, QStringLiteral("N%1.%2").arg(group).arg(++place)});
    };
    const auto next = [&] {
        ++group;
        place = 0;
    };

    next();
    for (const QString& h : kSleeveHeights)
        for (const QString& d : kSleeveDiameters)
            add(QStringLiteral("BQ15") + h + d);
    next();
    for (const QString& t : kFlatSheets)
        for (const QString& h : kFlatHeights)
            for (const QString& l : kFlatLengths)
                add(QStringLiteral("WY") + t + h + l);
    for (const char* family : {"EQ", "ZT", "ZR"}) {
        next();
        const QStringList lengths = Lengths(160, 540, QLatin1String(family) != QLatin1String("ZR"));
        for (const QString& d : kPinDiameters)
            for (const QString& l : lengths)
                add(QLatin1String(family) + d + l);
    }
    next();
    struct Wire {
        const char* Code;
        int First;
        int Last;
    };
    // All heights of type 1 come before type 2: wire 050 has six, so "KRT2050160" is N6.7.
    for (const Wire& w : {Wire{"050", 160, 260}, Wire{"070", 160, 320}, Wire{"080", 180, 360}, Wire{"100", 180, 520}})
        for (const char* type : {"1", "2"})
            for (int h = w.First; h <= w.Last; h += 20)
                add(QStringLiteral("KRT") + QLatin1String(type) + QLatin1String(w.Code) + QString::number(h));
    return rows;
}

void LoadDefaultCatalogue(CatalogueState& catalogue)
{
    for (int d = 1; d <= 10; ++d)
        for (int h = 1; h <= 6; ++h)
            catalogue.BqStock[size_t(d)][size_t(h)] = 1;
    for (int t = 1; t <= 3; ++t)
        for (int h = 1; h <= 9; ++h)
            for (int l = 1; l <= 9; ++l)
                catalogue.WyStock[size_t(t)][size_t(h)][size_t(l)] = 1;
    // The prefix is built into the article numbers here, so it must be set before the call.
    const std::vector<CatalogueEntry> rows = DefaultCatalogueEntries(catalogue.ArticlePrefix);
    for (size_t r = 0; r < rows.size() && r + 1 < size_t(kCatalogueRows); ++r) {
        catalogue.CatalogueArticleNo[r + 1] = rows[r].Article;
        catalogue.CatalogueEbtName[r + 1] = rows[r].Name;
    }
}

QString LookupEbtName(const CatalogueState& catalogue, const QString& article)
{
    const int rows = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    // Searched from the end, so that of two rows with the same article the later one wins.
    for (int r = rows; r >= 1; --r) {
        if (catalogue.CatalogueArticleNo[size_t(r)] == article)
            return catalogue.CatalogueEbtName[size_t(r)];
    }
    return {};
}

std::vector<CatalogueEntry> CatalogueEntries(const CatalogueState& catalogue)
{
    const int rows = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    std::vector<CatalogueEntry> out;
    out.reserve(size_t(rows));
    // Empty rows stay in, as ReplaceCatalogueRows puts rows back by position.
    for (int r = 1; r <= rows; ++r)
        out.push_back({catalogue.CatalogueArticleNo[size_t(r)], catalogue.CatalogueEbtName[size_t(r)]});
    return out;
}

bool ReplaceCatalogueRows(CatalogueState& catalogue, const std::vector<CatalogueEntry>& rows)
{
    // Checked before the first write, so a refused list leaves the rows untouched.
    const bool anyArticle =
        std::any_of(rows.begin(), rows.end(), [](const CatalogueEntry& e) { return !e.Article.isEmpty(); });
    if (!anyArticle)
        return false;
    const int count = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    for (int r = 1; r <= count; ++r) {
        // With a count of 569 and two rows given, rows 3 to 569 are emptied; the count itself
        // stays.
        const bool given = size_t(r) <= rows.size();
        catalogue.CatalogueArticleNo[size_t(r)] = given ? rows[size_t(r - 1)].Article : QString();
        catalogue.CatalogueEbtName[size_t(r)] = given ? rows[size_t(r - 1)].Name : QString();
    }
    return true;
}
