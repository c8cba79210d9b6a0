/*
 * Lays out the title, the icon disc and the percentage text over the shared tile, then switches
 * between three looks: ready, locked and loading. Each look is a choice of one icon, the dark
 * layer and the percentage. Progress notices go through showProgress(), which moves on to the
 * loading look by itself.
 */
#include "views/components/dashboard/LargeDashboardItem.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

LargeDashboardItem::LargeDashboardItem(qreal width, qreal height)
    : DashboardItem(width, height, QStringLiteral("@drawables/dashboardBackgroundVideo"), TAP_FADE_MS)
{
    // Sizes are drawn for BASE_WIDTH and scaled by k: a tile 496 wide gives 0.5, so the disc's
    // radius of 75 shows as 37.5.
    const qreal k = width / BASE_WIDTH;
    _title = addLabelPart(titleField(getString(QStringLiteral("@strings/dashboardTitleBeratung"))));
    _title->setUniformScale(k);
    _title->setPos((width - _title->width()) / 2, height / 3);

    auto group = std::make_unique<DisplayObject>();
    group->graphics().beginFill(0x000000, ICON_BACKLET_ALPHA);
    group->graphics().drawCircle(0, 0, ICON_BACKLET_RADIUS);
    group->graphics().endFill();
    _play = group->addChild(getDrawable(QStringLiteral("@drawables/dashboardIconVideoPlay")));
    // The group's origin is the disc's centre, so each icon is shifted up and left by its own
    // offset.
    _play->setPos(-ICON_X_OFFSET, -ICON_Y_OFFSET);
    _stop = group->addChild(getDrawable(QStringLiteral("@drawables/dashboardIconVideoStop")));
    _stop->setPos(-30, -27);
    _download = group->addChild(getDrawable(QStringLiteral("@drawables/dashboardIconVideoDownload")));
    _download->setPos(-30, -31);
    group->setUniformScale(k);
    _iconGroup = addLabelPart(std::move(group));
    _iconGroup->setPos(width / 2, _title->y() + _title->height() + ICON_BACKLET_DISTANCE_Y * k);

    auto percentage = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*percentage, getStyle(QStringLiteral("@styles/dashboardAssetSyncProgressStyle")));
    percentage->setText(QStringLiteral(" "));
    percentage->setUniformScale(k);
    _percentage = addLabelPart(std::move(percentage));
    _percentage->setPos(_title->x() + _title->width() + 30 * k, _title->y() + 14 * k);
    _percentage->setVisible(false);
    showOnly(_play);
}

void LargeDashboardItem::showOnly(DisplayObject* icon)
{
    for (DisplayObject* each : {_play, _stop, _download})
        each->setVisible(each == icon);
}

void LargeDashboardItem::setDeactivated()
{
    showOnly(_download);
    setDarkShown(true);
    _percentage->setVisible(false);
}

void LargeDashboardItem::setActivated()
{
    showOnly(_play);
    setDarkShown(false);
    _percentage->setVisible(false);
}

void LargeDashboardItem::setPause()
{
    showOnly(_stop);
    setDarkShown(true);
    _percentage->setVisible(true);
}

void LargeDashboardItem::showProgress(quint64 progress, quint64 totalMB, bool animate)
{
    // Must come first: it stores the share read below. 1 of 8 gives 12.5, the text "(12.5%)" and a
    // dark part of 87.5 % of the height.
    applyProgress(progress, totalMB, animate);
    _percentage->setText(QStringLiteral("(") + shareText(share()) + QStringLiteral("%)"));
    // A share of 0 does not arm the pause. The first notice above 0 arms it, the second shows the
    // stop icon.
    if (share() > 0 && armPause())
        setPause();
}

void LargeDashboardItem::resetToNotLoaded()
{
    // A total of 0 makes the share 0, so the dark part spans the whole tile at once.
    applyProgress(0, 0, false);
    setDeactivated();
}

bool LargeDashboardItem::showsPlayIcon() const
{
    return _play->isVisible();
}

bool LargeDashboardItem::showsStopIcon() const
{
    return _stop->isVisible();
}

bool LargeDashboardItem::showsDownloadIcon() const
{
    return _download->isVisible();
}

bool LargeDashboardItem::showsPercentage() const
{
    return _percentage->isVisible();
}

QString LargeDashboardItem::percentage() const
{
    return _percentage->text();
}
