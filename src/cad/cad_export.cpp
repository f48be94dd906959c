/*
 * Hands a design over to the CAD program: the exchange file first, then two small text files that
 * go with it. RunCadExport leads the way and leaves choosing and writing the exchange file to its
 * hooks; the line builders make the text, and HandOverFileBytes turns it into checked bytes. Both
 * texts are checked before either is written, and the first is put back when the second fails.
 */
#include "cad/cad_export.h"

#include "base/atomic_write.h"
#include "base/prompts.h"
#include "base/text_codec.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "model/part_results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Every line ends in CR LF, the last one too: "-" and "1" give "-\r\n1\r\n". One bad line fails
// the whole, and the error carries its number counted from 1.
Expected<QByteArray> HandOverFileBytes(const QStringList& lines, const QString& path)
{
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A line break inside a value would push all later values down a line.
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            return Fail(path, i + 1, QStringLiteral("a value holds a line break: %1").arg(line));
        if (!IsCp1252Encodable(line))
            return Fail(path, i + 1, QStringLiteral("a value holds characters of no Windows-1252 code: %1").arg(line));
        bytes += EncodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

// Only a direct hand-over names the exchange file; otherwise "-" stands in its place and the mode
// passes unchanged.
QStringList VrkPathFileLines(bool direct, int exportMode, const DesignState& s, const QString& exchangeFile)
{
    if (!direct)
        return {QStringLiteral("-"), QString::number(exportMode)};
    int mode = exportMode;
    // The 3D import goes first: with both flags set the mode is 3, whatever exportMode says.
    if (s.View.Cad3DImportActive == 1)
        mode = 3;
    else if (s.View.CadImportState[4] == 1)
        mode = 2;
    return {exchangeFile, QString::number(mode)};
}

// A blank number becomes "P0"; any other is passed on untrimmed. Applying it twice changes
// nothing.
QString HandOverNumber(const QString& number)
{
    return number.trimmed().isEmpty() ? QStringLiteral("P0") : number;
}

// Takes the first part that has anchors and writes the completed numbers back into its row, so the
// tables and the hand-over agree. Without such a part the tables stay untouched.
std::optional<HandOverPart> SelectHandOverPart(PartResultTables& tables, int partCount, const QString& pinNumber)
{
    // Parts count from 1 and row 0 is passed over. The bound also holds for a partCount beyond the
    // table, and for an empty table, where it is -1.
    for (int p = 1; p <= std::min(partCount, int(tables.Rows.size()) - 1); ++p) {
        PartResultRow& row = tables.Rows[size_t(p)];
        if (row.Anchors.Entries.empty())
            continue;
        HandOverPart part;
        for (AnchorEntry& e : row.Anchors.Entries) {
            e.EbtNumber = HandOverNumber(e.EbtNumber);
            part.AnchorNumbers.push_back(e.EbtNumber);
        }
        row.Pins.EbtNumber = HandOverNumber(pinNumber);
        part.PinNumber = row.Pins.EbtNumber;
        return part;
    }
    return std::nullopt;
}

// Four fixed lines, then one for each anchor entry, then the pin as the last: two anchors make
// seven lines. Without a part it stays at four.
QStringList ImportHandOverLines(const DesignState& s, const QString& exchangeFile,
                                const std::optional<HandOverPart>& part)
{
    QStringList lines{QStringLiteral("1"), exchangeFile, QStringLiteral("0"), QString::number(s.View.LanguageFlag)};
    if (part) {
        for (const QString& n : part->AnchorNumbers)
            lines << HandOverNumber(n);
        lines << HandOverNumber(part->PinNumber);
    }
    return lines;
}

// Reads the source to its end before the target is touched, so a source that cannot be read leaves
// the old target in place.
Expected<void> CopyFileReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(source, 0, QStringLiteral("cannot be read: %1").arg(in.errorString()));
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even when it fails, so only the error state tells a cut copy
    // from a whole one.
    if (in.error() != QFileDevice::NoError)
        return Fail(source, 0, QStringLiteral("cannot be read: %1").arg(in.errorString()));
    in.close();
    if (Expected<void> written = WriteFileAtomically(target, bytes); !written)
        return written;
    // The new content is already in place here; a failure concerns the permissions alone.
    if (!QFile::setPermissions(target, QFile::permissions(source)))
        return Fail(target, 0, QStringLiteral("its permissions cannot be set"));
    return {};
}

