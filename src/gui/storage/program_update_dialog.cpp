/*
 * Drives the program update from one window through three steps, each started by the result of the
 * one before: a check, a download and the start of the installer. FillControls() resets the window
 * and starts the check, CheckFinished() decides whether a download is offered, and
 * DownloadFinished() decides whether there is something to install. The work runs in background_,
 * which reports back by signals. The steps share offered_, verifiedVersion_ and verified_; only a
 * verified_ with a path stands for something that may be installed. While downloading_ is set, the
 * close button and the window's own close cancel the download instead of closing.
 */
#include "gui/storage/program_update_dialog.h"

#include "base/ini_file.h"
#include "base/paths.h"
#include "gui/common/control_names.h"
#include "storage/background_update.h"
#include "texts/message_catalogue.h"
#include "texts/output_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object names under which the widgets can be found, one row for each role. The rows stand in
// the order of the enum, which the assertion below checks while compiling.
constexpr auto kNames = ControlNames<UpdateControl>({
    {UpdateControl::Window, "FormUpdate"},
    {UpdateControl::Logo, "Image1"},
    {UpdateControl::Heading, "L_SoftUpdate"},
    {UpdateControl::Message, "L_Meldung"},
    {UpdateControl::InstalledLabel, "L_AktuelleVer"},
    {UpdateControl::InstalledVersion, "L_AVer"},
    {UpdateControl::NewLabel, "L_NeueVer"},
    {UpdateControl::NewVersion, "L_NVer"},
    {UpdateControl::Wait, "L_Warten"},
    {UpdateControl::Progress, "ProgressBar_Update"},
    {UpdateControl::Download, "BitBtn_Download"},
    {UpdateControl::Install, "BitBtn_Install"},
    {UpdateControl::Close, "BitBtn_Close"},
    {UpdateControl::CheckAtStart, "CheckBox_SetupSuchen"},
});
static_assert(kNames.FollowsEnumOrder());

// Blue is for headings and ordinary messages, red for failures. Navy is used only for the logo
// drawn as text.
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xc0, 0x00, 0x00);

// Both literals are UTF-8. Where a text holds %1, both languages need it, because the callers
// choose the language first and fill in the detail with arg() afterwards.
struct Text {
    const char* German;
    const char* English;
};

QString Pick(const Text& t, bool german)
{
    return QString::fromUtf8(german ? t.German : t.English);
}

// The texts of the controls; the dialog sets them itself each time it opens.
const struct {
    UpdateControl Control;
    Text Words;
} kControlTexts[] = {
    {UpdateControl::Heading, {"Programmaktualisierung", "Software update"}},
    {UpdateControl::InstalledLabel, {"Installierte Version:", "Installed version:"}},
    {UpdateControl::NewLabel, {"Neue Version:", "Latest version:"}},
    {UpdateControl::Wait, {"Bitte warten!", "Please wait!"}},
    {UpdateControl::Download, {"Download", "Download"}},
    {UpdateControl::Install, {"Installieren", "Install"}},
    {UpdateControl::Close, {"Abbrechen", "Cancel"}},
    {UpdateControl::CheckAtStart,
     {"Beim Programmstart nach einer neuen Version suchen", "Look for a new version when the program starts"}},
};

// The messages of the dialog; %1 is the detail of a failure.
const Text kLooking{"Suche nach einer neuen Version …", "Looking for a new version …"};
const Text kNewer{"Eine neue Version der NORVICK VRK-Software steht zum Herunterladen bereit.",
                  "A new version of the NORVICK VRK-Software is available for download."};
const Text kUpToDate{"Die installierte Version ist die neueste.", "The installed version is the latest."};
const Text kNoServer{"Es ist kein Update-Server eingestellt (Update.ini im Datenordner).",
                     "No update server is set (Update.ini in the data folder)."};
const Text kCheckFailed{"Die Suche nach einer neuen Version ist fehlgeschlagen:\n%1",
                        "The search for a new version failed:\n%1"};
