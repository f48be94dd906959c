/*
 * Reads a tab-separated table of window texts and resolves the texts of one form against the
 * current state. Parse turns lines into rows and keeps, for each form, the indexes of its rows.
 * MakeTextContext collects the values that conditions test and the texts that placeholders name.
 * ResolveFormTexts then walks the form's rows in file order, takes for each control and property
 * the first row whose condition holds, chooses the language and expands the placeholders.
 */
#include "texts/window_texts.h"

#include "base/text_lines.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/maker_contact.h"
#include "texts/message_catalogue.h"

#include <QFile>
#include <QSet>

#include <array>
#include <optional>
#include <utility>

namespace {

// As the English text of a row, this makes English use the row's German text.
const QString kGermanOnly = QStringLiteral("@de");
// As a text, this leaves the property out of the result.
const QString kNotSet = QStringLiteral("@none");

// A cell of the file as text: a backslash before "n" or "t" stands for a
// line end or a tab, before any other character for that character.
QString Unescape(QStringView cell)
{
    if (!cell.contains(u'\\'))
        return cell.toString();
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        // Both characters are consumed together, so two backslashes before an "n" give one
        // backslash and the letter, not a line end. A single backslash at the end of the cell has
        // no partner and is kept.
        if (c == u'\\' && i + 1 < cell.size()) {
            const QChar n = cell[++i];
            if (n == u'n')
                out += u'\n';
            else if (n == u't')
                out += u'\t';
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

// The form and property names repeat from row to row: a row takes the
// string of the row before (or of an earlier property) instead of a copy.
class SharedNames {
public:
    QString Take(QStringView name)
    {
        // A linear search, meant for few distinct names. The returned QString shares its data with
        // the stored one.
        for (const QString& known : names_) {
            if (known == name)
                return known;
        }
        names_.append(name.toString());
        return names_.last();
    }

private:
    QList<QString> names_;
};

}  // namespace

Expected<WindowTextTable> WindowTextTable::Parse(const QByteArray& utf8, const QString& source)
{
    WindowTextTable table;
    const QString text = QString::fromUtf8(utf8);
    SharedNames properties;
    std::optional<ReadError> error;
    ForEachTextLine(QStringView(text), [&](int number, QStringView line) {
        if (line.isEmpty() || line.startsWith(u'#'))
            return true;
        std::array<QStringView, 6> cells;
        size_t count = 0;
        qsizetype start = 0;
        // Stops at six cells even when tabs remain, so a line with seven cells also ends with a
        // count of 6. The test below tells them apart by whether the sixth cell reaches the end of
        // the line.
        while (count < cells.size()) {
            const qsizetype tab = line.indexOf(u'\t', start);
            const qsizetype end = tab < 0 ? line.size() : tab;
            cells[count++] = line.sliced(start, end - start);
            if (tab < 0)
                break;
            start = tab + 1;
        }
        // Six cells: five tabs, none after the last cell.
        const bool six =
            count == cells.size() && cells.back().data() + cells.back().size() == line.data() + line.size();
        // Form and property must be filled; control, condition and both texts may be empty.
        if (!six || cells[0].isEmpty() || cells[2].isEmpty()) {
            error = ReadError{source, number, QStringLiteral("expected six tab-separated cells")};
            return false;
        }
        WindowTextRow row;
        row.form = !table.rows_.isEmpty() && table.rows_.last().form == cells[0] ? table.rows_.last().form
                                                                                 : cells[0].toString();
        row.control = cells[1].toString();
        row.property = properties.Take(cells[2]);
        row.condition = cells[3].toString();
        row.german = Unescape(cells[4]);
        row.english = Unescape(cells[5]);
        // A form is added to the list of forms only at its first row, so forms stand there once,
        // in file order.
        auto rowsOfForm = table.formRows_.find(row.form);
        if (rowsOfForm == table.formRows_.end()) {
            rowsOfForm = table.formRows_.insert(row.form, {});
            table.forms_.append(row.form);
        }
        // The size before the append is the index the row is about to get, so this must come
        // first. Indexes stay valid when the list grows.
        rowsOfForm->append(table.rows_.size());
        table.rows_.append(std::move(row));
        return true;
    });
    if (error)
        return Unexpected{*error};
    return table;
}

Expected<WindowTextTable> WindowTextTable::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(path, 0, file.errorString());
    return Parse(file.readAll(), path);
}

TextContext MakeTextContext(const DesignState& state, const DesignContext& context, const MakerContact& maker)
{
    const PositionInput& in = state.Input;
    const ViewState& view = state.View;
    TextContext c;
    c.values.insert(QStringLiteral("InputLocked"), view.InputLocked);
    c.values.insert(QStringLiteral("AddedAnchorActive"), in.AddedAnchorActive);
    c.values.insert(QStringLiteral("Cad2DImportActive"), view.CadImportState[4]);
    c.values.insert(QStringLiteral("Cad3DImportActive"), view.Cad3DImportActive);
    c.values.insert(QStringLiteral("AnchorArrangement"), static_cast<int>(in.AnchorArrangement));
    c.values.insert(QStringLiteral("View3DShowBearingLayer"), view.View3DShowBearingLayer);
    c.values.insert(QStringLiteral("View3DFacingLayer"), view.View3DToggles[0]);
    c.values.insert(QStringLiteral("View3DFrontView"), view.View3DToggles[1]);
    c.values.insert(QStringLiteral("View3DFullScreen"), view.View3DToggles[2]);

    // The maker's data go in first, so an entry inserted below replaces a maker's key of the same
    // name.
    c.texts = maker.Values();
    c.texts.insert(QStringLiteral("BuildingProject"), in.ProjectHeader[1]);
    c.texts.insert(QStringLiteral("PositionName"), in.PositionName[0]);
    c.texts.insert(QStringLiteral("DlxDesignation"), state.Results.DlxTexts[2]);
    c.texts.insert(QStringLiteral("ProgramVersion"), context.Constants.VersionText);
    c.texts.insert(QStringLiteral("ReleaseDate"), context.Constants.ReleaseText);
    c.texts.insert(QStringLiteral("CadDataPath"), view.CadDataPath);
    c.texts.insert(QStringLiteral("ArticlePrefix"), view.ArticlePrefix);
    // Only a pointer is kept, so the design context must outlive the result. The values above are
    // copies and do not follow later changes of the state.
    c.catalogue = &context.Messages;
    return c;
}

QString ExpandPlaceholders(const QString& text, const TextContext& context)
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // Without a further complete pair of braces the rest is copied as it is, including an
        // opening brace that is never closed.
        if (open < 0 || close < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        // Context texts win over catalogue slots of the same name, and a name found in neither
        // vanishes with its braces. Inserted text is not scanned again, so braces in a project
        // name stay as typed.
        if (context.texts.contains(name)) {
            out += context.texts.value(name);
        } else if (context.catalogue) {
            if (const CatalogueSlot* slot = FindCatalogueSlot(name))
                out += context.catalogue->*slot->member;
        }
        i = close + 1;
    }
    return out;
}

