#pragma once

#include "DeviceOptions.h"
#include "utils/ScreenSetup.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstring>

// The device a benchmark draws as: 1920x1080@320 unless --device
// "WIDTHxHEIGHT,DPI[,OS]" names another, drawn at its real pixel count (the
// window's points times the device scale, through QT_SCALE_FACTOR) unless
// --points asks for one pixel per point. A QT_SCALE_FACTOR already set wins.
// Read before the application object exists, since Qt takes the factor then.
class BenchDevice
{
public:
    static BenchDevice fromArguments(int argc, char **argv)
    {
        BenchDevice device;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--points") == 0)
                device.m_onePixelPerPoint = true;
            else if (std::strcmp(argv[i], "--device") == 0 && i + 1 < argc)
                device.parse(QString::fromLocal8Bit(argv[++i]));
        }
        return device;
    }

    // Sets QT_SCALE_FACTOR for this process and what it starts.
    void applyPixelRatio() const
    {
        if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            qputenv("QT_SCALE_FACTOR", QByteArray::number(m_onePixelPerPoint ? 1.0 : setup().scale()));
    }
    double pixelRatio() const
    {
        bool ok = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && factor > 0 ? factor : 1.0;
    }

    DeviceOptions options() const
    {
        DeviceOptions options;
        options.screen = m_screen;
        options.dpi = m_dpi;
        options.os = m_os;
        return options;
    }
    // The app's own options for this device.
    QStringList appArguments() const
    {
        QStringList args {QStringLiteral("--screen"),
                          QStringLiteral("%1x%2").arg(m_screen.width()).arg(m_screen.height()), QStringLiteral("--dpi"),
                          QString::number(m_dpi)};
        if (!m_os.isEmpty())
            args << QStringLiteral("--os") << m_os;
        return args;
    }
    // The stage in points: the size of the app's window.
    QSize stagePoints() const
    {
        const ScreenSetup s = setup();
        return QSize(s.stageWidth(), s.stageHeight());
    }
    // "1920x1080@320, 960 x 540 points drawn at 1920 x 1080 pixels"
    QString label() const
    {
        const QSize points = stagePoints();
        const double ratio = pixelRatio();
        return QStringLiteral("%1x%2@%3%4, %5 x %6 points drawn at %7 x %8 pixels")
                .arg(m_screen.width())
                .arg(m_screen.height())
                .arg(m_dpi)
                .arg(m_os.isEmpty() ? QString() : QLatin1Char(' ') + m_os)
                .arg(points.width())
                .arg(points.height())
                .arg(qRound(points.width() * ratio))
                .arg(qRound(points.height() * ratio));
    }

private:
    void parse(const QString &text)
    {
        const QStringList parts = text.split(QLatin1Char(','));
        const QStringList size = parts.value(0).split(QLatin1Char('x'));
        if (size.size() == 2)
            m_screen = QSize(size.at(0).toInt(), size.at(1).toInt());
        if (parts.size() > 1)
            m_dpi = parts.at(1).toDouble();
        m_os = parts.value(2);
    }
    ScreenSetup setup() const
    {
        return ScreenSetup(unsigned(m_screen.width()), unsigned(m_screen.height()), {1.0, 2.0}, m_dpi, m_dpi, m_os);
    }

    QSize m_screen {1920, 1080};
    double m_dpi = 320;
    QString m_os;
    bool m_onePixelPerPoint = false;
};
