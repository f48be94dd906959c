#pragma once

// The rows of the designation panel: one row per anchor kind or article with
// its article number and editable embedded-part (EBT) number, and the pin
// row. Each row knows which designation numbers it serves.

#include "companion/core/exchange_drawing.h"

#include <QString>

#include <array>
#include <optional>

namespace brelt {

enum class AnchorSystem : int { None = 0, Krt = 1, BqWy = 2, Dlx = 3 };

// Characters 3 and 4 of an article number.
enum class ArticleKind : int {
    Other,
    SleeveAnchor,
    FlatAnchor,
    ConnectorPin,
    ClipOnPin,
    ConnectorStirrup,
    PanelAnchor
};
ArticleKind KindOfArticle(const QString& article);

constexpr int kAnchorRows = 5;
constexpr int kPinRow = 6;

// Per designation slot 1..10 (element 0 unused); kept from one import to the
// next, so a key the new file lacks keeps the earlier value.
struct DesignationSlots {
    std::array<QString, kMaxDesignations + 1> designations;
    std::array<QString, kMaxDesignations + 1> articles;
    std::array<QString, kMaxDesignations + 1> ebtNumbers;
};

struct DrawingRow {
    bool shown = false;
    // The row label the import sets; nullopt leaves the caption as it was.
    std::optional<QString> label;
    QString article;
    QString ebtNumber;
    // One digit per designation the row serves ("123"); the pin row holds "6".
    QString served;
    int top = 0;  // pixels from the panel's top of the row's labels
};

struct DrawingRows {
    int facingOpeningCount = 0;
    int anchorSystem = 0;
    int designationCount = 0;
    int pinSlot = 1;                           // slot after the last designation read
    int groupCount = 0;                        // KRT only
    std::array<DrawingRow, kPinRow + 1> rows;  // 1..5 anchor rows, 6 the pin row
    // The EBT number the file states for each designation 1..10 (trimmed,
    // "P0" when blank or missing): a designation no row serves keeps it.
    // Cleared with the row assignments.
    std::array<QString, kMaxDesignations + 1> fileEbtNumbers;
};

struct DrawingImport {
    DrawingRows rows;
    DesignationSlots designationSlots;
    QString error;  // a stated count outside 0..10: the drawing is refused
    bool ok() const { return error.isEmpty(); }
};

// language 1 German, 2 English; ebtNameLength 8 or 256.
// `held` are the values held so far: the slots, the anchor system and count.
DrawingImport ImportDrawingRows(const ExchangeDrawing& drawing, const DesignationSlots& held, int heldAnchorSystem,
                                int heldDesignationCount, int language, int ebtNameLength);

// KRT: groups of designations by article (at most three get a row).
struct DesignationGroups {
    int count = 0;
    std::array<QString, kMaxDesignations + 1> articles, ebtNumbers, designations;
    std::array<QString, kAnchorRows + 2> served;  // rows 1..3 used
};
DesignationGroups GroupDesignationsByArticle(const DesignationSlots& held, int designationCount);

// Keeping and defaulting an EBT number.
QString CutEbtNumber(const QString& ebt, int ebtNameLength);
QString DefaultEbtNumber(const QString& ebt);

}  // namespace brelt
