#pragma once

#include <QList>
#include <QString>

// One placed item as the save file keeps it: the catalogue entry by id and
// kind, where it is, its scale, its place in the stack and its mirroring.
struct SavedItem
{
    double id = 0;
    bool plant = true;
    qreal x = 0;
    qreal y = 0;
    qreal scale = 1;
    int z = 0;
    bool mirrored = false;

    bool operator==(const SavedItem &other) const = default;
};

// Everything needed to open the editor again as it was: the photo (a JPEG in
// the save folder, or the blank room of the space), the journey it belongs to
// and the placed items.
struct EditorSaveState
{
    // A file name in the save folder, empty for the template.
    QString photoFile;
    QString roomTemplate;
    double lookId = 0;
    int space = 0;
    bool angle = false;
    double roomSize = 20;
    QString journey;
    double totalPlantsCount = 0;
    double diffPlantsCounter = 0;
    double brightness = 0;
    QList<SavedItem> items;

    bool operator==(const EditorSaveState &other) const = default;
};
