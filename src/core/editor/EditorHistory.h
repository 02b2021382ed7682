#pragma once

#include "editor/EditorSnapshot.h"

#include <QList>
#include <QObject>

#include <optional>

// The undo and redo stacks of one editor visit: each step keeps the editor
// as it was before and after it. At most LIMIT steps are kept (the oldest go
// first), and a new step forgets what could have been redone.
class EditorHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)

public:
    enum class Step { Drop, Move, Pinch, Confirm, Remove, Brightness, Duplicate, Mirror };
    Q_ENUM(Step)
    static constexpr int LIMIT = 100;

    explicit EditorHistory(QObject *parent = nullptr);

    // A step that changed nothing is not kept.
    void record(Step step, const EditorSnapshot &before, const EditorSnapshot &after);
    // The editor as it was before the last step, which can then be redone.
    std::optional<EditorSnapshot> undo();
    // The editor as it was after the step undone last.
    std::optional<EditorSnapshot> redo();
    void clear();

    bool canUndo() const { return !m_done.isEmpty(); }
    bool canRedo() const { return !m_undone.isEmpty(); }
    int undoCount() const { return static_cast<int>(m_done.size()); }
    int redoCount() const { return static_cast<int>(m_undone.size()); }
    // The kind of the step that undo would take back.
    std::optional<Step> nextUndo() const;

signals:
    void changed();

private:
    struct Entry
    {
        Step step;
        EditorSnapshot before;
        EditorSnapshot after;
    };

    QList<Entry> m_done;
    QList<Entry> m_undone;
};
