#include "base/message_texts.h"

#include <atomic>

namespace {

// English until the first switch, as the files and tests of the tools read.
std::atomic<int> g_language{2};

// clang-format off
const std::vector<MessageTextRow> kRows = {
    {MessageText::DiskFull, "DiskFull",
     u"Der Datenträger ist voll: die Datei konnte nicht geschrieben werden. Die Datei bleibt, wie sie vorher war.",
     u"The disk is full: the file could not be written. The file as it was before is kept."},
    {MessageText::FileReadOnly, "FileReadOnly",
     u"Die Datei oder ihr Ordner ist schreibgeschützt: die Datei konnte nicht geschrieben werden. Die Datei bleibt, wie sie vorher war.",
     u"The file or its folder is read-only: the file could not be written. The file as it was before is kept."},
    {MessageText::WriteFailed, "WriteFailed",
     u"Die Datei konnte nicht geschrieben werden (%1). Die Datei bleibt, wie sie vorher war.",
     u"The file could not be written (%1). The file as it was before is kept."},
    {MessageText::WriteFailedNoCause, "WriteFailedNoCause",
     u"Schreibfehler",
     u"the write failed"},
    {MessageText::SaveInterrupted, "SaveInterrupted",
     u"Das Speichern wurde unterbrochen. Die Datei bleibt, wie sie vorher war.",
     u"The save was interrupted. The file as it was before is kept."},
    {MessageText::NoFileNamed, "NoFileNamed",
     u"Es ist keine Datei angegeben.",
     u"No file is named."},
    {MessageText::FileIsFolder, "FileIsFolder",
     u"Dies ist ein Ordner; hier kann keine Datei geschrieben werden.",
     u"This is a folder; no file can be written there."},
    {MessageText::ReportNotPrinted, "ReportNotPrinted",
     u"Der Bericht konnte nicht gedruckt werden.",
     u"The report could not be printed."},
    {MessageText::ReportNotPrintedOn, "ReportNotPrintedOn",
     u"Der Bericht konnte nicht auf dem Drucker %1 gedruckt werden.",
     u"The report could not be printed on %1."},
    {MessageText::PositionsNotOutput, "PositionsNotOutput",
     u"Diese Positionen wurden nicht ausgegeben:",
     u"These positions were not output:"},
    {MessageText::PositionFileMissing, "PositionFileMissing",
     u"Datei %1 fehlt",
     u"file %1 missing"},
    {MessageText::PositionNameNoFile, "PositionNameNoFile",
     u"der Name kann keine Positionsdatei benennen",
     u"the name cannot name a position file"},
    {MessageText::PositionFileDamaged, "PositionFileDamaged",
     u"die Positionsdatei %1 ist beschädigt und wurde nicht gelesen",
     u"the position file %1 is damaged and was not read"},
    // Position files newer than their rows in the project table
    {MessageText::PositionRowsBehindFile, "PositionRowsBehindFile",
     u"Diese Positionen sind in ihren Positionsdateien neuer gespeichert als in der Projektdatei (ein Speichern "
     u"wurde nicht beendet): %1. Stückliste und U-Werte verwenden ihre älteren Zeilen, bis jede von ihnen "
     u"geöffnet, berechnet und wieder gespeichert ist.",
     u"These positions are saved newer in their position files than in the project file (a save did not "
     u"finish): %1. The parts list and the U-values use their older rows until each of them is opened, "
     u"calculated and saved again."},
};
// clang-format on

}  // namespace

const std::vector<MessageTextRow>& MessageTextRows()
{
    return kRows;
}

void SetMessageLanguage(int language)
{
    if (language == 1 || language == 2)
        g_language = language;
}

int MessageLanguage()
{
    return g_language;
}

QString Message(MessageText key, int language)
{
    const MessageTextRow& row = kRows[size_t(key)];
    return QString::fromUtf16(language == 1 ? row.German : row.English);
}

QString Message(MessageText key)
{
    return Message(key, g_language);
}

QString ReportNotPrintedText(const QString& printerName)
{
    if (printerName.trimmed().isEmpty())
        return Message(MessageText::ReportNotPrinted);
    return Message(MessageText::ReportNotPrintedOn).arg(printerName);
}
