#include "dxf/dxf_export.h"

#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_writer.h"

QByteArray BuildDxfDrawing(DesignState&, const DesignContext&, const DxfTextMetrics&)
{
    DxfWriter writer = DxfWriter::Drawing();
    writer.Finish();
    return writer.Bytes();
}

Expected<void> ExportDxf(DesignState&, const DesignContext&, const QString&)
{
    return {};
}
