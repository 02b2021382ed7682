#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"
#include "components/RatingGauge.h"
#include "editor/DropArea.h"
#include "editor/EditorHistory.h"
#include "editor/EditorSteps.h"
#include "editor/PlantDropItem.h"
#include "rating/RatingTooltipTimeline.h"
#include "sidebars/SidebarOverlay.h"

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QUrl>

#include <optional>

// The "Style My Space" editor: the photo with its placed items, the two side
// lists, the gauge and its tooltip, the legend, the brightness slider and
// "I'M DONE". It ties the drop area's events to the journey's plant count and
// the rating; the view only lays the pieces out and forwards input.
class PlantEditorScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DropArea *dropArea READ dropArea WRITE setDropArea NOTIFY partsChanged)
    Q_PROPERTY(SidebarOverlay *plantsOverlay READ plantsOverlay WRITE setPlantsOverlay NOTIFY partsChanged)
    Q_PROPERTY(SidebarOverlay *objectsOverlay READ objectsOverlay WRITE setObjectsOverlay NOTIFY partsChanged)
    Q_PROPERTY(RatingGauge *gauge READ gauge WRITE setGauge NOTIFY partsChanged)
    // The tooltip's timeline (RatingTooltipTimeline).
    Q_PROPERTY(QObject *tooltip READ tooltipObject WRITE setTooltip NOTIFY partsChanged)
    Q_PROPERTY(QUrl photoSource READ photoSource CONSTANT)
    Q_PROPERTY(double startBrightness READ startBrightness CONSTANT)
    Q_PROPERTY(bool legendShown READ isLegendShown NOTIFY legendShownChanged)
    Q_PROPERTY(bool continueShown READ isContinueShown NOTIFY continueShownChanged)
    Q_PROPERTY(bool sliderShown READ isSliderShown NOTIFY sliderShownChanged)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY buttonsShownChanged)
    // The buttons have been moved once: from then on they slide.
    Q_PROPERTY(bool buttonsToggled READ buttonsToggled NOTIFY buttonsShownChanged)
    // The tooltip's usual place beside the gauge, given by the view.
    Q_PROPERTY(QRectF tooltipHome READ tooltipHome WRITE setTooltipHome NOTIFY tooltipPositionChanged)
    // Where the tooltip is shown: its home, or clear of the plant dropped last.
    Q_PROPERTY(QPointF tooltipPosition READ tooltipPosition NOTIFY tooltipPositionChanged)
    // Something of this visit can be undone or redone.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    static inline const QString ID = ScreenIds::PLANT_EDITOR;
    static inline const QString DRAG_OBJECT_NAME = QStringLiteral("dragPlan");
    static inline const QString HIDDEN_BUTTONS_TITLE = QStringLiteral("Tap twice to show buttons");
    static inline const QString FIRST_PLANT_INDOOR =
            QStringLiteral("Great work, just one plant can improve your air quality 25%.");
    static inline const QString FIRST_PLANT_OUTDOOR =
            QStringLiteral("Great start, see how fast your wellbeing goes up as you start to create a look.");
    static inline const QString LEAVE_QUESTION =
            QStringLiteral("Leave this space? Your plants and objects will be removed.");
    // Between the tooltip and the plant it keeps clear of, in design units.
    static constexpr int TOOLTIP_GAP = 30;

    explicit PlantEditorScreen(QQuickItem *parent = nullptr);
    ~PlantEditorScreen() override;

    DropArea *dropArea() const { return m_dropArea; }
    void setDropArea(DropArea *area);
    SidebarOverlay *plantsOverlay() const { return m_plantsOverlay; }
    void setPlantsOverlay(SidebarOverlay *overlay);
    SidebarOverlay *objectsOverlay() const { return m_objectsOverlay; }
    void setObjectsOverlay(SidebarOverlay *overlay);
    RatingGauge *gauge() const { return m_gauge; }
    void setGauge(RatingGauge *gauge);
    QObject *tooltipObject() const;
    RatingTooltipTimeline *tooltip() const { return m_tooltip; }
    void setTooltip(QObject *tooltip);

    // The user's photo, else the blank room of the space.
    QUrl photoSource() const;
    // The journey's brightness when the screen was built.
    double startBrightness() const;
    bool isLegendShown() const { return m_legendShown; }
    bool isContinueShown() const { return m_continueShown; }
    bool isSliderShown() const { return m_sliderShown; }
    bool buttonsShown() const { return m_buttonsShown; }
    bool buttonsToggled() const { return m_buttonsToggled; }
    QRectF tooltipHome() const { return m_tooltipHome; }
    void setTooltipHome(const QRectF &home);
    QPointF tooltipPosition() const;
    // A screenshot for "I'M DONE" is being taken.
    bool isFinishing() const { return m_finishing; }

    // Every touch event an add button receives (press, move, release).
    Q_INVOKABLE void addPlantsTouched();
    Q_INVOKABLE void addObjectsTouched();
    // "I'M DONE".
    Q_INVOKABLE void done();
    Q_INVOKABLE void brightnessChanged(double value);
    // The user moved the brightness (a button, a drag, a tap on the track).
    Q_INVOKABLE void brightnessMoved();
    // Takes back the last step of this visit, or does again the one taken back last.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    EditorHistory *history() { return &m_history; }

