/*
 * Lays out a row of captions once, in the constructor, and from then on tracks only the selection.
 * Caption centring and the hit test both take their cells from itemRect(), so they cannot drift
 * apart. A click passes through indexAt() to setSelectedIndex(), which sends CHANGE.
 */
#include "wizard/gui/kit/KitList.h"

#include "platform/PointerEvent.h"
#include "wizard/gui/kit/KitLabel.h"
#include "wizard/gui/kit/NineSliceImage.h"

KitList::KitList(const QStringList& items, const Layout& layout, const TextFormat& itemFormat,
                 std::unique_ptr<NineSliceImage> background, DisplayObject* parent)
    : DisplayObject(parent), _layout(layout)
{
    _items.reserve(items.size());
    for (const QString& text : items) {
        auto* item = new KitLabel();
        item->setTextFormat(itemFormat);
        item->setText(text);
        _items.push_back(item);
    }
    // naturalWidth() counts _items, so the labels must already be collected here.
    if (background)
        background->setSize(QSizeF(naturalWidth(), _layout.height));
    addChild(std::move(background));
    for (int i = 0; i < count(); ++i) {
        TextField* item = _items[i];
        const QRectF cell = itemRect(i);
        item->setPos(cell.center().x() - item->width() / 2, cell.center().y() - item->height() / 2);
        addChild(item);
    }
    addEventListener(PointerEvent::CLICK, [this](const Event& e) {
        if (const int index = indexAt(e.as<PointerEvent>()->localPos()); index >= 0)
            setSelectedIndex(index);
    });
}

void KitList::setSelectedIndex(int index)
{
    // Tapping the selected item again sends nothing.
    if (index == _selected)
        return;
    _selected = index;
    dispatchEvent(Event(CHANGE));
}

QRectF KitList::itemRect(int index) const
{
    // With inset 10, item width 100 and gap 5, item 2 starts at 10 + 2 * 105 = 220.
    const qreal x = _layout.insetLeft + index * (_layout.itemWidth + _layout.gap);
    return QRectF(x, _layout.insetTop, _layout.itemWidth, _layout.height - _layout.insetTop);
}

qreal KitList::naturalWidth() const
{
    const int n = count();
    // The max keeps an empty list from subtracting a gap; its width is just the two insets.
    return _layout.insetLeft + n * _layout.itemWidth + std::max(0, n - 1) * _layout.gap + _layout.insetRight;
}

QRectF KitList::boundingRect() const
{
    return QRectF(0, 0, naturalWidth(), _layout.height);
}

int KitList::indexAt(QPointF local) const
{
    for (int i = 0; i < count(); ++i) {
        const QRectF cell = itemRect(i);
        // The gaps belong to the item on their left, so every tap in the row counts.
        if (local.x() >= cell.left() && local.x() < cell.right() + _layout.gap)
            return i;
    }
    // Reached for a tap in the left inset, or beyond the last item and one gap's width.
    return -1;
}
