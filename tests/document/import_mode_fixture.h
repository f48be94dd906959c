#pragma once

// What the 2D and 3D import-mode tests share: a frame whose thickness check
// answers as scripted, and the hand-entered panel the position holds before
// an import starts.

#include "document/import_mode_commands.h"
#include "model/design_state.h"
#include "support/shipped_data.h"
#include "view/window_layout.h"

#include <QString>

#include <gtest/gtest.h>

class ScriptedImportFrame : public ImportModeFrame {
public:
    bool accept = true;
    float correctedVs = 0;  // 0: the check leaves the thickness
    int thicknessChecks = 0;
    int noDataBoxes = 0;
    bool ConfirmThicknesses(PositionInput& input) override
    {
        ++thicknessChecks;
        if (correctedVs > 0)
            input.VsThickness = correctedVs;
        return accept;
    }
    void ShowNoImportData() override { ++noDataBoxes; }
};

// The started program with a CAD program found and a hand-entered panel
// "Hand" of 7 / 10 / 12 cm in C30/37, cover 2 cm and an additional load of 4.
inline void SetHandEnteredPanel(DesignState& s)
{
    s = *StartedState();
    s.View.CadProgramFound = 1;
    LayOutDrawingArea(s.View, 1280, 762);
    s.Input.PositionName[0] = QStringLiteral("Hand");
    s.Input.VsThickness = 7;
    s.Input.InsulationThickness = 10;
    s.Input.TsThickness = 12;
    s.Input.ConcreteGrade = QStringLiteral("C30/37");
    s.Input.ConcreteClassIndex = 1;
    s.Input.ConcreteCover = 2;
    s.Input.ExtraLoad[0] = 4;
}

// The hand-entered panel's input, as SetHandEnteredPanel set it.
inline void ExpectHandEnteredInput(const PositionInput& in)
{
    EXPECT_EQ(in.PositionName[0], QStringLiteral("Hand"));
    EXPECT_FLOAT_EQ(in.VsThickness, 7);
    EXPECT_FLOAT_EQ(in.InsulationThickness, 10);
    EXPECT_FLOAT_EQ(in.TsThickness, 12);
    EXPECT_FLOAT_EQ(in.ConcreteCover, 2);
    EXPECT_EQ(in.ConcreteGrade, QStringLiteral("C30/37"));
}
