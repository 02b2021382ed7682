#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppServices;

// The looks toolbar: the e-mail button, then either the see-the-plants button
// or (in the plants popup) the description of the look selected when the bar
// was built, and the try button. It raises one event per button; what they
// do is up to its owner.
class Toolbar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasDescription READ hasDescription WRITE setHasDescription NOTIFY hasDescriptionChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    // Design units added at the sides: the device's side offset on the
    // full-screen bar, none inside the plants popup.
    Q_PROPERTY(int sideOffset READ sideOffset NOTIFY hasDescriptionChanged)
    Q_PROPERTY(int TOOLBAR_HEIGHT READ toolbarHeight CONSTANT)

public:
    static constexpr int TOOLBAR_HEIGHT = 178;
    static inline const QString EVENT_DOWNLOAD_TRIGGERED = QStringLiteral("event.download.triggered");
    static inline const QString EVENT_SHOW_PLANTS_TRIGGERED = QStringLiteral("event.show.plants.triggered");
    static inline const QString EVENT_TRY_BUTTON_TRIGGERED = QStringLiteral("event.try.button.triggered");

    explicit Toolbar(QQuickItem *parent = nullptr);

    bool hasDescription() const { return m_hasDescription; }
    void setHasDescription(bool on);
    QString description() const { return m_description; }
    int sideOffset() const;
    int toolbarHeight() const { return TOOLBAR_HEIGHT; }

    // The services of the engine that built it.
    AppServices *services() const;

    Q_INVOKABLE void download() { emit downloadTriggered(); }
    Q_INVOKABLE void showPlants() { emit showPlantsTriggered(); }
    Q_INVOKABLE void tryLook() { emit tryButtonTriggered(); }

signals:
    void hasDescriptionChanged();
    void descriptionChanged();
    void downloadTriggered();
    void showPlantsTriggered();
    void tryButtonTriggered();

protected:
    void componentComplete() override;

private:
    bool m_hasDescription = false;
    QString m_description;
};
