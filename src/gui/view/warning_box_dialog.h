#pragma once

#include "gui/common/dialog_frame.h"
#include "view/warning_box.h"

class PositionDocument;
class MakerContact;
class QCheckBox;
class QListWidget;
class QPushButton;

// The warning box after a design (check the anchors) and after a CAD import
// without panel data, with the maker's contact links.
// Document form TForm16.
class WarningBoxDialog : public VrkDialog {
    Q_OBJECT
public:
    WarningBoxDialog(PositionDocument& document, const MakerContact& maker, QWidget* parent);

    // The kind of the next showing.
    void SetKind(WarningKind kind) { kind_ = kind; }
    QListWidget* Lines() const { return list_; }
    QCheckBox* SwitchOff() const { return switchOff_; }
    LinkLabel* MailLabel() const { return mail_; }
    LinkLabel* WebLabel() const { return web_; }

protected:
    void FillControls() override;

private:
    PositionDocument& document_;
    const MakerContact& maker_;
    WarningKind kind_ = WarningKind::CheckAnchors;
    QListWidget* list_ = nullptr;
    QCheckBox* switchOff_ = nullptr;
    LinkLabel* mail_ = nullptr;
    LinkLabel* web_ = nullptr;
    QPushButton* ok_ = nullptr;
};
