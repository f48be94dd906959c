#pragma once

#include <QStringList>

struct DesignState;

// The lines of the warning box. Kind 1 asks the user to check the anchors
// and pins after a design; kind -1 says that the CAD program left nothing
// to import. Every line starts with a blank, line 0 is a single blank.
enum class WarningKind { CheckAnchors = 1, NothingToImport = -1 };

struct WarningBoxContent {
    QStringList Lines;
    bool ShowSwitchOff = false;  // the "do not show again" box
};

WarningBoxContent WarningBoxLines(WarningKind kind, const DesignState& state);

// Whether the design command shows the box of kind 1 at all: the check
// lines are wanted and the panel has openings or is imported, or the
// facing layer projects too far.
bool WarningBoxWanted(const DesignState& state);