const Text kBadVersionFile{"Die Versionsdatei des Update-Servers ist unlesbar:\n%1",
                           "The version file of the update server cannot be read:\n%1"};
const Text kVerified{"Download vollständig, Prüfsumme korrekt.", "Download complete, checksum correct."};
// A download of this run that a later check finds newest still; %1 the version.
const Text kKept{"Die Version %1 ist bereits heruntergeladen und geprüft.",
                 "Version %1 has already been downloaded and verified."};
// The install button names what it starts; %1 the version.
const Text kInstallVersion{"Version %1 installieren", "Install version %1"};
const Text kDownloadFailed{"Der Download ist fehlgeschlagen; es wird nichts installiert:\n%1",
                           "The download failed; nothing will be installed:\n%1"};
const Text kMismatch{"Die heruntergeladene Datei ist beschädigt (Prüfsumme falsch); sie wird nicht installiert.",
                     "The downloaded file is damaged (wrong checksum); it will not be installed."};
const Text kNoChecksum{"Der Server bietet zu der Datei keine Prüfsumme an; sie wird nicht installiert.",
                       "The server offers no checksum for the file; it will not be installed."};
const Text kCannotWrite{"Die Datei kann nicht gespeichert werden:\n%1", "The file cannot be saved:\n%1"};
const Text kTooLarge{"Die Datei ist größer als angekündigt; sie wird nicht installiert:\n%1",
                     "The file is larger than announced; it will not be installed:\n%1"};
const Text kCancelled{"Der Download wurde abgebrochen; es wird nichts installiert.",
                      "The download was cancelled; nothing will be installed."};
const Text kChanged{"Die Datei wurde seit dem Download verändert; sie wird nicht gestartet.",
                    "The file has changed since the download; it is not started."};
const Text kNotStarted{"Das Installationsprogramm konnte nicht gestartet werden.",
                       "The installer could not be started."};

// Fits the picture of the language into 225 x 33 without distorting it: one of 450 x 44 becomes
// 225 x 22. When the file is missing or cannot be decoded, the pixmap is null and the fallback
// word is drawn instead.
QPixmap Logo(const QString& resourceFolder, bool german, const QString& fallback)
{
    QPixmap logo(QDir(resourceFolder)
                     .filePath(german ? QStringLiteral("pictures/report_logo_de.png")
                                      : QStringLiteral("pictures/report_logo_en.png")));
    if (!logo.isNull())
        return logo.scaled(225, 33, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // White like the dialog's background, so the drawn word stands there without a visible box.
    QPixmap drawn(225, 33);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(drawn.rect(), Qt::AlignLeft | Qt::AlignVCenter, fallback);
    return drawn;
}

// Changes copies of the label's palette and font and sets them back, so the other colour roles and
// the font size stay as they were. It returns the label so that the call can be nested in the
// building of the layout.
QLabel* Coloured(QLabel* label, const QColor& colour, bool bold)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    return label;
}

}  // namespace

QString UpdateCaption()
{
    return QStringLiteral("NORVICK VRK-System Update");
}

// Both catalogues are filled on the first call, whichever language is asked for, and live until
// the program ends, so the reference may be kept. Every language number other than 1 gets the
// English one.
static const MessageCatalogue& CatalogueOf(int language)
{
    static const auto filled = [](int l) {
        MessageCatalogue m;
        FillMessageCatalogue(m, l);
        return m;
    };
    static const MessageCatalogue german = filled(1);
    static const MessageCatalogue english = filled(2);
    return language == 1 ? german : english;
}

