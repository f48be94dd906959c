#include "dxf/dxf_export.h"

#include "base/atomic_write.h"
#include "base/text_codec.h"
#include "drawing/drawing_plan.h"
#include "dxf/dxf_anchor_chains.h"
#include "dxf/dxf_anchor_symbols.h"
#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_outline_chains.h"
#include "dxf/dxf_panel_outline.h"
#include "dxf/dxf_pin_grid_dimensions.h"
#include "dxf/dxf_pins.h"
#include "dxf/dxf_result_legend.h"
#include "dxf/dxf_symbol_key.h"
#include "dxf/dxf_symbol_writers.h"
#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "storage/file_names.h"

#include <QDir>

namespace {

// Below the panel's origin, out of the way of the outlines (cm).
constexpr QPointF kErrorTextAt{0, -30};
// Texts beside the drawing are 0.6 of the dimension text height.
constexpr double kSideTextScale = 0.6;

void WriteErrorText(DxfWriter& w, const DesignState& state, const DxfTextMetrics& metrics)
{
    const QString text =
        state.View.LanguageFlag == 1
            ? QStringLiteral("Ankerberechnung ist fehlerhaft! Tragsystem bzw. Ankerkoordinaten neu bestimmen.")
            : QStringLiteral("Anchor calculation is incorrect! Redefine the support system and/or anchor "
                             "coordinates.");
    // The height a dimension text would have, as the legend takes it: a
    // failed design has no dimension, so measure a figure.
    const DxfDimensionPen pen(w, metrics, DimensionStyleOf(state));
    DxfText t;
    const double scale = DxfUnitsPerCm(state.Input);
    t.At = kErrorTextAt * scale;
    t.Height = kSideTextScale * pen.Measure(0).Height;
    t.Text = EncodeCp1252(text);
    t.Rotation = 0;
    t.Style = "MS Serif";
    t.Colour = dxf_colour::White;
    w.Text(t);
}

// The KRT symbol of the symbol key: the chosen type's width, one frame,
// bars of length 0, no number; sizes in cm as the anchors' symbols take them.
DxfKrtSampleWriter KrtKeySample(const DesignState& state, const SandwichBody& body)
{
    return [&state, body](DxfWriter& writer, QPointF centre, int kind) {
        DxfSymbolPlace place;
        place.At = centre;
        place.Angle = 0;
        place.StripWidth = state.Input.AnchorStripWidth;
        place.Scale = DxfUnitsPerCm(state.Input);
        SandwichSymbolSize size;
        size.Kind = kind;
        size.Frames = 1;
        size.BarLength = 0;
        size.Width = body.Width;
        size.Length = body.Length;
        WriteSandwichAnchorSymbol(writer, place, size);
    };
}

}  // namespace

QByteArray BuildDxfDrawing(const DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics)
{
    const DrawingPlan plan = BuildDrawingPlan(state, context.Tables, DrawingOutput::Dxf);
    DxfWriter w = DxfWriter::Drawing(DxfUnitsPerCm(state.Input));
    WriteDxfPanelOutline(w, state);
    if (!plan.DesignFinished) {
        WriteErrorText(w, state, metrics);
    } else {
        DxfSymbolKeyInput key;
        key.MarkedPinArea = WriteDxfPins(w, state, plan.PinMarks);
        const DxfAnchorSymbols symbols = WriteDxfAnchorSymbols(w, state, plan);
        key.LastFramed = DxfFramedSymbol(symbols.FramesKind);
        key.KrtSample = KrtKeySample(state, plan.Sandwich);
        key.KrtLength = plan.Sandwich.Length;
        const DxfDimensionFrame frame = ComputeDimensionFrame(state);
        DxfDimensionPen pen(w, metrics, DimensionStyleOf(state));
        WriteDxfPinGridDimensions(pen, state, plan.PinGridChains, frame);
        const DxfChainOffsets offsets = WriteAnchorChains(pen, state, plan.AnchorChains, frame);
        WriteOutlineChains(pen, state, plan.OutlineChains, frame, offsets);
        // The legend starts 30 cm below the last chain line and takes the
        // height of the last dimension text as its base.
        const double h = pen.LastTextHeight();
        const double top = frame.Bottom - float(pen.Cm(offsets.Horizontal)) - pen.Cm(30);
        const double y = WriteResultLegend(w, ResultLegendLines(state, plan.Pins.Count), top, h);
        WriteSymbolKey(w, state, key, y, h);
    }
    w.Finish();
    return w.Bytes();
}

Expected<void> ExportDxf(const DesignState& state, const DesignContext& context, const QString& path)
{
    const DefaultFontTextMetrics metrics;
    return WriteFileAtomically(path, BuildDxfDrawing(state, context, metrics));
}

QString DxfPathForReport(const QString& folder, const QString& positionName)
{
    if (positionName.isEmpty())
        return {};
    QString name = positionName;
    // As the PDF beside it: every character no file name may hold
    // (separators, control characters, < > : " | * ? ') becomes "_".
    for (QChar& c : name)
        if (IsForbiddenInFileName(c))
            c = u'_';
    return QDir(folder).filePath(name + QStringLiteral(".dxf"));
}
