#pragma once

#include "platform/PhotoLibraryService.h"

#include <QPointer>

class PhotoPicker;

// The photo library of a desktop: the picture dialog for the picker and a
// load of the chosen file off the GUI thread. A desktop asks nobody for
// access; where no dialog can be shown, access is restricted.
class DesktopPhotoLibraryService : public PhotoLibraryService
{
    Q_OBJECT
public:
    // The dialog is not owned: the app's DesktopPhotoPicker, or a test's.
    explicit DesktopPhotoLibraryService(PhotoPicker *picker);

    bool isSupported() const override { return true; }
    Authorisation authorisationStatus() const override;
    void requestAccess() override;
    void openPicker() override;

private:
    void load(const QString &path);

    QPointer<PhotoPicker> m_picker;
};
