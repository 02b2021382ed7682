/*
 * Gives a screen its title, header options and button handling. The options can change at any time
 * and announce it by signal, but whether a header is built at all is decided in initialize(),
 * which also reports the screen to analytics. The header is a QML item that receives this screen
 * as a property, and its buttons' handlers record the click before navigating.
 */
#include "AbstractScreen.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "debug/Debugger.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

AbstractScreen::AbstractScreen(QQuickItem *parent) : NavigatorScreen(parent) { }

// Each generated setter returns early on an unchanged value, and all share headerChanged, so a
// listener cannot tell from the signal which option moved.
#define VERDANTA_HEADER_SETTER(Name, member)                                                                           \
    void AbstractScreen::Name(bool on)                                                                                 \
    {                                                                                                                  \
        if (member == on)                                                                                              \
            return;                                                                                                    \
        member = on;                                                                                                   \
        emit headerChanged();                                                                                          \
    }
VERDANTA_HEADER_SETTER(setHasHeader, m_hasHeader)
VERDANTA_HEADER_SETTER(setHasBackButton, m_hasBackButton)
VERDANTA_HEADER_SETTER(setHasHomeButton, m_hasHomeButton)
VERDANTA_HEADER_SETTER(setIsInverted, m_isInverted)
VERDANTA_HEADER_SETTER(setIsBackInverted, m_isBackInverted)
VERDANTA_HEADER_SETTER(setIsHomeInverted, m_isHomeInverted)
#undef VERDANTA_HEADER_SETTER

void AbstractScreen::setTitle(const QString &title)
{
    // Compared after upper-casing, so going from "Camera" to "CAMERA" neither counts as a refresh
    // nor emits.
    const QString upper = title.toUpper();
    if (upper == m_title)
        return;
    m_title = upper;
    ++m_titleRefreshes;
    emit titleChanged();
}

void AbstractScreen::initialize()
{
    services()->analytics()->screen(screenId());
    if (m_hasHeader)
        buildHeader();
}

void AbstractScreen::buildHeader()
{
    QQmlEngine *engine = qmlEngine(this);
    // There is no engine when the screen was not created through QML, and an existing header is
    // never built twice.
    if (!engine || m_header)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Verdanta/Screens/ScreenHeader.qml")));
    // Creation is split in two so that the screen property and the parent are in place before
    // completeCreate() finishes the component; bindings that read the screen would otherwise first
    // run without it.
    QObject *object = component.beginCreate(qmlContext(this));
    m_header = qobject_cast<QQuickItem *>(object);
    // The cast gives null both when creation failed and when the root is not a visual item;
    // deleting a null object does nothing.
    if (!m_header) {
        Debugger::error(lcScreen(), "[Screen] Could not build the header:", component.errorString());
        delete object;
        return;
    }
    m_header->setProperty("screen", QVariant::fromValue(this));
    m_header->setParentItem(this);
    m_header->setZ(1000);
    // Drawn on top by its z, but first among the children: a screen reader
    // and the Tab key meet the title and the back button before the content.
    const QList<QQuickItem *> siblings = childItems();
    if (!siblings.isEmpty() && siblings.constFirst() != m_header)
        m_header->stackBefore(siblings.constFirst());
    component.completeCreate();
    emit headerBuilt();
}

void AbstractScreen::onBackButtonTriggered()
{
    services()->analytics()->event(screenId(), QStringLiteral("Click"), QStringLiteral("Back"));
    goBack();
}

void AbstractScreen::onHomeButtonTriggered()
{
    services()->analytics()->event(screenId(), QStringLiteral("Click"), QStringLiteral("Home"));
    raise(GO_HOME);
}
