/*
 * Bundles a video's identity with the four lists shown along its time line, as plain data copied
 * by value.
 */
#pragma once

#include "content/DecisionModel.h"
#include "content/OptionalModel.h"
#include "content/OverlayModel.h"
#include "content/SubTitleModel.h"

#include <QList>
#include <QString>

// One consultation video: its file and its content along the time line.
struct VideoDataModel
{
    // Lies outside the real ids 0 to 5. VideoModel keys its map by id, so two records left at this
    // default would replace each other there.
    static constexpr int ID_NULL = -1;
    static constexpr int ID_OLD_AGE_PENSION = 0;
    static constexpr int ID_PENSION_GAP = 1;
    static constexpr int ID_DISABLED_PENSION = 2;
    static constexpr int ID_SURVIVOR_PENSION = 3;
    static constexpr int ID_PENSION_RIGHTS_ADJUSTMENT = 4;
    static constexpr int ID_DEFERRED_COMPENSATION = 5;

    int id = ID_NULL;
    QString fileName;
    QString label;
    bool visible = true;
    QList<SubTitleModel> subtitles;
    QList<DecisionModel> decisions;
    QList<OverlayModel> overlays;
    QList<OptionalModel> optionals;
};
