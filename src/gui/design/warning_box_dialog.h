#pragma once

#include "gui/common/dialog_frame.h"
#include "view/warning_box.h"

class PositionDocument;
class MakerContact;
class QCheckBox;
class QListWidget;
class QPushButton;

// The controls of the warning box by role.
enum class WarningBoxControl { Window, Panel, Sign, Lines, SwitchOffBox, MailLink, PhoneLink, OkButton };

// The warning box after a design (check the anchors) and after a CAD import
// without panel data, with the maker's contact links.
// Document form TForm16.
class WarningBoxDialog : public VrkDialog {
    Q_OBJECT
public:
    WarningBoxDialog(PositionDocument& document, const MakerContact& maker, QWidget* parent);

    // The kind of the next showing.
    void SetKind(WarningKind kind) { kind_ = kind; }
    QListWidget* Lines() const { return linesList_; }
    QCheckBox* SwitchOff() const { return switchOffBox_; }
    LinkLabel* MailLabel() const { return mailLink_; }
    LinkLabel* WebLabel() const { return phoneLink_; }

protected:
    void FillControls() override;

private:
    PositionDocument& document_;
    const MakerContact& maker_;
    WarningKind kind_ = WarningKind::CheckAnchors;
    QListWidget* linesList_ = nullptr;
    QCheckBox* switchOffBox_ = nullptr;
    LinkLabel* mailLink_ = nullptr;
    LinkLabel* phoneLink_ = nullptr;  // shows the phone number, opens the web page
    QPushButton* okButton_ = nullptr;
};
