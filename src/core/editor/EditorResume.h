#pragma once

#include "editor/EditorSaveState.h"

#include <QObject>

#include <functional>

class EditorSave;
class SharedData;

// Puts a saved space back into the journey, so that the editor opens on it
// as it was: the photo, the look, the space and angle, the counts, the
// brightness and the placed items, each found again in the catalogue by its
// id (an item the catalogue no longer has is logged and left out).
class EditorResume
{
public:
    EditorResume(SharedData *journey, EditorSave *save);

    // Calls back once (the resume object may be gone by then) the offered lists have loaded and the items are in;
    // false when the saved photo could not be read.
    void resume(const EditorSaveState &state, std::function<void(bool)> done);

private:
    static void placeItems(SharedData *journey, const EditorSaveState &state);

    SharedData *m_journey;
    EditorSave *m_save;
};
