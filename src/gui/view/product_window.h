#pragma once

#include "gui/common/dialog_frame.h"

class PositionDocument;
class MakerContact;

// "Our products": the maker's product range with the contact links.
// Document form TForm_Bilder.
class ProductWindow : public VrkDialog {
    Q_OBJECT
public:
    ProductWindow(PositionDocument& document, const MakerContact& maker, QWidget* parent);

    LinkLabel* WebLabel() const { return web_; }
    LinkLabel* MailLabel() const { return mail_; }
    QLabel* Picture() const { return picture_; }

protected:
    void FillControls() override;

private:
    PositionDocument& document_;
    const MakerContact& maker_;
    QLabel* picture_ = nullptr;
    QLabel* logo_ = nullptr;
    LinkLabel* web_ = nullptr;
    LinkLabel* mail_ = nullptr;
};
