#include "gui/view/product_window.h"

#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "view/product_pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using C = ProductWindowControl;

constexpr auto kNames = ControlNames<ProductWindowControl>({
    {C::Window, "Form_Bilder"},
    {C::PicturePanel, "Panel1"},
    {C::Picture, "Image1"},
    {C::Logo, "Image2"},
    {C::ContactHeading, "Label3"},
    {C::PhoneLabel, "Label2"},
    {C::MailLink, "Label1"},
    {C::WebLink, "Label0"},
    {C::CloseButton, "BitBtn1"},
});

QFont LinkFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

}  // namespace

ProductWindow::ProductWindow(PositionDocument& document, const MakerContact& maker, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, false, true}), document_(document), maker_(maker)
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("NORVICK Produkt-Portfolio"));
    // Closed with the window's own button.
    SetTitleButtons(DialogButtons::Close);
    setFixedSize(864, 532);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);

    auto* panel = kNames.Named(new QFrame(this), C::PicturePanel);
    panel->setGeometry(4, 4, 856, 450);
    pictureLabel_ = kNames.Named(new QLabel(panel), C::Picture);
    pictureLabel_->setGeometry(0, 0, 856, 450);

    logoLabel_ = kNames.Named(new QLabel(this), C::Logo);
    logoLabel_->setGeometry(40, 472, kLogoWidth, kLogoHeight);

    const QColor blue(Qt::blue);
    auto plainLabel = [&](C control, int x, int y) {
        auto* l = kNames.Named(new QLabel(this), control);
        l->setFont(LinkFont(font()));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, blue);
        l->setPalette(p);
        l->move(x, y);
        return l;
    };
    plainLabel(C::ContactHeading, 470, 462);
    plainLabel(C::PhoneLabel, 470, 484);
    mailLink_ = kNames.Named(new LinkLabel(this), C::MailLink);
    mailLink_->setFont(LinkFont(font()));
    mailLink_->SetRestingColour(blue);
    mailLink_->move(470, 504);
    webLink_ = kNames.Named(new LinkLabel(this), C::WebLink);
    webLink_->setFont(LinkFont(font()));
    webLink_->SetRestingColour(blue);
    webLink_->move(240, 476);

    auto* close = kNames.Named(new QPushButton(this), C::CloseButton);
    close->setVisible(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    connect(webLink_, &LinkLabel::clicked, this,
            [this] { OpenMakerPage(this, maker_, document_.State().View.LanguageFlag); });
    connect(mailLink_, &LinkLabel::clicked, this,
            [this] { OpenMakerMail(this, maker_, document_.State().View.LanguageFlag); });
}

void ProductWindow::FillControls()
{
    const int language = document_.State().View.LanguageFlag;
    pictureLabel_->setPixmap(QPixmap::fromImage(DrawProductPortfolio(language)));
    logoLabel_->setPixmap(QPixmap::fromImage(DrawMakerLogo(language)));
    for (QLabel* l : findChildren<QLabel*>())
        if (l != pictureLabel_ && l != logoLabel_)
            l->adjustSize();
}
