#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Points HOME and the XDG configuration at a folder of the test while it
// lives, so that the user's Pictures folder of a test is never the real one.
class TemporaryHome
{
public:
    explicit TemporaryHome(const QString &home) : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

private:
    QByteArray m_home;
    QByteArray m_config;
};
