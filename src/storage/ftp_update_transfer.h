#pragma once

#include "storage/program_update.h"

// The update server over FTP (libcurl, loaded when first used). Encrypts
// with TLS where the server offers it and falls back to plain FTP where it
// does not; every wait is bounded by the settings' time-out. Safe to use
// from a thread other than the GUI's; one object per thread.
class FtpUpdateTransfer final : public UpdateTransfer {
public:
    explicit FtpUpdateTransfer(UpdateSettings settings) : settings_(std::move(settings)) {}

    TransferOutcome Fetch(const QString& name, QIODevice& sink, qint64 maxBytes, const Progress& progress) override;

private:
    UpdateSettings settings_;
};
