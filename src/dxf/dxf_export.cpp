#include "dxf/dxf_export.h"

#include "base/atomic_write.h"
#include "base/text_codec.h"
#include "design/active_pins.h"
#include "dxf/dxf_anchor_chains.h"
#include "dxf/dxf_anchor_symbols.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_outline_chains.h"
#include "dxf/dxf_panel_outline.h"
#include "dxf/dxf_pin_grid_dimensions.h"
#include "dxf/dxf_pins.h"
#include "dxf/dxf_writer.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <QDir>

namespace {

// Below the panel's origin, out of the way of the outlines.
constexpr QPointF kErrorTextAt{0, -30};
// Texts beside the drawing are 0.6 of the dimension text height.
constexpr double kSideTextScale = 0.6;

void WriteErrorText(DxfWriter& w, const DesignState& state, const DxfTextMetrics& metrics)
{
    const QString text = state.View.LanguageFlag == 1
                             ? QStringLiteral("Ankerberechnung ist fehlerhaft! Tragsystem bzw. Ankerkoordinaten neu bestimmen.")
                             : QStringLiteral("Anchor calculation is incorrect! Redefine the support system and/or anchor "
                                              "coordinates.");
    // The height a dimension text would have, as the legend takes it: a
    // failed design has no dimension, so measure a figure.
    const DxfDimensionPen pen(w, metrics, DimensionStyleOf(state));
    DxfText t;
    t.At = kErrorTextAt;
    t.Height = kSideTextScale * pen.Measure(0).Height;
    t.Text = EncodeCp1252(text);
    t.Rotation = 0;
    t.Style = "MS Serif";
    t.Colour = dxf_colour::White;
    w.Text(t);
}

}  // namespace

bool DxfDesignComplete(const DesignState& state)
{
    const auto& r = state.Results;
    switch (state.Input.AnchorSystem) {
    case AnchorSystemCode::Krt:
        return r.KrtError == 0;
    case AnchorSystemCode::BqWy:
        if (state.Input.AnchorArrangement != ArrangementCode::WyWy)
            return r.AnchorDesignFailed[0] == 0;
        return r.AnchorDesignFailed[1] == 0 && r.AnchorDesignFailed[2] == 0 && r.AnchorDesignFailed[3] == 0 &&
               r.AnchorDesignFailed[4] == 0;
    case AnchorSystemCode::Dlx:
        return r.DlxDesignFailed == 0;
    }
    return false;
}

QByteArray BuildDxfDrawing(DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics)
{
    DxfWriter w = DxfWriter::Drawing();
    WriteDxfPanelOutline(w, state);
    if (!DxfDesignComplete(state)) {
        WriteErrorText(w, state, metrics);
    } else {
        CountActivePins(state);
        WriteDxfPins(w, state);
        WriteDxfAnchorSymbols(w, state, context.Tables);
        const DxfDimensionFrame frame = ComputeDimensionFrame(state);
        DxfDimensionPen pen(w, metrics, DimensionStyleOf(state));
        WriteDxfPinGridDimensions(pen, state, frame);
        const DxfChainOffsets offsets = WriteAnchorChains(pen, state, frame);
        WriteOutlineChains(pen, state, frame, offsets);
    }
    w.Finish();
    return w.Bytes();
}

Expected<void> ExportDxf(DesignState& state, const DesignContext& context, const QString& path)
{
    const DefaultFontTextMetrics metrics;
    return WriteFileAtomically(path, BuildDxfDrawing(state, context, metrics));
}

QString DxfPathForReport(const QString& folder, const QString& positionName)
{
    if (positionName.isEmpty())
        return {};
    QString name = positionName;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    return QDir(folder).filePath(name + QStringLiteral(".dxf"));
}
