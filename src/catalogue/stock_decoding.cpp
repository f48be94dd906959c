#include "catalogue/stock_decoding.h"

#include "model/view_state.h"

#include <QStringView>

#include <array>
#include <optional>

namespace {

// Size code -> 1-based index; an unknown code has none.
template <size_t N>
std::optional<int> Index(const std::array<const char*, N>& codes, QStringView article, int from, int length)
{
    if (article.size() < from - 1 + length)
        return std::nullopt;
    const QStringView code = article.mid(from - 1, length);
    for (size_t i = 0; i < N; ++i) {
        if (code == QLatin1String(codes[i]))
            return int(i) + 1;
    }
    return std::nullopt;
}

constexpr std::array<const char*, 10> kSleeveDiameters{"051", "076", "102", "127", "153",
                                                       "178", "204", "229", "255", "280"};
constexpr std::array<const char*, 6> kSleeveHeights{"150", "175", "200", "225", "260", "300"};
constexpr std::array<const char*, 3> kFlatSheets{"15", "20", "30"};
constexpr std::array<const char*, 9> kFlatHeights{"150", "175", "200", "225", "260", "280", "300", "320", "360"};
constexpr std::array<const char*, 9> kFlatLengths{"080", "120", "160", "200", "240", "280", "320", "360", "400"};
constexpr std::array<const char*, 4> kKrtWires{"050", "070", "080", "100"};
constexpr std::array<const char*, 19> kKrtHeights{"160", "180", "200", "220", "240", "260", "280", "300", "320", "340",
                                                  "360", "380", "400", "420", "440", "460", "480", "500", "520"};

// The stock flag the anchor article names, or none: not an anchor article,
// or a size code the tables do not hold. Such an article is left alone
// rather than taken for the first size of its family.
int* FlagOf(CatalogueState& c, QStringView a)
{
    if (a.size() < 3)
        return nullptr;
    switch (a[2].unicode()) {
    case 'B': {
        const auto d = Index(kSleeveDiameters, a, 10, 3);
        const auto h = Index(kSleeveHeights, a, 7, 3);
        return d && h ? &c.BqStock[size_t(*d)][size_t(*h)] : nullptr;
    }
    case 'W': {
        const auto t = Index(kFlatSheets, a, 5, 2);
        const auto h = Index(kFlatHeights, a, 7, 3);
        const auto l = Index(kFlatLengths, a, 10, 3);
        return t && h && l ? &c.WyStock[size_t(*t)][size_t(*h)][size_t(*l)] : nullptr;
    }
    case 'K': {
        const auto r = Index(kKrtWires, a, 7, 3);
        const auto h = Index(kKrtHeights, a, 10, 3);
        return r && h ? &c.KrtStock1[size_t(*r)][size_t(*h)] : nullptr;
    }
    default: return nullptr;
    }
}

}  // namespace

void ParseStockLine(CatalogueState& catalogue, const QString& word)
{
    // The mark is whatever stands before the first character of the
    // prefix; only a single j, J, y or Y says "in stock".
    const QChar first = catalogue.ArticlePrefix.isEmpty() ? QChar() : catalogue.ArticlePrefix.front();
    const qsizetype at = first.isNull() ? -1 : word.indexOf(first);
    QStringView article(word);
    int mark = 0;
    if (at > 0) {
        const QStringView m = article.left(at);
        mark = m == u"j" || m == u"J" || m == u"y" || m == u"Y" ? 1 : 0;
        article = article.mid(at);
    }
    if (int* flag = FlagOf(catalogue, article))
        *flag = mark;
}

bool IsAnchorInStock(const CatalogueState& catalogue, const QString& article)
{
    const int* flag = FlagOf(const_cast<CatalogueState&>(catalogue), article);
    return flag != nullptr && *flag == 1;
}
