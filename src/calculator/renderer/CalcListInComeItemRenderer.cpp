/*
 * Replaces the base row's single amount with a block of two caption and amount pairs. The
 * constructor removes the base label and builds the block; setData then binds a node, fills in the
 * amounts and places them. Each value update from the node repeats the last two steps in the same
 * order, because the layout depends on the widths of the new texts.
 */
#include "calculator/renderer/CalcListInComeItemRenderer.h"

#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "platform/TextField.h"

#include <cmath>

CalcListInComeItemRenderer::CalcListInComeItemRenderer(int totalW, int totalH, bool smartphone)
    : CalcListBaseItemRenderer(totalW, totalH, false, smartphone)
{
    // initUI of this class runs here: the base constructor only knows its own.
    showNormalValueLabel = false;
    if (_valueLabel) {
        delete _valueLabel;
        _valueLabel = nullptr;
    }
    initUI();
}

void CalcListInComeItemRenderer::initUI()
{
    // The block is built once; a repeated call must not add a second one on top.
    if (_block)
        return;
    _block = addChild(std::make_unique<DisplayObject>());
    // The scale sits on the block as a whole, so its labels are created with a scale of 1.
    _block->setUniformScale(scale);
    _block->setMouseEnabled(false);
    _caption1 = CalcLabel::add(*_block, 1);
    _amount1 = CalcLabel::add(*_block, 1);
    _caption2 = CalcLabel::add(*_block, 1);
    _amount2 = CalcLabel::add(*_block, 1);
    const QString placeholder = getString(QStringLiteral("@strings/calcDefaultDisplayVal"));
    CalcLabel::set(*_caption1, getString(QStringLiteral("@strings/calcBruttoLabel")),
                   getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabelSmall")));
    CalcLabel::set(*_amount1, placeholder, getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabel")));
    CalcLabel::set(*_caption2, getString(QStringLiteral("@strings/calcTabBarNet")),
                   getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabelSmallDark")));
    CalcLabel::set(*_amount2, placeholder, getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabelDark")));
}

void CalcListInComeItemRenderer::setData(const CalcListNode& node)
{
    // Drops the previous node's listener first, so a rebound row no longer follows the old node,
    // and a row given null follows none.
    _valueListener.clear();
    CalcListBaseItemRenderer::setData(node);
    if (!node)
        return;
    _valueListener.listen(*node, CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE, [this](const Event&) {
        refreshAmounts();
        posElements();
    });
    refreshAmounts();
    posElements();
}

void CalcListInComeItemRenderer::refreshAmounts()
{
    // Takes the general value when the specific one is NaN or zero: a gross amount of 0 with a
    // value of 2500 shows 2500, while a gross amount of 3000 shows 3000.
    auto pick = [](double preferred, double fallback) {
        return std::isnan(preferred) || preferred == 0 ? fallback : preferred;
    };
    CalcLabel::set(*_amount1, parseValueText(pick(_data->valueBrutto(), _data->value())),
                   getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabel")));
    const bool net = !_data->hideNettoLabel;
    _caption2->setVisible(net);
    _amount2->setVisible(net);
    CalcLabel::set(*_amount2, net ? parseValueText(pick(_data->valueNetto(), _data->value())) : QString(),
                   getStyle(QStringLiteral("@styles/calcListInComeItemRendererLabelDark")));
}

void CalcListInComeItemRenderer::posElements()
{
    CalcListBaseItemRenderer::posElements();
    if (!_block || !_data)
        return;
    const bool net = !_data->hideNettoLabel;
    // The width of the amount column, to whose right edge both amounts are aligned. Widths of 80
    // and 60 give c = 80 and x positions of 0 and 20. A hidden net amount does not count.
    const double c = net ? std::max(_amount1->width(), _amount2->width()) : _amount1->width();
    _amount1->setPos(c - _amount1->width(), 0);
    _amount2->setPos(c - _amount2->width(), _amount1->height() + 14 * scale);
    // The captions lie to the left of their amounts and so can reach negative x inside the block;
    // the block's origin marks the amount column, not its leftmost text.
    _caption1->setPos(_amount1->x() - 10 * scale - _caption1->width(),
                      _amount1->height() - 2 * scale - _caption1->height());
    _caption2->setPos(_amount2->x() - 10 * scale - _caption2->width(),
                      _amount2->y() + _amount2->height() - 4 * scale - _caption2->height());
    const QRectF bounds = _block->contentBounds();
    // c is measured inside the block and has to be scaled for the row. With scale 2, a width of
    // 800 and c = 80 the block starts at 800 - 208 - 160 = 432, so the amounts end at 592, which
    // is 208 before the row's end.
    _block->setPos(_width - 104 * scale - c * scale,
                   CalcLabel::centred(_height, bounds.bottom() * scale));
    if (_data->iconStr.isEmpty())
        _label->setX(31 * scale);
}
