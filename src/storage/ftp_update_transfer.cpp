#include "storage/ftp_update_transfer.h"

#include "base/message_texts.h"
#include "base/on_demand_library.h"

#include <QIODevice>
#include <QUrl>

#include <chrono>
#include <functional>

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace {

// libcurl's functions, resolved once; all null when the library is missing.
struct Curl {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) Init = nullptr;
    decltype(&curl_easy_setopt) SetOpt = nullptr;
    decltype(&curl_easy_perform) Perform = nullptr;
    decltype(&curl_easy_getinfo) GetInfo = nullptr;
    decltype(&curl_easy_cleanup) Cleanup = nullptr;
    decltype(&curl_easy_strerror) StrError = nullptr;
    QString Error;

    bool Loaded() const { return GlobalInit && Init && SetOpt && Perform && GetInfo && Cleanup && StrError; }
};

const Curl& Library()
{
    static const Curl library = [] {
        static OnDemandLibrary lib(QStringLiteral("curl"), 4);
        Curl c;
        c.GlobalInit = lib.Function<decltype(curl_global_init)>("curl_global_init");
        c.Init = lib.Function<decltype(curl_easy_init)>("curl_easy_init");
        c.SetOpt = lib.Function<decltype(curl_easy_setopt)>("curl_easy_setopt");
        c.Perform = lib.Function<decltype(curl_easy_perform)>("curl_easy_perform");
        c.GetInfo = lib.Function<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
        c.Cleanup = lib.Function<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
        c.StrError = lib.Function<decltype(curl_easy_strerror)>("curl_easy_strerror");
        if (c.Loaded())
            c.GlobalInit(CURL_GLOBAL_DEFAULT);  // once, under the static's lock
        else
            c.Error = lib.ErrorText();
        return c;
    }();
    return library;
}

struct Sink {
    QIODevice* Device = nullptr;
    qint64 MaxBytes = 0;
    qint64 Written = 0;
    bool TooLarge = false;
    QString WriteError;  // why the device took no more (a full disk)
    std::function<bool()> Cancelled;
    const UpdateTransfer::Progress* Progress = nullptr;
    // The stall watch: once the file's transfer has begun, a wait of
    // StallSeconds without a byte ends it, however long a steady transfer
    // takes as a whole.
    const Curl* Library = nullptr;
    CURL* Handle = nullptr;
    long StallSeconds = 0;
    bool Stalled = false;
    bool Watching = false;
    qint64 LastDone = 0;
    std::chrono::steady_clock::time_point LastByte;
};

size_t Write(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = qint64(size * count);
    if (sink->MaxBytes > 0 && sink->Written + n > sink->MaxBytes) {
        sink->TooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    if (sink->Device->write(data, n) != n) {
        sink->WriteError = sink->Device->errorString();
        if (sink->WriteError.isEmpty())
            sink->WriteError = Message(MessageText::UpdateBytesNotStored);
        return 0;
    }
    sink->Written += n;
    return size_t(n);
}

int Progress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    auto* sink = static_cast<Sink*>(user);
    if (sink->Cancelled())
        return 1;  // ends the transfer as aborted
    // The answers before the file's bytes have time-outs of their own; the
    // watch starts when the transfer of the file itself begins.
    const auto now = std::chrono::steady_clock::now();
    if (!sink->Watching) {
        curl_off_t begun = 0;
        sink->Library->GetInfo(sink->Handle, CURLINFO_PRETRANSFER_TIME_T, &begun);
        if (begun > 0 || done > 0) {
            sink->Watching = true;
            sink->LastDone = qint64(done);
            sink->LastByte = now;
        }
    } else if (qint64(done) != sink->LastDone) {
        sink->LastDone = qint64(done);
        sink->LastByte = now;
    } else if (now - sink->LastByte >= std::chrono::seconds(sink->StallSeconds)) {
        sink->Stalled = true;
        return 1;
    }
    if (*sink->Progress)
        (*sink->Progress)(qint64(done), qint64(total));
    return 0;
}

TransferFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return TransferFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return TransferFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return TransferFailure::TimedOut;
    case CURLE_LOGIN_DENIED: return TransferFailure::LoginRefused;
    case CURLE_REMOTE_FILE_NOT_FOUND: return TransferFailure::Missing;
    case CURLE_PARTIAL_FILE: return TransferFailure::Partial;
    default: return TransferFailure::Other;
    }
}

}  // namespace

