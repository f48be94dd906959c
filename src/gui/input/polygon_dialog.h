#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"
#include "input/forms/polygon_dialog.h"
#include "model/design_state.h"

#include <array>
#include <functional>
#include <optional>

class PositionDocument;
class Prompts;
struct MessageCatalogue;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The controls of the polygonal-opening dialog by role.
enum class PolygonDialogControl {
    Window,
    Title,
    NewOpeningButton,
    CopyOpeningButton,
    DeleteOpeningButton,
    LayerFrame,
    LayerLabel,
    BothLayersButton,
    FacingLayerButton,
    BearingLayerButton,
    ReferenceFrame,
    ReferenceCaption,
    XLabel,
    XEdit,
    YLabel,
    YEdit,
    UnitLabel,
    VertexTable,
    RowMenu,
    InsertRowItem,
    CopyRowItem,
    DeleteRowItem,
    OkButton,
    CancelButton,
};

// The tool buttons over the table and the items of its popup menu.
enum class PolygonOpeningCommand { New, Copy, Delete };
enum class PolygonRowCommand { Insert, Copy, Delete };

// The polygonal opening: a reference point, its vertex table and the
// layers it cuts. Works on a copy of the position that OK stores in one
// step ("Polygonal opening"), with the openings stored by "new" and
// "copy" while it was open. Cancel stores nothing unless such openings
// were stored (they stay) or the number dialog had laid out the opening
// (it goes). Opened in the mode of OpeningDialogMode; a mode that cannot
// start (no room, no selection) closes it again at once.
// Document form TForm18.
class PolygonOpeningDialog : public VrkDialog {
    Q_OBJECT
public:
    PolygonOpeningDialog(PositionDocument& document, const MessageCatalogue& messages,
                         std::function<Prompts&()> prompts, QWidget* parent);

    // The layer the buttons show: a new opening's proposal.
    OpeningLayer ShownLayer() const;

    // Axis 0 x, 1 y.
    QLineEdit* ReferenceEdit(int axis) const { return referenceEdits_[axis == 0 ? 0 : 1]; }
    QTableWidget* VertexTable() const { return vertexTable_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QToolButton* OpeningButton(PolygonOpeningCommand command) const { return openingButtons_[size_t(command)]; }
    QRadioButton* LayerButton(OpeningLayer layer) const { return layerButtons_[size_t(layer)]; }

public slots:
    void reject() override;

protected:
    void FillControls() override;

private:
    void BuildControls();
    int Language() const;
    void ShowSession();
    void ShowRow(int r);
    void ShowTitle();
    void ReadTable();
    void TakeReference(int axis);
    void TakeTypedCell();
    void RunRowCommand(PolygonRowCommand command);
    void StoreOpening(bool keepTable);
    void Accept();
    void Close(int result);
    void ShowLayerButton(OpeningLayer layer);
    bool Report(const PolygonEditResult& result);

    PositionDocument& document_;
    const MessageCatalogue& messages_;
    std::function<Prompts&()> prompts_;
    DialogTransaction transaction_;
    DesignState working_;
    std::optional<PolygonDialogSession> session_;
    bool filling_ = false;

    QLabel* titleLabel_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    std::array<QLineEdit*, 2> referenceEdits_{};
    QTableWidget* vertexTable_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    std::array<QAction*, 3> rowItems_{};            // by PolygonRowCommand
    std::array<QToolButton*, 3> openingButtons_{};  // by PolygonOpeningCommand
    std::array<QRadioButton*, 3> layerButtons_{};   // by OpeningLayer
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
