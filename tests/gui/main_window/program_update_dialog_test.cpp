/*
 * Runs the update dialog, alone and from the main window, against an FTP server on this machine
 * that serves a temporary folder. Showing the dialog starts the version check, so server settings
 * and update folder are set before show(). The download button then appears if a newer version was
 * found, and the install button after a download whose checksum matched. Starting the installer
 * and ending the program are hooks, which the tests replace with recorders. Windows opened by the
 * main window get the server through an "Update.ini" instead, and their modal dialogs are answered
 * from timers.
 */
#include "base/paths.h"
#include "gui/main_window/main_window.h"
#include "gui/storage/program_update_dialog.h"
#include "support/local_ftp_server.h"
#include "support/shipped_resources.h"
#include "texts/message_catalogue.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using local_ftp::LocalFtpServer;

// Waits while the event loop runs, at most `ms` milliseconds.
template <typename Done>
bool WaitFor(Done done, int ms = 20000)
{
    // The condition is asked again after the last pause, so one that comes true in the final 20 ms
    // still counts. It is called repeatedly and must have no side effects.
    for (int waited = 0; !done() && waited < ms; waited += 20)
        QTest::qWait(20);
    return done();
}

// Gives each test its own server, with `root_` as the folder it serves and `local_` for what the
// dialog downloads. A test may rewrite files in `root_` while the server runs, as long as it does
// so before the dialog asks for them.
class UpdateDialogGui : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can
        // rely on a server that listens.
        if (!LocalFtpServer::Available())
            GTEST_SKIP() << "python3-pyftpdlib is not installed";
        local_ftp::FillUpdateServer(root_.path());
        server_ = std::make_unique<LocalFtpServer>(root_.path());
        ASSERT_GT(server_->Port(), 0) << "the local FTP server did not start";
        settings_.Host = QStringLiteral("127.0.0.1");
        settings_.Port = server_->Port();
        settings_.User = local_ftp::kUser;
        settings_.Password = local_ftp::kPassword;
        // Shorter than the 20 s WaitFor allows, so a request that times out is reported by the
        // dialog before the test gives up.
        settings_.TimeoutSeconds = 5;
    }

    QTemporaryDir root_;
    QTemporaryDir local_;
    UpdateSettings settings_;
    // Declared last and so destroyed first: the server is gone before the folder it serves is
    // removed.
    std::unique_ptr<LocalFtpServer> server_;
};

TEST_F(UpdateDialogGui, InstallsOnlyAVerifiedDownload)
{
    // German: the installer matches its checksum; English: it was damaged.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        QStringList started;
        int ended = 0;
        ProgramUpdateDialog::Hooks hooks;
        // Returning true reports a started installer, after which the dialog is expected to call
        // EndProgram once.
        hooks.StartInstaller = [&](const QString& path) {
            started.append(path);
            return true;
        };
        hooks.EndProgram = [&] { ++ended; };
        ProgramUpdateDialog dialog(
            QStringLiteral("3.31.06"), 33106, [language] { return language; }, [] { return true; }, hooks, nullptr);
        dialog.UseSettings(settings_);
        dialog.UseUpdateFolder(QDir(local_.path()).filePath(QStringLiteral("Update")));
        dialog.show();
        auto* download = static_cast<QPushButton*>(dialog.Control(UpdateControl::Download));
        auto* install = static_cast<QPushButton*>(dialog.Control(UpdateControl::Install));
        // The button becomes visible when the check has ended with a newer version, so this waits
        // for the server's answer.
        ASSERT_TRUE(WaitFor([&] { return download->isVisible(); })) << dialog.MessageText().toStdString();
        EXPECT_EQ(static_cast<QLabel*>(dialog.Control(UpdateControl::NewVersion))->text(), QStringLiteral("3.31.07"));
        EXPECT_FALSE(install->isVisible());

        QTest::mouseClick(download, Qt::LeftButton);
        const bool verified = language == 1;
        // Enabled again is taken as the end of the download, good or bad. This relies on the click
        // having disabled the button before it returns.
        ASSERT_TRUE(WaitFor([&] { return download->isEnabled(); }));
        EXPECT_EQ(install->isVisible(), verified) << dialog.MessageText().toStdString();
        if (verified) {
            QTest::mouseClick(install, Qt::LeftButton);
            EXPECT_EQ(started.size(), 1);
            // value(0) gives an empty string for an empty list, so a missing start shows as a
            // failed check and not as a crash.
            EXPECT_TRUE(started.value(0).endsWith(QStringLiteral("/Update/setup_VRK_de.exe")));
            EXPECT_EQ(ended, 1);
        } else {
            EXPECT_TRUE(dialog.MessageText().contains(QStringLiteral("wrong checksum")));
            EXPECT_TRUE(started.isEmpty());
            EXPECT_EQ(ended, 0);
        }
    }
}

