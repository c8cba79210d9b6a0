#pragma once

#include "views/components/dashboard/DashboardItem.h"

class TextField;

// The large consultation tile: the title, a dark disc with the play icon
// (download icon while locked, stop icon while its download runs) and the
// downloaded share as a text of its own right of the title.
class LargeDashboardItem : public DashboardItem
{
    Q_OBJECT

public:
    static constexpr qreal BASE_WIDTH = 992;
    static constexpr qreal ICON_BACKLET_DISTANCE_Y = 110;
    static constexpr qreal ICON_BACKLET_ALPHA = 0.7;
    static constexpr qreal ICON_BACKLET_RADIUS = 75;
    static constexpr qreal ICON_X_OFFSET = 14;
    static constexpr qreal ICON_Y_OFFSET = 28;
    static constexpr qint64 TAP_FADE_MS = 250;

    LargeDashboardItem(qreal width, qreal height);

    void setDeactivated();
    void setActivated();
    void setPause();
    void showProgress(quint64 progress, quint64 totalMB, bool animate);
    void resetToNotLoaded();

    bool showsPlayIcon() const;
    bool showsStopIcon() const;
    bool showsDownloadIcon() const;
    bool showsPercentage() const;
    QString percentage() const;

private:
    void showOnly(DisplayObject* icon);

    TextField* _title;
    DisplayObject* _iconGroup;
    DisplayObject* _play;
    DisplayObject* _stop;
    DisplayObject* _download;
    TextField* _percentage;
};
