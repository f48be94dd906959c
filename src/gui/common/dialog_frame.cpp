#include "gui/common/dialog_frame.h"

#include "base/paths.h"
#include "storage/help_documents.h"
#include "texts/maker_contact.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#ifdef VRK_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#endif

namespace {

#ifdef VRK_HAVE_XCB
// _MOTIF_WM_HINTS, the window-manager hints X11 window managers read for
// the buttons, the frame and what the user may do with a window.
enum : quint32 {
    kHintFunctions = 1u << 0,
    kHintDecorations = 1u << 1,
    kFunctionMove = 1u << 2,
    kFunctionMinimise = 1u << 3,
    kFunctionMaximise = 1u << 4,
    kFunctionClose = 1u << 5,
    kDecorationBorder = 1u << 1,
    kDecorationTitle = 1u << 3,
    kDecorationMenu = 1u << 4,
    kDecorationMinimise = 1u << 5,
    kDecorationMaximise = 1u << 6,
};

// Qt offers no flags for a title without moving and resizing: its hints for
// a title without buttons still allow both. Set before the window is
// mapped, these replace them: a border and the title, the close, minimise
// and maximise buttons only where the dialog's flags have them, no
// resizing, and moving only for a dialog that may be moved.
void SetMotifHints(QWidget* dialog, bool movable)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    const Qt::WindowFlags flags = dialog->windowFlags();
    const bool closable = flags.testFlag(Qt::WindowCloseButtonHint);
    const bool minimisable = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool maximisable = flags.testFlag(Qt::WindowMaximizeButtonHint);
    const quint32 hints[5] = {
        kHintFunctions | kHintDecorations,
        (movable ? kFunctionMove : 0u) | (closable ? kFunctionClose : 0u) | (minimisable ? kFunctionMinimise : 0u) |
            (maximisable ? kFunctionMaximise : 0u),
        kDecorationBorder | kDecorationTitle | (closable ? kDecorationMenu : 0u) |
            (minimisable ? kDecorationMinimise : 0u) | (maximisable ? kDecorationMaximise : 0u),
        0,
        0,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(dialog->winId()), atom, atom, 32, 5, hints);
    xcb_flush(connection);
}
#endif

}  // namespace

VrkDialog::VrkDialog(QWidget* parent, DialogBehaviour behaviour) : QDialog(parent), behaviour_(behaviour)
{
    setModal(true);
    // A title, no system buttons (the dialog is closed with its own
    // buttons), and on Windows the frame of a dialog of fixed size.
    SetTitleButtons(DialogButtons::None);
}

void VrkDialog::SetTitleButtons(DialogButtons buttons)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons != DialogButtons::None)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == DialogButtons::Usual)
        flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void VrkDialog::showEvent(QShowEvent* event)
{
    WatchControls();
    placed_ = false;
    activated_ = false;
    FillControls();
    activated_ = true;
    CentreOnScreen();
    AskWindowManagerToKeepFrame();
    QDialog::showEvent(event);
    // The window manager may still place the frame once the window is
    // mapped; from then on the dialog keeps its place.
    QTimer::singleShot(250, this, [this] {
        place_ = pos();
        placed_ = true;
    });
}

void VrkDialog::ShowFittedCaption(const QString& caption, int leastWidth)
{
    QFont title = font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    constexpr int kTitleBarButtons = 160;
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const int most = screen.width() * 9 / 10;
    const int wanted = metrics.horizontalAdvance(caption) + kTitleBarButtons;
    const QString shown =
        wanted <= most ? caption : metrics.elidedText(caption, Qt::ElideMiddle, most - kTitleBarButtons);
    setWindowTitle(shown);
    setToolTip(shown == caption ? QString() : caption);
    setMinimumWidth(std::clamp(wanted, leastWidth, std::max(most, leastWidth)));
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

void VrkDialog::AskWindowManagerToKeepFrame()
{
#ifdef VRK_HAVE_XCB
    // The window exists but is not mapped yet: the window manager reads
    // the hints when it maps it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        SetMotifHints(this, !behaviour_.StayInPlace);
#endif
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
            if (QPushButton* button = EnterButton(watched))
                button->click();
            else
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

void VrkDialog::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

QPushButton* VrkDialog::EnterButton(QObject* watched) const
{
    // A dialog with a default button keeps Windows' rule: Enter presses the
    // button that has the focus, else the default one. In the others Enter
    // moves on.
    if (!defaultButton_)
        return nullptr;
    const auto usable = [](const QPushButton* b) { return b->isVisible() && b->isEnabled(); };
    if (auto* focused = qobject_cast<QPushButton*>(watched); focused && usable(focused))
        return focused;
    return usable(defaultButton_) ? defaultButton_.data() : nullptr;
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

void OpenWithDesktop(QWidget* owner, const QUrl& url, int language, const QString& resourceFolder)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        const QString folder = resourceFolder.isEmpty() ? Paths::ResourceDir() : resourceFolder;
        QMessageBox::warning(owner, language == 1 ? QStringLiteral("Hinweis") : QStringLiteral("Note"),
                             MissingDocumentText(url.toLocalFile(), folder, language));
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

void StyleDialogButton(QPushButton* button)
{
    button->setAutoDefault(false);
    button->setMinimumWidth(96);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
}

QHBoxLayout* DialogButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        StyleDialogButton(b);
        row->addWidget(b);
    }
    return row;
}