TransferOutcome FtpUpdateTransfer::Fetch(const QString& name, QIODevice& sink, qint64 maxBytes,
                                         const Progress& progress)
{
    const Curl& curl = Library();
    if (!curl.Loaded())
        return {TransferFailure::Other, Message(MessageText::UpdateLibraryMissing).arg(curl.Error)};
    CURL* handle = curl.Init();
    if (!handle)
        return {TransferFailure::Other, Message(MessageText::UpdateLibraryNotStarted)};

    // The account goes in its own options, not into the address, so that
    // no message that quotes the address shows the password.
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(settings_.Host);
    url.setPort(settings_.Port);
    url.setPath(QLatin1Char('/') + settings_.Folder + name);
    const QByteArray address = url.toEncoded();
    const QByteArray user = settings_.User.toUtf8();
    const QByteArray password = settings_.Password.toUtf8();
    const long timeout = settings_.TimeoutSeconds;
    char error[CURL_ERROR_SIZE] = {};
    Sink state;
    state.Device = &sink;
    state.MaxBytes = maxBytes;
    state.Cancelled = [this] { return Cancelled(); };
    state.Progress = &progress;
    state.Library = &curl;
    state.Handle = handle;
    state.StallSeconds = timeout;

    curl.SetOpt(handle, CURLOPT_URL, address.constData());
    curl.SetOpt(handle, CURLOPT_USERNAME, user.constData());
    curl.SetOpt(handle, CURLOPT_PASSWORD, password.constData());
    curl.SetOpt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl.SetOpt(handle, CURLOPT_TRANSFERTEXT, 0L);  // bytes as they are: the checksum covers them
    curl.SetOpt(handle, CURLOPT_NOSIGNAL, 1L);      // may run on a thread of its own
    curl.SetOpt(handle, CURLOPT_CONNECTTIMEOUT, timeout);
    curl.SetOpt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // A transfer slower than the floor for three time-outs trickles. No
    // bound on the whole time: a large file on a slow line takes as long as
    // it takes, bounded by its size, the floor and the stall watch.
    curl.SetOpt(handle, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedFloorBytes);
    curl.SetOpt(handle, CURLOPT_LOW_SPEED_TIME, 3 * timeout);
    curl.SetOpt(handle, CURLOPT_ERRORBUFFER, error);
    curl.SetOpt(handle, CURLOPT_WRITEFUNCTION, &Write);
    curl.SetOpt(handle, CURLOPT_WRITEDATA, &state);
    curl.SetOpt(handle, CURLOPT_XFERINFOFUNCTION, &::Progress);
    curl.SetOpt(handle, CURLOPT_XFERINFODATA, &state);
    curl.SetOpt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl.Perform(handle);
    curl_off_t announced = -1;
    curl.GetInfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl.Cleanup(handle);

    TransferOutcome outcome;
    outcome.Failure = state.TooLarge                      ? TransferFailure::TooLarge
                      : !state.WriteError.isEmpty()       ? TransferFailure::CannotWrite
                      : state.Stalled                     ? TransferFailure::TimedOut
                      : code == CURLE_ABORTED_BY_CALLBACK ? TransferFailure::Cancelled
                                                          : FailureOf(code);
    // Fewer bytes than the server announced is no whole file, whatever the
    // library made of it.
    if (outcome.Ok() && announced >= 0 && state.Written != qint64(announced))
        outcome.Failure = TransferFailure::Partial;
    if (!outcome.Ok()) {
        QString detail = QString::fromUtf8(error[0] ? error : curl.StrError(code));
        if (outcome.Failure == TransferFailure::Partial && code == CURLE_OK)
            detail = Message(MessageText::UpdateBytesOf).arg(state.Written).arg(qint64(announced));
        // Both end in the library's "failure writing output": say which.
        if (outcome.Failure == TransferFailure::TooLarge)
            detail = Message(MessageText::UpdateLargerThan).arg(maxBytes);
        else if (outcome.Failure == TransferFailure::CannotWrite)
            detail = Message(MessageText::UpdateNotStored).arg(state.WriteError);
        else if (state.Stalled)
            detail = Message(MessageText::UpdateStalled).arg(timeout);
        else if (outcome.Failure == TransferFailure::Cancelled)
            detail = Message(MessageText::UpdateCancelled);
        if (!settings_.Password.isEmpty())
            detail.replace(settings_.Password, QStringLiteral("***"));
        outcome.Detail = QStringLiteral("%1 (%2)").arg(name, detail);
    }
    return outcome;
}
