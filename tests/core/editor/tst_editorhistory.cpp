/*
 * Checks that EditorHistory walks back and forth through recorded steps, each a pair of snapshots
 * from before and after. A snapshot here is told by the x of its single item, and each step starts
 * where the one before it ended, so the numbers show which state was reached.
 */
#include "editor/EditorHistory.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The editor with one item at x, so that each state is told apart by it.
EditorSnapshot at(qreal x)
{
    EditorSnapshot state;
    state.items << EditorItemState {1, {}, x, 0, 1, false};
    return state;
}
} // namespace

class TestEditorHistory : public QObject
{
    Q_OBJECT
private slots:
    void undoGivesBackTheStateBeforeAndRedoTheStateAfter()
    {
        EditorHistory history;
        history.record(EditorHistory::Step::Move, at(0), at(10));
        history.record(EditorHistory::Step::Move, at(10), at(20));
        QCOMPARE(history.undo(), std::optional(at(10)));
        QCOMPARE(history.undo(), std::optional(at(0)));
        QVERIFY(!history.canUndo());
        // With nothing left, undo() gives an empty optional, and so does redo() below.
        QVERIFY(!history.undo());
        QCOMPARE(history.redo(), std::optional(at(10)));
        QCOMPARE(history.redo(), std::optional(at(20)));
        QVERIFY(!history.canRedo());
        QVERIFY(!history.redo());
    }

    void aNewStepClearsWhatCouldBeRedone()
    {
        EditorHistory history;
        history.record(EditorHistory::Step::Drop, at(0), at(10));
        history.record(EditorHistory::Step::Move, at(10), at(20));
        history.undo();
        QVERIFY(history.canRedo());
        // The undo went back to 10, so the new step starts there and the old one from 10 to 20 is
        // lost.
        history.record(EditorHistory::Step::Mirror, at(10), at(30));
        QVERIFY(!history.canRedo());
        QVERIFY(!history.redo());
        QCOMPARE(history.undo(), std::optional(at(10)));
    }

    void keepsTheLastHundredSteps()
    {
        EditorHistory history;
        // Step i goes from i to i + 1. With steps 0 to 4 dropped, the oldest one kept starts at 5.
        for (int i = 0; i < EditorHistory::LIMIT + 5; ++i)
            history.record(EditorHistory::Step::Move, at(i), at(i + 1));
        QCOMPARE(history.undoCount(), EditorHistory::LIMIT);
        std::optional<EditorSnapshot> last;
        while (history.canUndo())
            last = history.undo();
        // The five oldest steps are gone: the earliest state left is after them.
        QCOMPARE(last, std::optional(at(5)));
        // Undone steps are not lost but can all be redone.
        QCOMPARE(history.redoCount(), EditorHistory::LIMIT);
    }

    void aStepThatChangedNothingIsNotKept()
    {
        EditorHistory history;
        QSignalSpy changed(&history, &EditorHistory::changed);
        // Before and after are equal, so neither a step nor a signal may result.
        history.record(EditorHistory::Step::Confirm, at(3), at(3));
        QVERIFY(!history.canUndo());
        QCOMPARE(changed.size(), 0);
    }

    void tellsWhenUndoAndRedoBecomePossible()
    {
        EditorHistory history;
        QSignalSpy changed(&history, &EditorHistory::changed);
        history.record(EditorHistory::Step::Brightness, at(0), at(1));
        QVERIFY(history.canUndo());
        QCOMPARE(history.nextUndo(), std::optional(EditorHistory::Step::Brightness));
        history.undo();
        QVERIFY(history.canRedo());
        // One signal came from record() and one from undo().
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestEditorHistory)
#include "tst_editorhistory.moc"
