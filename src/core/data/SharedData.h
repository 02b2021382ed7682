#pragma once

#include "data/LookSpaces.h"
#include "data/PlacedItem.h"
#include "data/UserPhotoStore.h"
#include "data/models/ContentListModel.h"
#include "data/models/Look.h"
#include "data/models/ModelList.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class DB;

// The one state of the current journey: the space and its size, the plant
// counts, the selected look and photo angle, the plants, objects and filters
// on offer, the items placed in the editor, the user's photo and the three
// journey flags that steer screens built anew each time. Nothing here is
// saved; the rating is computed from it on demand. The lists come from the
// catalogue it is given.
class SharedData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int space READ space WRITE setSpace NOTIFY spaceChanged)
    Q_PROPERTY(double roomSize READ roomSize WRITE setRoomSize NOTIFY roomSizeChanged)
    Q_PROPERTY(double totalPlantsCount READ totalPlantsCount WRITE setTotalPlantsCount NOTIFY totalPlantsCountChanged)
    Q_PROPERTY(
            double diffPlantsCounter READ diffPlantsCounter WRITE setDiffPlantsCounter NOTIFY diffPlantsCounterChanged)
    Q_PROPERTY(QVariantMap plantCounts READ plantCounts NOTIFY plantCountsChanged)
    Q_PROPERTY(QString selectedJourney READ selectedJourney WRITE setSelectedJourney NOTIFY selectedJourneyChanged)
    Q_PROPERTY(Look *selectedLook READ selectedLookObject NOTIFY selectedLookChanged)
    Q_PROPERTY(bool selectedAngle READ selectedAngle WRITE setSelectedAngle NOTIFY selectedAngleChanged)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(bool isListDownloaded READ isListDownloaded WRITE setListDownloaded NOTIFY isListDownloadedChanged)
    Q_PROPERTY(ContentListModel *selectedPlants READ selectedPlantsModel CONSTANT)
    Q_PROPERTY(ContentListModel *selectedObjects READ selectedObjectsModel CONSTANT)
    Q_PROPERTY(ContentListModel *filters READ filtersModel CONSTANT)
    Q_PROPERTY(int countAddedItems READ countAddedItems NOTIFY placedItemsChanged)
    Q_PROPERTY(bool hasUserPhoto READ hasUserPhoto NOTIFY userPhotoChanged)
    Q_PROPERTY(
            bool chooseSpaceShortcut READ chooseSpaceShortcut WRITE setChooseSpaceShortcut NOTIFY journeyFlagsChanged)
    Q_PROPERTY(bool chooseSpaceShortcutTemplate READ chooseSpaceShortcutTemplate WRITE setChooseSpaceShortcutTemplate
                       NOTIFY journeyFlagsChanged)
    Q_PROPERTY(
            bool lookAndFeelShortcut READ lookAndFeelShortcut WRITE setLookAndFeelShortcut NOTIFY journeyFlagsChanged)