// A free function, so that the check at program start can use the same words as the dialog. The
// dialog handles a newer version, no newer version and no server itself and passes the other
// states on to this function.
QString StartCheckMessage(const UpdateCheckResult& result, int language, const QString& host)
{
    const bool german = language == 1;
    switch (result.State) {
    case UpdateCheckState::Unreachable:
        // The server, not the computer's Internet access, is what failed to
        // answer (a refused connection reaches this too).
        return UpdateServerUnreachableText(CatalogueOf(language), host, result.Detail);
    case UpdateCheckState::Failed: return Pick(kCheckFailed, german).arg(result.Detail);
    case UpdateCheckState::BadVersionFile: return Pick(kBadVersionFile, german).arg(result.Detail);
    // An empty text means that there is nothing to say. A new failure state needs a case above, or
    // the dialog would show an empty message for it.
    default: return QString();
    }
}

// Builds and wires the controls but leaves their texts empty and starts no check. Both happen in
// FillControls(), so that language and settings are those of the moment of opening.
ProgramUpdateDialog::ProgramUpdateDialog(QString versionText, int versionNumber, std::function<int()> language,
                                         std::function<bool()> checkAtStart, Hooks hooks, QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{false, true, false}), versionText_(std::move(versionText)),
      versionNumber_(versionNumber), language_(std::move(language)), checkAtStart_(std::move(checkAtStart)),
      hooks_(std::move(hooks)), background_(new BackgroundUpdate(this))
{
    // Install() calls this hook without testing it, so an empty one gets its default here.
    if (!hooks_.EndProgram)
        hooks_.EndProgram = [] { QCoreApplication::exit(0); };
    kNames.Named(this, UpdateControl::Window);
    SetTitleButtons(DialogButtons::Close);
    setWindowTitle(UpdateCaption());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Enters the widget in controls_ under its role, where Control() finds it, and returns it with
    // its own type, so that the call can be nested in Coloured() or addWidget().
    auto named = [this](auto* widget, UpdateControl which) {
        controls_[int(which)] = kNames.Named(widget, which);
        return widget;
    };
    auto* logo = named(new QLabel(this), UpdateControl::Logo);
    logo->setFixedSize(225, 33);
    auto* heading = Coloured(named(new QLabel(this), UpdateControl::Heading), kBlue, true);
    // Starts from the font that Coloured() has already made bold; a fresh font would lose that.
    QFont hf = heading->font();
    hf.setPixelSize(16);
    hf.setUnderline(true);
    heading->setFont(hf);
    auto* message = Coloured(named(new QLabel(this), UpdateControl::Message), kBlue, true);
    message->setWordWrap(true);
    // Details of a failure may quote what the server sent: never markup.
    message->setTextFormat(Qt::PlainText);
    // Keeps room for three lines even under a one-line message, so a failure with its detail on a
    // second line does not move the controls below. Measured after the label became bold, since
    // that changes the font's metrics.
    message->setMinimumHeight(message->fontMetrics().lineSpacing() * 3);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* versions = new QGridLayout;
    versions->addWidget(named(new QLabel(this), UpdateControl::InstalledLabel), 0, 0);
    versions->addWidget(Coloured(named(new QLabel(this), UpdateControl::InstalledVersion), Qt::black, true), 0, 1);
    versions->addWidget(named(new QLabel(this), UpdateControl::NewLabel), 1, 0);
    // The server's version text, shown as the text it is.
    auto* newVersion = Coloured(named(new QLabel(this), UpdateControl::NewVersion), Qt::black, true);
    newVersion->setTextFormat(Qt::PlainText);
    versions->addWidget(newVersion, 1, 1);
    // The empty third column takes the spare width, which keeps the version numbers next to their
    // labels.
    versions->setColumnStretch(2, 1);

    progress_ = named(new QProgressBar(this), UpdateControl::Progress);
    progress_->setFixedSize(281, 28);
    progress_->setTextVisible(true);
    auto* wait = Coloured(named(new QLabel(this), UpdateControl::Wait), kBlue, true);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_);
    progressRow->addWidget(wait);
    progressRow->addStretch(1);

    checkAtStartBox_ = named(new QCheckBox(this), UpdateControl::CheckAtStart);
    // Listens to clicked, not toggled: the setChecked() in FillControls() sends no click, so
    // filling the dialog is not reported as a change by the user.
    connect(checkAtStartBox_, &QCheckBox::clicked, this, [this](bool on) {
        if (hooks_.CheckAtStartChanged)
            hooks_.CheckAtStartChanged(on);
    });

    download_ = named(new QPushButton(this), UpdateControl::Download);
    install_ = named(new QPushButton(this), UpdateControl::Install);
    close_ = named(new QPushButton(this), UpdateControl::Close);
    for (QPushButton* b : {download_, install_, close_}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and the Enter key
        // could then start a download or the installer unasked.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(download_);
    buttons->addWidget(install_);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(14, 10, 14, 12);
    top->addWidget(logo);
    top->addWidget(heading);
    top->addWidget(message);
    top->addLayout(versions);
    top->addLayout(progressRow);
    top->addWidget(checkAtStartBox_);
    top->addStretch(1);
    top->addLayout(buttons);
    // Only the width is fixed; the height may grow when a long failure text wraps to more lines.
    setFixedWidth(458);
    setMinimumHeight(255);

    // Connected before FillControls() can start any work, so no result arrives without a receiver.
    connect(background_, &BackgroundUpdate::CheckFinished, this, &ProgramUpdateDialog::CheckFinished);
    connect(background_, &BackgroundUpdate::DownloadProgress, this, &ProgramUpdateDialog::DownloadProgress);
    connect(background_, &BackgroundUpdate::DownloadFinished, this, &ProgramUpdateDialog::DownloadFinished);
    // The wait notice shows before the click starts the download.
    connect(download_, &QPushButton::pressed, wait, &QWidget::show);
    connect(download_, &QPushButton::clicked, this, &ProgramUpdateDialog::StartDownload);
    connect(install_, &QPushButton::clicked, this, &ProgramUpdateDialog::Install);
    // During a download the button ends it; the window stays to say so.
    connect(close_, &QPushButton::clicked, this, [this] {
        // downloading_ stays set after the cancelling until DownloadFinished() clears it; only
        // then does this button close the window.
        if (downloading_)
            background_->CancelDownload();
        else
            reject();
    });
}

