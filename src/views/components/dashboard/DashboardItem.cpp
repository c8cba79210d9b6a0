#include "views/components/dashboard/DashboardItem.h"

#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QGraphicsItem>
#include <algorithm>
#include <cmath>

namespace {
// A container clipping what it holds to its own rectangle.
std::unique_ptr<DisplayObject> clip(qreal width, qreal height)
{
    auto mask = ShapeUtil::drawRect(width, height, 0x000000, 0);
    mask->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    return mask;
}
} // namespace

DashboardItem::DashboardItem(qreal width, qreal height, const QString& bitmapID, qint64 tapFadeMs)
    : _width(width), _height(height), _tapFadeMs(tapFadeMs)
{
    DisplayObject* pictureMask = addChild(clip(width, height));
    fitPicture(*pictureMask->addChild(getDrawable(bitmapID)));

    _progressMask = addChild(clip(width, height));
    _dark = _progressMask->addChild(ShapeUtil::drawRect(width, height, 0x000000, DARK_ALPHA));
    _dark->setVisible(false);

    _veil = addChild(ShapeUtil::drawRect(width, height, 0x000000, TAP_ALPHA));
    _veil->setAutoAlpha(0);
    _touch = addChild(ShapeUtil::drawRect(width, height, 0x000000, 0));
    for (DisplayObject* layer : {pictureMask, _progressMask, _veil})
        layer->setMouseEnabled(false);
}

// Cover fit: the tile's width first; when that leaves the picture too low,
// the tile's height, centred across.
void DashboardItem::fitPicture(DisplayObject& picture)
{
    picture.setMouseEnabled(false);
    // Drawn scaled once, not on every frame of the motion around it.
    picture.setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    const qreal w = picture.width();
    const qreal h = picture.height();
    if (w <= 0 || h <= 0)
        return;
    qreal scale = _width / w;
    if (h * scale < _height) {
        scale = _height / h;
        picture.setUniformScale(scale);
        picture.setPos((_width - w * scale) / 2, 0);
        return;
    }
    picture.setUniformScale(scale);
    picture.setPos(0, (_height - h * scale) / 2);
}

double DashboardItem::shareOf(quint64 progress, quint64 total)
{
    if (total == 0)
        return 0;
    const quint64 done = std::min(progress, total);
    return double(done * 1000 / total) / 10.0;
}

QString DashboardItem::shareText(double share)
{
    return QString::number(share, 'g', 4);
}

std::unique_ptr<TextField> DashboardItem::titleField(const QString& text) const
{
    auto field = TextFieldUtil::getSingleLineTextField();
    field->setMultiline(true);
    TextStyleFormat::apply(*field, getStyle(QStringLiteral("@styles/dashboardTitleStyle")));
    field->setText(text);
    // Laid out once per text, not on every frame of a slide.
    field->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return field;
}

void DashboardItem::setTap()
{
    Tween::killTweensOf(_veil);
    Tween::to(_veil, _tapFadeMs, {{QStringLiteral("autoAlpha"), 1.0}}, {.ease = QStringLiteral("quadOut")});
}

void DashboardItem::untap()
{
    Tween::killTweensOf(_veil);
    Tween::to(_veil, _tapFadeMs, {{QStringLiteral("autoAlpha"), 0.0}}, {.ease = QStringLiteral("quadOut")});
}

bool DashboardItem::tapShown() const
{
    return _veil->isVisible() && _veil->alpha() > 0;
}

qreal DashboardItem::darkHeight() const
{
    return _progressMask->height();
}

bool DashboardItem::darkShown() const
{
    return _dark->isVisible() && darkHeight() > 0;
}

void DashboardItem::setDarkShown(bool shown)
{
    _dark->setVisible(shown);
}

void DashboardItem::applyProgress(quint64 progress, quint64 total, bool animate)
{
    _share = shareOf(progress, total);
    const qreal remaining = _height * (1.0 - _share / 100.0);
    Tween::killTweensOf(_progressMask);
    // The mask holds the dark layer; its vertical scale is the share of the
    // tile that stays dark, so the dark part covers the top down to there.
    const qreal scaleY = _height > 0 ? remaining / _height : 0;
    if (!animate) {
        _progressMask->setY(0);
        _progressMask->setScaleY(scaleY);
        return;
    }
    Tween::to(_progressMask, PROGRESS_TWEEN_MS, {{QStringLiteral("y"), 0.0}, {QStringLiteral("scaleY"), scaleY}},
              {.ease = QStringLiteral("sineInOut")});
}

bool DashboardItem::armPause()
{
    if (_pausable)
        return true;
    _pausable = true;
    return false;
}
