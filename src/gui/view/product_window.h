#pragma once

#include "gui/common/dialog_frame.h"

class PositionDocument;
class MakerContact;

// The controls of the product window by role.
enum class ProductWindowControl {
    Window,
    PicturePanel,
    Picture,
    Logo,
    ContactHeading,
    PhoneLabel,
    MailLink,
    WebLink,
    CloseButton,
};

// "Our products": the maker's product range with the contact links.
// Document form TForm_Bilder.
class ProductWindow : public VrkDialog {
    Q_OBJECT
public:
    ProductWindow(PositionDocument& document, const MakerContact& maker, QWidget* parent);

    LinkLabel* WebLabel() const { return webLink_; }
    LinkLabel* MailLabel() const { return mailLink_; }
    QLabel* Picture() const { return pictureLabel_; }

protected:
    void FillControls() override;

private:
    PositionDocument& document_;
    const MakerContact& maker_;
    QLabel* pictureLabel_ = nullptr;
    QLabel* logoLabel_ = nullptr;
    LinkLabel* webLink_ = nullptr;
    LinkLabel* mailLink_ = nullptr;
};
