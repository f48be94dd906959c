/*
 * Builds a modal dialog once, with the widgets for both languages and both kinds of content, and
 * then shows or hides them as needed. The constructor gives the controls object names, by which
 * ApplyLanguage finds them to set their texts. Prepare sets up one showing: title, logos, labels
 * and picture. It takes the title from the captions ApplyLanguage stored, so on a change of
 * language ApplyLanguage has to run first.
 */
#include "companion/gui/about_box.h"

#include "companion/core/companion_texts.h"
#include "companion/gui/companion_pictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelt {

namespace {

// Control names of the document form.
constexpr const char* kTextNames[] = {"", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
// In the order of the Picture enum, which indexes it: InformationEn is 1 and so "Image4".
constexpr const char* kPictureNames[] = {"Image2", "Image4", "Image3", "Image5"};

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Info_F"));
    // Customizing the hints and naming only the title asks for a title bar without system menu or
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("GroupBox1"));
    // The selector names this one box, so the style does not spread to the group box nested in it.
    frame_->setStyleSheet(QStringLiteral("QGroupBox#GroupBox1 { background: white; border: none; }"));
    frame_->setMinimumSize(510, 328);

    logoGerman_ = new QLabel(frame_);
    logoGerman_->setObjectName(QStringLiteral("Image1"));
    logoEnglish_ = new QLabel(frame_);
    logoEnglish_->setObjectName(QStringLiteral("Image6"));
    logoGerman_->setPixmap(Logo(1));
    logoEnglish_->setPixmap(Logo(2));
    logoEnglish_->hide();

    // The names count from 1 and the array from 0: texts_[3] is "Label4".
    for (int i = 1; i <= 6; ++i) {
        texts_[i - 1] = new QLabel(frame_);
        texts_[i - 1]->setObjectName(QString::fromLatin1(kTextNames[i]));
    }
    const QString navyBold = QStringLiteral("color: navy; font-weight: bold;");
    texts_[3]->setStyleSheet(navyBold);
    texts_[4]->setStyleSheet(navyBold);
    texts_[3]->setWordWrap(true);

    pictureFrame_ = new QGroupBox(frame_);
    pictureFrame_->setObjectName(QStringLiteral("GroupBox2"));
    auto* pictureLayout = new QVBoxLayout(pictureFrame_);
    // All pictures share one layout; Prepare leaves one visible, and hidden widgets take no room.
    for (int k = 0; k < PictureCount; ++k) {
        pictures_[k] = new QLabel(pictureFrame_);
        pictures_[k]->setObjectName(QString::fromLatin1(kPictureNames[k]));
        pictures_[k]->setAlignment(Qt::AlignCenter);
        pictureLayout->addWidget(pictures_[k]);
    }

    auto* address = new QVBoxLayout;
    for (int i = 0; i < 3; ++i)
        address->addWidget(texts_[i], 0, Qt::AlignRight);
    auto* head = new QHBoxLayout;
    head->addWidget(logoGerman_);
    head->addWidget(logoEnglish_);
    head->addStretch();
    head->addLayout(address);

    auto* body = new QVBoxLayout(frame_);
    body->addLayout(head);
    body->addWidget(texts_[3]);
    body->addWidget(texts_[5]);
    body->addWidget(pictureFrame_, 1);
    body->addWidget(texts_[4]);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(frame_);
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);
    // The dialog follows the size its layout asks for, so it shrinks or grows when Prepare hides
    // labels or changes the picture height, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Fills texts and captions at once, so Prepare has a title even before the first switch of
    // language.
    ApplyLanguage(1);
}

void AboutBox::ApplyLanguage(int language)
{
    informationCaption_ = AboutCaption(1, language);
    fundamentalsCaption_ = AboutCaption(2, language);
    // findChild also searches nested widgets. A name that is neither a label nor a button is
    // passed over.
    for (const WindowText& text : AboutBoxTexts()) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(text.control)))
            label->setText(TextFor(text, language));
        else if (auto* button = findChild<QPushButton*>(QString::fromLatin1(text.control)))
            button->setText(TextFor(text, language));
    }
}

// The language given here picks only logos and picture; the title keeps the language of the last
// ApplyLanguage call. Both calls need the same language for the box to match.
void AboutBox::Prepare(int infoMode, int language)
{
    const bool english = language != 1;
    const bool information = infoMode == 1;
    setWindowTitle(information ? informationCaption_ : fundamentalsCaption_);
    texts_[3]->setVisible(information);
    texts_[4]->setVisible(information);
    texts_[5]->setVisible(information);
    // The logos follow the language only with the program information.
    if (information) {
        logoGerman_->setVisible(!english);
        logoEnglish_->setVisible(english);
    }
    // The frame is 10 pixels higher than the picture in either mode: 200 to 190 and 245 to 235.
    const QSize pictureSize(482, information ? 190 : 235);
    pictureFrame_->setFixedHeight(information ? 200 : 245);
    const Picture shown =
        information ? (english ? InformationEn : Information) : (english ? FundamentalsEn : Fundamentals);
    for (int k = 0; k < PictureCount; ++k)
        pictures_[k]->setVisible(k == shown);
    // Made anew for each showing, and only for the visible label, since size and content depend on
    // the mode.
    pictures_[shown]->setPixmap(AboutPicture(pictureSize, !information, english ? 2 : 1));
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on as in the main window; the OK button takes a click or space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !okButton_->hasFocus()) {
        focusNextChild();
        // Passed on, Enter would make QDialog press the default button and close the box.
        return;
    }
    // Escape still rejects the dialog here.
    QDialog::keyPressEvent(event);
}

}  // namespace brelt
