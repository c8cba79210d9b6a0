#include "views/components/dashboard/SmallDashboardItem.h"

#include "platform/TextField.h"

#include <cmath>

SmallDashboardItem::SmallDashboardItem(qreal width, qreal height, const QString& titleID, const QString& bitmapID,
                                       const QString& iconID)
    : DashboardItem(width, height, bitmapID, TAP_FADE_MS), _plainTitle(getString(titleID))
{
    auto group = std::make_unique<DisplayObject>();
    _title = group->addChild(titleField(_plainTitle));
    _icon = group->addChild(getDrawable(iconID));
    _pauseIcon = group->addChild(getDrawable(QStringLiteral("@drawables/iconPauseSync")));
    _startIcon = group->addChild(getDrawable(QStringLiteral("@drawables/iconStartSync")));
    for (DisplayObject* icon : {_icon, _pauseIcon, _startIcon}) {
        icon->setMouseEnabled(false);
        icon->setPos(-icon->width() / 2, _title->height() + PADDING);
    }
    _title->setMouseEnabled(false);
    centreTitle();
    group->setUniformScale(width / BASE_WIDTH);
    _group = addLabelPart(std::move(group));
    // Measured with every icon, hidden ones included.
    _group->setPos(std::floor(width / 2), std::floor(height / 2 - _group->height() / 2));
    showOnly(_icon);
}

void SmallDashboardItem::showOnly(DisplayObject* icon)
{
    for (DisplayObject* each : {_icon, _pauseIcon, _startIcon})
        each->setVisible(each == icon);
}

// A box that follows its text lays its lines out from the left; fixed at
// the width of the longest line, the box centres a two-line title's shorter
// line as the title style says.
void SmallDashboardItem::centreTitle()
{
    _title->setAutoSize(TextField::AutoSize::Left);
    const qreal width = _title->width();
    _title->setAutoSize(TextField::AutoSize::None);
    _title->setWidth(width);
    _title->setX(-width / 2);
}

void SmallDashboardItem::setDeactivated()
{
    showOnly(_startIcon);
    setDarkShown(true);
    centreTitle();
}

void SmallDashboardItem::setActivated()
{
    showOnly(_icon);
    setDarkShown(false);
    _title->setText(_plainTitle);
    centreTitle();
}

void SmallDashboardItem::setPause()
{
    showOnly(_pauseIcon);
    centreTitle();
}

void SmallDashboardItem::showProgress(quint64 progress, quint64 fileCount, bool animate)
{
    applyProgress(progress, fileCount, animate);
    _title->setText(_plainTitle + QStringLiteral(" (") + shareText(share()) + QStringLiteral("%)"));
    centreTitle();
    if (animate && armPause())
        setPause();
}

QString SmallDashboardItem::title() const
{
    return _title->text();
}

bool SmallDashboardItem::showsIcon() const
{
    return _icon->isVisible();
}

bool SmallDashboardItem::showsStartIcon() const
{
    return _startIcon->isVisible();
}

bool SmallDashboardItem::showsPauseIcon() const
{
    return _pauseIcon->isVisible();
}
