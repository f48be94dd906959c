/*
 * Builds the DXF drawing of a position and writes it to a given path, or beside a report's PDF
 * when the view's switch and the import state allow it.
 */
#include "document/position_dxf.h"

#include "base/atomic_write.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_export.h"
#include "model/design_state.h"

QByteArray PositionDxfDrawing(const DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics)
{
    return BuildDxfDrawing(state, context, metrics);
}

Expected<void> WritePositionDxf(const DesignState& state, const DesignContext& context, const QString& path)
{
    const DefaultFontTextMetrics metrics;
    return WriteFileAtomically(path, PositionDxfDrawing(state, context, metrics));
}

bool DxfBesideReportDue(const DesignState& state)
{
    const ViewState& v = state.View;
    // An empty part list counts as one element, just like a list with a single part.
    return v.AutoExportFlags[1] == 1 && v.CadImportState[0] == 0 && state.Derived.Import.Parts.size() <= 1;
}

Expected<QString> WriteDxfBesideReport(const DesignState& state, const DesignContext& context)
{
    // An empty path is a success without a file, so callers must tell it apart from the error of a
    // failed write.
    if (!DxfBesideReportDue(state) || state.View.PdfDirectory.isEmpty())
        return QString();
    const QString path = DxfPathForReport(state.View.PdfDirectory, state.Input.PositionName[0]);
    if (path.isEmpty())
        return QString();
    if (const Expected<void> written = WritePositionDxf(state, context, path); !written)
        return Unexpected{written.error()};
    return path;
}
