#pragma once

#include "base/atomic_write.h"
#include "base/result.h"
#include "storage/position_file_keys.h"

#include <QString>
#include <QStringList>

#include <functional>

class IniFile;
struct DesignContext;
struct DesignState;

// The position file: one INI file per position that holds its whole design
// state (position_file_keys.h lists the keys), also the format of the undo
// snapshots.

// The eight sections of a position in writing order.
QStringList PositionSectionNames();

// A real value as the file stores it: value x factor, rounded with halves
// away from zero. The rounding works on the value's shortest decimal form
// (the digits the value was entered with), so 0.03125 gives 313 and
// -0.0125 gives -125 although their binary forms lie a little off.
qint64 ScaleForStorage(double value, int factor);
qint64 ScaleForStorage(float value, int factor);

// The file SavePositionFile writes: PositionFilePath when
// SaveToPositionFile is not 0, else the undo snapshot "Norv<n>.bak" of the
// data folder, n = UndoRingIndex. A position file outside the project
// folder is refused, also one that is a symbolic link or reaches outside
// through a link of its folders.
Expected<QString> PositionFileTarget(const DesignState& state);

// Writes the eight position sections into `ini`, after erasing every
// position section it held; sections of other names stay before them.
// Puts two kinds of values right in the state as it goes: PinLengthPreset
// 0 becomes PinLength, interaction ratios below 0.0001 become 0.
Expected<void> WritePositionSections(DesignState& state, const DesignContext& context, IniFile& ini);

// Writes these keys in their order into `ini` (the keys of a part of the
// file, or all of them as WritePositionSections does); erases nothing.
Expected<void> WritePositionKeys(DesignState& state, const DesignContext& context, IniFile& ini,
                                 std::vector<PositionKey> keys);

// Saves the position (or the undo snapshot, see PositionFileTarget). The
// new file is written beside the old one and then renamed over it, so a
// failed save leaves the old file whole (WriteFileAtomically). A saved
// position file is noted as what the position holds (NoteSavedPosition).
Expected<void> SavePositionFile(DesignState& state, const DesignContext& context,
                                const BeforeReplaceHook& beforeReplace = {});
