#include "catalogue/xlsx_cell_source.h"

#include "base/message_texts.h"
#include "base/xml_prolog.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// The largest cell position the format allows.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
// A workbook part is read at most this far: an article list is a few
// hundred kilobytes, and a crafted archive must not inflate without end.
constexpr qint64 kMaxPartBytes = 16LL * 1024 * 1024;
// What the import takes from the shared strings and the sheet at most: far
// beyond an article list, far below what costs minutes to read.
constexpr qsizetype kMaxSharedStrings = 1000000;
constexpr qsizetype kMaxCells = 1000000;
constexpr qsizetype kMaxTextCharacters = 32LL * 1024 * 1024;

// Why a part is refused before it is read: a document type of its own
// (entities could expand a small part without end, attribute declarations
// cost minutes) or a long run before its root element. Empty when none.
QString PrologFault(const QByteArray& bytes, const QString& part)
{
    switch (CheckXmlProlog(bytes)) {
    case XmlProlog::Plain: return QString();
    case XmlProlog::DeclaresEntities: return Message(MessageText::WorkbookBeyondArticleList).arg(part);
    case XmlProlog::InternalSubset: return Message(MessageText::WorkbookPartDocumentType).arg(part);
    case XmlProlog::TooLong:
        return Message(MessageText::WorkbookPartPrologTooLong).arg(part).arg(kMaxXmlPrologBytes / 1024);
    }
    return QString();
}

qint64 CellKey(int row, int column)
{
    return (qint64(row) << 16) | column;
}

// Reads one part of the archive; nullopt when it is missing, unreadable or
// too large (then `tooLarge` is set).
std::optional<QByteArray> ReadPart(QuaZip& zip, const QString& name, bool* tooLarge = nullptr)
{
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (bytes.size() + n > kMaxPartBytes) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
        bytes.append(chunk, qsizetype(n));
    }
    file.close();
    if (file.getZipError() != UNZ_OK)
        return std::nullopt;
    return bytes;
}

// "A1" -> row 1, column 1; false for anything else or outside the sheet.
bool ParseCellReference(QStringView ref, int& row, int& column)
{
    qsizetype i = 0;
    long long c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxColumn)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    long long r = 0;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = r * 10 + (ref[i].unicode() - '0');
        if (r > kMaxRow)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r);
    column = int(c);
    return true;
}

// The text of an element with rich-text runs: every <t> inside it, phonetic
// runs (<rPh>) left out. Leaves the reader at the element's end.
QString ReadRichText(QXmlStreamReader& xml)
{
    QString text;
    int phonetic = 0;
    const QString outer = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == outer)
                break;
        }
    }
    return text;
}

// The shared strings; nullopt when there are more of them, or more text,
// than an import takes.
std::optional<QStringList> ReadSharedStrings(const QByteArray& bytes)
{
    QStringList strings;
    qsizetype characters = 0;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            strings << ReadRichText(xml);
            characters += strings.back().size();
            if (strings.size() > kMaxSharedStrings || characters > kMaxTextCharacters)
                return std::nullopt;
        }
    }
    return strings;
}

// The path of the active sheet's part: the workbook's active tab (0 when it
// names none) among its <sheet> entries, resolved through the workbook's
// relationships. Empty when the workbook names no sheet.
QString ActiveSheetPart(const QByteArray& workbook, const QByteArray& relations)
{
    int activeTab = 0;
    QStringList sheetIds;
    QXmlStreamReader wb(workbook);
    while (!wb.atEnd()) {
        wb.readNext();
        if (!wb.isStartElement())
            continue;
        if (wb.name() == QLatin1String("workbookView")) {
            bool ok = false;
            const int tab = wb.attributes().value(QLatin1String("activeTab")).toInt(&ok);
            if (ok && tab >= 0)
                activeTab = tab;
        } else if (wb.name() == QLatin1String("sheet")) {
            // The relationship id lives in the relationships namespace; its
            // prefix varies between writers.
            QString id;
            for (const QXmlStreamAttribute& a : wb.attributes()) {
                if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    id = a.value().toString();
            }
            sheetIds << id;
        }
    }
    if (sheetIds.isEmpty())
        return QString();
    const QString wanted = sheetIds.value(activeTab < sheetIds.size() ? activeTab : 0);

    QXmlStreamReader rel(relations);
    while (!rel.atEnd()) {
        rel.readNext();
        if (rel.isStartElement() && rel.name() == QLatin1String("Relationship") &&
            rel.attributes().value(QLatin1String("Id")) == wanted) {
            QString target = rel.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return QString();
}

}  // namespace

QString XlsxCellSource::ReadCell(int row, int column) const
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return QString();
    return Cells.value(CellKey(row, column));
}

