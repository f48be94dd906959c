#include "gui/view/product_window.h"

#include "document/position_document.h"
#include "view/product_pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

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
    setObjectName(QStringLiteral("Form_Bilder"));
    setWindowTitle(QStringLiteral("NORVICK Produkt-Portfolio"));
    // Closed with the window's own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(864, 532);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(4, 4, 856, 450);
    picture_ = new QLabel(panel);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(0, 0, 856, 450);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image2"));
    logo_->setGeometry(40, 472, kLogoWidth, kLogoHeight);

    const QColor blue(Qt::blue);
    auto plainLabel = [&](const char* name, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(LinkFont(font()));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, blue);
        l->setPalette(p);
        l->move(x, y);
        return l;
    };
    plainLabel("Label3", 470, 462);
    plainLabel("Label2", 470, 484);
    mail_ = new LinkLabel(this);
    mail_->setObjectName(QStringLiteral("Label1"));
    mail_->setFont(LinkFont(font()));
    mail_->SetRestingColour(blue);
    mail_->move(470, 504);
    web_ = new LinkLabel(this);
    web_->setObjectName(QStringLiteral("Label0"));
    web_->setFont(LinkFont(font()));
    web_->SetRestingColour(blue);
    web_->move(240, 476);

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setVisible(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    connect(web_, &LinkLabel::clicked, this,
            [this] { OpenMakerPage(this, maker_, document_.State().View.LanguageFlag); });
    connect(mail_, &LinkLabel::clicked, this,
            [this] { OpenMakerMail(this, maker_, document_.State().View.LanguageFlag); });
}

void ProductWindow::FillControls()
{
    const int language = document_.State().View.LanguageFlag;
    picture_->setPixmap(QPixmap::fromImage(DrawProductPortfolio(language)));
    logo_->setPixmap(QPixmap::fromImage(DrawMakerLogo(language)));
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picture_ && l != logo_)
            l->adjustSize();
}
