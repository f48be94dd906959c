#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"

#include <QString>

#include <functional>

class PositionDocument;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
struct DesignContext;

// What the position dialog asks of the main window when it closes.
struct PositionDialogActions {
    // "Geometrieeingaben": the result view gives way to the input view.
    std::function<void()> BackToInput;
    // A new position was started: the input buttons and geometry fields
    // follow the reset state.
    std::function<void()> AfterNewPosition;
    // Called from the input view: the dimension fields are shown again and
    // the sketch is redrawn (also after a cancel).
    std::function<void()> AfterInputViewClose;
    std::function<void(const QString&)> SetMainCaption;
};

// The controls of the position dialog by role.
enum class PositionDialogControl {
    Window,
    PromptLabel,
    NameLabel,
    NameEdit,
    PiecesLabel,
    PiecesEdit,
    PiecesUnit,
    OkButton,
    CancelButton,
    OverwriteButton,
    KeepButton,
};

// Name and pieces of a new position, or of a copy of the current one. A
// name the project already has is only taken after the red overwrite
// question; OK then makes the entered name and pieces current and, by
// where the dialog was called from, saves the copy, returns to the input
// view or starts a new panel. The dialog works in a transaction of the
// position ("New position", "Copy position") that OK commits as one step
// and a cancel takes back.
// Document form TForm7.
class PositionDialog : public VrkDialog {
    Q_OBJECT
public:
    PositionDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                   PositionDialogActions actions, QWidget* parent);

    // argFlag: 1 called from the input view, 2 from the result view.
    // argIndex: 0 copy the current position, 1 new position from the input
    // view, 2 new position from the result view. Returns Accepted.
    int Run(int argFlag, int argIndex);

    int DialogMode = 0;
    int DialogSubMode = 0;
    int Accepted = 0;
    int Pieces = 0;

    // Prompt and overwrite question as the language switch writes them
    // (the properties "EnterPositionText" and "PositionExistsText").
    QString PromptText() const;
    QString OverwriteQuestion() const;

    QLineEdit* NameEdit() const { return nameEdit_; }
    QLineEdit* PiecesEdit() const { return piecesEdit_; }
    QLabel* PromptLabel() const { return promptLabel_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* OverwriteButton() const { return overwriteButton_; }
    QPushButton* KeepButton() const { return keepButton_; }
    // Whether the overwrite question is being asked.
    bool AskingOverwrite() const;

protected:
    void FillControls() override;
    void reject() override;

private:
    void ShowPrompt(bool overwrite);
    void CheckTypedName(const QString& text);
    void TakePieces();
    void ConfirmEntry();
    void Close(int accepted);
    void FinishClose();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    PositionDialogActions actions_;
    DialogTransaction transaction_;
    QString enteredName_;

    QLabel* promptLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* piecesEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* overwriteButton_ = nullptr;
    QPushButton* keepButton_ = nullptr;
};