signals:
    void partsChanged();
    void legendShownChanged();
    void continueShownChanged();
    void sliderShownChanged();
    void buttonsShownChanged();
    // The screenshot for the result screen is in the cache.
    void screenshotTaken();
    void tooltipPositionChanged();
    // Leaving backwards would throw the placed items away: the view asks,
    // and answers with resumeGoingBack() or cancelGoingBack().
    void leaveQuestionRequested(const QString &message);
    void historyChanged();
    // An undo or redo put the brightness back; the slider shows it.
    void brightnessRestored(double value);

protected:
    void initialize() override;
    bool holdGoingBack() override;
    void beforeGoingBack() override;

private:
    void itemPlaced(PlantDropItem *item);
    // A plant dropped or duplicated counts and rates; objects change nothing here.
    void countPlaced(PlantDropItem *item);
    void stepsRestored(double brightness);
    // Writes the editor as it stands into the save, when the app keeps one.
    void saveSpace();
    void itemRemoved(PlantDropItem *item);
    void doubleTapped();
    void showRating();
    void setLegendShown(bool shown);
    void setContinueShown(bool shown);
    void setSliderShown(bool shown);
    void addTouched(SidebarOverlay *overlay, const QString &labelSuffix);
    void takeScreenshot(bool afterNextFrame);
    void holdGesture(bool &held, bool hold);
    void stopWaitingForRedraw();
    // Moves the tooltip off the plant just dropped, if it would cover it.
    void keepTooltipClearOf(PlantDropItem *item);

    QPointer<DropArea> m_dropArea;
    QPointer<SidebarOverlay> m_plantsOverlay;
    QPointer<SidebarOverlay> m_objectsOverlay;
    QPointer<RatingGauge> m_gauge;
    QPointer<RatingTooltipTimeline> m_tooltip;
    mutable QUrl m_photoSource;
    bool m_legendShown = true;
    bool m_continueShown = false;
    bool m_sliderShown = false;
    bool m_buttonsShown = true;
    bool m_buttonsToggled = false;
    bool m_finishing = false;
    bool m_areaHeld = false;
    bool m_dragHeld = false;
    QRectF m_tooltipHome;
    std::optional<QPointF> m_tooltipClear;
    QPointer<PlantDropItem> m_redrawnItem;
    QMetaObject::Connection m_redrawn;
    EditorHistory m_history;
    EditorSteps m_steps {&m_history};
    // The user's photo's file in the save, written once per photo.
    QString m_savedPhoto;
};