// The server's version text is shown as text, never as markup; during a
// download the cancel button ends it and the window says so.
TEST_F(UpdateDialogGui, ShowsTheServersTextAsTextAndCancelsADownload)
{
    // Replaces the version file SetUp laid out; this must be finished before show() sends the
    // check to the server.
    QFile version(QDir(root_.path()).filePath(QStringLiteral("NORVICK/setup.ID")));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line is the text shown, the third the number: 33107 is above the dialog's 33106,
    // so the version is offered in spite of the markup in its name.
    version.write("<b>3.31.07</b><img src=x>\r\nNORVICK VRK\r\n33107\r\n");
    version.close();
    ProgramUpdateDialog dialog(
        QStringLiteral("3.31.06"), 33106, [] { return 2; }, [] { return true; }, {}, nullptr);
    dialog.UseSettings(settings_);
    dialog.UseUpdateFolder(QDir(local_.path()).filePath(QStringLiteral("Update")));
    dialog.show();
    auto* download = static_cast<QPushButton*>(dialog.Control(UpdateControl::Download));
    auto* close = static_cast<QPushButton*>(dialog.Control(UpdateControl::Close));
    ASSERT_TRUE(WaitFor([&] { return download->isVisible(); })) << dialog.MessageText().toStdString();
    auto* shown = static_cast<QLabel*>(dialog.Control(UpdateControl::NewVersion));
    EXPECT_EQ(shown->text(), QStringLiteral("<b>3.31.07</b><img src=x>"));
    // A QLabel left at its default, Qt::AutoText, would detect the tags and render them.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);

    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_TRUE(close->isVisible());
    // While a download runs, the close button cancels it and leaves the window open, which the
    // visibility check below confirms.
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return download->isEnabled(); }));
    EXPECT_TRUE(dialog.isVisible());
    // Cancelled, or (on a fast machine) done before the click arrived.
    EXPECT_TRUE(dialog.MessageText().contains(QStringLiteral("cancelled")) ||
                dialog.MessageText().contains(QStringLiteral("checksum correct")))
        << dialog.MessageText().toStdString();
}

// "Update.ini" of the data folder naming the test's server, removed again
// when the object goes.
class UpdateIni {
public:
    // The path is kept from construction, so the destructor removes the same file that was
    // written.
    explicit UpdateIni(const UpdateSettings& s) : path_(UpdateSettingsPath())
    {
        QDir().mkpath(QFileInfo(path_).path());
        QFile f(path_);
        // User and password go into one arg() call, which fills both places at once; a "%3" inside
        // the user name would stay as it is.
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("[Update]\r\nHost=127.0.0.1\r\nPort=%1\r\nUser=%2\r\nPassword=%3\r\n")
                        .arg(s.Port)
                        .arg(s.User, s.Password)
                        .toLatin1());
    }
    ~UpdateIni() { QFile::remove(path_); }

private:
    QString path_;
};

TEST_F(UpdateDialogGui, TheCheckAtStartOffersTheNewerVersionWithoutHoldingUpTheStart)
{
    // Made before the window and so destroyed after it: the file is there for as long as the
    // window may read it.
    const UpdateIni ini(settings_);
    MainWindow window(ShippedResources());
    // Without this default no check would run and the wait below would end with no offer.
    ASSERT_EQ(window.State().View.UpdateCheckAtStart, 1);
    window.show();
    // The window is up before the server has been asked; the offer follows.
    ProgramUpdateDialog* offer = nullptr;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The cast gives null for no modal widget as well as for any other dialog, so the timer
        // idles until the offer is up.
        if (auto* dialog = qobject_cast<ProgramUpdateDialog*>(QApplication::activeModalWidget())) {
            // Kept as a sign that the offer came and later compared with null; the dialog may be
            // gone after reject(), so it must not be used through this pointer.
            offer = dialog;
            dialog->reject();
        }
    });
    closer.start(20);
    EXPECT_TRUE(WaitFor([&] { return offer != nullptr; }));
}

