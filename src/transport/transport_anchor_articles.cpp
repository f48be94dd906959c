/*
 * Builds the texts that identify a chosen transport anchor: a readable type name from its
 * catalogue row, and an article number joined from prefix, load, length and suffix parts. The
 * number takes variant, material and length index from the settings but load class and row index
 * from the results, so the class must be settled first. The finished number then serves as the
 * search key for the embedded-part number among the user's own catalogue rows.
 */
#include "transport/transport_anchor_articles.h"

#include "transport/transport_anchor_catalogue.h"

#include <algorithm>
#include <cmath>

namespace {

// The article catalogue's own rows end here; the user's rows follow.
constexpr int kBuiltInArticleRows = 569;

// Points into the caller's texts, so the result lives only as long as they do. The null for 21, 31
// and unknown codes is what makes TransportAnchorTypeName return nothing.
const QString* FamilyName(const TransportAnchorProductTexts& t, int variant)
{
    switch (variant) {
    case 11: return &t.Family11;
    case 12: return &t.Family12;
    case 22: return &t.Family22;
    case 32: return &t.Family32;
    case 33: return &t.Family33;
    case 41: return &t.Family41;
    default: return nullptr;
    }
}

QString WholeNumber(float v)
{
    // Rounds to the nearest whole number instead of cutting: 679.6 gives 680.
    return QString::number(double(v), 'f', 0);
}

}  // namespace

std::optional<QString> TransportAnchorTypeName(const TransportAnchorTables& tables,
                                               const TransportAnchorProductTexts& texts, int variant, float loadClass,
                                               int lengthIndex)
{
    const QString* family = FamilyName(texts, variant);
    if (family == nullptr)
        return std::nullopt;
    const int n = TransportRowCount(tables, variant);
    for (int k = 1; k <= n; ++k) {
        const TransportAnchorRow* row = TransportRow(tables, variant, k);
        // Classes match within 0.001, so a small rounding difference does no harm. The first
        // matching row decides: if it lacks the length, later rows are not tried.
        if (std::fabs(row->LoadClass - loadClass) >= 0.001f)
            continue;
        // Outside 12 and 22 only length index 1 is accepted, whatever else the row holds.
        const bool oneLength = variant != 12 && variant != 22;
        if ((oneLength && lengthIndex != 1) || TransportLength(tables, variant, k, lengthIndex) <= 0)
            return std::nullopt;
        QString name = *family;
        if (variant == 32 || variant == 33)
            name += QStringLiteral(" Rd") + WholeNumber(row->ThreadSize);
        // The decimal comma in either language.
        name += QLatin1Char(' ') +
                QString::number(double(row->LoadClass), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        name += variant == 41 ? QStringLiteral("t") : QStringLiteral("t.");
        name += QStringLiteral(" L=") + WholeNumber(TransportLength(tables, variant, k, lengthIndex)) +
                QStringLiteral("mm");
        return name;
    }
    return std::nullopt;
}

QString TransportAnchorArticleNo(const TransportAnchorTables& tables, const TransportAnchorProductTexts& texts,
                                 const TransportAnchorSettings& a, const TransportAnchorResults& r)
{
    const int v = a.VariantCode;
    const bool threaded = v == 31 || v == 32 || v == 33;
    // The index counts within the variant's own material list, so 2 stands for stainless on
    // threaded anchors, hot-dip galvanised on 41 and zinc-chromated on 12.
    const int material = a.MaterialIndex;
    QString prefix;
    if (v == 11 || v == 12 || v == 22)
        prefix = texts.PrefixBallHead;
    else if (v == 41)
        prefix = texts.PrefixHole;
    else if (threaded)
        prefix = material == 2 ? texts.PrefixThreadedStainless : texts.PrefixThreadedZinc;

    QString load;
    if (!threaded) {
        // Single precision, as the class is held: 1.3 t gives 013.
        const float tenths = r.LoadClass * 10.0f;
        load = WholeNumber(tenths);
        // Classes below 10 t get a leading zero: 7.5 t gives 75 and then 075, while 10 t gives 100
        // and stays as it is.
        if (tenths < 100)
            load.prepend(QLatin1Char('0'));
        if (v != 41)
            load += QLatin1Char('-');
    }

    // Threaded anchors carry their thread size here instead of a length. It comes from the rows of
    // 32 with a clamped index, because 31 has no rows itself; if 32 has none either, the part
    // stays empty.
    QString length;
    if (v == 11 || v == 12 || v == 22 || v == 41)
        length = WholeNumber(TransportLength(tables, v, r.ClassIndex, a.LengthIndex));
    else if (threaded)
        if (const TransportAnchorRow* row = TransportRow(tables, 32, ClampTransportRow(tables, 32, r.ClassIndex)))
            length = WholeNumber(row->ThreadSize);

    const QString kind = v == 11 ? texts.SuffixCranked : v == 22 ? texts.SuffixBar : QString();

    QString finish;
    if (threaded)
        finish = material == 2 ? texts.SuffixStainless : QString();
    else if (v == 41)
        finish = material == 2 ? texts.SuffixHotDip : QString();
    else
        finish = material == 2 ? texts.SuffixZinc : material == 3 ? texts.SuffixStainless : QString();
    return prefix + load + length + kind + finish;
}

QString TransportAnchorEbtNo(const CatalogueState& catalogue, const QString& articleNo)
{
    QString ebt;
    // The cap keeps the index inside the arrays whatever the stored count says. With 569 rows or
    // fewer the loop does not run and the result is empty.
    const int last = std::min(catalogue.CatalogueCount, kCatalogueRows - 1);
    for (int i = kBuiltInArticleRows + 1; i <= last; ++i)
        if (catalogue.CatalogueArticleNo[size_t(i)] == articleNo)
            ebt = catalogue.CatalogueEbtName[size_t(i)];
    return ebt;
}

void BuildTransportAnchorArticle(const TransportAnchorTables& tables, const TransportAnchorProductTexts& texts,
                                 const CatalogueState& catalogue, const TransportAnchorSettings& a,
                                 TransportAnchorResults& r)
{
    r.ArticleNo = TransportAnchorArticleNo(tables, texts, a, r);
    r.EbtNo = TransportAnchorEbtNo(catalogue, r.ArticleNo);
}
