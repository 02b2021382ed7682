#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"
#include "components/InfoBox.h"
#include "components/Toolbar.h"
#include "data/models/ContentListModel.h"
#include "data/models/ModelList.h"
#include "sliders/LooksSlider.h"

#include <QPointer>

// The looks browser of both journeys: one full-screen photo per curated look
// that has more than one plant for the space, the look's description, its
// plants in a popup, its plant list by e-mail, and the way on to try it. From
// the rating journey (`shortcut`) it keeps the answers given and goes straight
// to the camera; otherwise it starts a fresh styling journey and goes to the
// choice of photo.
class LookAndFeelScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LooksSlider *slider READ slider WRITE setSlider NOTIFY partsChanged)
    Q_PROPERTY(Toolbar *toolbar READ toolbar WRITE setToolbar NOTIFY partsChanged)
    Q_PROPERTY(InfoBox *infoBox READ infoBox WRITE setInfoBox NOTIFY partsChanged)
    // The plant list of the last plants popup: the shown look's, as it was
    // when the popup opened.
    Q_PROPERTY(ContentListModel *popupPlants READ popupPlants CONSTANT)
    Q_PROPERTY(bool hasLook READ hasLook NOTIFY hasLookChanged)
    Q_PROPERTY(QString confirmationMessage READ confirmationMessage CONSTANT)
    Q_PROPERTY(QString confirmationShareLabel READ confirmationShareLabel CONSTANT)

public:
    static inline const QString ID = ScreenIds::LOOK_AND_FEEL;
    static inline const QString CATEGORY = QStringLiteral("Style My Space");
    static inline const QString LOOKS_ERROR_MESSAGE =
            QStringLiteral("Ouch! There was an error. Please, restart the app or contact us. Thanks.");
    static inline const QString CONFIRMATION_MESSAGE =
            QStringLiteral("Boom! Check your inbox for your\nplant list and happy growing.");
    static inline const QString CONFIRMATION_SHARE_LABEL = QStringLiteral("Share this look");

    explicit LookAndFeelScreen(QQuickItem *parent = nullptr);

    LooksSlider *slider() const { return m_slider; }
    void setSlider(LooksSlider *slider);
    Toolbar *toolbar() const { return m_toolbar; }
    void setToolbar(Toolbar *toolbar);
    InfoBox *infoBox() const { return m_infoBox; }
    void setInfoBox(InfoBox *box);
    ContentListModel *popupPlants() { return &m_popupPlants; }
    bool hasLook() const;
    // The message as rich text: its line break kept.
    QString confirmationMessage() const;
    QString confirmationShareLabel() const { return CONFIRMATION_SHARE_LABEL; }

    // The buttons of the plants popup's own toolbar.
    Q_INVOKABLE void tryLookFromPopup();
    Q_INVOKABLE void downloadFromPopup();
    // The plants popup's close cross.
    Q_INVOKABLE void plantsPopupClosed();

signals:
    void partsChanged();
    void hasLookChanged();
    // The view opens the warning that the looks could not be read; its
    // buttons do nothing, its cross dismisses it.
    void looksQueryFailed(const QString &message);
    // The view opens the plants popup with popupPlants and a toolbar that
    // shows the description.
    void plantsPopupRequested();
    // The view opens the e-mail form for the look.
    void downloadPopupRequested();
    // The plants popup and the e-mail form close and go before the next screen.
    void popupsDismissRequested();

protected:
    void initialize() override;

private:
    void looksArrived(const QString &error, const LookList &looks);
    void pageChanged();
    void plantsLoaded();
    void showPlants();
    void openPlantsPopup();
    void download();
    void tryLook();
    void track(const QString &label) const;
    QString lookName() const;

    QPointer<LooksSlider> m_slider;
    QPointer<Toolbar> m_toolbar;
    QPointer<InfoBox> m_infoBox;
    ContentListModel m_popupPlants;
    // Plant reloads asked for and not yet in: until they are, the journey's
    // list is still the previous look's, and the popups wait for the new one.
    int m_reloadsPending = 0;
    bool m_plantsAsked = false;
    bool m_downloadAsked = false;
};
