#pragma once

#include "model/position_input.h"
#include "model/view_state.h"

#include <QString>

struct MessageCatalogue;

// Texts joined from catalogue slots and the state. The operations that
// change the state (lock toggle, added anchor, opening a position) take
// their texts from here too, so a switch and a toggle always agree.

// Building project and position name between the two caption parts.
QString MainWindowCaption(const ProjectInput& project, const MessageCatalogue& messages);

// Hint of the two lock buttons: the unlock text while the position is shown
// for viewing only (InputLocked 1), else the lock text.
QString LockButtonHint(const UiState& ui, const MessageCatalogue& messages);

// Hint of the add/remove anchor button: remove while an anchor was added by
// hand (AddedAnchorActive 1), else add.
QString AddedAnchorButtonHint(const AnchorInput& anchors, const MessageCatalogue& messages);

// Caption of the project data dialog: prefix and project file path.
QString ProjectDialogCaption(const SessionSettings& session, const MessageCatalogue& messages);

// Caption of the position dialogs: prefix and building project.
QString PositionDialogCaption(const ProjectInput& project, const MessageCatalogue& messages);

// The "load-bearing layer too low" message with the required height in cm,
// one decimal: text, label, ">= ", height, " cm.".
QString TsTooLowText(const MessageCatalogue& messages, float requiredHeightCm);

// The text of the additional-load field: "F=" + F with one decimal + " kN".
QString ExtraLoadText(const PositionInput& input);

// The warning that no stocked diameter of the chosen pin kind fits and
// connector pins were taken instead, naming clip-on pins or stirrups.
QString PinKindReplacedText(const MessageCatalogue& messages, PinTypeCode pinType);

// The error of pins over their capacity. When the design checked a pin
// diameter (4, 5 or 6 mm), the text names the last one it checked, so that
// the user sees which diameter did not carry.
QString PinCapacityExceededText(const MessageCatalogue& messages, float checkedDiameterMm);

// The note of a design that could not use the anchor system chosen: why
// (no anchor of that system can be designed for the panel) and which
// system the design uses instead.
QString AnchorSystemFallbackText(const MessageCatalogue& messages, AnchorSystemCode chosen, AnchorSystemCode used);
