#include "design/article_numbers.h"

#include "model/design_state.h"

#include <QChar>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr QChar kDiameterSign(0x00D8);  // "Ø"

// The bar the sleeve anchor's article names (cm): one fixed length for
// every sleeve.
constexpr float kSleeveBarArticleLength = 70.0f;

// A whole number with at least `width` characters, zeros in front (after
// the sign of a negative number), as QString::arg with the fill '0' writes
// it; without its formatting machinery, as every calculation names a few
// dozen articles.
QString Digits(long long value, int width)
{
    char number[24];
    const char* end = std::to_chars(number, number + sizeof number, value).ptr;
    const int length = int(end - number);
    const int sign = value < 0 ? 1 : 0;
    char out[64];
    int n = 0;
    if (sign != 0)
        out[n++] = '-';
    for (int pad = std::min(width, 32) - length; pad > 0; --pad)
        out[n++] = '0';
    for (const char* c = number + sign; c != end; ++c)
        out[n++] = *c;
    return QString::fromLatin1(out, n);
}

// A size in cm as whole millimetres, rounded half away from zero.
long long Millimetres(float cm)
{
    return std::llround(double(cm * 10.0f));
}

QString PinGroupCode(PinTypeCode type)
{
    switch (type) {
    case PinTypeCode::ClipOnPin: return QStringLiteral("EQ");
    case PinTypeCode::ConnectorStirrup: return QStringLiteral("ZT");
    default: return QStringLiteral("ZR");
    }
}

// Bar article: the prefix, the diameter (mm, two digits) and the length
// (mm, four digits), so that 6 mm bars of 400 mm read <prefix>060400.
QString BarArticle(const QString& barPrefix, int diameterMm, float lengthCm)
{
    return barPrefix % Digits(diameterMm, 2) % Digits(Millimetres(lengthCm), 4);
}

void BuildPinArticles(DesignState& s, bool computedPinLength)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const QString& prefix = s.View.ArticlePrefix;
    const QString group = PinGroupCode(in.PinType);
    const long long length = Millimetres(computedPinLength ? r.PinLength : in.PinLengthPreset);
    r.ArticleNumbers[0] = prefix % group % Digits(std::llround(double(in.PinDiameter * 10.0f)), 2) % Digits(length, 3);
    r.ArticleNumbers[14] = group % QStringLiteral("-0") % QString::number(std::llround(double(in.PinDiameter))) %
                           QStringLiteral("-") % QString::number(length) % QStringLiteral("-A4");

    if (in.TorsionAnchorMode == 2 || in.AnchorSystem == AnchorSystemCode::Dlx)
        r.DlxTexts[0] = prefix % QStringLiteral("ZR") % Digits(std::llround(double(in.DlxDiameter * 10.0f)), 2) %
                        Digits(std::llround(double(r.DlxLength)), 3);
}

void BuildSleeveAnchorArticles(DesignState& s)
{
    DesignResults& r = s.Results;
    const QString height = Digits(Millimetres(r.SleeveAnchorHeight + s.Input.HeightAddition[0]), 3);
    const QString diameter = Digits(Millimetres(r.SleeveAnchorDiameter), 3);
    r.ArticleNumbers[1] = s.View.ArticlePrefix % QStringLiteral("BQ15") % height % diameter;
    r.ArticleNumbers[13] = QStringLiteral("BQ-1,5-") % height % QStringLiteral("-") % kDiameterSign % diameter;
    // The sleeve anchor's bars are ordered as the one 6 mm bar of 700 mm,
    // whatever length the page prints for them (the sizing's RebarLength,
    // 50 cm for the small sleeves): that article is what the plant orders
    // and what stored rows and exchange files carry.
    r.ArticleNumbers[7] = BarArticle(s.View.BarArticlePrefix, 6, kSleeveBarArticleLength);
}

void BuildFlatAnchorArticles(DesignState& s)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    // The sheet thickness (1.5, 2.0, 3.0 mm) as the code 15, 20, 30 and as
    // the start "WY-1,5-" of the designation.
    const long long tenths = std::llround(double(r.FlatAnchorThickness * 10.0f));
    const QString sheet = Digits(tenths, 2);
    const QString start = QStringLiteral("WY-") % QString::number(tenths / 10) % QStringLiteral(",") %
                          QString::number(std::abs(tenths % 10)) % QStringLiteral("-");

    struct FlatAnchor {
        size_t Article;      // in ArticleNumbers; its bar article is 6 places on
        size_t Designation;  // in FlatAnchorDesignation
        float Height;
        float Length;
        float BarLength;
    };
    // The added WY is as tall as WY.
    const std::array<FlatAnchor, 5> anchors{{
        {2, 2, r.FlatAnchorHeight[0], r.FlatAnchorLength, r.RebarLength[1]},
        {3, 1, r.FlatAnchorHeight[1], r.FlatAnchor1Length, r.RebarLength[2]},
        {4, 3, r.FlatAnchorHeight[2], r.FlatAnchor2Length, r.RebarLength[3]},
        {5, 4, r.FlatAnchorHeight[3], r.FlatAnchor3Length, r.RebarLength[4]},
        {6, 5, r.FlatAnchorHeight[0], in.AddedAnchorLength, r.RebarLength[5]},
    }};

    for (const FlatAnchor& a : anchors) {
        if (a.Article == 5 && in.FourthAnchorActive != 1)
            continue;
        const QString height = Digits(Millimetres(a.Height + in.HeightAddition[1]), 3);
        const long long length = Millimetres(a.Length);
        r.ArticleNumbers[a.Article] = s.View.ArticlePrefix % QStringLiteral("WY") % sheet % height % Digits(length, 3);
        r.FlatAnchorDesignation[a.Designation] = start % height % QStringLiteral("-") % QString::number(length);
        r.ArticleNumbers[a.Article + 6] = BarArticle(s.View.BarArticlePrefix, 6, a.BarLength);
    }
}

