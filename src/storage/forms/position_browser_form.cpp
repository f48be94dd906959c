/*
 * Translates the choices of the position browser into a query on the project table and prepares
 * what it shows around the rows. A search mode becomes a row filter, and a sort text made of a
 * column name plus "_a" or "_d" becomes a column index and direction. NextSortOrder produces those
 * texts and BrowserQuery takes them apart, so both must agree on the suffixes. The other functions
 * derive counts, units and pick lists from data passed to them.
 */
#include "storage/forms/position_browser_form.h"

#include <algorithm>

namespace {

// Decodes as UTF-8 because some of the literals hold umlauts, such as "Stück".
QString Lang(int languageFlag, const char* german, const char* english)
{
    return QString::fromUtf8(languageFlag == 1 ? german : english);
}

}  // namespace

// Repeated calls with one field step from ascending to descending to the default order. Coming
// from another column's order starts at ascending; a field that is no project column changes
// nothing.
QString NextSortOrder(const QString& current, const QString& field)
{
    if (!ProjectColumns().contains(field))
        return current;
    const QString ascending = field + QStringLiteral("_a");
    const QString descending = field + QStringLiteral("_d");
    if (current == ascending)
        return descending;
    if (current == descending)
        return QString::fromLatin1(kDefaultOrder);
    return ascending;
}

RowQuery BrowserQuery(const BrowserSearch& search, const QString& order, int languageFlag)
{
    // ShowAll sets no filter and relies on the query's initial state.
    RowQuery q;
    switch (search.Mode) {
    case BrowserMode::ShowAll: break;
    case BrowserMode::Positions:
        q.Match = RowMatch::PositionIn;
        q.Values = search.Positions;
        q.Values.removeDuplicates();
        break;
    case BrowserMode::Article:
        q.Match = RowMatch::ArticleIs;
        q.Values = {search.Value};
        break;
    case BrowserMode::FlatAnchors:
        q.Match = RowMatch::DesignationIs;
        // Rows are matched by their designation text, so the language flag decides which rows are
        // found, not just how they are labelled.
        q.Values = {Lang(languageFlag, "Flachanker", "Flat Anchor")};
        break;
    case BrowserMode::SleeveAnchors:
        q.Match = RowMatch::DesignationIs;
        q.Values = {Lang(languageFlag, "Manschettenanker", "Sleeve Anchor")};
        break;
    case BrowserMode::KrtAnchors:
        q.Match = RowMatch::DesignationStartsWith;
        q.Values = {QStringLiteral("KRT")};
        break;
    case BrowserMode::AddedReinforcement:
        q.Match = RowMatch::DesignationStartsWith;
        q.Values = {Lang(languageFlag, "Zul", "Add")};
        break;
    case BrowserMode::Pins:
        q.Match = RowMatch::DesignationIs;
        q.Values = {search.Value};
        break;
    }
    // Both suffixes have two characters, which is why chopped(2) leaves the column name. A text
    // without a suffix or with an unknown column leaves the query's initial order.
    for (const char* suffix : {"_a", "_d"}) {
        if (!order.endsWith(QLatin1String(suffix)))
            continue;
        const int column = int(ProjectColumns().indexOf(order.chopped(2)));
        if (column >= 0) {
            q.OrderColumn = column;
            q.Descending = QLatin1String(suffix) == QLatin1String("_d");
        }
    }
    return q;
}

Expected<std::vector<ProjectRow>> BrowseProject(const ProjectTable& table, const BrowserSearch& search,
                                                const QString& order, int languageFlag)
{
    return table.QueryRows(BrowserQuery(search, order, languageFlag));
}

qint64 CountPieces(const std::vector<ProjectRow>& rows)
{
    qint64 sum = 0;
    // One factor is widened before the multiplication, so the product is formed in 64 bits:
    // quantity 100000 times count 50000 gives 5000000000. No rows give 0.
    for (const ProjectRow& r : rows)
        sum += qint64(r.Quantity) * r.Count;
    return sum;
}

QString BrowserCountUnit(BrowserMode mode, int languageFlag)
{
    switch (mode) {
    case BrowserMode::ShowAll: return Lang(languageFlag, "Zeilen", "records");
    // An empty unit: this mode shows none.
    case BrowserMode::Positions: return {};
    default: return Lang(languageFlag, "Stück", "pieces");
    }
}

QStringList BrowserArticles(const QStringList& distinctArticles)
{
    QStringList articles = distinctArticles;
    // Duplicates go first, then the sort orders the text by character code, so "10" comes before
    // "9".
    articles.removeDuplicates();
    std::sort(articles.begin(), articles.end());
    return articles;
}

QStringList BrowserPinKinds(const QStringList& articles, int languageFlag)
{
    struct Kind {
        const char* code;
        const char* german;
        const char* english;
    };
    static const Kind kinds[] = {
        {"ZR", "Verbundnadeln", "Connector Pin"},
        {"EQ", "Anstecknadeln", "Clip-on Pin"},
        {"ZT", "Verbundbügel", "Connector Stirrup"},
    };
    QStringList found;
    for (const QString& article : articles) {
        // The kind is coded in the third and fourth characters: "12ZR5" gives "ZR". A shorter
        // article number yields less than two characters and matches no kind.
        const QString code = article.mid(2, 2);
        for (const Kind& k : kinds) {
            const QString name = Lang(languageFlag, k.german, k.english);
            if (code == QLatin1String(k.code) && !found.contains(name))
                found << name;
        }
    }
    // The notice is returned as the only entry, in English for both languages, so the list is not
    // empty and a caller must not take the entry for a pin kind.
    if (found.isEmpty())
        return {QStringLiteral("no anchor pins in project")};
    // Sorted by the translated names, so the order of the kinds depends on the language: "ZT"
    // comes second in German and last in English.
    std::sort(found.begin(), found.end());
    return found;
}

QString BrowserFileMissingText(const QString& name, int languageFlag)
{
    return (languageFlag == 1 ? QStringLiteral("Die Daten für Position %1 wurde nicht gefunden! Datei fehlt.")
                              : QStringLiteral("Data for position %1 was not found! File missing."))
        .arg(name);
}
