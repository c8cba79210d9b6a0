#pragma once

#include "shell/components/ResourceSprite.h"

#include <QImage>
#include <vector>

class ResourceBitmap;
class TextField;

// The overlay page of the help tours and the info overlay: one picture of a
// panel element where that element stands, an explanation above or below it
// and, on tours, a row of page dots. The whole page takes taps; the panel
// listens for them.
class CalcHelp : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int TEXT_POSITION_TOP = 0;
    static constexpr int TEXT_POSITION_BOTTOM = 1;
    static constexpr double ITEM_X_MARGIN = 50;
    static constexpr double CIRCLE_SIZE = 11;
    static constexpr double DOTS_Y = 77;

    CalcHelp(int totalW, int totalH, bool smartphone);

    void addPagination(int maxItems);
    // `helpPart`: a picture placed at `at` in page coordinates (null: none).
    void showHelpPart(const QImage& helpPart, QPointF at, const QString& text, int textPosition, int index);

    int maxItems() const { return _maxItems; }
    int index() const { return _index; }
    DisplayObject* paginationContainer() const { return _paginationContainer; }
    const std::vector<DisplayObject*>& dots() const { return _dots; }
    ResourceBitmap* helpPart() const { return _helpPart; }
    TextField* label() const { return _label; }
    // The dot drawn in the selection colour, -1 for none.
    int markedDot() const { return _markedDot; }

private:
    void drawDots();

    double _scale;
    int _width;
    int _height;
    DisplayObject* _bg;
    ResourceBitmap* _helpPart = nullptr;
    TextField* _label = nullptr;
    DisplayObject* _paginationContainer = nullptr;
    std::vector<DisplayObject*> _dots;
    int _maxItems = 0;
    int _index = 0;
    int _markedDot = -1;
};
