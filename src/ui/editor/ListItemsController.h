#pragma once

class DropArea;
class SharedData;

// Puts the items saved in the journey state back on a new drop area, each
// inactive at its saved position and picture scale. Objects go first, so that
// rugs and stands lie underneath the plants.
class ListItemsController
{
public:
    static void redrawListItems(DropArea *area, const SharedData &journey);
};
