/*
 * Gives the timeline its clock before QML assigns any properties.
 */
#include "RatingTooltipModel.h"

#include "AppServices.h"

void RatingTooltipModel::classBegin()
{
    if (AppServices *services = AppServices::of(this))
        setClock(services->clock());
}
