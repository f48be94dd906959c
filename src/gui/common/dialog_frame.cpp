#include "gui/common/dialog_frame.h"

#include "storage/help_documents.h"
#include "texts/maker_contact.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

VrkDialog::VrkDialog(QWidget* parent, DialogBehaviour behaviour) : QDialog(parent), behaviour_(behaviour)
{
    setModal(true);
    // No system buttons: the dialog is closed with its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void VrkDialog::showEvent(QShowEvent* event)
{
    WatchControls();
    placed_ = false;
    activated_ = false;
    FillControls();
    activated_ = true;
    CentreOnScreen();
    QDialog::showEvent(event);
    // The window manager may still place the frame once the window is
    // mapped; from then on the dialog keeps its place.
    QTimer::singleShot(250, this, [this] {
        place_ = pos();
        placed_ = true;
    });
}

void VrkDialog::CentreOnScreen()
{
    // The size the contents ask for (adjustSize would cap it at a part of
    // the screen).
    if (const QSize hint = sizeHint(); hint.isValid())
        resize(hint.expandedTo(minimumSize()).boundedTo(maximumSize()));
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    placing_ = true;
    move(available.center() - QPoint(width() / 2, height() / 2));
    placing_ = false;
}

void VrkDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!behaviour_.StayInPlace || placing_ || !placed_ || !isVisible() || pos() == place_)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!placed_ || pos() == place_)
            return;
        placing_ = true;
        move(place_);
        placing_ = false;
    });
}

void VrkDialog::WatchControls()
{
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool VrkDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && behaviour_.EnterMovesOn) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && behaviour_.SelectAllOnClick) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // After the edit has placed its cursor for the click.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent), resting_(Qt::black)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    SetHovered(false);
}

void LinkLabel::SetRestingColour(const QColor& colour)
{
    resting_ = colour;
    SetHovered(hovered_);
}

void LinkLabel::SetHovered(bool hovered)
{
    hovered_ = hovered;
    QFont f = font();
    f.setBold(true);
    f.setUnderline(hovered);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hovered ? QColor(Qt::red) : resting_);
    setPalette(p);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!hovered_)
        SetHovered(true);
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    SetHovered(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    SetHovered(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void OpenWithDesktop(QWidget* owner, const QUrl& url, int language)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        const bool german = language == 1;
        QMessageBox::warning(owner, german ? QStringLiteral("Hinweis") : QStringLiteral("Note"),
                             (german ? QStringLiteral("Das Dokument ist nicht vorhanden:\n")
                                     : QStringLiteral("The document does not exist:\n")) +
                                 url.toLocalFile());
        return;
    }
    QDesktopServices::openUrl(url);
}

void OpenMakerPage(QWidget* owner, const MakerContact& maker, int language)
{
    const QString key = language == 1 ? QStringLiteral("MakerWebDe") : QStringLiteral("MakerWebEn");
    OpenWithDesktop(owner, WebLink(maker.Value(key)), language);
}

void OpenMakerMail(QWidget* owner, const MakerContact& maker, int language)
{
    OpenWithDesktop(owner, MailLink(maker.Value(QStringLiteral("MakerEmail"))), language);
}

QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
