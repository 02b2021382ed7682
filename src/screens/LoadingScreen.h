#pragma once

#include "FirstFrameWatch.h"
#include "LoadingMarks.h"
#include "NavigatorScreen.h"
#include "ScreenIds.h"

class CatalogueOpener;
class DataSynchronization;

// The first screen of every launch: loads the interface pictures, runs the
// content synchronisation, opens the chosen catalogue and fills the journey
// state, then hands over to the intro.
class LoadingScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool handedOver READ handedOver NOTIFY handedOverChanged)
    // True once the window has shown its first frame: the plain background,
    // which comes up sooner without the logo and the news line.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    static inline const QString ID = ScreenIds::LOADING;
    static inline const QString SETUP_ERROR_TITLE = QStringLiteral("Warning");
    static inline const QString SETUP_ERROR_TEXT =
            QStringLiteral("Yay! Something went wrong.\nRestart the app and try again, please.");

    explicit LoadingScreen(QQuickItem *parent = nullptr);

    QString message() const { return m_message; }
    bool handedOver() const { return m_handedOver; }
    bool firstFrameShown() const { return m_firstFrame.isShown(); }
    DataSynchronization *synchronization() const { return m_sync; }

signals:
    void messageChanged();
    void handedOverChanged();
    void firstFrameShownChanged();

protected:
    void initialize() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void setMessage(const QString &message);
    void openDatabase(const QString &file);
    void handOver();

    LoadingMarks m_marks;
    DataSynchronization *m_sync = nullptr;
    CatalogueOpener *m_opener = nullptr;
    QString m_message;
    bool m_handedOver = false;
    FirstFrameWatch m_firstFrame;
    bool m_opened = false;
};