void BuildSandwichAnchorArticles(DesignState& s)
{
    DesignResults& r = s.Results;
    KrtTextValues& t = r.KrtTexts;
    const QString& prefix = s.View.ArticlePrefix;
    const bool typeKnown = r.KrtType >= 0 && r.KrtType < int(t.Bearing.size());
    const size_t type = typeKnown ? size_t(r.KrtType) : 0;
    t.BearingArticle = SandwichAnchorArticle(prefix, typeKnown ? t.Bearing[type] : QString());
    t.TorsionArticle = SandwichAnchorArticle(prefix, typeKnown ? t.Torsion[type] : QString());
    for (size_t part = 1; part <= 2; ++part)
        t.AddedArticle[part] = SandwichAnchorArticle(prefix, t.AddedDesignation[part]);

    // R bar in the facing layer, S bar in the load-bearing layer.
    const KrtSelectedValues& bars = r.KrtSelected;
    t.FacingRebarArticle = BarArticle(s.View.BarArticlePrefix, bars.Rds, bars.Rlg);
    r.KrtReinforcementArticleTs = BarArticle(s.View.BarArticlePrefix, bars.Sds, bars.Slg);
}

void BuildOpeningAnchorArticle(DesignState& s)
{
    const QString hj = s.View.ArticlePrefix % QStringLiteral("HJA");
    const float insulation = s.Input.InsulationThickness;
    if (insulation == 6.0f)
        s.Input.HjAnchorArticle = hj % QStringLiteral("60");
    else if (insulation == 8.0f)
        s.Input.HjAnchorArticle = hj % QStringLiteral("80");
    else
        s.Input.HjAnchorArticle = hj % QStringLiteral("60/") % hj % QStringLiteral("80");
}

// The embedded-part name of every article from the catalogue; a later row
// of the same article wins, and an article the catalogue lacks keeps an
// empty name.
void LookUpPartNames(DesignState& s)
{
    DesignResults& r = s.Results;
    KrtTextValues& t = r.KrtTexts;
    const CatalogueState& catalogue = s.View;
    std::vector<std::pair<const QString*, QString*>> lookups;
    for (size_t i = 0; i < r.PartNumbers.size(); ++i)
        lookups.emplace_back(&r.ArticleNumbers[i], &r.PartNumbers[i]);
    lookups.emplace_back(&r.DlxTexts[0], &r.DlxTexts[1]);
    lookups.emplace_back(&t.BearingArticle, &t.BearingPartName);
    lookups.emplace_back(&t.TorsionArticle, &t.TorsionPartName);
    lookups.emplace_back(&t.AddedArticle[1], &t.AddedPartName[1]);
    lookups.emplace_back(&t.AddedArticle[2], &t.AddedPartName[2]);

    for (const auto& [article, name] : lookups)
        name->clear();
    // The catalogue has hundreds of rows and an article matches only a row
    // of its own length: each row is compared with the articles of its
    // length alone (the last bucket holds every longer length too).
    constexpr qsizetype kBuckets = 64;
    const auto bucket = [](const QString& text) { return size_t(std::min(text.size(), kBuckets - 1)); };
    std::array<int, kBuckets> first;
    first.fill(-1);
    std::vector<int> next(lookups.size(), -1);
    for (size_t i = 0; i < lookups.size(); ++i) {
        const QString& article = *lookups[i].first;
        if (article.isEmpty())
            continue;
        next[i] = first[bucket(article)];
        first[bucket(article)] = int(i);
    }
    const int rows = std::clamp(catalogue.CatalogueCount, 0, kCatalogueRows - 1);
    for (size_t row = 1; row <= size_t(rows); ++row) {
        const QString& number = catalogue.CatalogueArticleNo[row];
        for (int i = first[bucket(number)]; i >= 0; i = next[size_t(i)]) {
            if (*lookups[size_t(i)].first == number)
                *lookups[size_t(i)].second = catalogue.CatalogueEbtName[row];
        }
    }
}

}  // namespace

QString SandwichAnchorArticle(const QString& articlePrefix, const QString& designation)
{
    if (designation.isEmpty())
        return {};
    // "KRT-k-dd-hhh": kind in character 5, wire code in 7 and 8, height in
    // 10 to 12.
    const QString d = designation.left(12);
    return articlePrefix % QStringLiteral("KRT") % QStringView(d).mid(4, 1) % QStringView(d).mid(6, 2) %
           QStringLiteral("0") % QStringView(d).mid(9, 3);
}

void BuildArticleNumbers(DesignState& state, bool computedPinLength)
{
    BuildPinArticles(state, computedPinLength);
    BuildSleeveAnchorArticles(state);
    BuildFlatAnchorArticles(state);
    BuildSandwichAnchorArticles(state);
    BuildOpeningAnchorArticle(state);
    LookUpPartNames(state);
}