ProgramUpdateDialog::~ProgramUpdateDialog() = default;

void ProgramUpdateDialog::closeEvent(QCloseEvent* event)
{
    // The window's close button does what "Abbrechen" does: during a
    // download it ends the download and the window stays to say so.
    if (downloading_) {
        background_->CancelDownload();
        // Qt closes the window when the event is accepted; ignoring it keeps the window open for
        // the message about the cancelled download.
        event->ignore();
        return;
    }
    VrkDialog::closeEvent(event);
}

// Null for UpdateControl::Window: the constructor gives the dialog that name but does not enter it
// in controls_.
QWidget* ProgramUpdateDialog::Control(UpdateControl which) const
{
    return controls_[int(which)];
}

QString ProgramUpdateDialog::MessageText() const
{
    return static_cast<QLabel*>(Control(UpdateControl::Message))->text();
}

void ProgramUpdateDialog::SetTexts()
{
    const bool german = German();
    for (const auto& t : kControlTexts) {
        QWidget* w = Control(t.Control);
        // Labels and buttons have no common setText(), so the type is asked at run time. The check
        // box is a QAbstractButton too. A row for any other kind of widget would be passed over
        // silently.
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(Pick(t.Words, german));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(Pick(t.Words, german));
    }
    static_cast<QLabel*>(Control(UpdateControl::Logo))
        ->setPixmap(Logo(Paths::ResourceDir(), german, QStringLiteral("NORVICK")));
}

// Sets the colour with every message, so the red of an earlier failure does not stay on an
// ordinary one.
void ProgramUpdateDialog::ShowMessage(const QString& text, bool failure)
{
    auto* label = static_cast<QLabel*>(Control(UpdateControl::Message));
    Coloured(label, failure ? kRed : kBlue, true);
    label->setText(text);
}