TEST_F(UpdateDialogGui, TheMenuItemFindsTheNewerVersionOfTheServerSet)
{
    const UpdateIni ini(settings_);
    MainWindow window(ShippedResources());
    bool offered = false;
    QString shownVersion;
    // Queued before the menu item is triggered, because trigger() is expected to return only when
    // the dialog closes. The lambda then runs in the dialog's event loop, and if no update dialog
    // is up, `offered` stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ProgramUpdateDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offered = WaitFor([&] { return dialog->Control(UpdateControl::Download)->isVisible(); });
        // Copied while the dialog still exists; the comparison follows after it has closed.
        shownVersion = static_cast<QLabel*>(dialog->Control(UpdateControl::NewVersion))->text();
        // The password is in no text of the window.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(settings_.Password));
        // Ends the dialog's event loop and lets trigger() return.
        dialog->reject();
    });
    window.findChild<QAction*>(QStringLiteral("SuchenachSoftwareUpdate1"))->trigger();
    EXPECT_TRUE(offered);
    EXPECT_EQ(shownVersion, QStringLiteral("3.31.07"));
}

}  // namespace

namespace {

// A port of this machine that nothing listens on: the connection is refused.
int ClosedPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The empty braces leave the port 0, which asks the system for a free one; getsockname then
    // writes the chosen port back into the same structure. listen() is not called, and the socket
    // is closed before the number is handed out.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The port is stored in network byte order. On a little-endian machine port 8080 (0x1F90)
    // would otherwise read as 0x901F, or 36895.
    return ntohs(address.sin_port);
}

}  // namespace

// A server that refuses the connection is named, and said to refuse or not
// to answer: the computer's Internet access is not what failed.
TEST(UpdateDialogMessages, ARefusedServerIsNamed)
{
    // Needs no FTP server and therefore not the fixture, so it runs where the others are skipped.
    UpdateSettings settings;
    settings.Host = QStringLiteral("127.0.0.1");
    settings.Port = ClosedPort();
    settings.TimeoutSeconds = 3;
    for (const int language : {1, 2}) {
        ProgramUpdateDialog dialog(
            QStringLiteral("3.31.06"), 33106, [language] { return language; }, [] { return true; }, {}, nullptr);
        dialog.UseSettings(settings);
        dialog.show();
        MessageCatalogue messages;
        // Filled in the dialog's language, so the expected message is compared in German on the
        // first pass and in English on the second.
        FillMessageCatalogue(messages, language);
        ASSERT_TRUE(WaitFor([&] { return dialog.MessageText().contains(messages.UpdateServerUnreachableMessage); }))
            << dialog.MessageText().toStdString();
        EXPECT_TRUE(dialog.MessageText().contains(messages.UpdateServerLabel + QStringLiteral(" 127.0.0.1")));
        EXPECT_FALSE(dialog.MessageText().contains(QStringLiteral("Internet")));
        dialog.reject();
    }
}

// The answer of the check at start waits while the welcome dialog asks for
// the terms and a project: the offer comes once the window is in use.
TEST_F(UpdateDialogGui, TheOfferOfTheCheckAtStartWaitsForTheWelcomeDialog)
{
    const UpdateIni ini(settings_);
    MainWindowServices services;
    bool offerOverWelcome = false;
    // Stands in for the welcome dialog: exec() holds up the caller as a modal dialog does, while
    // timers and network replies go on being served.
    services.ShowWelcome = [&] {
        QDialog welcome;
        welcome.setObjectName(QStringLiteral("Welcome"));
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Searches the top-level widgets and not the active modal one, so an offer that is
            // visible without being active is noticed too.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<ProgramUpdateDialog*>(w) && w->isVisible())
                    offerOverWelcome = true;
        });
        watch.start(20);
        // Long enough for the local server to have answered.
        QTimer::singleShot(1500, &welcome, &QDialog::accept);
        welcome.exec();
    };
    MainWindow window(ShippedResources(), services);
    window.Services().ShowWelcome = services.ShowWelcome;
    ProgramUpdateDialog* offer = nullptr;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<ProgramUpdateDialog*>(QApplication::activeModalWidget())) {
            offer = dialog;
            dialog->reject();
        }
    });
    closer.start(20);
    window.show();
    EXPECT_TRUE(WaitFor([&] { return offer != nullptr; }));
    EXPECT_FALSE(offerOverWelcome);
}

