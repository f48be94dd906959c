#pragma once

#include "base/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class MakerContact;
class Prompts;
class ReportDocument;
struct DesignContext;
struct DesignState;
struct ProjectRow;

// The output of the design reports of all positions of a project ("alle
// Positionen": print, JPEG, PDF in the short or long form).
//
// Each position is read from its own position file into a state of its
// own, designed and its report built and handed to the caller; the
// current position is never touched, so its name and its design can never
// come apart and a cancel leaves it as it was. A position whose file is
// missing or damaged is skipped and named afterwards: its report is never
// built from another position's state. So is a position kept without
// design (its one row says so) or whose stored design did not finish: the
// output holds exactly the positions whose design finished.

// One position of the walk: a run of adjacent rows of the project table.
struct BatchPosition {
    QString Name;
    int Quantity = 0;
    bool Calculated = true;  // false: the run marks a position kept without design

    bool operator==(const BatchPosition&) const = default;
};

// The positions of the rows in table order, one per run of adjacent rows
// with the same name (compared exactly): a name in two separate runs comes
// twice, as the rows are walked.
std::vector<BatchPosition> PositionsOfRows(const std::vector<ProjectRow>& rows);

// A position left out, and why (the file missing, or the reader's error).
struct SkippedPosition {
    QString Name;
    QString Reason;
};

struct BatchOutcome {
    int Output = 0;      // positions handed to the output
    QString LastOutput;  // the name of the last of them
    std::vector<SkippedPosition> Skipped;
    bool Cancelled = false;
    // The output of a position failed (a file not written, the printer);
    // the walk stopped there.
    std::optional<ReadError> Failure;
};

// What the caller does on the walk.
class BatchSteps {
public:
    virtual ~BatchSteps() = default;
    // Before position `index` (0-based) of `count`, and once more with
    // `index` == `count` at the end; false cancels the walk.
    virtual bool Progress(int index, int count, const QString& name) = 0;
    // Prints or writes the built report of `position`.
    virtual Expected<void> Output(const ReportDocument& report, const BatchPosition& position) = 0;
};

// Walks `positions` in order. Each is read into a copy of `current` put
// back to a new position's values (StartStoredPosition; the session's
// settings, language and report switches stay), with its own name and
// pieces, from the file its name gives in the project folder
// (PositionFileFor; the path the table stores is not followed, as it may
// name any file). A calculated position is shown as stored, and its
// report is built in the form of current's ReportForm into `report` and
// output; one kept without design is skipped ("design not finished").
// Messages go to `prompts`.
BatchOutcome OutputAllPositions(const std::vector<BatchPosition>& positions, const DesignState& current,
                                const DesignContext& context, const MakerContact& maker, const QDate& today,
                                Prompts& prompts, ReportDocument& report, BatchSteps& steps);

// The closing note of a walk that skipped positions: each name with its
// reason on a line of its own; empty when none was skipped.
QString SkippedPositionsText(const std::vector<SkippedPosition>& skipped, int language);