Expected<std::unique_ptr<CellSource>> ReadXlsxCells(QIODevice* device, const QString& name)
{
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return Fail(name, 0, Message(MessageText::WorkbookNoZip));

    const QString workbookPath = QStringLiteral("xl/workbook.xml");
    const std::optional<QByteArray> workbook = ReadPart(zip, workbookPath);
    if (!workbook)
        return Fail(name, 0, Message(MessageText::WorkbookPartDamaged));
    if (const QString fault = PrologFault(*workbook, workbookPath); !fault.isEmpty())
        return Fail(name, 0, fault);
    const QString relationsPath = QStringLiteral("xl/_rels/workbook.xml.rels");
    const QByteArray relations = ReadPart(zip, relationsPath).value_or(QByteArray());
    if (const QString fault = PrologFault(relations, relationsPath); !fault.isEmpty())
        return Fail(name, 0, fault);
    QString sheetPath = ActiveSheetPart(*workbook, relations);
    if (sheetPath.isEmpty())
        sheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
    bool tooLarge = false;
    const std::optional<QByteArray> sheet = ReadPart(zip, sheetPath, &tooLarge);
    if (tooLarge)
        return Fail(name, 0, Message(MessageText::WorkbookBeyondArticleList).arg(sheetPath));
    if (!sheet)
        return Fail(name, 0, Message(MessageText::WorksheetMissing).arg(sheetPath));
    if (const QString fault = PrologFault(*sheet, sheetPath); !fault.isEmpty())
        return Fail(name, 0, fault);
    const QString sharedPath = QStringLiteral("xl/sharedStrings.xml");
    const std::optional<QByteArray> sharedPart = ReadPart(zip, sharedPath, &tooLarge);
    if (tooLarge)
        return Fail(name, 0, Message(MessageText::WorkbookBeyondArticleList).arg(sharedPath));
    if (const QString fault = PrologFault(sharedPart.value_or(QByteArray()), sharedPath); !fault.isEmpty())
        return Fail(name, 0, fault);
    const std::optional<QStringList> sharedStrings = ReadSharedStrings(sharedPart.value_or(QByteArray()));
    if (!sharedStrings)
        return Fail(name, 0, Message(MessageText::WorkbookBeyondArticleList).arg(sharedPath));
    const QStringList& shared = *sharedStrings;
    qsizetype characters = 0;

    auto cells = std::make_unique<XlsxCellSource>();
    QXmlStreamReader xml(*sheet);
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            row = ok ? r : row + 1;
            column = 0;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        // A cell without its own reference follows the one before it.
        int r = row;
        int c = column + 1;
        const QStringView ref = xml.attributes().value(QLatin1String("r"));
        if (!ref.isEmpty() && !ParseCellReference(ref, r, c))
            return Fail(name, int(xml.lineNumber()), Message(MessageText::WorksheetCellReference).arg(ref));
        column = c;
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString value;
        QString inlineText;
        bool hasInline = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = ReadRichText(xml);
                hasInline = true;
            }
        }
        QString text;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (ok && index >= 0 && index < shared.size())
                text = shared[index];
        } else if (type == QLatin1String("inlineStr")) {
            text = hasInline ? inlineText : value;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            text = value;
        } else if (type == QLatin1String("b")) {
            text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (!value.isEmpty()) {
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);
            text = ok ? NumberCellText(number) : value;
        }
        if (r < 1 || r > kMaxRow || c > kMaxColumn)
            return Fail(name, int(xml.lineNumber()), Message(MessageText::WorksheetCellOutside));
        if (!text.isEmpty()) {
            characters += text.size();
            cells->Cells.insert(CellKey(r, c), text);
            if (cells->Cells.size() > kMaxCells || characters > kMaxTextCharacters)
                return Fail(name, int(xml.lineNumber()),
                            Message(MessageText::WorkbookBeyondArticleList).arg(sheetPath));
        }
    }
    if (xml.hasError())
        return Fail(name, int(xml.lineNumber()), Message(MessageText::WorksheetDamaged).arg(xml.errorString()));
    return std::unique_ptr<CellSource>(std::move(cells));
}

Expected<std::unique_ptr<CellSource>> OpenXlsxCells(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(path, 0, Message(MessageText::WorkbookNotOpened).arg(file.errorString()));
    return ReadXlsxCells(&file, path);
}
