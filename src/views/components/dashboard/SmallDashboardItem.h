#pragma once

#include "views/components/dashboard/DashboardItem.h"

class TextField;

// A small dashboard tile: a picture with a centred label group of a title
// and an icon; a locked tile shows the start icon (the pause icon while its
// download runs) and appends the downloaded share to its title.
class SmallDashboardItem : public DashboardItem
{
    Q_OBJECT

public:
    static constexpr qreal BASE_WIDTH = 480;
    static constexpr qreal PADDING = 25;
    static constexpr qint64 TAP_FADE_MS = 200;
    static inline const QString DEFAULT_ICON = QStringLiteral("@drawables/iconArrow");

    SmallDashboardItem(qreal width, qreal height, const QString& titleID, const QString& bitmapID,
                       const QString& iconID = DEFAULT_ICON);

    void setDeactivated();
    void setActivated();
    void setPause();
    void showProgress(quint64 progress, quint64 fileCount, bool animate);

    QString title() const;
    TextField* titleText() const { return _title; }
    bool showsIcon() const;
    bool showsStartIcon() const;
    bool showsPauseIcon() const;

private:
    void showOnly(DisplayObject* icon);
    void centreTitle();

    QString _plainTitle;
    DisplayObject* _group;
    TextField* _title;
    DisplayObject* _icon;
    DisplayObject* _pauseIcon;
    DisplayObject* _startIcon;
};
