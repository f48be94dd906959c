#pragma once

#include "storage/program_update.h"

#include <QObject>

#include <atomic>

class QThread;

// Runs the update check and the download on a thread of their own, so that
// neither the start nor a window waits for the server; the results come
// back by queued signals on the thread that owns this object. One job at
// a time; a new one while another runs is refused (returns false).
// Ending this object waits for a running job, which the settings'
// time-outs bound.
class BackgroundUpdate : public QObject {
    Q_OBJECT
public:
    explicit BackgroundUpdate(QObject* parent = nullptr);
    ~BackgroundUpdate() override;

    bool Busy() const;
    bool StartCheck(const UpdateSettings& settings, int installedNumber);
    // `announcedBytes`: the installer's size from the version file (0: none).
    bool StartDownload(const UpdateSettings& settings, int language, const QString& updateFolder,
                       qint64 announcedBytes = 0);
    // Ends a running download as Cancelled (DownloadFinished follows).
    void CancelDownload() { cancel_ = true; }

signals:
    void CheckFinished(const UpdateCheckResult& result);
    void DownloadProgress(qint64 done, qint64 total);
    void DownloadFinished(const DownloadResult& result);

private:
    bool Run(std::function<void()> job);

    QThread* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
};
