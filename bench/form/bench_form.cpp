// The result form's picture step: a screenshot to a JPEG at quality 100 to
// Base64, as the app does it, beside `cjpeg -quality 100 | base64 -w0` on the
// same pixels (written once as a PPM), and the form body the Api builds from
// the text. Prints the median of several runs per size. Run by hand: build/bench/bench_form [runs]

#include "controllers/FormController.h"
#include "sync/Api.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
// A photo-like picture: gradients, shapes and noise, so the encoder has real work.
QImage screenshot(int width, int height)
{
    // RGB32 stores each pixel as one 32-bit QRgb, which the cast in the noise loop relies on.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wall(0, 0, width, height);
    wall.setColorAt(0, QColor(0xE8, 0xE2, 0xD6));
    wall.setColorAt(1, QColor(0x9C, 0x8E, 0x7A));
    painter.fillRect(image.rect(), wall);
    // A fixed seed draws the same picture for a given size, so byte counts and times can be
    // compared between runs.
    QRandomGenerator random(7);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(60, 140), random.bounded(80, 255), random.bounded(60, 220)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), random.bounded(10, 120),
                            random.bounded(10, 160));
    }
    // Painting has to be over before the pixels are changed directly through scanLine.
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The upper bound is excluded, so n runs from -12 to 12. One n goes to all three
            // channels, which varies the brightness more than the colour; the clamp turns 250 + 12
            // = 262 into 255 instead of letting it spill over.
            const int n = random.bounded(-12, 13);
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return image;
}

// Needs at least one value. Seven runs give values[3]; four give the mean of values[1] and
// values[2].
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and max lifts that to one run, so the medians below
    // have a value to work on.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
    if (cjpeg.isEmpty())
        out << "cjpeg not found (Debian: libjpeg-turbo-progs); only the app is measured\n";
    QTemporaryDir dir;

    out << "size        app ms   cjpeg|base64 ms   ratio   app bytes   cjpeg bytes   form body ms\n";
    for (const QSize size : {QSize(1920, 1080), QSize(2560, 1440)}) {
        const QImage image = screenshot(size.width(), size.height());
        const QString ppm = dir.filePath(QStringLiteral("shot.ppm"));
        image.save(ppm, "PPM");

        // Within this loop app means the timings and hides the application object of the same
        // name.
        std::vector<double> app;
        qsizetype appBytes = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            appBytes = FormController::jpegBase64(image).size();
            app.push_back(timer.nsecsElapsed() / 1e6);
        }

        std::vector<double> tool;
        qsizetype toolBytes = 0;
        // Without cjpeg the loop does not run: tool stays empty and toolBytes 0.
        for (int i = 0; !cjpeg.isEmpty() && i < runs; ++i) {
            QProcess shell;
            QElapsedTimer timer;
            timer.start();
            // With sh -c, the arguments after the script become $0 and $1. The paths thus reach
            // the shell as values and need no escaping in the script text.
            shell.start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), QStringLiteral("\"$0\" -quality 100 \"$1\" | base64 -w0"), cjpeg, ppm});
            shell.waitForFinished(-1);
            // This time includes starting the shell, cjpeg and base64, and cjpeg reading the PPM;
            // the app's figure starts from an image already in memory.
            tool.push_back(timer.nsecsElapsed() / 1e6);
            toolBytes = shell.readAllStandardOutput().size();
        }

        // The URL-encoded body the Api builds on the GUI thread from that text.
        const QString base64 = QString::fromLatin1(FormController::jpegBase64(image));
        std::vector<double> body;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QByteArray encoded = Api::encodeForm({{QStringLiteral("image"), base64}});
            body.push_back(timer.nsecsElapsed() / 1e6);
            Q_UNUSED(encoded)
        }

        const double a = median(app);
        // median() cannot take an empty list, so a missing tool counts as 0 and the ratio is
        // printed as 0.00. A ratio below 1 means that the app was faster.
        const double t = tool.empty() ? 0 : median(tool);
        out << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).leftJustified(12)
            << QString::number(a, 'f', 1).rightJustified(6) << QString::number(t, 'f', 1).rightJustified(18)
            << QString::number(t > 0 ? a / t : 0, 'f', 2).rightJustified(8)
            << QString::number(appBytes).rightJustified(12) << QString::number(toolBytes).rightJustified(14)
            << QString::number(median(body), 'f', 1).rightJustified(15) << "\n";
        out.flush();
    }
    return 0;
}
