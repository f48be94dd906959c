#pragma once

// The two elements of the kept 2D exchange file, taken over as the 2D
// import does: 300 x 300 each, the second 5 cm right of the first (x
// 305..605 of the element), a window at x 100..200, y 80..200 in the
// first; the parts in pen 1, the load-bearing layer in pen 2, the window in
// pen 3. The program is started and its window 1280 x 800.

#include "cad/exchange_2d_file.h"
#include "cad/import_2d.h"
#include "cad/import_mode_state.h"
#include "support/shipped_data.h"
#include "view/window_layout.h"

#include <gtest/gtest.h>

#include <memory>

inline std::unique_ptr<DesignState> TwoImported2DElements()
{
    auto s = StartedState();
    const auto file = ReadExchange2DFile(QStringLiteral(VRK_TEST_FIXTURES "/cad/two_elements.vor"));
    EXPECT_TRUE(file.has_value());
    if (!file)
        return s;
    const Imported2DElement element = BuildImported2DElement(*file);
    ApplyImported2DValues(element, s->Input);
    s->Derived.Import = element.Model;
    EnterImportModeFlags(s->View, ImportMode::TwoD);
    LayOutDrawingArea(s->View, 1280, 762);
    return s;
}
