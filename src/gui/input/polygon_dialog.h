#pragma once

#include "gui/common/dialog_frame.h"
#include "input/forms/polygon_dialog.h"
#include "model/design_state.h"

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

// The polygonal opening: a reference point, its vertex table and the
// layers it cuts. Works on a copy of the position; OK and Cancel hand the
// copy back (Cancel may drop the opening the dialog counted). Opened in
// the mode of OpeningDialogMode; a mode that cannot start (no room, no
// selection) closes it again at once.
// Document form TForm18.
class PolygonOpeningDialog : public VrkDialog {
    Q_OBJECT
public:
    PolygonOpeningDialog(PositionDocument& document, const MessageCatalogue& messages, std::function<Prompts&()> prompts,
            QWidget* parent);

    // The layer the buttons show: a new opening's proposal.
    OpeningLayer ShownLayer() const;

    QLineEdit* ReferenceEdit(int axis) const { return axis == 0 ? edit1_ : edit2_; }
    QTableWidget* VertexTable() const { return grid_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QToolButton* OpeningButton(int n) const { return n == 1 ? new_ : n == 2 ? copy_ : delete_; }
    QAction* RowItem(int n) const { return n == 1 ? insertRow_ : n == 2 ? copyRow_ : deleteRow_; }
    QRadioButton* LayerButton(int n) const { return n == 1 ? both_ : n == 2 ? vs_ : ts_; }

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
    void CommitReference(int axis);
    void CellEdited();
    void RowCommand(PolygonEditResult (*command)(PolygonDialogSession&, int));
    void StoreOpening(bool keepTable);
    void Accept();
    void Close(int result);
    bool Report(const PolygonEditResult& result);

    PositionDocument& document_;
    const MessageCatalogue& messages_;
    std::function<Prompts&()> prompts_;
    DesignState working_;
    std::optional<PolygonDialogSession> session_;
    bool filling_ = false;

    QLabel* title_ = nullptr;
    QLabel* unit_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QMenu* gridMenu_ = nullptr;
    QAction* insertRow_ = nullptr;
    QAction* copyRow_ = nullptr;
    QAction* deleteRow_ = nullptr;
    QToolButton* new_ = nullptr;
    QToolButton* copy_ = nullptr;
    QToolButton* delete_ = nullptr;
    QRadioButton* both_ = nullptr;
    QRadioButton* vs_ = nullptr;
    QRadioButton* ts_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
