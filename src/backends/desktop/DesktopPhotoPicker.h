#pragma once

#include "platform/PhotoPicker.h"

#include <QStringList>
#include <QUrl>

// The desktop's picture dialog. The dialog itself is a Qt Quick Dialogs
// FileDialog in the app's root view (PhotoPickerDialog) (the platform's native dialog where the
// platform theme has one, Qt's own otherwise); this object asks it to open and
// takes its answer. Without that view attached there is no dialog to show.
class DesktopPhotoPicker : public PhotoPicker
{
    Q_OBJECT
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
public:
    using PhotoPicker::PhotoPicker;

    bool isAvailable() const override { return m_views > 0; }
    void open() override;

    QStringList nameFilters() const;
    QUrl startFolder() const;

    // Called by the dialog view.
    Q_INVOKABLE void attachView();
    Q_INVOKABLE void detachView();
    Q_INVOKABLE void choose(const QUrl &file);
    Q_INVOKABLE void cancel();

signals:
    void openRequested();

private:
    int m_views = 0;
    bool m_open = false;
};
