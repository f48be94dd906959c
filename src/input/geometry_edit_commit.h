#pragma once

#include "input/sketch_field.h"

#include <QString>

class Prompts;
struct DesignState;
struct InputTexts;
struct MessageCatalogue;
struct PanelInput;
struct ParsedNumber;
struct UnitSettings;

// What leaving a panel field (Edit1 .. Edit26) or an opening field does to
// the position. A field is committed only when it loses the focus; the
// caller applies the commit to the document, which rebuilds the sketch and
// writes every field back in the display format, so a text that gave no
// number shows the old value again.

// Why a field did not take the typed value; each names one catalogue text.
enum class EditRefusal {
    None,
    VsTooThin,
    VsTooThick,
    InsulationTooThin,
    InsulationTooThickBqWy,
    InsulationTooThickKrt,
    TsTooThin,
    // A height or the length of the load-bearing layer of 0: every slope
    // and scale of the sketch divides by them.
    PanelSizeNotPositive,
};

struct EditCommit {
    bool Stored = false;  // the field took the typed number (perhaps bounded)
    EditRefusal Refusal = EditRefusal::None;
    bool KeepFocus = false;  // the focus goes back into the field
    // An opening field whose typed number was changed to keep the opening
    // inside the panel: the caller says so, naming `TypedCm` and the value
    // the field now shows.
    bool Moved = false;
    float TypedCm = 0;
};

// The catalogue text of a refusal; empty for None.
QString RefusalMessage(const MessageCatalogue& messages, EditRefusal refusal);

// Commits Edit1 .. Edit26. `typed` is the field's text through
// ParseEditInput; a number is in the display unit and stored in cm. Signs,
// bounds and side effects follow the field: the layer thicknesses (4, 5, 6)
// refuse values outside their limits, keep (or clamp) the old value, set
// RejectedLayerField and show every sketch field again; a typed thickness
// is stored as the field shows it. A `typed` that gives no number keeps the
// stored value exactly. A "*" hides the field from the sketch. Any other
// edit number changes nothing.
EditCommit CommitGeometryEdit(DesignState& state, SketchField edit, const ParsedNumber& typed);
// The same from the field's text; a formula error is shown on `prompts`.
EditCommit CommitGeometryEditText(DesignState& state, SketchField edit, const QString& text, Prompts& prompts,
                                  const InputTexts& texts);

// CheckBox3 (corner return left), CheckBox4 (right), CheckBox5 (bottom
// detail): the field follows the box. False for any other box.
bool CommitSketchCheckBox(PanelInput& panel, int box, bool checked);

// A length (cm) as its field shows it with `precision` significant digits,
// read back into cm.
float RoundAsShown(const UnitSettings& units, float cm, int precision);
