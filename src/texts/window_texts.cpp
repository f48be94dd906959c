#include "texts/window_texts.h"

#include "frame/design_state.h"
#include "frame/paths.h"
#include "texts/maker_contact.h"
#include "texts/message_catalogue.h"

#include <QFile>
#include <QSet>
#include <QtDebug>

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

bool WindowTextTable::Parse(const QByteArray& utf8, QString* error)
{
    rows_.clear();
    forms_.clear();
    bool ok = true;
    const QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 6 || cells.at(0).isEmpty() || cells.at(2).isEmpty()) {
            if (ok && error)
                *error = QStringLiteral("line %1: expected six tab-separated cells").arg(n + 1);
            ok = false;
            continue;
        }
        WindowTextRow row{cells.at(0), cells.at(1), cells.at(2), cells.at(3), Unescape(cells.at(4)),
                          Unescape(cells.at(5))};
        if (!forms_.contains(row.form))
            forms_.append(row.form);
        rows_.append(row);
    }
    return ok;
}

bool WindowTextTable::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        rows_.clear();
        forms_.clear();
        return false;
    }
    return Parse(file.readAll(), error);
}

const WindowTextTable& WindowTextTable::Installed()
{
    static const WindowTextTable table = [] {
        WindowTextTable t;
        QString error;
        // Without the table the windows keep their design texts; the
        // message catalogue does not depend on it.
        if (!t.Load(Paths::ResourceFile(QStringLiteral("texts/window_texts.tsv")), &error))
            qWarning("window texts: %s", qPrintable(error));
        return t;
    }();
    return table;
}

TextContext MakeTextContext(const DesignState& state)
{
    TextContext c;
    c.values.insert(QStringLiteral("InputLocked"), state.InputLocked);
    c.values.insert(QStringLiteral("AddedAnchorActive"), state.AddedAnchorActive);
    c.values.insert(QStringLiteral("Cad2DImportActive"), state.CadImportState[4]);
    c.values.insert(QStringLiteral("Cad3DImportActive"), state.Cad3DImportActive);
    c.values.insert(QStringLiteral("AnchorArrangement"), state.AnchorArrangement);
    c.values.insert(QStringLiteral("View3DShowBearingLayer"), state.View3DShowBearingLayer);
    c.values.insert(QStringLiteral("View3DFacingLayer"), state.View3DToggles[0]);
    c.values.insert(QStringLiteral("View3DFrontView"), state.View3DToggles[1]);
    c.values.insert(QStringLiteral("View3DFullScreen"), state.View3DToggles[2]);

    c.texts = MakerContact::Installed().Values();
    c.texts.insert(QStringLiteral("BuildingProject"), state.ProjectHeader[1]);
    c.texts.insert(QStringLiteral("PositionName"), state.PositionName[0]);
    c.texts.insert(QStringLiteral("DlxDesignation"), state.DlxTexts[2]);
    c.texts.insert(QStringLiteral("ProgramVersion"), state.ProgramVersionText[0]);
    c.texts.insert(QStringLiteral("ReleaseDate"), state.ProgramVersionText[1]);
    c.texts.insert(QStringLiteral("CadDataPath"), state.CadDataPath);
    c.texts.insert(QStringLiteral("ArticlePrefix"), state.ArticlePrefix);
    c.catalogue = &state.Messages;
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
