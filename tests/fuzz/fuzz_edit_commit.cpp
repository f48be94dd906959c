// Fuzz target: text typed into the fields of the input sketch and committed
// on leaving them. The first byte picks the field; the rest is the text.

#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "input/geometry_edit_commit.h"
#include "input/opening_edit_commit.h"
#include "model/design_state.h"
#include "texts/input_texts.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// A panel with one opening of each kind, so every opening field has a record.
DesignState StartState()
{
    DesignState s;
    s.Input.RectOpeningCount = 1;
    s.Input.RectOpenings[1].X = 100;
    s.Input.RectOpenings[1].Y = 100;
    s.Input.RectOpenings[1].Length = 100;
    s.Input.RectOpenings[1].Height = 100;
    s.Input.RoundOpeningCount = 1;
    s.Input.RoundOpenings[1].X = 300;
    s.Input.RoundOpenings[1].Y = 150;
    s.Input.RoundOpenings[1].Diameter = 60;
    s.Input.RoundOpenings[1].EndAngle = 360;
    s.Input.RoundOpenings[1].FullCircle = 1;
    s.Input.PolyOpeningCount = 1;
    s.Input.PolyOpenings[1].X = 450;
    s.Input.PolyOpenings[1].Y = 100;
    s.Input.PolyOpenings[1].VertexCount = 3;
    s.Input.PolyOpenings[1].VertexX = {0, 0, 50, 25};
    s.Input.PolyOpenings[1].VertexY = {0, 0, 0, 40};
    RebuildDerivedGeometry(s);
    return s;
}

// The fields that commit typed text: the panel, rectangle 1, circle 1, polygon 1.
constexpr int kFields[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17, 18,
                           19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 71, 72, 73, 101, 102};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const InputTexts texts = InputTextsFor(1);
    static const DesignState start = StartState();
    if (size < 1)
        return 0;
    const int field = kFields[data[0] % std::size(kFields)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    RecordingPrompts prompts;
    prompts.SetFallback(PromptAnswer::Cancel);

    DesignState s = start;
    if (field <= 26)
        CommitGeometryEditText(s, FieldOfNumber(field), text, prompts, texts);
    else
        CommitOpeningEditText(s.Input, s.Derived, FieldOfNumber(field), text, prompts, texts);
    RebuildDerivedGeometry(s);
    // Whatever is typed, the panel keeps a real size and finite thicknesses.
    const PanelInput& p = s.Input;
    if (!(p.PanelLength > 0) || !(p.HeightLeft > 0) || !(p.HeightRight > 0) || !std::isfinite(p.VsThickness) ||
        !std::isfinite(p.InsulationThickness) || !std::isfinite(p.TsThickness))
        std::abort();
    return 0;
}
