/*
 * Names the exchange drawing file that goes beside a report's PDF and writes it on request. Saving
 * takes the folder, position name and part count from the state, and hands back the path only once
 * the file is written.
 */
#include "document/report_side_files.h"

#include "cad/exchange_drawing_file.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/output/report_file_names.h"
#include "storage/file_names.h"

#include <QDir>

QString ReportExchangeFile(const QString& folder, const QString& positionName, int partCount)
{
    QString name = positionName;
    if (partCount >= 2) {
        // With 3 parts "W-12-3" gives "W-12", while a single part keeps its whole name. Without a
        // dash the base is empty.
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        name = dash < 0 ? QString() : name.left(dash);
    }
    name = ReplaceBlanksWithUnderscores(name);
    // A base name left empty gives the bare ".tlv", still inside the folder.
    if (name.isEmpty())
        return QDir(folder).filePath(QStringLiteral(".tlv"));
    return PositionReportFile(folder, name, QStringLiteral("tlv"));
}

Expected<QString> SaveReportSideFiles(const DesignState& state, const DesignContext& context, QChar separator)
{
    // An empty path counts as success here, so callers must tell it from an error.
    if (state.View.AutoExportFlags[0] != 1)
        return QString();
    const QString file = ReportExchangeFile(state.View.PdfDirectory, state.Input.PositionName[0],
                                            int(state.Derived.Import.Parts.size()));
    if (const Expected<void> written = WriteExchangeDrawingFile(file, state, context, separator); !written)
        return Unexpected{written.error()};
    return file;
}