public:
    static constexpr const char *JourneyStyle = "Style";
    static constexpr const char *JourneyRate = "Rate";
    static constexpr double DefaultRoomSize = 20;

    explicit SharedData(DB *database, QObject *parent = nullptr);

    int space() const { return m_space; }
    void setSpace(int space);
    double roomSize() const { return m_roomSize; }
    void setRoomSize(double roomSize);
    double totalPlantsCount() const { return m_totalPlantsCount; }
    void setTotalPlantsCount(double count);
    // Rating journey: how many plant-size columns have a count of at least one.
    double diffPlantsCounter() const { return m_diffPlantsCounter; }
    void setDiffPlantsCounter(double counter);
    // Rating journey: the plant-count screen's count per size key ("small",
    // "medium", "large"), kept here so that a rebuilt screen shows what is rated.
    double plantCount(const QString &size) const { return m_plantCounts.value(size, 0); }
    void setPlantCount(const QString &size, double count);
    QVariantMap plantCounts() const;
    QString selectedJourney() const { return m_selectedJourney; }
    void setSelectedJourney(const QString &journey);
    // Look id 0 stands for no look and selects every plant.
    QSharedPointer<Look> selectedLook() const { return m_selectedLook; }
    Look *selectedLookObject() const { return m_selectedLook.data(); }
    void setSelectedLook(const QSharedPointer<Look> &look);
    // The user's photo shows a corner (true) or a flat wall (false).
    bool selectedAngle() const { return m_selectedAngle; }
    void setSelectedAngle(bool corner);
    // Applied to the placed items, never to the photo; survives resets.
    double brightness() const { return m_brightness; }
    void setBrightness(double brightness);
    bool isListDownloaded() const { return m_isListDownloaded; }
    void setListDownloaded(bool downloaded);

    // ChooseSpaceScreen `shortcut`: the rating journey skips the camera.
    bool chooseSpaceShortcut() const { return m_chooseSpaceShortcut; }
    void setChooseSpaceShortcut(bool on);
    // ChooseSpaceScreen `shortcutTemplate`: straight on to the editor's template.
    bool chooseSpaceShortcutTemplate() const { return m_chooseSpaceShortcutTemplate; }
    void setChooseSpaceShortcutTemplate(bool on);
    // LookAndFeelScreen `shortcut`.
    bool lookAndFeelShortcut() const { return m_lookAndFeelShortcut; }
    void setLookAndFeelShortcut(bool on);

    PlantList selectedPlants() const { return m_selectedPlants; }
    ItemList selectedObjects() const { return m_selectedObjects; }
    FilterList filters() const { return m_filters; }
    ContentListModel *selectedPlantsModel() { return &m_selectedPlantsModel; }
    ContentListModel *selectedObjectsModel() { return &m_selectedObjectsModel; }
    ContentListModel *filtersModel() { return &m_filtersModel; }

    // Start-up, once the catalogue is open: no look, all plants, then all
    // filters; calls back once when both have arrived (also after a failed read).
    void initialize(std::function<void()> callback);
    // The full reset of a journey; without resetShortcuts the journey flags stay.
    Q_INVOKABLE void resetData(bool resetShortcuts = true);
    // Reload the offered lists for the current look, space and angle. When
    // several reloads overlap, the last to complete decides.
    void loadPlants(std::function<void()> callback = {});
    void loadObjects(std::function<void()> callback = {});
    // Whether the selected look can be styled in both kinds of space: tooMany
    // when indoor and outdoor each offer at least 3 of its plants, else tooLess.
    void countPlantsInSpaces(std::function<void()> tooLess, std::function<void()> tooMany);
    // The selected look's plants for each kind of space at the current angle.
    void countLookSpaces(std::function<void(const LookSpaces &)> callback);

    // Each distinct placed plant once, in order of first placement, with its
    // count set to the number of copies placed (written on the shared models).
    PlantList getSavedPlants() const;
    Q_INVOKABLE int countUniquePlants() const;
    // At most one kind of plant, counting placed plants and the rating journey's columns.
    Q_INVOKABLE bool arePlantsSame() const;

    int countAddedItems() const { return static_cast<int>(m_plants.size() + m_objects.size()); }
    QList<PlacedItem> placedPlants() const { return m_plants; }
    QList<PlacedItem> placedObjects() const { return m_objects; }
    // Records an editor item: a plant model goes to the plants, anything else to the objects.
    // `light` is the brightness matched to the photo at the drop, as an offset
    // from the journey's brightness.
    void addListItem(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored = false,
                     qreal light = 0);
    void addPlant(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored = false,
                  qreal light = 0);
    void addObject(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored = false,
                   qreal light = 0);
    // Drops all records; with resetCounter the placed plants leave totalPlantsCount.
    Q_INVOKABLE void removeAllItems(bool resetCounter = false);

    void cacheUserPhoto(const QImage &photo);
    // The user's photo or a null image; it stays available for the next call.
    QImage getUserPhoto(bool keepInCache = true);
    Q_INVOKABLE void removeUserPhoto();
    bool hasUserPhoto() const { return m_photo.hasPhoto(); }
    QString photoKey() const { return m_photo.key(); }

signals:
    void spaceChanged();
    void roomSizeChanged();
    void totalPlantsCountChanged();
    void diffPlantsCounterChanged();
    void plantCountsChanged();
    void selectedJourneyChanged();
    void selectedLookChanged();
    void selectedAngleChanged();
    void brightnessChanged();
    void isListDownloadedChanged();
    void placedItemsChanged();
    void userPhotoChanged();
    void selectedPlantsChanged();
    void selectedObjectsChanged();
    void filtersChanged();
    void journeyFlagsChanged();

private:
    void setSelectedPlants(const PlantList &plants);
    void setSelectedObjects(const ItemList &objects);
    void setFilters(const FilterList &filters);
    void clearPlantCounts();

    int m_space = 0;
    double m_roomSize = DefaultRoomSize;
    double m_totalPlantsCount = 0;
    double m_diffPlantsCounter = 0;
    QHash<QString, double> m_plantCounts;
    QString m_selectedJourney = QString::fromLatin1(JourneyStyle);
    QSharedPointer<Look> m_selectedLook;
    bool m_selectedAngle = false;
    double m_brightness = 0;
    bool m_isListDownloaded = false;
    bool m_chooseSpaceShortcut = false;
    bool m_chooseSpaceShortcutTemplate = false;
    bool m_lookAndFeelShortcut = false;

    DB *m_database;
    PlantList m_selectedPlants;
    ItemList m_selectedObjects;
    FilterList m_filters;
    ContentListModel m_selectedPlantsModel;
    ContentListModel m_selectedObjectsModel;
    ContentListModel m_filtersModel;

    QList<PlacedItem> m_plants;
    QList<PlacedItem> m_objects;
    UserPhotoStore m_photo;
    std::function<void()> m_initializeCallback;
};
