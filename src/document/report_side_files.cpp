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
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        name = dash < 0 ? QString() : name.left(dash);
    }
    name = ReplaceBlanksWithUnderscores(name);
    // A base name left empty gives the bare ".tlv", still inside the folder.
    if (name.isEmpty())
        return QDir(folder).filePath(QStringLiteral(".tlv"));
    return PositionReportFile(folder, name, QStringLiteral("tlv"));
}

Expected<void> SaveReportSideFiles(DesignState& state, const DesignContext& context, QChar separator)
{
    const QString folder = state.View.PdfDirectory;
    const int partCount = int(state.Derived.Import.Parts.size());
    if (state.View.AutoExportFlags[0] == 1) {
        state.View.ExchangeFilePath = ReportExchangeFile(folder, state.Input.PositionName[0], partCount);
        return WriteExchangeDrawingFile(state.View.ExchangeFilePath, state, context, separator);
    }
    return {};
}
