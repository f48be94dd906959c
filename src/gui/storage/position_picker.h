#pragma once

#include "gui/common/dialog_frame.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PositionDocument;
class PositionFileControls;
class Prompts;
class QLabel;
class QListWidget;
class QPushButton;
struct DesignContext;

// What the position picker asks of the main window.
struct PositionPickerActions {
    std::function<bool()> InResultView;
    // The result view gives way to the input menus; its labels are hidden.
    std::function<void()> LeaveResultView;
    // The controls a position file sets besides the state.
    std::function<PositionFileControls&()> Controls;
    // After a position was opened for viewing (or the picker was left from
    // the input view of a locked position): the sketch cleared, the
    // geometry fields and input buttons refreshed, the dimension fields
    // shown, the sketch redrawn and the geometry fields disabled.
    std::function<void()> AfterOpen;
    // The picker was cancelled from the input view while the position can
    // be edited: the dimension fields come back and the sketch is redrawn,
    // the geometry fields stay enabled. Unset, AfterOpen runs instead.
    std::function<void()> AfterCancelInInputView;
    // The two lock buttons: pressed with the unlock hint.
    std::function<void(bool locked)> SetLockButtons;
    std::function<void(const QString&)> SetMainCaption;
};

// The controls of the position picker by role.
enum class PositionPickerControl { Window, PromptLabel, PositionList, OkButton, CancelButton };

// The positions of the current project, each name once: pick one to open
// for viewing or to delete from the project table, or several for the
// U-value evaluation. An opened position takes the place of the current
// one; its file missing, the current position stays as it was (name,
// pieces and path included) and the caption names the missing file.
// Document form TForm14.
class PositionPicker : public VrkDialog {
    Q_OBJECT
public:
    PositionPicker(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                   PositionPickerActions actions, QWidget* parent);

    // argFlag: 1 called from the input view, 0 from the result view or for
    // deleting. argIndex: 1 open, 0 delete. Returns Accepted.
    int RunOpenOrDelete(int argFlag, int argIndex);
    // Several positions for the U-value evaluation, all chosen at first.
    // Empty when cancelled, else the chosen names in list order (possibly
    // none).
    std::optional<QStringList> RunSelection();

    int SelectedIndex = 0;
    int CallerView = 0;
    int PickerMode = 0;
    int Accepted = 0;
    int PositionFileMissing = 0;
    QString ChosenName;

    // Label texts as the language switch writes them (the properties
    // "OpenPositionText", "DeletePositionText", "SelectPositionsText").
    QString OpenPrompt() const;
    QString DeletePrompt() const;
    QString SelectPrompt() const;

    QLabel* PromptLabel() const { return promptLabel_; }
    QListWidget* List() const { return positionList_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

protected:
    void FillControls() override;
    void reject() override;

private:
    void FitListHeight();
    void ChooseEntry(int index);
    void TakeChoice();
    void Open();
    void Delete();
    void FinishOpen();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    PositionPickerActions actions_;
    bool multiple_ = false;
    std::optional<QStringList> selection_;

    QLabel* promptLabel_ = nullptr;
    QListWidget* positionList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
