#pragma once

#include "shell/components/DpSprite.h"

class ScrollableList;

// A sample pension statement shown as one long picture that the user drags
// and throws vertically (target 0xFF0003; nothing leads there yet). Works
// in dp.
class DisclosureView : public DpSprite
{
    Q_OBJECT

public:
    static constexpr qreal NEG_OFFSET_PX = 1700;

    DisclosureView();

    const QString& mainMenuPosition() const { return _align; }
    ScrollableList* list() const { return _list; }

private:
    void build();

    QString _align;
    ScrollableList* _list = nullptr;
};
