#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct DesignState;
struct PartResultTables;
class Prompts;
struct MessageCatalogue;

// The CAD export: the exchange drawing file of the panel and the two
// hand-over files the CAD program's macro reads when it takes the panel
// over. "vrkpfad.vor" (in the direct-export folder) names the exchange
// file and the export mode; "ImpDatei1.vor" (in the CAD data folder)
// names it again with the language and the embedded-part numbers of one
// part. Both are Windows-1252 text, one value a line, CR LF.

inline constexpr const char* kVrkPathFileName = "vrkpfad.vor";
inline constexpr const char* kImportHandOverFileName = "ImpDatei1.vor";
inline constexpr const char* kDirectExchangeFileName = "nvrk.tlv";

// The bytes of a hand-over file. A value holding a line break would shift
// every later line for the macro, and a value the code page cannot carry
// would reach it garbled: both are errors naming `path`.
Expected<QByteArray> HandOverFileBytes(const QStringList& lines, const QString& path);

// Lines of "vrkpfad.vor". Direct: the exchange file and 3 during a 3D
// import, else 2 during a 2D import, else the export mode of the run.
// Through the save dialog: "-" and the export mode as it is.
QStringList VrkPathFileLines(bool direct, int exportMode, const DesignState& state, const QString& exchangeFile);

// The embedded-part numbers of the part the CAD program takes along: the
// anchors in entry order, then the pin. None when no part has results.
struct HandOverPart {
    std::vector<QString> AnchorNumbers;
    QString PinNumber;
};

// An embedded-part number as handed over: "P0" for one that is blank.
QString HandOverNumber(const QString& number);

// The first part (1 .. the element's parts) with anchor results. Its blank
// anchor numbers become "P0" in the table, and `pinNumber` (the design's
// pin embedded-part number, "P0" when blank) becomes its pin number.
std::optional<HandOverPart> SelectHandOverPart(PartResultTables& tables, int partCount, const QString& pinNumber);

// Lines of "ImpDatei1.vor": valid (1), the exchange file, pens kept (0),
// the language, then the part's numbers. Without a part nothing follows
// the language.
QStringList ImportHandOverLines(const DesignState& state, const QString& exchangeFile,
                                const std::optional<HandOverPart>& part);

// What the export needs from outside the core.
struct CadExportHooks {
    // Writes the exchange drawing file at the path given.
    std::function<Expected<void>(const QString& path)> WriteExchangeFile;
    // The save dialog for "*.tlv", opened in the folder given; no value when
    // the user cancels.
    std::function<std::optional<QString>(const QString& folder)> ChooseExchangeFile;
    // The numbers of the part the hand-over lists (the first part with
    // anchor results, numbers made "P0" where blank and stored so).
    std::function<std::optional<HandOverPart>()> HandOverPartNumbers;
    // The exchange file the run writes, told before it is written, with the
    // folder of one chosen in the save dialog (empty for a direct export):
    // the position keeps both.
    std::function<void(const QString& file, const QString& chosenFolder)> ExchangeFileTaken;
};

// The run: the export mode it runs in (CadExportMode, or 1 for the 2D
// button, which exports directly whatever mode is chosen) and whether it
// is the export back after a 3D import.
struct CadExportRequest {
    int Mode = 0;
    bool With3D = false;
};

enum class CadExportOutcome { Exported, Cancelled };

// Runs the export (direct when the run's mode is above 0 or it is the
// export back after a 3D import, else through the save dialog). The exchange file is written first;
// the hand-over files follow only when it and, after a save-dialog export,
// its copy for the CAD program are in place. A failed write or copy ends the
// export with the error; the hand-over files then stay as they were before
// (one already replaced is put back), so the macro never finds a new one
// beside an old one. A cancelled save dialog writes "vrkpfad.vor" alone,
// with "-" for the file. A chosen name with a blank is refused with the
// message and the dialog asked again.
Expected<CadExportOutcome> RunCadExport(const DesignState& state, const CadExportRequest& request,
                                        const CadExportHooks& hooks, Prompts& prompts,
                                        const MessageCatalogue& messages);

// Copies `source` to `target`, replacing it atomically and keeping the
// source's permissions (the companion program stays executable).
Expected<void> CopyFileReplacing(const QString& source, const QString& target);
