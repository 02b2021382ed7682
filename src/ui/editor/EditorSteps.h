#pragma once

#include "editor/EditorHistory.h"
#include "editor/EditorSnapshot.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DropArea;
class PlantDropItem;
class SharedData;

// Turns what happens on the drop area into undoable steps and gives steps
// back: it keeps the editor as it stood after the last step, records a step
// whenever the user finishes one (a drag or a pinch once the fingers lift,
// a wheel turn once it rests), and puts the area, the brightness and the
// plant count back as a snapshot says.
class EditorSteps : public QObject
{
    Q_OBJECT

public:
    // A wheel turn is one step once the wheel has rested this long.
    static constexpr int SETTLE_MS = 400;

    EditorSteps(EditorHistory *history, QObject *parent = nullptr);

    // Starts from what the area shows now (after its saved items were placed).
    void start(DropArea *area, SharedData *journey);
    // The user finished a step of this kind: record it from the last state to now.
    void record(EditorHistory::Step step);
    // Takes in a change that is no step of its own (an item tapped to edit it).
    void rebase();
    bool undo();
    bool redo();

    EditorSnapshot current() const { return m_current; }
    EditorSnapshot snapshot();
    bool isRestoring() const { return m_restoring; }

signals:
    // The area, the brightness and the count were put back; the screen saves
    // and shows the rating again.
    void restored(double brightness);
    // A step was recorded or given back.
    void stepped();

private:
    quint64 keyOf(PlantDropItem *item);
    void watch(PlantDropItem *item, quint64 key);
    void itemChanged();
    void gestureChanged();
    void settle();
    void restore(const EditorSnapshot &state);

    EditorHistory *m_history;
    QPointer<DropArea> m_area;
    SharedData *m_journey = nullptr;
    EditorSnapshot m_current;
    QHash<PlantDropItem *, quint64> m_keys;
    quint64 m_nextKey = 1;
    bool m_restoring = false;
    bool m_changed = false;
    QTimer m_settle;
};
