#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

#include <optional>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// Positions whose rows in the project table are older than their position
// files. A save writes the file and then the rows; a save stopped between
// the two (a crash, a kill, a power cut) leaves the new file beside the old
// rows, and the parts lists and U-values read the rows. The rows record
// the digest of the file they were made with, so such a position is found
// by its file no longer matching. Positions without that record (rows
// written before it existed), positions kept without design (whose rows
// the lists pass by) and positions whose file is missing are never named.

// The digest recorded of a position file: SHA-256 of its bytes in hex;
// empty when the file is missing or cannot be read.
QString PositionFileDigest(const QString& path);

// The positions of the open project (ProjectFilePath; the files named as
// PositionFileFor names them) whose file differs from the one their rows
// were made with, in table order; with `among` only those of these names.
Expected<QStringList> PositionsBehindTheirFiles(const DesignState& state,
                                                const std::optional<QStringList>& among = std::nullopt);

// The warning naming them, in the language given (1 German, else English).
QString PositionsBehindText(const QStringList& positions, int language);

// Shows that warning when there are such positions (a table that cannot
// be read is left to the list that reads it); the positions named.
QStringList WarnOfPositionsBehindTheirFiles(const DesignState& state, const std::optional<QStringList>& among,
                                            const MessageCatalogue& messages, Prompts& prompts);
