#pragma once

#include "gui/common/dialog_frame.h"
#include "storage/program_update.h"

#include <functional>

class BackgroundUpdate;
class QCheckBox;
class QProgressBar;
class QPushButton;

// The controls of the update dialog by role.
enum class UpdateControl {
    Window,
    Logo,
    Heading,
    Message,
    InstalledLabel,
    InstalledVersion,
    NewLabel,
    NewVersion,
    Wait,
    Progress,
    Download,
    Install,
    Close,
    CheckAtStart,
};

// The program update: shows the installed and the newest version, fetches
// the installer of the language with its published checksum and starts it
// only when both agree; then the program ends. The check and the download
// run in the background, so the window keeps answering; a failure is said
// in the dialog and leaves nothing to install. A verified download is kept
// while the program runs and offered again, its version named, only when
// a later check finds that same version newest on the server.
// Document form TFormUpdate.
class ProgramUpdateDialog : public VrkDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Starts the verified installer; true when it runs.
        std::function<bool(const QString&)> StartInstaller = StartDetached;
        // Ends the program after the installer has started.
        std::function<void()> EndProgram;
        // The switch of the check at start was changed.
        std::function<void(bool)> CheckAtStartChanged;
    };

    // `language` gives the current language (1 German, else English),
    // `checkAtStart` whether the program looks for an update at start.
    ProgramUpdateDialog(QString versionText, int versionNumber, std::function<int()> language,
                        std::function<bool()> checkAtStart, Hooks hooks, QWidget* parent);
    ~ProgramUpdateDialog() override;

    // The server and the folder the installer goes to; each opening reads
    // "Update.ini" and uses "Update" in the data folder unless set here.
    void UseSettings(const UpdateSettings& settings)
    {
        fixedSettings_ = settings;
        hasFixedSettings_ = true;
    }
    void UseUpdateFolder(const QString& folder) { updateFolder_ = folder; }

    QWidget* Control(UpdateControl which) const;
    QString MessageText() const;

protected:
    void FillControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetTexts();
    void ShowMessage(const QString& text, bool failure);
    void CheckFinished(const UpdateCheckResult& result);
    void StartDownload();
    void DownloadProgress(qint64 done, qint64 total);
    void DownloadFinished(const DownloadResult& result);
    void Install();
    // Offers the verified download for installing, its version named.
    void OfferInstall();
    bool German() const { return language_() == 1; }

    QString versionText_;
    int versionNumber_;
    std::function<int()> language_;
    std::function<bool()> checkAtStart_;
    Hooks hooks_;
    UpdateSettings fixedSettings_;
    bool hasFixedSettings_ = false;
    UpdateSettings settings_;
    QString updateFolder_;
    BackgroundUpdate* background_ = nullptr;
    DownloadResult verified_;        // the last download that passed its checksum
    ServerVersion verifiedVersion_;  // the version the server named for it
    ServerVersion offered_;          // the newer version of the last check that found one
    qint64 announcedBytes_ = 0;      // the installer's size from the version file
    bool downloading_ = false;

    QWidget* controls_[int(UpdateControl::CheckAtStart) + 1] = {};
    QProgressBar* progress_ = nullptr;
    QPushButton* download_ = nullptr;
    QPushButton* install_ = nullptr;
    QPushButton* close_ = nullptr;
    QCheckBox* checkAtStartBox_ = nullptr;
};

// The message of the check at start when it does not end in an offer: the
// server `host` refused or could not be reached, or why the check failed;
// empty when there is nothing to say (no server set, no newer version).
QString StartCheckMessage(const UpdateCheckResult& result, int language, const QString& host);
// The caption of every message of the update.
QString UpdateCaption();
