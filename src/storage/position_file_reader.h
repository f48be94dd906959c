#pragma once

#include "base/result.h"
#include "settings/concrete_kind.h"

#include <QString>

#include <functional>
#include <vector>

struct DesignContext;
struct DesignState;

// The controls a position file sets besides the design state. The main
// window and the settings dialogs implement them; the core only says what
// to show. Every function does nothing by default.
class PositionFileControls {
public:
    virtual ~PositionFileControls() = default;

    // Edge check box `edge` (the index of JointCheckBoxes, 0..4): ticked
    // only for a stored 1.
    virtual void SetEdgeCheckBox(int edge, bool ticked) { (void)edge, (void)ticked; }
    // The three system buttons: `system` 1 KRT, 2 BQ-WY, 3 DLX down, the
    // others up. Called only for one of these values.
    virtual void SetAnchorSystemButtons(int system) { (void)system; }
    // The KRT type button (1..4) of the anchor-design settings turned on,
    // as a click of the user would. Called only for one of these values.
    virtual void SetKrtTypeButton(int type) { (void)type; }
    // The additional-load edits: the force, then the point.
    virtual void ShowExtraLoadForce(float force) { (void)force; }
    virtual void ShowExtraLoadPoint(float x, float y) { (void)x, (void)y; }
    // The concrete kind was applied: the class list, the chosen class and
    // the kind's radio button of the normal-force settings.
    virtual void ShowConcreteKind(bool lightweight, const ConcreteKindOutcome& outcome)
    {
        (void)lightweight, (void)outcome;
    }
    // The edit of a user-defined velocity pressure.
    virtual void ShowVelocityPressure(float pressure) { (void)pressure; }
};

// A position file larger than this is taken for damaged and not read.
inline constexpr qint64 kMaxPositionFileBytes = 10 * 1024 * 1024;

// What a load did.
struct PositionFileLoad {
    bool Read = false;      // false: no position file, nothing changed
    QString Path;           // the file read
    int StoredVersion = 0;  // Prog_Ver_Num, 0 when the file has none
};

// Puts a stored position back into the state: the position file, or the
// undo snapshot when SaveToPositionFile is 0 (the file SavePositionFile
// writes, see PositionFileTarget). Nothing at all is read while
// PositionFilePath names no existing file, also for an undo snapshot. A
// position file read is noted as what the position holds
// (NoteSavedPosition).
//
// Every file must hold the version key "Prog_Ver_Num" (a whole number),
// and a file of version 32000 or later every position section; a file
// without them is refused as damaged. A UTF-8 byte-order mark is skipped.
// An undo snapshot must also end with the key the writer puts last and a
// line end: one cut short is refused. A position file that is a symbolic
// link, or larger than kMaxPositionFileBytes, is refused unread.
//
// Keys are read in writing order. Files of version 32000 and later store
// lengths x StorageFactor, older ones as they are. A key that is missing or
// holds no number leaves its element as it was (undivided). Counts are read
// before the groups they count and cut to the capacity of their lists;
// chosen elements outside their fields are skipped. Cells of the constant
// design tables that the file keeps are not read back, nor is the language
// of the session that wrote it ("Sprache"): the user's language stays.
//
// A value the field cannot hold (no code of the field, out of range) fails
// with the file and the key, and leaves the state and the controls as they
// were: the controls are set only once the whole file is read.
Expected<PositionFileLoad> LoadPositionFile(DesignState& state, const DesignContext& context,
                                            PositionFileControls& controls);

// Reads the position file at `path` whether or not the current position has
// a file of its own (the undo snapshots of a position not yet saved).
Expected<PositionFileLoad> LoadPositionSnapshot(DesignState& state, const DesignContext& context,
                                                PositionFileControls& controls, const QString& path);

// Reads the position sections of `text` (an INI file's text) into the state
// as LoadPositionFile does; `name` is the file the messages name.
Expected<PositionFileLoad> ReadPositionText(DesignState& state, const DesignContext& context,
                                            PositionFileControls& controls, const QString& text, const QString& name);

// Controls that record what they were told, for tests.
class RecordingPositionFileControls : public PositionFileControls {
public:
    std::vector<std::pair<int, bool>> EdgeCheckBoxes;
    std::vector<int> AnchorSystemButtons;
    std::vector<int> KrtTypeButtons;
    std::vector<float> ExtraLoadForces;
    std::vector<std::pair<float, float>> ExtraLoadPoints;
    std::vector<bool> ConcreteKinds;
    std::vector<float> VelocityPressures;

    void SetEdgeCheckBox(int edge, bool ticked) override { EdgeCheckBoxes.emplace_back(edge, ticked); }
    void SetAnchorSystemButtons(int system) override { AnchorSystemButtons.push_back(system); }
    void SetKrtTypeButton(int type) override { KrtTypeButtons.push_back(type); }
    void ShowExtraLoadForce(float force) override { ExtraLoadForces.push_back(force); }
    void ShowExtraLoadPoint(float x, float y) override { ExtraLoadPoints.emplace_back(x, y); }
    void ShowConcreteKind(bool lightweight, const ConcreteKindOutcome&) override
    {
        ConcreteKinds.push_back(lightweight);
    }
    void ShowVelocityPressure(float pressure) override { VelocityPressures.push_back(pressure); }
};
