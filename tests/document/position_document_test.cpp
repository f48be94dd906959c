/*
 * Drives PositionDocument through nested transactions and checks what reaches the state, the
 * snapshot writer and the changed signal. A transaction opened by Begin edits the state through
 * its handle, and Commit or Abort closes its level. Inner levels work on the outer one's values,
 * and only the outermost commit hands the writer a step. View state stays outside the rollback.
 */
#include "document/position_document.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

struct Recorder {
    QStringList names;
    QList<float> lengths;
};

void Record(PositionDocument& document, Recorder& recorder)
{
    // The writer holds the recorder by reference, so assigning an empty Recorder to it mid-test
    // clears the very lists the document goes on filling.
    document.SetSnapshotWriter([&recorder](const DesignState& state, const QString& name) {
        recorder.names << name;
        recorder.lengths << state.Input.PanelLength;
    });
}

}  // namespace

TEST(PositionDocument, OutermostCommitIsOneNamedStepWithTheGeometryRebuilt)
{
    PositionDocument document;
    Recorder steps;
    Record(document, steps);
    QSignalSpy changed(&document, &PositionDocument::changed);

    auto tx = document.Begin(QStringLiteral("Panel size"));
    tx.State().Input.PanelLength = 450;
    // ApplyInput joins the level already open: its change is kept, but its own name never reaches
    // the writer.
    document.ApplyInput(QStringLiteral("ignored inside"), [](DesignState& s) { s.Input.HeightLeft = 280; });
    EXPECT_TRUE(steps.names.isEmpty());  // nothing is a step before the commit
    tx.Commit();

    EXPECT_EQ(steps.names, QStringList{QStringLiteral("Panel size")});
    EXPECT_EQ(steps.lengths, QList<float>{450.0f});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(document.State().Input.HeightLeft, 280.0f);
    EXPECT_EQ(document.State().Derived.TotalLength, 450.0f);  // the geometry pass ran
    EXPECT_EQ(document.OpenTransactions(), 0u);
}

TEST(PositionDocument, NestedLevelsSeeTheOuterStateAndAbortTheirOwnChanges)
{
    PositionDocument document;
    Recorder steps;
    Record(document, steps);
    document.ApplyInput(QStringLiteral("start"), [](DesignState& s) { s.Input.PanelLength = 600; });
    // Drops the step "start" recorded, so that the later checks for an empty list concern the
    // transactions alone.
    steps = {};

    auto outer = document.Begin(QStringLiteral("Project data"));
    outer.State().Input.PanelLength = 500;
    {
        auto inner = document.Begin(QStringLiteral("Concrete settings"));
        EXPECT_EQ(inner.State().Input.PanelLength, 500.0f);  // sees the outer change
        inner.State().Input.PanelLength = 400;
        // Goes back to the value at this level's Begin, 500, and not to the 600 from before the
        // outer one.
        inner.Abort();
    }
    EXPECT_EQ(document.State().Input.PanelLength, 500.0f);  // the outer change stays
    {
        auto inner = document.Begin(QStringLiteral("Concrete settings"));
        inner.State().Input.PanelLength = 300;
        inner.Commit();
    }
    EXPECT_TRUE(steps.names.isEmpty());  // an inner commit is no step of its own
    // The inner commit put 300 into the outer level only, so this abort still returns to 600.
    outer.Abort();
    EXPECT_EQ(document.State().Input.PanelLength, 600.0f);  // the outer cancel takes back all
    EXPECT_TRUE(steps.names.isEmpty());
}

TEST(PositionDocument, AnUnfinishedTransactionAbortsAndKeepsTheViewState)
{
    PositionDocument document;
    document.ApplyInput(QStringLiteral("start"), [](DesignState& s) { s.Input.PanelLength = 600; });
    {
        auto tx = document.Begin(QStringLiteral("Move opening"));
        tx.State().Input.PanelLength = 100;
        // Set through View() while the level is open; the rollback restores the length and leaves
        // this value.
        document.View().LanguageFlag = 2;
    }  // left without Commit
    EXPECT_EQ(document.State().Input.PanelLength, 600.0f);
    EXPECT_EQ(document.State().View.LanguageFlag, 2);
    EXPECT_EQ(document.OpenTransactions(), 0u);
}

TEST(PositionDocument, AnInnerTransactionClosedAfterTheOuterOneChangesNothing)
{
    PositionDocument document;
    Recorder steps;
    Record(document, steps);
    const float startLength = document.State().Input.PanelLength;
    auto outer = document.Begin(QStringLiteral("outer"));
    auto inner = document.Begin(QStringLiteral("inner"));
    inner.State().Input.PanelLength = 250;
    outer.Commit();  // takes back the inner level still open, then commits
    EXPECT_EQ(steps.names, QStringList{QStringLiteral("outer")});
    EXPECT_EQ(document.State().Input.PanelLength, startLength);

    // Opened while the inner handle still exists. A handle that closed whatever level is on top
    // would end this one and lose its 123.
    auto next = document.Begin(QStringLiteral("next"));
    next.State().Input.PanelLength = 123;
    inner.Commit();  // stale: belongs to a level that is gone
    inner.Abort();
    EXPECT_EQ(document.OpenTransactions(), 1u);
    next.Commit();
    EXPECT_EQ(document.State().Input.PanelLength, 123.0f);
}
