#pragma once

#include "NavigatorScreen.h"

class QQuickItem;

// A screen with the standard header: the upper-cased title, a back button at
// the left and a home button at the right. Subclasses set the fields in
// their constructor, before the screen is first shown.
class AbstractScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasHeader READ hasHeader WRITE setHasHeader NOTIFY headerChanged)
    Q_PROPERTY(bool hasBackButton READ hasBackButton WRITE setHasBackButton NOTIFY headerChanged)
    Q_PROPERTY(bool hasHomeButton READ hasHomeButton WRITE setHasHomeButton NOTIFY headerChanged)
    Q_PROPERTY(bool isInverted READ isInverted WRITE setIsInverted NOTIFY headerChanged)
    Q_PROPERTY(bool isBackInverted READ isBackInverted WRITE setIsBackInverted NOTIFY headerChanged)
    Q_PROPERTY(bool isHomeInverted READ isHomeInverted WRITE setIsHomeInverted NOTIFY headerChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem *header READ header NOTIFY headerBuilt)

public:
    explicit AbstractScreen(QQuickItem *parent = nullptr);

    bool hasHeader() const { return m_hasHeader; }
    void setHasHeader(bool on);
    bool hasBackButton() const { return m_hasBackButton; }
    void setHasBackButton(bool on);
    bool hasHomeButton() const { return m_hasHomeButton; }
    void setHasHomeButton(bool on);
    bool isInverted() const { return m_isInverted; }
    void setIsInverted(bool on);
    bool isBackInverted() const { return m_isBackInverted; }
    void setIsBackInverted(bool on);
    bool isHomeInverted() const { return m_isHomeInverted; }
    void setIsHomeInverted(bool on);
    QString title() const { return m_title; }
    // Stored upper-cased; the header refreshes only when the text changes.
    void setTitle(const QString &title);
    int titleRefreshCount() const { return m_titleRefreshes; }

    QQuickItem *header() const { return m_header; }

    // Overridable button handlers; an override calls the base after its own
    // work. Clean-up that must also run on the edge swipe belongs in
    // beforeGoingBack() instead.
    Q_INVOKABLE virtual void onBackButtonTriggered();
    Q_INVOKABLE virtual void onHomeButtonTriggered();

signals:
    void headerChanged();
    void titleChanged();
    void headerBuilt();

protected:
    void initialize() override;

private:
    void buildHeader();

    bool m_hasHeader = true;
    bool m_hasBackButton = true;
    bool m_hasHomeButton = true;
    bool m_isInverted = false;
    bool m_isBackInverted = false;
    bool m_isHomeInverted = false;
    QString m_title;
    int m_titleRefreshes = 0;
    QQuickItem *m_header = nullptr;
};
