#pragma once

#include "FirstFrameWatch.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ScreenHost;
class ScreenNavigator;

// The root view: on its first appearance it builds the one navigator with
// every screen registered, "LoadingScreen" at the root.
class Bootstrap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QString viewPrefix READ viewPrefix WRITE setViewPrefix NOTIFY viewPrefixChanged)
    Q_PROPERTY(QString rootScreen READ rootScreen WRITE setRootScreen NOTIFY rootScreenChanged)
    // True once the window has shown its first frame; the layers the first
    // frame does not need are built after it.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    explicit Bootstrap(QQuickItem *parent = nullptr);

    ScreenNavigator *navigator() const { return m_navigator; }
    ScreenHost *host() const { return m_host; }

    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    // Where the screen views are found: <prefix><ScreenId>View.qml.
    QString viewPrefix() const { return m_viewPrefix; }
    void setViewPrefix(const QString &prefix);
    QString rootScreen() const { return m_rootScreen; }
    void setRootScreen(const QString &id);
    bool firstFrameShown() const { return m_firstFrame.isShown(); }

    // Ids of the screens whose views exist and were registered.
    QStringList registeredScreens() const { return m_registered; }

signals:
    void runningChanged();
    void viewPrefixChanged();
    void rootScreenChanged();
    void navigatorBuilt();
    void firstFrameShownChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void buildNavigator();

    ScreenNavigator *m_navigator = nullptr;
    ScreenHost *m_host = nullptr;
    bool m_running = true;
    QString m_viewPrefix = QStringLiteral("qrc:/qt/qml/Verdanta/Screens/");
    QString m_rootScreen;
    QStringList m_registered;
    FirstFrameWatch m_firstFrame;
};