namespace {

// A file as it was before the export touched it, to put back.
struct Kept {
    QString Path;
    // Kept apart from Bytes, because a file that was there but empty is written back empty, while
    // one that was not there is removed.
    bool Existed = false;
    QByteArray Bytes;
};

Kept Keep(const QString& path)
{
    Kept k{path, false, {}};
    QFile f(path);
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        k.Existed = true;
        k.Bytes = f.readAll();
    }
    return k;
}

void Restore(const Kept& k)
{
    // The result is dropped: the caller already returns the failure that led here.
    if (k.Existed)
        (void)WriteFileAtomically(k.Path, k.Bytes);
    else
        QFile::remove(k.Path);
}

Expected<void> WriteLines(const QString& path, const QStringList& lines)
{
    Expected<QByteArray> bytes = HandOverFileBytes(lines, path);
    if (!bytes)
        return Unexpected{bytes.error()};
    return WriteFileAtomically(path, *bytes);
}

QString InFolder(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QString::fromLatin1(name));
}

}  // namespace

// ChooseExchangeFile and WriteExchangeFile are called without a test and must be set; the other
// two hooks may be empty.
Expected<CadExportOutcome> RunCadExport(const DesignState& s, const CadExportRequest& request,
                                        const CadExportHooks& hooks, Prompts& prompts, const MessageCatalogue& messages)
{
    const QString vrkPath = InFolder(s.View.CadDataPathDirect, kVrkPathFileName);
    const QString impPath = InFolder(s.View.CadDataPath, kImportHandOverFileName);
    const QString directTarget = InFolder(s.View.CadDataPathDirect, kDirectExchangeFileName);
    // Mode 0 with With3D set is direct as well; only without both is the user asked for a file.
    const bool direct = request.Mode > 0 || request.With3D;
    const auto taken = [&hooks](const QString& file, const QString& folder) {
        if (hooks.ExchangeFileTaken)
            hooks.ExchangeFileTaken(file, folder);
    };

    QString file;
    if (direct) {
        file = directTarget;
        // Told before the writing, so the hook hears of the file even when writing it fails.
        taken(file, QString());
        if (Expected<void> w = hooks.WriteExchangeFile(file); !w)
            return Unexpected{w.error()};
    } else {
        QString folder = s.View.ExchangeFileDirectory;
        // A folder that is unset or gone is replaced by the working directory as the starting
        // place.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::currentPath();
        std::optional<QString> chosen;
        for (;;) {
            chosen = hooks.ChooseExchangeFile(folder);
            if (!chosen) {
                // The macro finds "-": no file to take over.
                if (Expected<void> w = WriteLines(vrkPath, VrkPathFileLines(false, request.Mode, s, QString())); !w)
                    return Unexpected{w.error()};
                return CadExportOutcome::Cancelled;
            }
            // The whole path counts, folders included. After the message the choice starts again
            // in the same folder, until a path without blanks or a cancel ends it.
            if (!chosen->contains(QLatin1Char(' ')))
                break;
            prompts.Message(messages.BlanksInPathMessage, messages.ErrorCaption, PromptIcon::Error);
        }
        file = *chosen;
        // "plan" becomes "plan.tlv"; a name with an ending keeps it.
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".tlv");
        taken(file, QFileInfo(file).absolutePath());
        if (Expected<void> w = hooks.WriteExchangeFile(file); !w)
            return Unexpected{w.error()};
        // When the user picked the direct target itself, the file is already in place and is not
        // copied onto itself.
        if (QFileInfo(file).absoluteFilePath() != QFileInfo(directTarget).absoluteFilePath()) {
            if (Expected<void> c = CopyFileReplacing(file, directTarget); !c)
                return Unexpected{c.error()};
        }
    }

    const std::optional<HandOverPart> part = hooks.HandOverPartNumbers ? hooks.HandOverPartNumbers() : std::nullopt;
    // Both hand-over files checked before either is written.
    Expected<QByteArray> vrkBytes = HandOverFileBytes(VrkPathFileLines(direct, request.Mode, s, file), vrkPath);
    if (!vrkBytes)
        return Unexpected{vrkBytes.error()};
    Expected<QByteArray> impBytes = HandOverFileBytes(ImportHandOverLines(s, file, part), impPath);
    if (!impBytes)
        return Unexpected{impBytes.error()};
    // Must be taken before the first write, as it holds the content that Restore puts back. The
    // exchange file is not part of this and stays written.
    const Kept before = Keep(vrkPath);
    if (Expected<void> w = WriteFileAtomically(vrkPath, *vrkBytes); !w)
        return Unexpected{w.error()};
    if (Expected<void> w = WriteFileAtomically(impPath, *impBytes); !w) {
        Restore(before);
        return Unexpected{w.error()};
    }
    return CadExportOutcome::Exported;
}
