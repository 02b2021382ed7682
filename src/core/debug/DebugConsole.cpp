/*
 * Keeps the console window's state and tells bound views when to read it again. Log text is not
 * stored here: logHtml() and styledHtml() build it from Debugger on each read, and Debugger's
 * signals only start a timer that announces the change. Geometry is held in unscaled window units,
 * so stage and scale together decide the limits. Setters emit only on a real change, which keeps
 * two-way bindings from looping.
 */
#include "DebugConsole.h"

#include "debug/Debugger.h"
#include "utils/String2.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

DebugConsole::DebugConsole(QObject *parent) : QObject(parent)
{
    m_size = defaultSize();
    // A zero-interval single shot fires when control returns to the event loop, and start() on a
    // running timer restarts it. A burst of lines within one event therefore leads to one rebuild
    // of the HTML.
    m_logChange.setSingleShot(true);
    m_logChange.setInterval(0);
    connect(&m_logChange, &QTimer::timeout, this, &DebugConsole::logChanged);
    connect(&m_logChange, &QTimer::timeout, this, &DebugConsole::styledHtmlChanged);
    // Lines may be logged on any thread; these arrive queued on this one.
    auto changed = [this] { m_logChange.start(); };
    connect(Debugger::notifier(), &Debugger::lineAdded, this, changed);
    connect(Debugger::notifier(), &Debugger::cleared, this, changed);
}

DebugConsole *DebugConsole::instance()
{
    // Created on first use and never deleted. The thread of that first call owns the object and
    // its timer.
    static DebugConsole *console = new DebugConsole;
    return console;
}

void DebugConsole::setStageSize(const QSizeF &stage)
{
    m_stage = stage;
    // Reapplies the minimum for the new stage. A smaller stage does not shrink a window that is
    // already larger.
    setSize(m_size);
    // While fitted, size() follows the stage even if m_size stays the same, so the views need this
    // extra signal.
    if (m_fitStage)
        emit geometryChanged();
}

QSizeF DebugConsole::defaultSize() const
{
    const QSizeF room = m_stage / m_scale;
    return QSizeF(std::min(room.width(), 400.0), std::min(room.height(), 350.0));
}

QSizeF DebugConsole::minimumSize() const
{
    // On a stage of 300 by 200 at scale 2 the room is 150 by 100, which makes the minimum 150 by
    // 60.
    const QSizeF room = m_stage / m_scale;
    return QSizeF(std::min(room.width(), 160.0), std::min(room.height(), 60.0));
}

void DebugConsole::setScale(qreal scale)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0) || qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    // The minimum follows the room the stage leaves at this scale.
    const QSizeF minimum = minimumSize();
    // Raised here rather than through setSize(), which would emit a second geometryChanged. A
    // window 128 wide at scale 8 on a 1024 by 768 stage grows to 160 on return to scale 1.
    m_size = QSizeF(std::max(m_size.width(), minimum.width()), std::max(m_size.height(), minimum.height()));
    emit geometryChanged();
}

void DebugConsole::setFitStage(bool fit)
{
    if (m_fitStage == fit)
        return;
    m_fitStage = fit;
    emit geometryChanged();
}

void DebugConsole::showWindow()
{
    if (m_open)
        return;
    m_open = true;
    emit openChanged();
}

void DebugConsole::toggleWindow()
{
    m_open = !m_open;
    emit openChanged();
}

void DebugConsole::closeWindow()
{
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

void DebugConsole::resetGeometry()
{
    // Scale and fitStage are left as they are.
    m_position = QPointF();
    m_size = defaultSize();
    emit geometryChanged();
}

void DebugConsole::clear()
{
    // The views hear of this through Debugger's cleared signal, which starts the same timer as a
    // new line.
    Debugger::clear();
}

void DebugConsole::copy()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(logHtml());
}

void DebugConsole::setPosition(const QPointF &position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit geometryChanged();
}

QSizeF DebugConsole::size() const
{
    // Fitting only overrides what is reported; m_size is kept and comes back when fitting is
    // turned off.
    return m_fitStage ? m_stage / m_scale : m_size;
}

void DebugConsole::setSize(const QSizeF &size)
{
    const QSizeF minimum = minimumSize();
    const QSizeF bounded(std::max(size.width(), minimum.width()), std::max(size.height(), minimum.height()));
    if (bounded == m_size)
        return;
    m_size = bounded;
    emit geometryChanged();
}

QString DebugConsole::logHtml() const
{
    return QStringLiteral("<p>") + Debugger::html() + QStringLiteral("</p>");
}

void DebugConsole::frame(qint64 nowMs)
{
    ++m_frames;
    bool changed = false;
    if (m_lastReading < 0)
        m_lastReading = nowMs;
    // The reading is the plain count of frames since the last one, not divided by the exact time,
    // so a long stall is counted as one period.
    if (nowMs - m_lastReading > 1000) {
        m_fps = m_frames;
        m_frames = 0;
        m_lastReading = nowMs;
        changed = true;
    }
    // Every second frame also gives an instantaneous rate.
    if (m_frames % 2 == 0 && m_lastFrame >= 0 && nowMs > m_lastFrame) {
        // The time test before this rules out a division by zero when two frames share a
        // millisecond. A gap of 16 ms gives 62.5, cut to 62.
        m_instantFps = static_cast<int>(1000.0 / double(nowMs - m_lastFrame));
        changed = true;
    }
    m_lastFrame = nowMs;
    if (changed)
        emit fpsChanged();
}

QString DebugConsole::styledHtml() const
{
    static const QString styles = QStringLiteral("<style>"
                                                 "body { font-family: monospace; font-size: 10pt; color: #666666; }"
                                                 ".log { color: #FFFFFF; } .log2 { color: #999999; }"
                                                 ".debug { color: #25BCFC; } .debug2 { color: #016B98; }"
                                                 ".info { color: #00E040; } .info2 { color: #018728; }"
                                                 ".warn { color: #FFFF00; } .warn2 { color: #B1B101; }"
                                                 ".error { color: #FF6600; } .error2 { color: #A94401; }"
                                                 ".fatal { color: #FF0000; } .fatal2 { color: #A90101; }"
                                                 "a { color: #8899AA; }"
                                                 "</style>");
    QString log = logHtml();
    if (!m_hoveredLink.isEmpty()) {
        // Rich text knows no :hover; the link under the pointer gets its colour inline.
        const QString anchor = QStringLiteral("<a href='") + String2::replaceTags(m_hoveredLink) + QLatin1Char('\'');
        // The anchor must match what Debugger::formatHtml() writes, so the link goes through
        // replaceTags() first. Its closing quote stops a match on a longer link with the same
        // beginning. mid(9) skips the opening up to and including the first quote, leaving the
        // link and closing quote to be joined to the styled opening.
        log.replace(anchor, QStringLiteral("<a style='color: #99AABB;' href='") + anchor.mid(9));
    }
    return QStringLiteral("<html><head>") + styles + QStringLiteral("</head><body>") + log +
           QStringLiteral("</body></html>");
}

void DebugConsole::setHoveredLink(const QString &link)
{
    if (m_hoveredLink == link)
        return;
    m_hoveredLink = link;
    emit styledHtmlChanged();
}