void ProgramUpdateDialog::FillControls()
{
    SetTexts();
    static_cast<QLabel*>(Control(UpdateControl::InstalledVersion))->setText(versionText_);
    static_cast<QLabel*>(Control(UpdateControl::NewVersion))->clear();
    // A missing function counts as switched off.
    checkAtStartBox_->setChecked(checkAtStart_ && checkAtStart_());
    Control(UpdateControl::Wait)->hide();
    progress_->hide();
    download_->hide();
    // Nothing is offered to install before the check has said which version
    // is the newest: a download of an earlier opening may be out of date.
    install_->hide();
    close_->show();
    // Leaves before settings_ is read anew: the running download was started with the present
    // settings, and DownloadFinished() names their host if the server cannot be reached.
    if (background_->Busy())
        return;  // a download of an earlier opening still runs
    // Settings given by UseSettings() win. Otherwise the file is read at each opening, so a change
    // to it takes effect without restarting the program.
    settings_ = fixedSettings_;
    if (!hasFixedSettings_) {
        IniFile ini;
        settings_ = ini.Load(UpdateSettingsPath()) ? ReadUpdateSettings(ini) : UpdateSettings{};
    }
    // Filled once and kept for later openings; a folder set by UseUpdateFolder() beforehand is
    // left alone.
    if (updateFolder_.isEmpty())
        updateFolder_ = Paths::DataFile(QStringLiteral("Update"));
    if (settings_.Host.isEmpty()) {
        ShowMessage(Pick(kNoServer, German()), true);
        return;
    }
    // Shown before the check starts, so that the message of a result replaces this one and not the
    // other way round.
    ShowMessage(Pick(kLooking, German()), false);
    background_->StartCheck(settings_, versionNumber_);
}

void ProgramUpdateDialog::CheckFinished(const UpdateCheckResult& result)
{
    const bool german = German();
    static_cast<QLabel*>(Control(UpdateControl::NewVersion))->setText(result.Server.Text);
    // Kept for StartDownload(), which passes the announced size on to the background download.
    announcedBytes_ = result.Server.InstallerBytes;
    install_->hide();
    // Emptied for every result, so that only the state with a newer version leaves something in
    // offered_.
    offered_ = {};
    switch (result.State) {
    case UpdateCheckState::NewerAvailable:
        offered_ = result.Server;
        ShowMessage(Pick(kNewer, german), false);
        download_->show();
        // A download of this run is offered again only when it is the
        // version the server now names newest.
        if (!verified_.InstallerPath.isEmpty() && verifiedVersion_.Number == result.Server.Number &&
            verifiedVersion_.Text == result.Server.Text) {
            // Replaces the message set just above. With number 105 and text "1.05" kept, a server
            // still naming both comes here; one naming 106 leaves only the download button. That
            // button stays visible in either case.
            ShowMessage(Pick(kKept, german).arg(verifiedVersion_.Text), false);
            OfferInstall();
        }
        break;
    case UpdateCheckState::UpToDate: ShowMessage(Pick(kUpToDate, german), false); break;
    case UpdateCheckState::NoServer: ShowMessage(Pick(kNoServer, german), true); break;
    default: ShowMessage(StartCheckMessage(result, language_(), settings_.Host), true); break;
    }
}

void ProgramUpdateDialog::StartDownload()
{
    if (background_->Busy())
        return;
    // The installer of an earlier download is not the one this download
    // brings: it goes now, so nothing old stays if this one fails.
    RemoveStaleInstallers(updateFolder_, QString());
    // If the download does not start, the gauge and the downloading_ flag stay as they are, so the
    // close button still closes.
    if (!background_->StartDownload(settings_, language_(), updateFolder_, announcedBytes_))
        return;
    downloading_ = true;
    // The earlier result is dropped as soon as a new download runs, so a failure leaves nothing to
    // install.
    verified_ = {};
    // Set before the file has been verified. It counts only together with a path in verified_,
    // which CheckFinished() tests first.
    verifiedVersion_ = offered_;
    install_->hide();
    download_->setEnabled(false);
    progress_->setRange(0, 0);  // busy until the size is known
    progress_->setValue(0);
    progress_->show();
    Control(UpdateControl::Wait)->show();
}

