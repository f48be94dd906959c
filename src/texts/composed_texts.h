#pragma once

#include <QString>

struct DesignState;

// Texts joined from catalogue slots and the state. The operations that
// change the state (lock toggle, added anchor, opening a position) take
// their texts from here too, so a switch and a toggle always agree.

// Building project and position name between the two caption parts.
QString MainWindowCaption(const DesignState& state);

// Hint of the two lock buttons: the unlock text while the position is shown
// for viewing only (InputLocked 1), else the lock text.
QString LockButtonHint(const DesignState& state);

// Hint of the add/remove anchor button: remove while an anchor was added by
// hand (AddedAnchorActive 1), else add.
QString AddedAnchorButtonHint(const DesignState& state);

// Caption of the project data dialog: prefix and project file path.
QString ProjectDialogCaption(const DesignState& state);

// Caption of the position dialogs: prefix and building project.
QString PositionDialogCaption(const DesignState& state);

// The "load-bearing layer too low" message with the required height in cm,
// one decimal: text, label, ">= ", height, " cm.".
QString TsTooLowText(const DesignState& state, float requiredHeightCm);
