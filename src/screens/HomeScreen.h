#pragma once

#include "AbstractScreen.h"
#include "ScreenIds.h"

// The root of the app after the intro: the two journeys as tiles and the leaf
// button for the about popup. Every home screen starts a fresh journey.
class HomeScreen : public AbstractScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)

public:
    static inline const QString ID = ScreenIds::HOME;
    static inline const QString CATEGORY = QStringLiteral("Home Screen");

    explicit HomeScreen(QQuickItem *parent = nullptr);

    QString websiteUrl() const;

    Q_INVOKABLE void chooseStyle();
    Q_INVOKABLE void chooseRate();
    // The leaf button; the view opens the about popup.
    Q_INVOKABLE void openAbout();
    Q_INVOKABLE void aboutGotIt();
    Q_INVOKABLE void aboutClosed();

protected:
    // Every home screen starts a fresh journey.
    void initialize() override;
    void onEntranceFinished() override;
};
