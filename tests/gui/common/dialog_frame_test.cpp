/*
 * Exercises two things about dialogs: the message shown when a document to be opened is missing,
 * and, where VRK_HAVE_XCB is defined, the hints a VrkDialog gives the X11 window manager. The
 * message test queues a timer before the call, so the modal box is read and answered from inside
 * its own event loop. The hint test shows a dialog first and then reads _MOTIF_WM_HINTS back from
 * the X server, comparing whole masks, so a bit too many fails as well as a bit too few.
 */
#include "base/paths.h"
#include "gui/common/dialog_frame.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#ifdef VRK_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>
#endif

namespace {

// The text of the message box the call shows, answered at once.
QString MessageShownBy(const std::function<void()>& call)
{
    QString text;
    // Must be queued before call(): a modal box holds call() in a nested event loop, and the timer
    // fires there. Accepting the box ends that loop and lets call() return.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    call();
    return text;
}

}  // namespace

TEST(DialogFrame, AMissingDocumentIsNamedWithoutTheMachinesPath)
{
    const QString resources = Paths::ResourceDir();
    const QString document = QDir(resources).filePath(QStringLiteral("PDF-Files/de/Fehlt.pdf"));
    const QString german = MessageShownBy([&] { OpenWithDesktop(nullptr, QUrl::fromLocalFile(document), 1); });
    EXPECT_TRUE(german.contains(QStringLiteral("Fehlt.pdf"))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("PDF-Files/de"))) << german.toStdString();
    EXPECT_FALSE(german.contains(resources)) << german.toStdString();

    // With PDF-Files as the base folder, the document's folder shrinks from PDF-Files/de to de,
    // which is expected in curly quotes.
    const QString english = MessageShownBy(
        [&] { OpenWithDesktop(nullptr, QUrl::fromLocalFile(document), 2, QDir(resources).filePath("PDF-Files")); });
    EXPECT_TRUE(english.startsWith(QStringLiteral("The document"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("\u201Cde\u201D"))) << english.toStdString();
    EXPECT_FALSE(english.contains(resources)) << english.toStdString();
}

#ifdef VRK_HAVE_XCB
namespace {

// _MOTIF_WM_HINTS of a window: flags, functions, decorations.
std::vector<quint32> MotifHints(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    // The 1 asks for an existing atom only, so none is created here. The length leaves out the
    // closing zero of the name.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom->atom, atom->atom, 0, 5),
        nullptr);
    std::free(atom);
    std::vector<quint32> hints;
    // Three 32-bit values take 12 bytes; a shorter property or another format gives an empty
    // vector.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
        const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
        hints.assign(values, values + 3);
    }
    // The caller owns xcb replies. The values are copied by now, and freeing null does nothing.
    std::free(reply);
    return hints;
}

}  // namespace

// Run on an X server (ctest test_gui_common_xvfb): the window manager is
// told what it may offer.
TEST(DialogFrameOnX11, NoButtonsNoResizingAndNoMovingForADialogThatStaysInPlace)
{
    // Has to come first, since the X11 interface that MotifHints dereferences is null on other
    // platforms.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "window-manager hints exist on X11 only";
    // 0x3 sets bits 0 and 1, saying that both the function and the decoration field count.
    constexpr quint32 functionsAndDecorations = 0x3, move = 1u << 2, border = 1u << 1, title = 1u << 3;

    VrkDialog fixed(nullptr);
    fixed.show();
    const std::vector<quint32> fixedHints = MotifHints(&fixed);
    ASSERT_EQ(fixedHints.size(), 3u);
    EXPECT_EQ(fixedHints[0], functionsAndDecorations);
    EXPECT_EQ(fixedHints[1], 0u);  // neither moving, resizing, closing nor minimising or maximising
    EXPECT_EQ(fixedHints[2], border | title);

    // The warning box and the product window may be moved.
    VrkDialog movable(nullptr, DialogBehaviour{false, false, true});
    movable.show();
    const std::vector<quint32> movableHints = MotifHints(&movable);
    ASSERT_EQ(movableHints.size(), 3u);
    EXPECT_EQ(movableHints[1], move);
    EXPECT_EQ(movableHints[2], border | title);

    // A dialog with the close button alone, and one with the usual set:
    // each button is a function and a decoration, nothing more.
    constexpr quint32 close = 1u << 5, minimise = 1u << 3, maximise = 1u << 4;
    // Functions and decorations number their bits separately: 1u << 3 is minimise among the
    // functions but the title among the decorations. The usual set therefore gives 32 + 8 + 16 =
    // 56 as functions and 2 + 8 + 16 + 32 + 64 = 122 as decorations.
    constexpr quint32 menu = 1u << 4, minimiseButton = 1u << 5, maximiseButton = 1u << 6;
    const struct {
        DialogButtons buttons;
        quint32 functions;
        quint32 decorations;
    } cases[] = {
        {DialogButtons::None, 0, border | title},
        {DialogButtons::Close, close, border | title | menu},
        {DialogButtons::Usual, close | minimise | maximise, border | title | menu | minimiseButton | maximiseButton},
    };
    for (const auto& c : cases) {
        VrkDialog dialog(nullptr);
        dialog.SetTitleButtons(c.buttons);
        dialog.show();
        const std::vector<quint32> hints = MotifHints(&dialog);
        ASSERT_EQ(hints.size(), 3u);
        EXPECT_EQ(hints[1], c.functions) << int(c.buttons);
        EXPECT_EQ(hints[2], c.decorations) << int(c.buttons);
    }
}
#endif
