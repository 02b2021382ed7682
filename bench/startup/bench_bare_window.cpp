// The yardstick of bench_startup: a bare Qt Quick window (a QQuickView with
// one Rectangle) at the given size, which logs its first frame the way the
// app logs its marks and then stays up until it is ended.

#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>

static double monotonicMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QSize size(960, 540);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--screen"));
    if (at >= 0 && at + 1 < args.size()) {
        const QStringList parts = args.at(at + 1).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    std::atomic<bool> first = false;
    QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [&first] {
                if (first.exchange(true))
                    return;
                std::printf("[Startup] first-frame %.3f\n", monotonicMs());
                std::fflush(stdout);
            },
            Qt::DirectConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")));
    view.resize(size);
    view.show();
    return app.exec();
}