bool ConditionHolds(const QString& condition, const TextContext& context)
{
    if (condition.isEmpty())
        return true;
    const qsizetype eq = condition.indexOf(QLatin1Char('='));
    // A condition without "=" or without a name before it never holds.
    if (eq <= 0)
        return false;
    // A name missing from the context counts as 0, so a condition asking for 0 holds for it.
    const int value = context.values.value(condition.left(eq), 0);
    const QStringList choices = condition.mid(eq + 1).split(QLatin1Char('|'));
    for (const QString& choice : choices) {
        bool ok = false;
        // toInt gives 0 for a choice that is no number, so ok is needed to keep it from matching a
        // value of 0. With the value 3, "AnchorArrangement=1|3" fails on the first choice and
        // holds on the second.
        if (choice.toInt(&ok) == value && ok)
            return true;
    }
    return false;
}

QList<ResolvedText> ResolveFormTexts(const WindowTextTable& table, const QString& form, int language,
                                     const TextContext& context)
{
    QList<ResolvedText> out;
    if (language != 1 && language != 2)
        return out;
    QSet<std::pair<QString, QString>> decided;  // control and property whose row was found
    for (const qsizetype at : table.RowsOfForm(form)) {
        const WindowTextRow& row = table.Rows()[at];
        const std::pair<QString, QString> key(row.control, row.property);
        // A row whose condition fails does not settle its pair, so a later row can still serve it.
        // A row without a condition therefore belongs after the conditional ones, or it would hide
        // them.
        if (decided.contains(key) || !ConditionHolds(row.condition, context))
            continue;
        // Marked before the text is looked at, so a row that leaves the property unset also stops
        // later rows from setting it.
        decided.insert(key);
        QString text = language == 1 ? row.german : row.english;
        // Done before the test for the unset marker, so an English cell that refers to a German
        // cell holding that marker leaves the property unset too.
        if (text == kGermanOnly)
            text = row.german;
        if (text == kNotSet)
            continue;
        out.append({row.control, row.property, ExpandPlaceholders(text, context)});
    }
    return out;
}