// After a check that fails nothing is offered to install, not even what a
// download of an earlier opening verified; a later check that finds that
// same version newest offers it again with its version named, and one that
// finds another version does not.
TEST_F(UpdateDialogGui, AFailedCheckOffersNothingToInstall)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        // Both installers whole this time.
        const QByteArray installer = local_ftp::FillUpdateServer(root_.path());
        QFile english(QDir(root_.path()).filePath(QStringLiteral("NORVICK/setup_VRK_en.exe")));
        ASSERT_TRUE(english.open(QIODevice::WriteOnly | QIODevice::Truncate));
        english.write(installer);
        english.close();
        QStringList started;
        int ended = 0;
        ProgramUpdateDialog::Hooks hooks;
        hooks.StartInstaller = [&](const QString& path) {
            started.append(path);
            return true;
        };
        hooks.EndProgram = [&] { ++ended; };
        // One dialog object serves all four openings of a pass; what it remembers of a verified
        // download between them is what is under test.
        ProgramUpdateDialog dialog(
            QStringLiteral("3.31.06"), 33106, [language] { return language; }, [] { return true; }, hooks, nullptr);
        dialog.UseSettings(settings_);
        dialog.UseUpdateFolder(QDir(local_.path()).filePath(QStringLiteral("Update")));
        auto* download = static_cast<QPushButton*>(dialog.Control(UpdateControl::Download));
        auto* install = static_cast<QPushButton*>(dialog.Control(UpdateControl::Install));
        const QString installVersion =
            language == 1 ? QStringLiteral("Version 3.31.07 installieren") : QStringLiteral("Install version 3.31.07");

        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return download->isVisible(); })) << dialog.MessageText().toStdString();
        QTest::mouseClick(download, Qt::LeftButton);
        // Enabled alone would also be true after a failed download, so the install button is
        // waited for as well.
        ASSERT_TRUE(WaitFor([&] { return download->isEnabled() && install->isVisible(); }))
            << dialog.MessageText().toStdString();
        EXPECT_EQ(install->text(), installVersion);
        dialog.reject();

        // The server refuses: the check fails and offers nothing.
        UpdateSettings refused = settings_;
        refused.Port = ClosedPort();
        refused.TimeoutSeconds = 3;
        dialog.UseSettings(refused);
        dialog.show();
        MessageCatalogue messages;
        FillMessageCatalogue(messages, language);
        ASSERT_TRUE(WaitFor([&] { return dialog.MessageText().contains(messages.UpdateServerUnreachableMessage); }))
            << dialog.MessageText().toStdString();
        // The download verified at the first opening is still known, yet a failed check must hide
        // it.
        EXPECT_FALSE(install->isVisible());
        EXPECT_FALSE(download->isVisible());
        dialog.reject();

        // The server names that version newest again: the download is offered.
        dialog.UseSettings(settings_);
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return download->isVisible(); })) << dialog.MessageText().toStdString();
        // Offered at once beside the download button, without a second download.
        EXPECT_TRUE(install->isVisible());
        EXPECT_EQ(install->text(), installVersion);
        EXPECT_TRUE(dialog.MessageText().contains(QStringLiteral("3.31.07"))) << dialog.MessageText().toStdString();
        dialog.reject();

        // A newer one than the download: the download is no longer it.
        QFile version(QDir(root_.path()).filePath(QStringLiteral("NORVICK/setup.ID")));
        ASSERT_TRUE(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 33108 is above the downloaded 33107, so the installer on disk is no longer the newest
        // version.
        version.write("3.31.08\r\nNORVICK VRK\r\n33108\r\n");
        version.close();
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return download->isVisible(); })) << dialog.MessageText().toStdString();
        EXPECT_FALSE(install->isVisible());
        dialog.reject();
        // The install button was shown but not clicked in this test, so neither hook may have run.
        EXPECT_TRUE(started.isEmpty());
        EXPECT_EQ(ended, 0);
    }
}
