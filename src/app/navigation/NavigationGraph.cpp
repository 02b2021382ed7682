/*
 * Holds the table of which screens each screen can push, built on the first call and shared by
 * reference afterwards.
 */
#include "NavigationGraph.h"

#include "ScreenIds.h"

const QList<NavigationGraph::Row> &NavigationGraph::rows()
{
    using S = ScreenIds;
    // The rows contain a cycle, from LOOK_AND_FEEL through CHOOSE_SPACE and ROOM_SIZE back to
    // LOOK_AND_FEEL, so a walk over them must remember visited screens.
    static const QList<Row> graph = {
            {S::LOADING, {S::INTRO}},
            {S::INTRO, {S::HOME}},
            // Continuing a saved space opens the editor straight from home.
            {S::HOME, {S::LOOK_AND_FEEL, S::CHOOSE_SPACE, S::PLANT_EDITOR}},
            {S::LOOK_AND_FEEL, {S::CHOOSE_VISUAL, S::CAMERA}},
            {S::CHOOSE_VISUAL, {S::CHOOSE_SPACE, S::PLANT_EDITOR, S::CAMERA}},
            {S::CHOOSE_SPACE, {S::CAMERA, S::PLANT_EDITOR, S::ROOM_SIZE}},
            {S::CAMERA, {S::PLANT_EDITOR}},
            {S::PLANT_EDITOR, {S::RESULT}},
            {S::RESULT, {}},
            {S::ROOM_SIZE, {S::CHOOSE_PLANTS}},
            {S::CHOOSE_PLANTS, {S::IMPROVE_RATING}},
            {S::IMPROVE_RATING, {S::LOOK_AND_FEEL}},
    };
    return graph;
}
