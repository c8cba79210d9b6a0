#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <QStringList>
#include <memory>

class NineSliceImage;
class TextField;

// The component kit's list laid out in one row: fixed-width items with
// insets and a gap, each caption centred in its cell, over a background.
// A tap selects the item under it and sends "change"; it never scrolls.
class KitList : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString CHANGE = QStringLiteral("change");

    struct Layout
    {
        qreal insetLeft = 0, insetRight = 0, insetTop = 0;
        qreal gap = 0;
        qreal itemWidth = 0;
        qreal height = 0;
    };

    KitList(const QStringList& items, const Layout& layout, const TextFormat& itemFormat,
            std::unique_ptr<NineSliceImage> background, DisplayObject* parent = nullptr);

    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    int count() const { return int(_items.size()); }
    // The cell of item i in the list's coordinates.
    QRectF itemRect(int index) const;
    qreal naturalWidth() const;

    QRectF boundingRect() const override;

private:
    int indexAt(QPointF local) const;

    Layout _layout;
    std::vector<TextField*> _items;
    int _selected = -1;
};
