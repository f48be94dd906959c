#pragma once

#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <initializer_list>

// What the program's dialogs share. Each dialog says which of these it has.
struct DialogBehaviour {
    // Enter moves the focus to the next control in tab order (wrapping);
    // the dialog sees the key before any of its controls. In a dialog
    // with a default button, Enter presses the focused button or else the
    // default one instead.
    bool EnterMovesOn = true;
    // The dialog stays where it opened (centred on the screen): the window
    // manager is asked to offer no moving, and a move is taken back.
    bool StayInPlace = true;
    // A click into a text field selects its whole text.
    bool SelectAllOnClick = true;
};

// The window manager's buttons of a dialog: none (most dialogs), the close
// button alone, or the usual set of close, minimise and maximise.
enum class DialogButtons { None, Close, Usual };

// A modal dialog of the program: opens centred on the screen with a title
// but without the window manager's buttons (unless SetTitleButtons gives
// some), cannot be resized (on X11 the
// window manager is told so; elsewhere the platform's fixed dialog frame),
// and has the behaviours chosen. A dialog fills its controls
// from the state in FillControls; while that runs Activated() is false, so
// handlers that code could trigger through the set-up can ignore it (the
// user-only signals of Qt - clicked, activated, textEdited - do not fire
// from code anyway).
class VrkDialog : public QDialog {
    Q_OBJECT
public:
    explicit VrkDialog(QWidget* parent, DialogBehaviour behaviour = {});

    bool Activated() const { return activated_; }

    // The window manager's buttons, as Qt window flags: the hints an X11
    // window manager reads follow them when the dialog is shown.
    void SetTitleButtons(DialogButtons buttons);

    // The button Enter presses wherever the focus is not on another
    // button (a dialog whose documents name a default button).
    void SetDefaultButton(QPushButton* button);

protected:
    virtual void FillControls() {}
    // Shows `caption` whole in the window manager's title bar: the dialog
    // takes the caption's width (bold, as most title bars draw it) beside
    // the bar's icon and buttons, never less than `leastWidth`; only a
    // caption wider than the screen is elided, in the middle, with the
    // whole of it as the tooltip.
    void ShowFittedCaption(const QString& caption, int leastWidth);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchControls();
    // The button Enter presses when `watched` has the focus; none when
    // Enter moves on.
    QPushButton* EnterButton(QObject* watched) const;
    void CentreOnScreen();
    void AskWindowManagerToKeepFrame();

    DialogBehaviour behaviour_;
    bool activated_ = false;
    bool placing_ = false;
    bool placed_ = false;  // the place is final; moves are taken back
    QPoint place_;
    QPointer<QPushButton> defaultButton_;
};

// A label that opens a mail address or a web page when clicked. At rest
// bold in its resting colour; under the mouse bold, underlined and red.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void SetRestingColour(const QColor& colour);
    void SetTarget(const QUrl& url) { target_ = url; }
    QUrl Target() const { return target_; }

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHovered(bool hovered);

    QColor resting_;
    QUrl target_;
    bool hovered_ = false;
};

class QHBoxLayout;

// A button of a small dialog's button row: bold, at least 96 pixels wide,
// not made the default by the focus (Enter presses a button only in a
// dialog that has a default one).
void StyleDialogButton(QPushButton* button);
// The buttons, styled so, in a row at the right.
QHBoxLayout* DialogButtonRow(std::initializer_list<QPushButton*> buttons);

// A label with the object name the window texts find it by.
QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent);

class MakerContact;

// Opens a web page, a mail link or a document with the desktop's
// application for it. A local file that does not exist is reported by its
// name and its folder within the resource folder (the program's own when
// none is given), never by the machine's full path.
void OpenWithDesktop(QWidget* owner, const QUrl& url, int language, const QString& resourceFolder = QString());

// The maker's web page in the language (1 German, else English) and the
// mail link of the maker's engineers.
void OpenMakerPage(QWidget* owner, const MakerContact& maker, int language);
void OpenMakerMail(QWidget* owner, const MakerContact& maker, int language);
