#pragma once

#include "AppServices.h"
#include "JourneyScreen.h"
#include "ScreenIds.h"
#include "components/RatingGauge.h"
#include "components/ScreenshotView.h"
#include "forms/DownloadForm.h"
#include "platform/ShareService.h"
#include "sidebars/ResultSidebar.h"

#include <QImage>
#include <QPointer>

class ScreenshotController;

// The end of "Style My Space": the styled photo dimmed behind the new rating,
// and the sidebar with the placed plants and the four ways on: share the
// picture, find a nursery, e-mail the plant list, start again. The view lays
// the pieces out and shows the popups the screen asks for.
class ResultScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ResultSidebar *sidebar READ sidebar WRITE setSidebar NOTIFY partsChanged)
    Q_PROPERTY(ScreenshotView *background READ background WRITE setBackground NOTIFY partsChanged)
    Q_PROPERTY(RatingGauge *gauge READ gauge WRITE setGauge NOTIFY partsChanged)
    // The gauge as drawn, for the e-mail's picture of it.
    Q_PROPERTY(QQuickItem *gaugeView READ gaugeView WRITE setGaugeView NOTIFY partsChanged)
    // While the e-mail form is open the gauge is dark and has no information button.
    Q_PROPERTY(bool gaugeDark READ isGaugeDark NOTIFY gaugeDarkChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    // The e-mail confirmation's text as HTML.
    Q_PROPERTY(QString confirmationMessage READ confirmationMessage CONSTANT)

public:
    static inline const QString ID = ScreenIds::RESULT;
    static inline const QString HEADING = QStringLiteral("Your new space rates");
    static inline const QString SHARE_TEXT = QStringLiteral("Your Verdanta look");
    static inline const QString CONFIRMATION_MESSAGE =
            QStringLiteral("Boom!\nCheck your inbox for your plant list.\nShare your results and like our page for the "
                           "latest looks and ideas.");

    explicit ResultScreen(QQuickItem *parent = nullptr);
    // Frees the screenshot: the next visit shows a new one.
    ~ResultScreen() override;

    ResultSidebar *sidebar() const { return m_sidebar; }
    void setSidebar(ResultSidebar *sidebar);
    ScreenshotView *background() const { return m_background; }
    void setBackground(ScreenshotView *background);
    RatingGauge *gauge() const { return m_gauge; }
    void setGauge(RatingGauge *gauge);
    QQuickItem *gaugeView() const { return m_gaugeView; }
    void setGaugeView(QQuickItem *view);
    bool isGaugeDark() const { return m_gaugeDark; }
    QString heading() const { return HEADING.toUpper(); }
    QString confirmationMessage() const;
    // The pictures of the e-mail form that is about to open are being made.
    bool isPreparingMail() const { return m_preparingMail; }

    Q_INVOKABLE void explainAirQuality();
    Q_INVOKABLE void explainWellbeing();
    // The e-mail form the view opened after mailFormRequested: it sends the result form.
    Q_INVOKABLE void attachMailForm(DownloadForm *form);
    Q_INVOKABLE void mailFormClosed();
    // The confirmation's start-over button.
    Q_INVOKABLE void startOverTriggered();
    Q_INVOKABLE void nurseryAccepted();
    Q_INVOKABLE void nurseryDeclined();
    Q_INVOKABLE void restartAccepted();

signals:
    void partsChanged();
    void gaugeDarkChanged();
    // The view opens the nursery question, the start-again warning, the e-mail form.
    void nurseryQuestionRequested();
    void restartWarningRequested();
    void mailFormRequested();
    // The gauge's own popup must go: the screen is leaving or the browser opens.
    void gaugePopupCloseRequested();

protected:
    void initialize() override;

private:
    void shareTriggered();
    void shareFinished(ShareService::Outcome outcome, const QString &activityType, const QString &eventType,
                       const QString &error);
    void nurseryTriggered();
    void mailTriggered();
    void restartTriggered();
    void goHome();
    void setGaugeDark(bool dark);
    void gaugePictureTaken(const QImage &gauge);
    void track(const QString &suffix) const;

    QPointer<ResultSidebar> m_sidebar;
    QPointer<ScreenshotView> m_background;
    QPointer<RatingGauge> m_gauge;
    QPointer<QQuickItem> m_gaugeView;
    QPointer<ScreenshotController> m_screenshots;
    QPointer<ShareService> m_share;
    bool m_gaugeDark = false;
    bool m_preparingMail = false;
    QImage m_mailScreenshot;
    QImage m_mailGauge;
};
