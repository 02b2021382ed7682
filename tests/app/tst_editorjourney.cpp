#include "AppDriver.h"
#include "AppServices.h"
#include "Assets.h"
#include "Bootstrap.h"
#include "ContentServer.h"
#include "DesignMeasure.h"
#include "LogRecorder.h"
#include "PicturePoint.h"
#include "PlantEditorScreen.h"
#include "ResultScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "ScreenshotController.h"
#include "ServiceFixture.h"
#include "Theme.h"
#include "components/ScreenshotView.h"
#include "data/DB.h"
#include "data/LocalStorage.h"
#include "data/SharedData.h"
#include "dragdrop/DragDropManager.h"
#include "editor/DropArea.h"
#include "editor/PlantDropItem.h"
#include "rating/RatingController.h"
#include "sidebars/ResultSidebar.h"
#include "sidebars/SidebarOverlay.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <algorithm>

// Statically linked QML plugins have to be named like this, or the linker leaves their types out.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
// The mean colour of a rectangle of a picture.
QColor meanColour(const QImage &image, const QRect &rect)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    // Clipped to the picture, since pixels outside it cannot be read. QRect's bottom() and right()
    // are the last row and column inside, hence the <= in the loops.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    // An area without pixels gives an invalid colour instead of a division by zero. Otherwise the
    // channel means are cut to whole numbers.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}
