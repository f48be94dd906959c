#include "storage/background_update.h"

#include "storage/ftp_update_transfer.h"

#include <QThread>

BackgroundUpdate::BackgroundUpdate(QObject* parent) : QObject(parent) {}

BackgroundUpdate::~BackgroundUpdate()
{
    if (thread_) {
        cancel_ = true;  // a download need not run to its end for a closed window
        thread_->wait();
        delete thread_;
    }
}

bool BackgroundUpdate::Busy() const
{
    return thread_ && !thread_->isFinished();
}

bool BackgroundUpdate::Run(std::function<void()> job)
{
    if (Busy())
        return false;
    delete thread_;
    thread_ = QThread::create(std::move(job));
    thread_->start();
    return true;
}

bool BackgroundUpdate::StartCheck(const UpdateSettings& settings, int installedNumber)
{
    // The signals are emitted on the job's thread; this object lives on the
    // caller's, so every connection to them is queued.
    return Run([this, settings, installedNumber] {
        FtpUpdateTransfer transfer(settings);
        emit CheckFinished(CheckForUpdate(transfer, settings, installedNumber));
    });
}

bool BackgroundUpdate::StartDownload(const UpdateSettings& settings, int language, const QString& updateFolder,
                                     qint64 announcedBytes)
{
    if (Busy())
        return false;
    cancel_ = false;
    return Run([this, settings, language, updateFolder, announcedBytes] {
        FtpUpdateTransfer transfer(settings);
        transfer.SetCancelFlag(&cancel_);
        qint64 reported = -1;
        const DownloadResult result = DownloadInstaller(
            transfer, settings, language, updateFolder,
            [this, &reported](qint64 done, qint64 total) {
                // The library reports often; the gauge needs a change.
                if (done != reported) {
                    reported = done;
                    emit DownloadProgress(done, total);
                }
            },
            announcedBytes);
        emit DownloadFinished(result);
    });
}