void ProgramUpdateDialog::DownloadProgress(qint64 done, qint64 total)
{
    // Without a known size the gauge keeps the busy range that StartDownload() gave it.
    if (total <= 0)
        return;
    // The gauge counts in KiB so that installers over 2 GiB fit its int.
    progress_->setRange(0, int(total / 1024) + 1);
    // The maximum is one more than the whole KiB, and the last step is added only at the end. For
    // 2560 bytes the range is 0 to 3: 2048 bytes done give 2, all 2560 give 2 + 1 = 3. For 500
    // bytes the maximum is 1; a maximum of 0 would turn the gauge back to busy.
    progress_->setValue(int(done / 1024) + (done == total ? 1 : 0));
}

void ProgramUpdateDialog::DownloadFinished(const DownloadResult& result)
{
    const bool german = German();
    Control(UpdateControl::Wait)->hide();
    download_->setEnabled(true);
    // From here on the close button and the window's close leave the dialog again.
    downloading_ = false;
    close_->show();
    // Written without a default, so that compilers which check switches over enums can point out a
    // state added later.
    switch (result.State) {
    case DownloadState::Verified:
        verified_ = result;
        progress_->setValue(progress_->maximum());
        ShowMessage(Pick(kVerified, german), false);
        OfferInstall();
        // Returns past the common end below, which hides the gauge and the install button after a
        // failure.
        return;
    case DownloadState::Mismatch: ShowMessage(Pick(kMismatch, german), true); break;
    case DownloadState::NoChecksum: ShowMessage(Pick(kNoChecksum, german), true); break;
    case DownloadState::CannotWrite: ShowMessage(Pick(kCannotWrite, german).arg(result.Detail), true); break;
    case DownloadState::Unreachable:
        ShowMessage(UpdateServerUnreachableText(CatalogueOf(language_()), settings_.Host, result.Detail), true);
        break;
    case DownloadState::TooLarge: ShowMessage(Pick(kTooLarge, german).arg(result.Detail), true); break;
    case DownloadState::Cancelled: ShowMessage(Pick(kCancelled, german), true); break;
    case DownloadState::Failed: ShowMessage(Pick(kDownloadFailed, german).arg(result.Detail), true); break;
    }
    progress_->hide();
    install_->hide();
}

void ProgramUpdateDialog::OfferInstall()
{
    // A version file may give no text; then the number stands in, so number 105 without a text
    // reads "Install version 105". The name is set at each offer because SetTexts() puts the plain
    // word back at every opening.
    const QString version =
        verifiedVersion_.Text.isEmpty() ? QString::number(verifiedVersion_.Number) : verifiedVersion_.Text;
    install_->setText(Pick(kInstallVersion, German()).arg(version));
    install_->show();
}

// Hands over the checksum of the download together with the path, so that a file altered between
// download and click is reported as changed instead of being started.
void ProgramUpdateDialog::Install()
{
    const InstallerStart started =
        StartVerifiedInstaller(verified_.InstallerPath, verified_.Sha256, hooks_.StartInstaller);
    if (started != InstallerStart::Started) {
        ShowMessage(Pick(started == InstallerStart::Changed ? kChanged : kNotStarted, German()), true);
        // Dropped after either failure: a later check then finds no path here and offers only a
        // new download.
        verified_ = {};
        install_->hide();
        return;
    }
    // The dialog closes before the program is told to end, and this is reached only when the
    // installer has started.
    accept();
    hooks_.EndProgram();
}
