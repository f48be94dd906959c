#include "texts/window_texts.h"

#include "base/text_lines.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/maker_contact.h"
#include "texts/message_catalogue.h"

#include <QFile>
#include <QSet>

namespace {

const QString kGermanOnly = QStringLiteral("@de");
const QString kNotSet = QStringLiteral("@none");

QString Unescape(const QString& cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c == QLatin1Char('\\') && i + 1 < cell.size()) {
            const QChar n = cell.at(++i);
            if (n == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (n == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

Expected<WindowTextTable> WindowTextTable::Parse(const QByteArray& utf8, const QString& source)
{
    WindowTextTable table;
    for (const TextLine& line : ReadTextLines(QString::fromUtf8(utf8))) {
        if (line.Text.isEmpty() || line.Text.startsWith(u'#'))
            continue;
        const QStringList cells = line.Text.split(u'\t');
        if (cells.size() != 6 || cells.at(0).isEmpty() || cells.at(2).isEmpty())
            return Fail(source, line.Number, QStringLiteral("expected six tab-separated cells"));
        WindowTextRow row{cells.at(0), cells.at(1),           cells.at(2),
                          cells.at(3), Unescape(cells.at(4)), Unescape(cells.at(5))};
        if (!table.forms_.contains(row.form))
            table.forms_.append(row.form);
        table.rows_.append(row);
    }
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

    c.texts = maker.Values();
    c.texts.insert(QStringLiteral("BuildingProject"), in.ProjectHeader[1]);
    c.texts.insert(QStringLiteral("PositionName"), in.PositionName[0]);
    c.texts.insert(QStringLiteral("DlxDesignation"), state.Results.DlxTexts[2]);
    c.texts.insert(QStringLiteral("ProgramVersion"), context.Constants.VersionText);
    c.texts.insert(QStringLiteral("ReleaseDate"), context.Constants.ReleaseText);
    c.texts.insert(QStringLiteral("CadDataPath"), view.CadDataPath);
    c.texts.insert(QStringLiteral("ArticlePrefix"), view.ArticlePrefix);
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
        if (open < 0 || close < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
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
    if (eq <= 0)
        return false;
    const int value = context.values.value(condition.left(eq), 0);
    const QStringList choices = condition.mid(eq + 1).split(QLatin1Char('|'));
    for (const QString& choice : choices) {
        bool ok = false;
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
    QSet<QString> decided;  // control + property whose row was found
    for (const WindowTextRow& row : table.Rows()) {
        if (row.form != form)
            continue;
        const QString key = row.control + QLatin1Char('\x1f') + row.property;
        if (decided.contains(key) || !ConditionHolds(row.condition, context))
            continue;
        decided.insert(key);
        QString text = language == 1 ? row.german : row.english;
        if (text == kGermanOnly)
            text = row.german;
        if (text == kNotSet)
            continue;
        out.append({row.control, row.property, ExpandPlaceholders(text, context)});
    }
    return out;
}