// The sum of the three channel differences, from 0 to 765 for black against white. (100, 100, 100)
// and (110, 90, 100) are 20 apart.
int colourDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
// The first field of that name wins. A missing field gives an empty string, the same as a field
// sent empty.
QString field(const QList<std::pair<QString, QString>> &fields, const QString &name)
{
    for (const auto &[key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}
// How the picture in a Base64 field decodes: its format and size.
std::pair<QByteArray, QSize> decodedPicture(const QString &base64)
{
    // The buffer reads from these bytes in place, so they have to live as long as the reader. The
    // format comes from the data itself, not from what the sender called it, and no pixels need
    // decoding for the size.
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return {reader.format(), reader.size()};
}
} // namespace

// The real app, offline, in the editor with a look chosen: plants and objects
// pulled out of the side lists with the mouse, moved, resized, confirmed and
// removed, with the count, the gauge and the tooltip checked at every step;
// then on to the result screen and its e-mail, sent to a local content server.
// VERDANTA_TEST_DEVICE runs it as another device than the 960 x 540 phone.
class TestEditorJourney : public QObject
{
    Q_OBJECT

    // The app's analytics stream, on a local service that keeps what it gets.
    ServiceFixture m_analytics;
    AppDriver m_app {QStringLiteral("editor")};
    // The plant count the questionnaire left, if any.
    double m_countBefore = -1;

    ScreenHost *host() const { return m_app.host(); }
    NavigatorScreen *active() const { return m_app.active(); }
    QString activeId() const { return m_app.activeId(); }
    PlantEditorScreen *editor() const { return qobject_cast<PlantEditorScreen *>(active()); }
    SharedData *journey() const { return m_app.services()->journey(); }
    RatingController *rating() const { return m_app.services()->rating(); }
    QQuickWindow *window() const { return m_app.window(); }
    QQuickItem *find(const QString &name) const { return m_app.find(name); }
    bool waitFor(const QString &screenId, int ms = 15000) { return m_app.waitFor(screenId, ms); }
    void shoot(const QString &name) { m_app.shoot(name); }
    static QPoint centreOf(const QQuickItem *item) { return AppDriver::centreOf(item); }
    QPoint at(double fx, double fy) const { return QPoint(int(window()->width() * fx), int(window()->height() * fy)); }

    // The rows a list has made, top to bottom.
    static QList<QQuickItem *> rows(QQuickItem *overlay)
    {
        QList<QQuickItem *> found;
        QQuickItem *list = findInVisualTree(overlay, QStringLiteral("plantsListView"));
        if (!list)
            return found;
        QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (child->inherits("PlantItemRenderer") && child->isVisible())
                found << child;
        }
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return found;
    }
    // Opens the overlay with its add button (press, a move, release) and waits for its panel.
    void openList(const QString &button, const QString &overlayName)
    {
        QQuickItem *add = find(button);
        QVERIFY(add && add->isVisible());
        const QPoint centre = centreOf(add);
        QTest::mousePress(window(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(window(), centre + QPoint(2, 1));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, centre + QPoint(2, 1));
        auto *overlay = qobject_cast<SidebarOverlay *>(find(overlayName));
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isOpen() && overlay->opacity() == 1.0);
        QTRY_VERIFY(overlay->panel() && overlay->panel()->property("loaded").toBool());
        QQuickItem *panel = findInVisualTree(overlay, QStringLiteral("panel"));
        QTRY_COMPARE(panel->x(), double(Theme::instance()->width()) - panel->width());
        QTRY_VERIFY(!rows(overlay).isEmpty());
    }
    // Holds the mouse on the row until the drag starts, then carries it to the point and lets go.
    void dragRowTo(const QString &overlayName, int row, const QPoint &to)
    {
        auto *overlay = qobject_cast<SidebarOverlay *>(find(overlayName));
        const QList<QQuickItem *> found = rows(overlay);
        QVERIFY(found.size() > row);
        const QPoint from = centreOf(found.at(row));
        DragDropManager *manager = m_app.services()->dragDrop();
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isDragging(), 3000);
        // No swipe may take the drag, and the list gets out of the way.
        QVERIFY(editor()->isGestureInProgress());
        QTRY_VERIFY(!overlay->isVisible());
        const QPoint step = (to - from) / 8;
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(window(), from + step * i);
        QTest::mouseMove(window(), to);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        QVERIFY(!manager->isDragging());
        QVERIFY(!editor()->isGestureInProgress());
    }
    void checkGaugeFollows()
    {
        const RatingResult expected = rating()->rating();
        RatingGauge *gauge = editor()->gauge();
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("airquality").toDouble(), expected.airQuality(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("wellbeing").toDouble(), expected.wellbeing(), 5000);
    }
    QString tooltip() const { return editor()->tooltip()->title(); }
    ResultScreen *resultScreen() const { return qobject_cast<ResultScreen *>(active()); }
    QRectF sceneRect(const char *name) const
    {
        QQuickItem *item = find(QString::fromLatin1(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    // The result screen's layout in design units: the sidebar, its buttons, the rating block.
    void checkResultLayout()
    {
        const double stageWidth = Theme::instance()->width();
        const double stageHeight = Theme::instance()->height();
        const QRectF sidebar = sceneRect("sidebar");
        QCOMPARE(sidebar.width(), 0.49 * stageWidth);
        QCOMPARE(sidebar.right(), stageWidth);
        QCOMPARE(sidebar.height(), stageHeight);
        const QRectF panel = sceneRect("buttonPanel");
        QCOMPARE(panel.height(), double(Theme::scale(ResultSidebar::PANEL_HEIGHT)));
        QCOMPARE(panel.bottom(), stageHeight);
        QCOMPARE(panel.width(), sidebar.width());
        const double buttonWidth = std::round(sidebar.width() / 2 - Theme::scale(48));
        const QList<QRectF> buttons {sceneRect("nurseryButton"), sceneRect("shareButton"), sceneRect("mailButton"),
                                     sceneRect("restartButton")};
        for (const QRectF &button : buttons) {
            QCOMPARE(button.size(), QSizeF(buttonWidth, Theme::scale(107)));
            QVERIFY(panel.contains(button));
        }
        // Two rows of two: nursery and share on top, e-mail and start again below.
        QCOMPARE(buttons.at(0).top(), buttons.at(1).top());
        QCOMPARE(buttons.at(2).top(), buttons.at(3).top());
        QVERIFY(buttons.at(0).bottom() < buttons.at(2).top());
        QVERIFY(buttons.at(0).right() < buttons.at(1).left());
        // The block is centred in the room left of the sidebar, 60 units between its parts.
        const QRectF gauge = sceneRect("gauge");
        QCOMPARE(gauge.size(), QSizeF(Theme::scale(520), Theme::scale(520)));
        QVERIFY(std::abs(gauge.center().x() - sidebar.left() / 2) <= 1);
        const QRectF block = sceneRect("ratingBlock");
        QVERIFY(std::abs(block.center().y() - stageHeight / 2) <= 1);
        const QRectF heading = sceneRect("heading");
        const QRectF legend = sceneRect("legend");
        QCOMPARE(gauge.top() - heading.bottom(), double(Theme::scale(60)));
        QCOMPARE(legend.top() - gauge.bottom(), double(Theme::scale(60)));
        QVERIFY(std::abs(legend.center().x() - gauge.center().x()) <= 1);
        QVERIFY(heading.left() >= 0 && heading.right() <= sidebar.left());
    }
    // A control of a popup or a panel, clicked in its middle.
    void clickNamed(QObject *in, const char *name)
    {
        auto *item = in ? in->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
        QVERIFY2(item && item->isVisible(), name);
        click(centreOf(item));
    }
    // A popup the screen made, once it has faded in.
    QObject *openedPopup(QObject *owner, const char *name)
    {
        QObject *popup = nullptr;
        const bool opened = QTest::qWaitFor(
                [&] {
                    popup = owner->findChild<QObject *>(QString::fromLatin1(name));
                    return popup && popup->property("opened").toBool() && popup->property("opacity").toDouble() == 1.0;
                },
                5000);
        return opened ? popup : nullptr;
    }
    void typeInto(QObject *form, const char *fieldName, const QString &text)
    {
        auto *field = form->findChild<QQuickItem *>(QString::fromLatin1(fieldName));
        QVERIFY(field);
        auto *input = field->property("input").value<QQuickItem *>();
        QVERIFY(input);
        click(centreOf(input));
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }
    void click(const QPoint &point) { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }
    QQuickItem *shownControl(PlantDropItem *item, const char *kind) const
    {
        return findInVisualTree(item, QString::fromLatin1(kind) + QString::number(item->controlsAlignment()));
    }
    // A point where the item's picture shows (its clear parts take no taps).
    static QPoint onPicture(const PlantDropItem *item)
    {
        if (const std::optional<PicturePoint> point = PicturePoint::flat(item))
            return point->scene.toPoint();
        // A picture shrunk too far for a flat square: its lowest solid pixel
        // that lies well inside solid ones, where a tap lands on the picture.
        const QImage image = QImage(item->pictureUrl().toLocalFile()).convertToFormat(QImage::Format_ARGB32);
        const int r = std::max(1, image.width() / 40);
        const auto solid = [&image](int x, int y) {
            return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
        };
        for (int y = image.height() - 1 - r; y >= r; --y) {
            for (int x = r; x < image.width() - r; ++x) {
                if (solid(x, y) && solid(x - r, y) && solid(x + r, y) && solid(x, y - r) && solid(x, y + r))
                    return PicturePoint::toScene(item, image.size(), QPointF(x + 0.5, y + 0.5)).toPoint();
            }
        }
        return (item->frame().center() + item->position()).toPoint();
    }
    // The colour a frame shows at a scene point.
    static QColor pixelAt(const QImage &frame, const QWindow *window, const QPointF &scene)
    {
        const double ratio = double(frame.width()) / window->width();
        return frame.pixelColor((scene * ratio).toPoint());
    }
    // A channel lifted or lowered by the brightness, as the items' filter does.
    static QColor brightened(const QColor &colour, double value)
    {
        const auto channel = [value](int c) { return std::clamp(int(std::lround(c + value * 255)), 0, 255); };
        return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
    }
    static int channelMiss(const QColor &a, const QColor &b)
    {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    }

    // What reached the analytics stream, in order: "screen:<id>" and "event:<label>".
    QStringList analyticsSent() const
    {
        QStringList sent;
        for (const ServiceFixture::Request &request : m_analytics.requests()) {
            for (const QJsonValue &value : request.json().value("events").toArray()) {
                const QJsonObject params = value.toObject().value("params").toObject();
                sent << (value.toObject().value("name").toString() == QLatin1String("screen_view")
                                 ? "screen:" + params.value("screen_name").toString()
                                 : "event:" + params.value("label").toString());
            }
        }
        return sent;
    }

    // A look of the catalogue with at least two plants for indoor spaces.
    void chooseLook()
    {
        DB *database = m_app.services()->database();
        LookList looks;
        bool answered = false;
        database->getLooks(
                [&](const QString &, const LookList &found) {
                    looks = found;
                    answered = true;
                },
                1);
        QTRY_VERIFY(answered);
        QVERIFY(!looks.isEmpty());
        journey()->setSpace(1);
        journey()->setSelectedLook(looks.at(0));
        bool loaded = false;
        journey()->loadPlants([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        QVERIFY(journey()->selectedPlants().length() >= 2);
    }
    // By way of the space screen, which leads on to the editor and keeps the
    // journey as it is when it is shown again.
    void pushEditor()
    {
        active()->raise(QStringLiteral("ChooseSpaceScreen"));
        QVERIFY(waitFor(QStringLiteral("ChooseSpaceScreen")));
        if (m_countBefore >= 0)
            journey()->setTotalPlantsCount(m_countBefore);
        active()->raise(PlantEditorScreen::ID);
        QVERIFY(waitFor(PlantEditorScreen::ID));
        QVERIFY(editor());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_analytics.listen());
        qputenv("VERDANTA_GA_MEASUREMENT_ID", "G-JOURNEY");
        qputenv("VERDANTA_GA_API_SECRET", "secret");
        qputenv("VERDANTA_GA_ENDPOINT", m_analytics.baseUrl().toUtf8());
        QVERIFY(m_app.startAtHome());
    }
    void cleanupTestCase() { m_app.stop(); }

    void init()
    {
        if (activeId() != QLatin1String("HomeScreen"))
            active()->raise(QStringLiteral("GoHome"));
        QVERIFY(waitFor("HomeScreen"));
        m_app.services()->screenshots()->dispose();
        m_countBefore = -1;
        journey()->setBrightness(0);
        chooseLook();
    }

    // Each click reaches analytics before the screen view of the screen it
    // opens, and opening the editor is no brightness change.
    void analyticsFollowWhatTheUserDid()
    {
        QTRY_VERIFY(analyticsSent().contains("screen:HomeScreen"));
        m_analytics.clear();
        QQuickItem *style = find("styleTile");
        QVERIFY(style);
        click(centreOf(style));
        QVERIFY(waitFor("LookAndFeelScreen"));
        QTRY_VERIFY(analyticsSent().contains("screen:LookAndFeelScreen"));
        active()->raise(QStringLiteral("GoHome"));
        QVERIFY(waitFor("HomeScreen"));
        chooseLook();
        // As when coming back to a styled space: the slider opens at its brightness.
        journey()->setBrightness(0.2);
        pushEditor();
        QQuickItem *back = editor()->header()->findChild<QQuickItem *>(QStringLiteral("backButton"));
        QVERIFY(back);
        click(centreOf(back));
        QVERIFY(waitFor("ChooseSpaceScreen"));
        QTRY_COMPARE(analyticsSent().count("screen:ChooseSpaceScreen"), 2);
        const QStringList sent = analyticsSent();
        QCOMPARE(sent.mid(0, 2), QStringList({"event:Home, Style my space", "screen:LookAndFeelScreen"}));
        QCOMPARE(sent.mid(sent.size() - 3),
                 QStringList({"screen:PlantEditorScreen", "event:Back", "screen:ChooseSpaceScreen"}));
        QVERIFY2(sent.filter("brightness").isEmpty(), qPrintable(sent.join('\n')));
    }

    void stylingAPhoto()
    {
        pushEditor();
        PlantEditorScreen *screen = editor();
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        QVERIFY(area);
        // The blank room of an indoor space, the help bubble, no way on yet.
        QVERIFY(area->photo()->property("source").toUrl().toString().endsWith("blank-room_indoor.jpg"));
        QTRY_COMPARE(area->photo()->property("status").toInt(), 1);
        QTRY_VERIFY(find("legend")->property("item").value<QObject *>());
        QVERIFY(!find("continueButton")->isVisible());
        QVERIFY(!find("brightness")->isVisible());
        checkGaugeFollows();
        shoot("start");

        // First plant: counted, greeted, and the way on fades in.
        openList("addPlantsButton", "plantsOverlay");
        QVERIFY(!find("legend")->property("item").value<QObject *>());
        shoot("plants-list");
        QQuickItem *filterButton = find("filterButton");
        QVERIFY(filterButton);
        QObject *callout = screen->findChild<QObject *>(QStringLiteral("filterCallout"));
        QVERIFY(callout);
        click(centreOf(filterButton));
        QTRY_VERIFY(callout->property("visible").toBool() && callout->property("opacity").toDouble() == 1.0);
        shoot("filter-callout");
        click(centreOf(filterButton));
        QTRY_VERIFY(!callout->property("visible").toBool());
        // A filter narrows the list; "All plants", first in the callout, brings it all back.
        auto *plantsOverlay = find("plantsOverlay");
        const qsizetype wholeLook = rows(plantsOverlay).size();
        for (const char *entry : {"filter-3", "filter-all"}) {
            click(centreOf(filterButton));
            QTRY_VERIFY(callout->property("visible").toBool() && callout->property("opacity").toDouble() == 1.0);
            QQuickItem *row = findInVisualTree(window()->contentItem(), QString::fromLatin1(entry));
            QVERIFY2(row && row->isVisible(), entry);
            click(centreOf(row));
            QTRY_VERIFY(!callout->property("visible").toBool());
            if (QByteArray(entry) == "filter-3")
                QTRY_VERIFY(rows(plantsOverlay).size() < wholeLook);
        }
        QTRY_COMPARE(rows(plantsOverlay).size(), wholeLook);
        QCOMPARE(filterButton->property("shownLabel").toString(), QStringLiteral("LIGHT LEVEL"));
        shoot("filter-all-plants");
        dragRowTo("plantsOverlay", 0, at(0.3, 0.45));
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
        QCOMPARE(area->placedCount(), 1);
        QCOMPARE(tooltip(), PlantEditorScreen::FIRST_PLANT_INDOOR);
        QTRY_VERIFY(find("continueButton")->opacity() == 1.0 && find("brightness")->opacity() == 1.0);
        checkGaugeFollows();
        PlantDropItem *first = area->activePlant();
        QVERIFY(first && first->isPlant());
        QCOMPARE(first->frame().center() + first->position(), QPointF(at(0.3, 0.45)));

        // A second, different plant, standing on the floor: the band's tooltip.
        openList("addPlantsButton", "plantsOverlay");
        dragRowTo("plantsOverlay", 1, at(0.58, 0.75));
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        QCOMPARE(journey()->countAddedItems(), 2);
        QCOMPARE(tooltip(), rating()->getRatingCopy(rating()->rating().wellbeing()).tooltip);
        checkGaugeFollows();
        PlantDropItem *second = area->activePlant();

        // An object: no count, no tooltip.
        openList("addObjectsButton", "objectsOverlay");
        shoot("objects-list");
        const QString shownTip = tooltip();
        dragRowTo("objectsOverlay", 0, at(0.45, 0.3));
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        QCOMPARE(tooltip(), shownTip);
        PlantDropItem *rug = area->activePlant();
        QVERIFY(rug && !rug->isPlant() && rug != second);

        // A pinch by the wheel over the active item, then its tick.
        // The rug starts at its real size in the room; one notch scales that.
        const qreal rugStart = rug->pictureScale();
        const QPoint rugCentre = (rug->frame().center() + rug->position()).toPoint();
        QWheelEvent wheel(rugCentre, window()->mapToGlobal(rugCentre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window(), &wheel);
        QCOMPARE(rug->pictureScale(), std::min(rugStart * DropArea::WHEEL_STEP, DropArea::MAX_SCALE));
        QCOMPARE(journey()->countAddedItems(), 3);
        QQuickItem *confirm = shownControl(rug, "confirm");
        QVERIFY(confirm && confirm->isVisible());
        click(centreOf(confirm));
        QVERIFY(!area->activePlant());
        QVERIFY(!rug->isActive());

        // Removing the first plant takes it out of the count and the gauge follows.
        click(onPicture(first));
        QCOMPARE(area->activePlant(), first);
        QQuickItem *cancel = shownControl(first, "cancel");
        QVERIFY(cancel && cancel->isVisible());
        click(centreOf(cancel));
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
        QCOMPARE(journey()->countAddedItems(), 2);
        QCOMPARE(tooltip(), shownTip);
        checkGaugeFollows();

        // A double click slides the buttons off the photo and back.
        QQuickItem *addPlants = find("addPlantsButton");
        QQuickItem *done = find("continueButton");
        const QPointF shownAt(addPlants->x(), done->y());
        QTest::mouseDClick(window(), Qt::LeftButton, {}, at(0.5, 0.85));
        QVERIFY(!screen->buttonsShown());
        QCOMPARE(screen->title(), QStringLiteral("TAP TWICE TO SHOW BUTTONS"));
        QTRY_VERIFY(addPlants->x() >= window()->width() && done->y() >= window()->height());
        QTRY_VERIFY(find("ratingContainer")->x() + find("ratingContainer")->width() <= 0);
        shoot("buttons-hidden");
        QTest::mouseDClick(window(), Qt::LeftButton, {}, at(0.5, 0.85));
        QVERIFY(screen->buttonsShown());
        QCOMPARE(screen->title(), QString());
        QTRY_COMPARE(QPointF(addPlants->x(), done->y()), shownAt);

        // "I'M DONE" with an active item: the picture shows it without its controls.
        click(onPicture(second));
        QCOMPARE(area->activePlant(), second);
        QQuickItem *okButton = shownControl(second, "confirm");
        QVERIFY(okButton && okButton->isVisible());
        QTRY_VERIFY(screen->tooltip()->property("visible").toBool() == false);
        const QImage withControls = window()->grabWindow();
        const QRectF okRect = okButton->mapRectToScene(QRectF(0, 0, okButton->width(), okButton->height()));
        QSignalSpy raised(screen, &NavigatorScreen::eventRaised);
        QSignalSpy taken(screen, &PlantEditorScreen::screenshotTaken);
        click(centreOf(find("continueButton")));
        QVERIFY(taken.wait(5000));
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.at(0).at(0).toString(), QStringLiteral("ResultScreen"));
        QVERIFY(!second->isActive());
        const QImage picture = m_app.services()->screenshots()->cache();
        QCOMPARE(picture.size(), m_app.device().screen);
        const double ratio = double(picture.width()) / window()->width();
        const QRect inPicture(int(okRect.x() * ratio), int(okRect.y() * ratio), int(okRect.width() * ratio),
                              int(okRect.height() * ratio));
        const QImage withoutControls = window()->grabWindow();
        const double windowRatio = double(withControls.width()) / window()->width();
        const QRect inWindow(int(okRect.x() * windowRatio), int(okRect.y() * windowRatio),
                             int(okRect.width() * windowRatio), int(okRect.height() * windowRatio));
        // The picture looks like the photo there now, not like the button before.
        QVERIFY(colourDistance(meanColour(withControls, inWindow), meanColour(withoutControls, inWindow)) > 30);
        QVERIFY2(colourDistance(meanColour(picture, inPicture), meanColour(withoutControls, inWindow)) < 20,
                 "the screenshot shows the item's controls");
        shoot("done");
    }

    // Every way of setting the slider: the items show its value in the very
    // frame after the change, and so does the picture taken for the result.
    void brightnessFollowsTheSlider_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("lighter button") << "lighter";
        QTest::newRow("darker button") << "darker";
        QTest::newRow("thumb dragged") << "drag";
        QTest::newRow("track tapped") << "tap";
        QTest::newRow("track double-tapped: back to 0") << "reset";
    }
    void brightnessFollowsTheSlider()
    {
        QFETCH(QString, change);
        pushEditor();
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        openList("addPlantsButton", "plantsOverlay");
        dragRowTo("plantsOverlay", 0, at(0.5, 0.45));
        PlantDropItem *item = area->activePlant();
        QVERIFY(item);
        click(centreOf(shownControl(item, "confirm")));
        QVERIFY(!area->activePlant());
        QQuickItem *slider = find("brightness");
        QQuickItem *track = find("brightnessSlider");
        QTRY_COMPARE(slider->opacity(), 1.0);
        // The drop matched the item's light to the photo; the slider's change overrides it.
        area->waitForLightMatch();
        const double matched = item->brightness();
        // A small plant starts at the smallest scale, too small to read a flat colour from.
        item->setPictureScale(1.0);
        const std::optional<PicturePoint> flat = PicturePoint::flat(item);
        QVERIFY(flat);
        const QImage before = window()->grabWindow();
        QVERIFY2(channelMiss(pixelAt(before, window(), flat->scene), brightened(flat->colour, matched)) <= 4,
                 qPrintable(QStringLiteral("%1 shown, %2 in the picture at %3,%4 of %5x%6")
                                    .arg(pixelAt(before, window(), flat->scene).name(), flat->colour.name())
                                    .arg(flat->scene.x())
                                    .arg(flat->scene.y())
                                    .arg(before.width())
                                    .arg(before.height())));

        const auto trackPoint = [track](double fraction) {
            return track->mapToScene(QPointF(track->width() * fraction, track->height() / 2)).toPoint();
        };
        if (change == "lighter") {
            click(centreOf(find("brightnessHigh")));
        } else if (change == "darker") {
            click(centreOf(find("brightnessLow")));
        } else if (change == "drag") {
            QPoint point = trackPoint(track->property("visualPosition").toDouble());
            const QPoint to = trackPoint(0.2);
            QTest::mousePress(window(), Qt::LeftButton, {}, point);
            for (int i = 1; i <= 6; ++i)
                QTest::mouseMove(window(), point + (to - point) * i / 6);
            QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        } else if (change == "tap") {
            click(trackPoint(0.85));
        } else {
            click(centreOf(find("brightnessHigh")));
            click(centreOf(find("brightnessHigh")));
            QVERIFY(slider->property("value").toDouble() > 0.1);
            QTest::mouseDClick(window(), Qt::LeftButton, {}, trackPoint(0.3));
            QTRY_COMPARE(slider->property("value").toDouble(), 0.0);
        }
        const double value = slider->property("value").toDouble();
        const QColor expected = brightened(flat->colour, value);
        const QColor shown = pixelAt(window()->grabWindow(), window(), flat->scene);
        QVERIFY2(channelMiss(shown, expected) <= 4,
                 qPrintable(
                         QStringLiteral("%1 shown, %2 expected at %3").arg(shown.name(), expected.name()).arg(value)));
        QCOMPARE(journey()->brightness(), value);
        QCOMPARE(item->brightness(), value);
        if (change == "reset")
            QCOMPARE(value, 0.0);
        else
            QVERIFY2(std::abs(value) > 0.05, qPrintable(QString::number(value)));

        QImage picture;
        m_app.services()->screenshots()->getScreenshot(area, [&picture](const QImage &taken) { picture = taken; });
        QTRY_VERIFY(!picture.isNull());
        const QColor inPicture =
                picture.pixelColor((flat->scene * double(picture.width()) / window()->width()).toPoint());
        QVERIFY2(channelMiss(inPicture, expected) <= 4,
                 qPrintable(QStringLiteral("%1 in the picture, %2 expected").arg(inPicture.name(), expected.name())));
        m_app.services()->screenshots()->dispose();
    }

    void controlsStayOnTheScreenNearEachEdge_data()
    {
        QTest::addColumn<QPointF>("towards");
        QTest::addColumn<int>("alignment");
        QTest::newRow("top edge: below") << QPointF(0.5, 0.0) << int(PlantDropItem::CONTROLS_POSITION_BOTTOM);
        QTest::newRow("left edge: right") << QPointF(0.0, 0.5) << int(PlantDropItem::CONTROLS_POSITION_RIGHT);
        // Below the side buttons, which the pair keeps off.
        QTest::newRow("right edge: left") << QPointF(0.999, 0.7) << int(PlantDropItem::CONTROLS_POSITION_LEFT);
    }
    void controlsStayOnTheScreenNearEachEdge()
    {
        QFETCH(QPointF, towards);
        QFETCH(int, alignment);
        pushEditor();
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        openList("addPlantsButton", "plantsOverlay");
        dragRowTo("plantsOverlay", 0, at(0.45, 0.5));
        PlantDropItem *item = area->activePlant();
        QVERIFY(item);
        // Moved by the mouse until its frame touches the edge.
        QPoint point = (item->frame().center() + item->position()).toPoint();
        const QPoint target = at(towards.x(), towards.y());
        const QPoint step = (target - point) / 10;
        QTest::mousePress(window(), Qt::LeftButton, {}, point);
        for (int i = 0; i < 10; ++i) {
            point += step;
            QTest::mouseMove(window(), point);
        }
        // The side is measured before each step: one more, along the edge.
        point += QPoint(0, 1);
        QTest::mouseMove(window(), point);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
        QCOMPARE(item->controlsAlignment(), alignment);
        QQuickItem *confirm = shownControl(item, "confirm");
        QVERIFY(confirm && confirm->isVisible());
        const QRectF rect = confirm->mapRectToScene(QRectF(0, 0, confirm->width(), confirm->height()));
        QVERIFY(rect.center().x() > 0 && rect.center().x() < window()->width());
        QVERIFY(rect.center().y() > 0 && rect.center().y() < window()->height());
        shoot(QStringLiteral("edge-%1")
                      .arg(QTest::currentDataTag())
                      .replace(QLatin1Char(' '), QLatin1Char('-'))
                      .remove(QLatin1Char(':')));
    }

    // An item dropped near each of the screen's controls and pinched small
    // or large: its pair stays on the screen, the pair and the pinch hints
    // stay off the slider and the side buttons, and the tick takes the tap.
    void controlsKeepOffTheScreensControls_data()
    {
        QTest::addColumn<QPointF>("drop");
        QTest::addColumn<int>("notches");
        QTest::newRow("upper third, middle") << QPointF(0.5, 0.3) << 0;
        QTest::newRow("upper third, middle, small") << QPointF(0.5, 0.25) << -14;
        QTest::newRow("upper third, left of the middle") << QPointF(0.3, 0.3) << 0;
        QTest::newRow("by the side buttons, large") << QPointF(0.8, 0.45) << 12;
        QTest::newRow("near the side buttons, small") << QPointF(0.75, 0.3) << -14;
        QTest::newRow("bottom right, large") << QPointF(0.8, 0.75) << 12;
        QTest::newRow("left edge, large") << QPointF(0.1, 0.5) << 12;
    }
    void controlsKeepOffTheScreensControls()
    {
        QFETCH(QPointF, drop);
        QFETCH(int, notches);
        pushEditor();
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        // A first plant out of the way shows the slider.
        openList("addPlantsButton", "plantsOverlay");
        dragRowTo("plantsOverlay", 0, at(0.3, 0.7));
        click(centreOf(shownControl(area->activePlant(), "confirm")));
        QTRY_COMPARE(find("brightness")->opacity(), 1.0);
        openList("addObjectsButton", "objectsOverlay");
        dragRowTo("objectsOverlay", 1, at(drop.x(), drop.y()));
        PlantDropItem *item = area->activePlant();
        QVERIFY(item);
        const QPoint middle = (item->frame().center() + item->position()).toPoint();
        // The item starts at its real size in the room, possibly at a pinch limit.
        const qreal start = item->pictureScale();
        const bool atLimit =
                (notches < 0 && start <= DropArea::MIN_SCALE) || (notches > 0 && start >= DropArea::MAX_SCALE);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(middle, window()->mapToGlobal(middle), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window(), &wheel);
        }
        QCOMPARE(notches == 0 || atLimit, item->pictureScale() == start);
        shoot(QStringLiteral("clear-%1")
                      .arg(QTest::currentDataTag())
                      .replace(QLatin1Char(' '), QLatin1Char('-'))
                      .remove(QLatin1Char(',')));

        QList<QRectF> controls;
        for (const char *name : {"brightness", "addPlantsButton", "addObjectsButton", "continueButton"})
            controls << sceneRect(name);
        const QRectF stage(0, 0, window()->width(), window()->height());
        const auto pictureOf = [](const QQuickItem *button) {
            const qreal margin = button->property("hitMargin").toReal();
            return button->mapRectToScene(
                    QRectF(margin / 2, margin / 2, button->width() - margin, button->height() - margin));
        };
        for (const char *name : {"confirm", "cancel"}) {
            const QRectF rect = pictureOf(shownControl(item, name));
            QVERIFY2(stage.contains(rect), qPrintable(QString::fromLatin1(name) + " leaves the screen"));
            for (const QRectF &control : std::as_const(controls))
                QVERIFY2(!rect.intersects(control),
                         qPrintable(QString::fromLatin1(name) + " lies on one of the screen's controls"));
        }
        // The hints keep off the controls in their corners, unless the
        // other two corners are no better.
        const auto underControls = [&](const QList<QRectF> &hints) {
            for (const QRectF &hint : hints) {
                for (const QRectF &control : std::as_const(controls)) {
                    if (hint.intersects(control))
                        return true;
                }
            }
            return false;
        };
        QList<QRectF> hints;
        for (const char *hint : {"pinchTop", "pinchBottom"}) {
            QQuickItem *found = findInVisualTree(item, QString::fromLatin1(hint));
            QVERIFY(found && found->isVisible());
            hints << found->mapRectToScene(QRectF(QPointF(), found->size()));
        }
        const int otherCorners =
                item->isPinchMirrored() ? PlantDropItem::PINCH_TOP_RIGHT : PlantDropItem::PINCH_TOP_LEFT;
        const QList<QRectF> otherHints {item->mapRectToScene(item->pinchHintRect(true, otherCorners)),
                                        item->mapRectToScene(item->pinchHintRect(false, otherCorners))};
        QVERIFY2(!underControls(hints) || underControls(otherHints),
                 "a pinch hint lies under one of the screen's controls");
        // The whole tick takes the tap, up to where the cross begins.
        const QRectF tick = pictureOf(shownControl(item, "confirm"));
        const QRectF cross = pictureOf(shownControl(item, "cancel"));
        const bool sideBySide = std::abs(tick.center().y() - cross.center().y()) < 1;
        click((sideBySide ? QPointF(tick.right() - 2, tick.center().y())
                          : QPointF(tick.center().x(), tick.bottom() - 2))
                      .toPoint());
        QVERIFY(!area->activePlant());
        QVERIFY2(!item->isActive() && item->parentItem() == area, "the tick did not take the tap");
    }

    // Leaving the editor backwards, by its back button or the edge swipe:
    // with items on the photo the app's warning asks first; LEAVE takes the
    // editor's plants out of the count and goes, KEEP STYLING changes nothing.
    void backAsksBeforeThrowingTheStylingAway_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<int>("plants");
        QTest::addColumn<bool>("leave");
        QTest::newRow("back button, nothing placed: back at once") << true << 0 << true;
        QTest::newRow("edge swipe, nothing placed: back at once") << false << 0 << true;
        QTest::newRow("back button, two plants, KEEP STYLING") << true << 2 << false;
        QTest::newRow("back button, two plants, LEAVE") << true << 2 << true;
        QTest::newRow("edge swipe, two plants, KEEP STYLING") << false << 2 << false;
        QTest::newRow("edge swipe, two plants, LEAVE") << false << 2 << true;
    }
    void backAsksBeforeThrowingTheStylingAway()
    {
        QFETCH(bool, byButton);
        QFETCH(int, plants);
        QFETCH(bool, leave);
        m_countBefore = 3;
        pushEditor();
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        QVERIFY(area);
        for (int i = 0; i < plants; ++i) {
            openList("addPlantsButton", "plantsOverlay");
            dragRowTo("plantsOverlay", i, at(0.4 + 0.2 * i, 0.45));
        }
        QCOMPARE(journey()->totalPlantsCount(), 3.0 + plants);
        PlantEditorScreen *screen = editor();
        if (byButton) {
            QQuickItem *back = screen->header()->findChild<QQuickItem *>(QStringLiteral("backButton"));
            QVERIFY(back);
            click(centreOf(back));
        } else {
            const int y = window()->height() * 3 / 4;
            QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(3, y));
            for (int x = 20; x <= 500; x += 40)
                QTest::mouseMove(window(), QPoint(x, y));
            QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(500, y));
        }
        if (plants > 0) {
            QObject *warning = openedPopup(screen, "leaveWarning");
            QVERIFY(warning);
            QCOMPARE(warning->property("message").toString(),
                     QStringLiteral("Leave this space? Your plants and objects will be removed."));
            QCOMPARE(warning->findChild<QQuickItem *>("noButton")->property("shownLabel").toString(),
                     QStringLiteral("KEEP STYLING"));
            QCOMPARE(warning->findChild<QQuickItem *>("yesButton")->property("shownLabel").toString(),
                     QStringLiteral("LEAVE"));
            // KEEP STYLING on the left, LEAVE on the right.
            QVERIFY(centreOf(warning->findChild<QQuickItem *>("noButton")).x() <
                    centreOf(warning->findChild<QQuickItem *>("yesButton")).x());
            QCOMPARE(activeId(), PlantEditorScreen::ID);
            QCOMPARE(journey()->totalPlantsCount(), 3.0 + plants);
            shoot(QStringLiteral("leave-warning-%1").arg(byButton ? "button" : "swipe"));
            QPointer<QObject> gone(warning);
            clickNamed(warning, leave ? "yesButton" : "noButton");
            QTRY_VERIFY(gone.isNull());
        }
        if (leave) {
            QVERIFY(waitFor("ChooseSpaceScreen"));
            QCOMPARE(journey()->totalPlantsCount(), 3.0);
            QCOMPARE(journey()->countAddedItems(), 0);
            return;
        }
        // Kept: the same editor, its plants on the photo and in the count.
        QCOMPARE(active(), screen);
        QVERIFY(!host()->isTransitioning());
        QCOMPARE(area->placedCount(), plants);
        QCOMPARE(journey()->totalPlantsCount(), 3.0 + plants);
        QCOMPARE(journey()->countAddedItems(), plants);
        QVERIFY(!screen->isGoingBackHeld());
    }

    // After a drop the rating tooltip never hides the plant just dropped,
    // nor its tick and cross, and stays on the stage: measured in design
    // units for a drop near each corner and in the centre.
    void tooltipLeavesTheDroppedPlantInSight_data()
    {
        QTest::addColumn<QPointF>("dropAt");
        QTest::newRow("top left") << QPointF(0.15, 0.25);
        QTest::newRow("top right") << QPointF(0.7, 0.25);
        QTest::newRow("bottom left") << QPointF(0.25, 0.82);
        QTest::newRow("bottom right") << QPointF(0.7, 0.82);
        QTest::newRow("centre") << QPointF(0.5, 0.5);
    }
    void tooltipLeavesTheDroppedPlantInSight()
    {
        QFETCH(QPointF, dropAt);
        pushEditor();
        openList("addPlantsButton", "plantsOverlay");
        dragRowTo("plantsOverlay", 0, at(dropAt.x(), dropAt.y()));
        auto *area = qobject_cast<DropArea *>(find("dropArea"));
        PlantDropItem *item = area->activePlant();
        QVERIFY(item);
        QQuickItem *tip = find("tooltip");
        QTRY_VERIFY(tip->isVisible() && tip->opacity() > 0.9);
        const auto inUnits = [](const QRectF &points) {
            const double f = Theme::instance()->scaleFactor();
            return QRectF(points.x() / f, points.y() / f, points.width() / f, points.height() / f);
        };
        const QRectF bubble = inUnits(tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height())));
        const int side = item->controlsAlignment();
        const QRectF shown = item->frame().united(item->confirmRect(side)).united(item->cancelRect(side));
        const QRectF dropped = inUnits(item->mapRectToScene(shown));
        const QRectF stage = inUnits(QRectF(0, 0, window()->width(), window()->height()));
        shoot(QStringLiteral("tooltip-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const auto describe = [](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4")
                    .arg(r.x(), 0, 'f', 0)
                    .arg(r.y(), 0, 'f', 0)
                    .arg(r.width(), 0, 'f', 0)
                    .arg(r.height(), 0, 'f', 0);
        };
        QVERIFY2(!bubble.intersects(dropped),
                 qPrintable("the tooltip " + describe(bubble) + " covers the plant " + describe(dropped)));
        const double point = DesignMeasure::onePoint();
        QVERIFY2(bubble.left() >= -point && bubble.top() >= -point && bubble.right() <= stage.right() + point &&
                         bubble.bottom() <= stage.bottom() + point,
                 qPrintable("the tooltip " + describe(bubble) + " leaves the stage"));
        // A drop that leaves it room keeps the tooltip beside the gauge.
        if (QByteArray(QTest::currentDataTag()) == "centre") {
            const QRectF gauge = inUnits(find("ratingContainer")
                                                 ->mapRectToScene(QRectF(0, 0, find("ratingContainer")->width(),
                                                                         find("ratingContainer")->height())));
            QVERIFY(std::abs(bubble.left() - (gauge.right() + 30)) <= 2 * point);
            QVERIFY(std::abs(bubble.center().y() - gauge.center().y()) <= 2 * point);
        }
    }

    // A plant placed three times, "I'M DONE", the result screen with the
    // picture and the rating; its warning before the list was e-mailed, the
    // share sheet and the nursery question; the e-mail to a local content
    // server, its confirmation, and "start again" without the warning after it.
    void finishedSpaceIsEmailedAndStartedAgain()
    {
        ContentServer server;
        QVERIFY(server.listen());
        const QJsonObject share {{"title", "My Verdanta look"},
                                 {"description", "Three ferns"},
                                 {"link", "https://verdanta.example/looks/1"},
                                 {"app_id", "12"},
                                 {"redirect", "https://verdanta.example/"}};
        server.acceptFormsAt("/api-v2/result/", QJsonObject {{"status", "ok"}, {"message", ""}, {"share", share}});
        AppServices *services = m_app.services();
        const QString offline = services->apiUrl();
        services->setApiUrl(server.baseUrl());
        const auto backOffline = qScopeGuard([services, offline] { services->setApiUrl(offline); });
        LocalStorage::remove(LocalStorage::FORM_NAME);
        LocalStorage::remove(LocalStorage::FORM_EMAIL);

        pushEditor();
        for (int i = 0; i < 3; ++i) {
            openList("addPlantsButton", "plantsOverlay");
            dragRowTo("plantsOverlay", 0, at(0.2 + 0.2 * i, 0.5));
        }
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QTRY_VERIFY(find("continueButton")->opacity() == 1.0);
        click(centreOf(find("continueButton")));
        QVERIFY(waitFor(ResultScreen::ID));
        ResultScreen *screen = resultScreen();
        QVERIFY(screen);
        ResultSidebar *sidebar = screen->sidebar();
        QVERIFY(sidebar);

        // The styled picture, dimmed, behind the rating the rings sweep up to.
        const QImage styled = services->screenshots()->cache();
        QCOMPARE(styled.size(), m_app.device().screen);
        auto *background = qobject_cast<ScreenshotView *>(find("background"));
        QVERIFY(background);
        QCOMPARE(background->picture().cacheKey(), styled.cacheKey());
        const RatingResult expected = rating()->rating();
        RatingGauge *gauge = screen->gauge();
        QTRY_COMPARE_WITH_TIMEOUT(gauge->wellbeing(), expected.wellbeing(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->airquality(), expected.airQuality(), 5000);
        QCOMPARE(gauge->title(), rating()->getRatingCopy(expected.wellbeing()).title);
        QTRY_COMPARE(gauge->titleOpacity(), 1.0);
        checkResultLayout();
        shoot("result");
        const QImage shown = window()->grabWindow();
        const double shownRatio = double(shown.width()) / window()->width();
        const double styledRatio = double(styled.width()) / window()->width();
        const QRectF corner(window()->width() * 0.02, window()->height() * 0.9, window()->width() * 0.06,
                            window()->height() * 0.08);
        const QColor inPicture =
                meanColour(styled, QRectF(corner.topLeft() * styledRatio, corner.size() * styledRatio).toRect());
        const QColor onScreen =
                meanColour(shown, QRectF(corner.topLeft() * shownRatio, corner.size() * shownRatio).toRect());
        const QColor dimmed(inPicture.red() / 2, inPicture.green() / 2, inPicture.blue() / 2);
        QVERIFY2(colourDistance(onScreen, dimmed) < 24,
                 qPrintable(onScreen.name() + " is not half of " + inPicture.name()));
        const QList<QQuickItem *> listed = rows(find("sidebar"));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0)->property("counterText").toString(), QStringLiteral("3x"));

        // The band's own popup covers the screen left of the sidebar.
        click(centreOf(find("ratingInfo")));
        QObject *band = openedPopup(find("gauge"), "ratingPopup");
        QVERIFY(band);
        QTRY_VERIFY(std::abs(band->property("width").toDouble() - sceneRect("sidebar").left()) <= 1);
        shoot("rating-popup");
        QPointer<QObject> bandGone(band);
        clickNamed(band, "ratingPopupOk");
        QTRY_VERIFY(bandGone.isNull());

        // Before the e-mail, "start again" asks first; "Go back" stays.
        click(centreOf(find("restartButton")));
        QObject *warning = openedPopup(screen, "restartWarning");
        QVERIFY(warning);
        QVERIFY(sidebar->restartEnabled());
        shoot("restart-warning");
        QPointer<QObject> warningGone(warning);
        clickNamed(warning, "noButton");
        QTRY_VERIFY(warningGone.isNull());
        QCOMPARE(activeId(), ResultScreen::ID);

        // The desktop's share sheet; closing it gives the button back.
        click(centreOf(find("shareButton")));
        QVERIFY(!sidebar->shareEnabled());
        QObject *sheet = openedPopup(m_app.app()->bootstrap(), "shareSheet");
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->findChild<QQuickItem *>("preview")->property("status").toInt(), 1);
        shoot("share-sheet");
        QPointer<QObject> sheetGone(sheet);
        clickNamed(sheet, "closeButton");
        QTRY_VERIFY(sidebar->shareEnabled());
        QTRY_VERIFY(sheetGone.isNull());

        // The nursery question comes with its button already back.
        click(centreOf(find("nurseryButton")));
        QVERIFY(sidebar->nurseryEnabled());
        QObject *question = openedPopup(screen, "nurseryQuestion");
        QVERIFY(question);
        shoot("nursery-question");
        QPointer<QObject> questionGone(question);
        LogRecorder log;
        clickNamed(question, "noButton");
        QTRY_VERIFY(questionGone.isNull());
        // The question's own handler closed it; the screen's reported the choice.
        QCOMPARE(log.matching("Style_Results_screen_Nursery_Close").size(), 1);

        // The e-mail form, over a dark gauge without its information button.
        click(centreOf(find("mailButton")));
        QObject *form = openedPopup(screen, "mailForm");
        QVERIFY(form);
        QVERIFY(screen->isGaugeDark());
        QVERIFY(!find("ratingInfo")->isVisible());
        shoot("form-empty");
        clickNamed(form, "sendButton");
        QTRY_COMPARE(form->findChild<QQuickItem *>("errorLine")->opacity(), 1.0);
        shoot("form-errors");
        typeInto(form, "nameField", QStringLiteral("Ada Lovelace"));
        typeInto(form, "emailField", QStringLiteral("ada@example.org"));
        shoot("form-filled");
        clickNamed(form, "sendButton");
        QCOMPARE(form->findChild<QQuickItem *>("sendButton")->property("shownLabel").toString(),
                 QStringLiteral("SENDING..."));
        shoot("form-sending");

        QObject *confirmation = openedPopup(screen, "confirmation");
        QVERIFY(confirmation);
        QVERIFY(!screen->isGaugeDark());
        QVERIFY(find("ratingInfo")->isVisible());
        QVERIFY(journey()->isListDownloaded());
        shoot("confirmation");

        // What the server got: the counts and both pictures at the device's pixels.
        const auto posted = server.postedForms("/api-v2/result/");
        QCOMPARE(posted.size(), 1);
        const auto &fields = posted.at(0);
        QCOMPARE(field(fields, "name"), QStringLiteral("Ada Lovelace"));
        QCOMPARE(field(fields, "email"), QStringLiteral("ada@example.org"));
        const QJsonObject result = QJsonDocument::fromJson(field(fields, "result").toUtf8()).object();
        QCOMPARE(result.value("wellbeing").toDouble(), expected.wellbeing());
        QCOMPARE(result.value("airQuality").toDouble(), expected.airQuality());
        const QJsonArray plants = QJsonDocument::fromJson(field(fields, "plants").toUtf8()).array();
        QCOMPARE(plants.size(), 1);
        QCOMPARE(plants.at(0).toObject().value("count").toDouble(), 3.0);
        QCOMPARE(decodedPicture(field(fields, "image")), std::make_pair(QByteArray("jpeg"), m_app.device().screen));
        const QSize gaugePixels = Assets::displayObjectPixelSize(screen->gaugeView()->size());
        QCOMPARE(decodedPicture(field(fields, "rating")), std::make_pair(QByteArray("png"), gaugePixels));
        // Drawn dark: the band's title in the theme's black on the white of the picture.
        const QImage ratingPicture =
                QImage::fromData(QByteArray::fromBase64(field(fields, "rating").toLatin1()), "PNG");
        m_app.keep(ratingPicture, QStringLiteral("sent-rating"));
        const QRect middle(ratingPicture.width() * 3 / 10, ratingPicture.height() * 2 / 5,
                           ratingPicture.width() * 2 / 5, ratingPicture.height() / 5);
        int dark = 0;
        int tinted = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QColor c = ratingPicture.pixelColor(x, y);
                dark += colourDistance(c, Theme::COLOR_BLACK) < 60;
                // Grey edges only: no coloured fringes of sub-pixel text.
                tinted += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        }
        QVERIFY2(dark > middle.width(), qPrintable(QString::number(dark) + " dark pixels in the gauge's middle"));
        QVERIFY2(tinted == 0, qPrintable(QString::number(tinted) + " coloured pixels around the gauge's title"));

        // After a successful e-mail, "start again" goes home at once.
        QPointer<QObject> confirmationGone(confirmation);
        clickNamed(confirmation, "closeButton");
        QTRY_VERIFY(confirmationGone.isNull());
        click(centreOf(find("restartButton")));
        QVERIFY(!screen->findChild<QObject *>("restartWarning"));
        QVERIFY(waitFor("HomeScreen"));
        QVERIFY(!services->screenshots()->hasCache());
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output is included here.
QTEST_MAIN(TestEditorJourney)
#include "tst_editorjourney.moc"
