#pragma once

#include "base/result.h"
#include "document/calculation_command.h"

#include <QString>

#include <functional>
#include <vector>

class Prompts;
struct DesignState;
struct DesignContext;

// The calculation command's window, without a window.
class NoWindowFrame : public CalculationFrame {
public:
    void CommitPendingEdits() override {}
    void EndOpeningMoveMode() override {}
    void FocusLayerField(int) override {}
    void ShowResultView() override {}
    void RedrawPanelView() override {}
    void ShowAnchorWarningBox() override {}
    void ShowInputView() override {}
    void EndEditAndRedraw() override {}
    bool SavePosition() override { return false; }
    void HideInputForSettings() override {}
    void ShowAnchorSettings() override {}
};

// Calculates the position in `state` as the calculation command does,
// with its U-value.
void CalculateAsTheCommand(DesignState& state, const DesignContext& context, Prompts& prompts);

// Imports the CAD program's 3D exchange XML at `path` as the 3D import mode
// does and designs its parts one after another, as the user picks each in
// the input view and calculates it. `parts` are 0-based and ascending;
// empty designs every part. `designed` runs after each part's design with
// the part, while its results are shown.
Expected<void> DesignImported3D(DesignState& state, const DesignContext& context, Prompts& prompts, const QString& path,
                                const std::vector<int>& parts, const std::function<void(DesignState&, int)>& designed);
