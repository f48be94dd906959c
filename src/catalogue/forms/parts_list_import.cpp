/*
 * Turns a worksheet or a text file into list rows and, beside them, the raw words that still carry
 * their stock marks. The rows hold article numbers without marks; the raw words go to
 * ParseStockLine later, so reading alone changes no catalogue.
 */
#include "catalogue/forms/parts_list_import.h"

#include "base/text_codec.h"
#include "catalogue/cell_source.h"
#include "catalogue/stock_decoding.h"

#include <QRegularExpression>

QString StripStockMark(const QString& word, const QString& prefix)
{
    if (prefix.isEmpty())
        return word;
    const qsizetype at = word.indexOf(prefix);
    // With prefix "AB", "jAB12" has it at index 1 and becomes "AB12"; a word with the prefix at 0,
    // beyond 3 or nowhere comes back whole.
    return at >= 1 && at <= 3 ? word.mid(at) : word;
}

PartsListImport ReadSpreadsheetRows(const CellSource& cells, const QString& prefix)
{
    PartsListImport import;
    // A sheet holds at most 1048576 rows; the stop rule ends long before.
    for (int row = 1; row <= 1048576; ++row) {
        const QString word = cells.ReadCell(row, 1);
        const QString name = cells.ReadCell(row, 2);
        const QString article = StripStockMark(word, prefix);
        if (article.trimmed().isEmpty() || name.trimmed().isEmpty() || !article.startsWith(prefix))
            break;
        import.Rows.push_back({article, name});
        import.StockWords.push_back(word);
    }
    return import;
}

PartsListImport ReadTextRows(const QByteArray& bytes, const QString& prefix)
{
    static const QRegularExpression kWhiteSpace(QStringLiteral("[ \\t\\r\\n\\f\\v]+"));
    const QStringList words = DecodeCp1252(bytes).split(kWhiteSpace, Qt::SkipEmptyParts);
    PartsListImport import;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        // The row follows the pair's position, not the number of pairs taken, so a skipped pair
        // leaves a gap once a later pair is stored.
        const size_t row = size_t(i / 2);
        const QString article = StripStockMark(words[i], prefix);
        if (article == words[i + 1])
            continue;
        if (import.Rows.size() <= row)
            import.Rows.resize(row + 1);
        import.Rows[row] = {article, words[i + 1]};
        import.StockWords.push_back(words[i]);
    }
    return import;
}

void ApplyImportedStock(CatalogueState& catalogue, const PartsListImport& import)
{
    // Words run in file order, so the last one wins when a size occurs twice.
    for (const QString& word : import.StockWords)
        ParseStockLine(catalogue, word);
}

std::vector<CatalogueEntry> CatalogueRowsFromList(const std::vector<CatalogueEntry>& rows, int nameLength)
{
    std::vector<CatalogueEntry> out;
    out.reserve(rows.size());
    // The cut comes before the trim: "  Bolt" at length 4 gives "Bo". A length of 0 or less cuts
    // nothing.
    for (const CatalogueEntry& row : rows)
        out.push_back({row.Article.trimmed(), row.Name.left(nameLength > 0 ? nameLength : row.Name.size()).trimmed()});
    return out;
}
