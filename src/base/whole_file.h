#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

// Reading a file of outside input whole. Only a regular file is read: a
// FIFO or a device would block the program or never end. A file larger
// than `limit` bytes is an error, never read in part, so a reader never
// works on a cut copy.

enum class LinkRule {
    Follow,  // a symbolic link is read through
    Refuse,  // a symbolic link is an error
};

Expected<QByteArray> ReadWholeFile(const QString& path, qint64 limit, LinkRule links = LinkRule::Follow);

// The SHA-256 digest of a file, read in pieces; empty when it cannot be read.
QByteArray FileSha256(const QString& path);
