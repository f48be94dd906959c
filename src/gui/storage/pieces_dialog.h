#pragma once

#include "gui/common/dialog_frame.h"

#include <QString>

#include <functional>

class PositionDocument;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
struct DesignContext;

// The controls of the pieces correction by role.
enum class PiecesControl {
    Window,
    PromptLabel,
    NameLabel,
    NameEdit,
    PiecesLabel,
    PiecesEdit,
    UnitLabel,
    OkButton,
    CancelButton
};

// Changes the pieces of one position of the project without opening it:
// the typed name is looked up in the project table when its field is
// left, and OK writes the new pieces into that position's rows (and into
// the state when it is the current position).
// Document form TForm15.
class PiecesDialog : public VrkDialog {
    Q_OBJECT
public:
    PiecesDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                 QWidget* parent);

    int PositionFound = 0;
    int Pieces = 1;
    QString TypedName;

    QLabel* PromptLabel() const { return promptLabel_; }
    QLineEdit* NameEdit() const { return nameEdit_; }
    QLineEdit* PiecesEdit() const { return piecesEdit_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    // The handlers of leaving the two fields.
    void NameLeft();
    void PiecesLeft();

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeOk();
    void ShowPrompt(const QString& text, bool error);

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* piecesEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
