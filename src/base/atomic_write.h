#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writing a file that holds a user's work or the program's state: the new
// bytes go into a temporary file beside the old one, are written, flushed
// and synced to the disk with every step checked, and only then renamed
// over the old file. Any failure removes the temporary file and leaves the
// old file as it was; a full disk says so.

// Called when the new bytes are complete and on the disk, before they
// replace the old file; false abandons the save there (tests use it to
// stand for a crash).
using BeforeReplaceHook = std::function<bool()>;

// Replaces `path` with `bytes`. A symbolic link at `path` is replaced
// itself, never written through. A new file gets the usual permissions,
// a replaced one keeps its own. Temporaries that an interrupted save of
// the same file left behind are removed first.
Expected<void> WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                   const BeforeReplaceHook& beforeReplace = {});

// Writes all of `bytes` to an open device and flushes it, checking each
// step; the error names `path` and says when the disk is full.
Expected<void> WriteAllBytes(QIODevice& device, const QByteArray& bytes, const QString& path);

// The name of the temporary file a save of `path` writes: ".<name>." and
// six letters or digits, then ".vrk-save", in the same folder.
bool IsSaveTemporaryOf(const QString& fileName, const QString& targetName);
