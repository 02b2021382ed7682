/*
 * Moves whole entries between two stacks whose last element is the next to use, and hands the
 * snapshot back for the caller to apply.
 */
#include "EditorHistory.h"

EditorHistory::EditorHistory(QObject *parent) : QObject(parent) { }

void EditorHistory::record(Step step, const EditorSnapshot &before, const EditorSnapshot &after)
{
    // Returning early also keeps the redo stack.
    if (before == after)
        return;
    m_done.append(Entry {step, before, after});
    while (m_done.size() > LIMIT)
        m_done.removeFirst();
    m_undone.clear();
    emit changed();
}

std::optional<EditorSnapshot> EditorHistory::undo()
{
    if (m_done.isEmpty())
        return std::nullopt;
    Entry entry = m_done.takeLast();
    // Copied before the entry is moved away.
    const EditorSnapshot before = entry.before;
    m_undone.append(std::move(entry));
    emit changed();
    return before;
}

std::optional<EditorSnapshot> EditorHistory::redo()
{
    if (m_undone.isEmpty())
        return std::nullopt;
    Entry entry = m_undone.takeLast();
    const EditorSnapshot after = entry.after;
    // No limit check is needed: undo and redo only shift entries, and record() empties the redo
    // stack, so both together stay within LIMIT.
    m_done.append(std::move(entry));
    emit changed();
    return after;
}

void EditorHistory::clear()
{
    if (m_done.isEmpty() && m_undone.isEmpty())
        return;
    m_done.clear();
    m_undone.clear();
    emit changed();
}

std::optional<EditorHistory::Step> EditorHistory::nextUndo() const
{
    if (m_done.isEmpty())
        return std::nullopt;
    return m_done.last().step;
}
