#pragma once

#include <QString>

// One picture file a catalogue row names, checked before it is published: it
// must be a regular file that stays inside the images folder once every link
// is followed, and a picture of the format its name says (PNG or JPEG) whose
// header reads.
class CataloguePicture
{
public:
    // Empty when `member` under `imagesDir` can be published; otherwise why not.
    static QString problem(const QString &imagesDir, const QString &member);
};
