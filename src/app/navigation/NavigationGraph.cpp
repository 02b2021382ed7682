#include "NavigationGraph.h"

const QList<NavigationGraph::Row> &NavigationGraph::rows()
{
    static const QList<Row> graph = {
        {QStringLiteral("LoadingScreen"), {QStringLiteral("IntroScreen")}},
        {QStringLiteral("IntroScreen"), {QStringLiteral("HomeScreen")}},
        {QStringLiteral("HomeScreen"), {QStringLiteral("LookAndFeelScreen"), QStringLiteral("ChooseSpaceScreen")}},
        {QStringLiteral("LookAndFeelScreen"), {QStringLiteral("ChooseVisualScreen"), QStringLiteral("CameraScreen")}},
        {QStringLiteral("ChooseVisualScreen"),
         {QStringLiteral("ChooseSpaceScreen"), QStringLiteral("PlantEditorScreen"), QStringLiteral("CameraScreen")}},
        {QStringLiteral("ChooseSpaceScreen"),
         {QStringLiteral("CameraScreen"), QStringLiteral("PlantEditorScreen"), QStringLiteral("RoomSizeScreen")}},
        {QStringLiteral("CameraScreen"), {QStringLiteral("PlantEditorScreen")}},
        {QStringLiteral("PlantEditorScreen"), {QStringLiteral("ResultScreen")}},
        {QStringLiteral("ResultScreen"), {}},
        {QStringLiteral("RoomSizeScreen"), {QStringLiteral("ChoosePlantsScreen")}},
        {QStringLiteral("ChoosePlantsScreen"), {QStringLiteral("ImproveRatingScreen")}},
        {QStringLiteral("ImproveRatingScreen"), {QStringLiteral("LookAndFeelScreen")}},
    };
    return graph;
}
