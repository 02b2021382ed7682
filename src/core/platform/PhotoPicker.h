#pragma once

#include <QObject>
#include <QString>

// The platform's dialog for choosing one picture file. Its answer comes later
// as picked or canceled, exactly one per open().
class PhotoPicker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a dialog can be shown at all.
    virtual bool isAvailable() const = 0;
    virtual void open() = 0;

signals:
    void picked(const QString &path);
    void canceled();
};
