/*
 * Binds a list node to a row of display parts. The constructor builds the fixed parts and the
 * pointer listeners; setData subscribes to the node and runs the refresh steps, which create,
 * replace or delete the optional parts before they are placed. Later notices from the node repeat
 * only some of these steps. Presses on the background change the row's look, and accepted clicks
 * leave it as bubbling events that carry the node.
 */
#include "calculator/renderer/CalcListBaseItemRenderer.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/HitArea.h"
#include "shell/whitelabel/R.h"

#include <QLocale>
#include <cmath>

namespace {

const DropShadowFilter DOWN_FILTER{.distance = 0, .angle = 90, .color = 0x000000, .alpha = 0.2, .blurX = 45,
                                   .blurY = 45, .strength = 1, .quality = 1};

// Clearing the pointer matters as much as the delete: posElements and the refresh steps take a
// null pointer to mean that the part is absent. A null argument is fine.
template <class T> void drop(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

bool CalcListBaseItemRenderer::defaultLayout()
{
    return DeviceUtil::hasSmartphoneDisplay();
}

// The height and label gap are scaled on every device, the width only off smartphones. At a factor
// of 0.5, a height of 101 becomes 50 and the gap becomes 68.
CalcListBaseItemRenderer::CalcListBaseItemRenderer(int totalW, int totalH, bool isSubTotal, bool smartphone)
    : scale(DimensionsUtil::instance().getFactor()), smartphone(smartphone),
      _width(smartphone ? totalW : int(std::trunc(totalW * scale))), _height(int(std::trunc(totalH * scale))),
      labelGapX(int(std::trunc(136 * scale))), isSubTotal(isSubTotal), _pressY(CalcListDataVO::NaN)
{
    // Virtual calls made during this constructor run this class's versions, not a subclass's
    // overrides. A subclass sets its own look in its own constructor, as CalcAddNewItemRenderer
    // does with chooseLook.
    initStyles();
    initBg();
    initUI();
}

CalcListBaseItemRenderer::~CalcListBaseItemRenderer() = default;

void CalcListBaseItemRenderer::initStyles()
{
    labelTextFormat = getStyle(QStringLiteral("@styles/calcListBaseItemRendererLabel"));
    defaultColor = DEFAULT_COLOR;
    defaultSelectedColor = getColor(QStringLiteral("@colors/calcSelectColor"));
    goDeeperIconName = QStringLiteral("@drawables/iconCalcNext");
}

void CalcListBaseItemRenderer::initBg()
{
    _bgShape = addChild(std::make_unique<DisplayObject>());
    _bgShape->graphics().beginFill(BACKGROUND_COLOR);
    _bgShape->graphics().drawRect(0, 0, _width, _height);
    _bgShape->graphics().endFill();
    for (const QString& type : {PointerEvent::CLICK, PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP,
                                PointerEvent::RELEASE_OUTSIDE, PointerEvent::MOUSE_OUT, PointerEvent::CANCEL})
        _listeners.listen(*_bgShape, type, [this](const Event& e) { handleMouseOnBgShape(e); });
    _divider = addChild(std::make_unique<DisplayObject>());
    _divider->graphics().beginFill(DIVIDER_COLOR);
    _divider->graphics().drawRect(0, 0, _width - labelGapX, 1);
    _divider->graphics().endFill();
    _divider->setPos(labelGapX, _height - 1);
    _divider->setMouseEnabled(false);
}

void CalcListBaseItemRenderer::initUI()
{
    _label = CalcLabel::add(*this, scale);
    _label->setX(labelGapX);
    // _valueLabel stays null when the flag is off, hence the null checks wherever it is used.
    if (showNormalValueLabel)
        _valueLabel = CalcLabel::add(*this, scale);
}

void CalcListBaseItemRenderer::setData(const CalcListNode& node)
{
    // Comes first so that a row bound to another node no longer reacts to the old one. A null node
    // ends the binding here, and the parts already drawn stay.
    _nodeListeners.clear();
    CalcListRenderer::setData(node);
    if (!node)
        return;
    for (const QString& type : {CalcSideBarEvent::UPDATE_ITEM_RENDERER, CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE})
        _nodeListeners.listen(*node, type, [this](const Event&) { onUpdateItemRenderer(); });
    // The parts come before posElements, which reads their sizes, and fitLabel comes after it
    // because it compares the placed label with the placed amount.
    refreshIcon();
    refreshLabel();
    refreshValueLabel();
    refreshGoDeeperIcon();
    refreshIsSelection();
    refreshIsStepper();
    posElements();
    fitLabel();
    refreshValueVisibility();
}

void CalcListBaseItemRenderer::refreshIcon()
{
    // Icon and badge are children of the container and are deleted with it, so their pointers are
    // only cleared.
    drop(_iconContainer);
    _icon = nullptr;
    _infoBadge = nullptr;
    if (_data->iconStr.isEmpty())
        return;
    _iconContainer = addChild(std::make_unique<DisplayObject>());
    _icon = _iconContainer->addChild(getDrawable(R::drawables.idOf(_data->iconStr)));
    const double size = 75 * scale;
    _icon->setWidth(size);
    _icon->setHeight(size);
    _icon->setMouseEnabled(false);
    if (_data->infoText.isEmpty()) {
        // A plain icon: taps reach the background below.
        _iconContainer->setMouseEnabled(false);
        return;
    }
    DisplayObject* badge = _infoBadge =
        _iconContainer->addChild(getDrawable(QStringLiteral("@drawables/iconCalcInfo")));
    badge->setUniformScale(scale);
    badge->setMouseEnabled(false);
    // The badge sits half over the icon's right edge: at scale 1, a badge 30 wide starts at 60 and
    // ends at 90, past the icon's 75.
    badge->setPos(std::floor(size - badge->width() / 2), 0);
    // Icon and badge take no pointer themselves: the button's area lies
    // under both (the row's units are stage pixels).
    const QRectF button = QRectF(0, 0, size, size) | QRectF(badge->pos(), QSizeF(badge->width(), badge->height()));
    _iconContainer->addChildAt(HitArea::covering(button, 1).release(), 0);
    _listeners.listen(*_iconContainer, PointerEvent::CLICK, [this](const Event& e) {
        // The tap ends here as a click; only the info event bubbles on.
        e.stopPropagation();
        dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_INFO_ICON_CLICK, true, nullptr,
                                       {{QStringLiteral("infoText"), _data->infoText},
                                        {QStringLiteral("id"), _data->id()}}));
    });
}

QString CalcListBaseItemRenderer::labelText() const
{
    // In the future view a node without a labelForFuture falls back to its ordinary label.
    const bool future = OffCanvasLayerViewMediator::isFuture();
    const QString& text = future && !_data->labelForFuture.isEmpty() ? _data->labelForFuture : _data->label;
    return CalcLabel::withBreak(text, smartphone);
}

void CalcListBaseItemRenderer::refreshLabel()
{
    if (_data->label.isEmpty())
        return;
    CalcLabel::set(*_label, labelText(), labelTextFormat);
}

QString CalcListBaseItemRenderer::parseValueText(double value) const
{
    // NaN is unequal to everything, 0 included, so it needs its own test. Both show the
    // placeholder.
    if (std::isnan(value) || value == 0)
        return QStringLiteral("---,--");
    // Steppers that count something other than money show the shortest exact number, such as 67 or
    // 2.5.
    if (_data && _data->isStepper && !_data->showsCurrency)
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    return CalcCurrencyFormatter::numberToEuro(value);
}

void CalcListBaseItemRenderer::refreshValueLabel()
{
    if (!_valueLabel)
        return;
    CalcLabel::set(*_valueLabel, parseValueText(_data->value()), labelTextFormat);
    if (_data->isStepper)
        _valueLabel->setX(_width - 104 * scale - _valueLabel->width());
}

void CalcListBaseItemRenderer::refreshGoDeeperIcon()
{
    if (!_data->goDeeper || goDeeperIconName.isEmpty()) {
        drop(_goDeeperIcon);
        return;
    }
    // Updates come repeatedly; keeping the existing arrow prevents a second one on top.
    if (_goDeeperIcon)
        return;
    _goDeeperIcon = addChild(getDrawable(goDeeperIconName));
    _goDeeperIcon->setUniformScale(scale);
    _goDeeperIcon->setMouseEnabled(false);
    _goDeeperIcon->setSolidTint(defaultSelectedColor);
}

void CalcListBaseItemRenderer::refreshIsSelection()
{
    if (!_data->isSelection) {
        drop(_selectionBtn);
        return;
    }
    if (!_selectionBtn) {
        _selectionBtn = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
            int(112 * scale), _height, getDrawable(QStringLiteral("@drawables/iconCalcRadioUp")), 0, 0, true,
            getDrawable(QStringLiteral("@drawables/iconCalcRadioDown")), true, -1)));
        // The mark takes no input itself; the background receives the tap and handleMouseOnBgShape
        // toggles the mark.
        _selectionBtn->setMouseEnabled(false);
    }
    _selectionBtn->setToggled(_data->selected());
    // A row that is not yet in a parent skips the tinting.
    if (parentObject() && parentObject()->numChildren() > 0)
        updateSelectedStateGfx();
}

void CalcListBaseItemRenderer::refreshIsStepper()
{
    const bool future = OffCanvasLayerViewMediator::isFuture();
    // A stepper marked stepperJustVisibleInFuture is absent while isFuture is false, and the other
    // flag works the opposite way. With both set it would appear in neither view.
    const bool shows = _data->isStepper && !(!future && _data->stepperJustVisibleInFuture) &&
                       !(future && _data->stepperJustVisibleInPresent);
    if (!shows) {
        drop(_numStepper);
        return;
    }
    if (!_numStepper)
        _numStepper = static_cast<CalcNumericStepperForBaseItemRenderer*>(
            addChild(std::make_unique<CalcNumericStepperForBaseItemRenderer>(_height, isSubTotal)));
    // Also runs for a stepper that already exists, so it follows the row to a new node.
    _numStepper->setData(_data);
}

void CalcListBaseItemRenderer::posElements()
{
    if (_iconContainer)
        _iconContainer->setPos(35 * scale, (_height - 75 * scale) / 2);
    _label->setPos(labelGapX, CalcLabel::centred(_height, _label->height()));
    // The amount is anchored by its right edge, so x depends on its current width: at scale 1, a
    // row 800 wide and an amount 120 wide give 576.
    if (_valueLabel)
        _valueLabel->setPos(_width - 104 * scale - _valueLabel->width(),
                            CalcLabel::centred(_height, _valueLabel->height()));
    if (_goDeeperIcon)
        _goDeeperIcon->setPos(_width - 35 * scale - _goDeeperIcon->width(),
                              CalcLabel::centred(_height, _goDeeperIcon->height()));
    if (_selectionBtn)
        _selectionBtn->setPos(_width - _selectionBtn->width(), CalcLabel::centred(_height, _selectionBtn->height()));
    if (_numStepper)
        _numStepper->setPos(_width - 130 * scale + 8 * scale, CalcLabel::centred(_height, _height));
}

void CalcListBaseItemRenderer::fitLabel()
{
    if (!_valueLabel || !_valueLabel->isVisible() || _valueLabel->text().isEmpty())
        return;
    const double right = _label->x() + _label->width();
    // Wrapping is needed only on overlap. At scale 1, a label from 136 with width 500 ends at 636,
    // past an amount at 576, and is narrowed to 440.
    if (right <= _valueLabel->x())
        return;
    const QString text = _label->text();
    _label->setMultiline(true);
    _label->setWordWrap(true);
    // The gap is measured in row units and the label's width is set in its own unscaled units: at
    // scale 0.5, a gap of 220 becomes 440.
    _label->setWidth((_valueLabel->x() - _label->x()) / scale);
    // Setting the text again lays it out at the new width; the label may now be taller, so
    // everything is centred anew.
    CalcLabel::set(*_label, text, labelTextFormat);
    posElements();
}

void CalcListBaseItemRenderer::refreshValueVisibility()
{
    if (_valueLabel)
        _valueLabel->setVisible(isSubTotal || !_data->ignoreForSumCounting());
}

void CalcListBaseItemRenderer::onUpdateItemRenderer()
{
    refreshIsSelection();
    refreshIsStepper();
    refreshGoDeeperIcon();
    posElements();
    // On a notice, only these rows read their amount again. The second posElements is needed
    // because the new text can have another width.
    if (_data->isStepper || _data->uniqueIdentifier == CalcListDataVO::COMPANY_PENSION_ITEM) {
        refreshValueLabel();
        posElements();
    }
    refreshValueVisibility();
}

void CalcListBaseItemRenderer::tintLook(quint32 color)
{
    _label->setSolidTint(color);
    if (_valueLabel)
        _valueLabel->setSolidTint(color);
    if (_icon)
        _icon->setSolidTint(color);
}

void CalcListBaseItemRenderer::showPressed()
{
    setZValue(1); // on top, so the shadow lies over the neighbours
    _bgShape->setDropShadow(DOWN_FILTER);
    tintLook(defaultSelectedColor);
}

void CalcListBaseItemRenderer::updateSelectedStateGfx()
{
    // Rows with a stepper do not show selection, so their look is left alone.
    if (!_data || _data->isStepper)
        return;
    // Goes back to the plain look first, so a row that has lost its selection needs no case of its
    // own.
    _bgShape->setDropShadow(std::nullopt);
    setZValue(0);
    tintLook(defaultColor);
    if (_data->selected() && _data->selectable())
        showPressed();
}

// Handles three groups of events: the press, the click, and all the other registered types, which
// end a press. An untouchable row ignores them all.
void CalcListBaseItemRenderer::handleMouseOnBgShape(const Event& event)
{
    if (!_data || !_data->touchable)
        return;
    const auto* pointer = event.as<PointerEvent>();
    if (event.type() == PointerEvent::MOUSE_DOWN) {
        if (_data->selectable()) {
            // NaN stands for an unknown position and switches off the distance test at the click.
            _pressY = pointer ? pointer->stagePos().y() : CalcListDataVO::NaN;
            showPressed();
        }
    } else if (event.type() == PointerEvent::CLICK) {
        // Only vertical movement counts: pressed at 300 and released at 315, the tap is dropped as
        // a scroll; released at 306, it is a click.
        if (pointer && !std::isnan(_pressY) && std::abs(_pressY - pointer->stagePos().y()) > CLICK_SLOP)
            return;
        // A row already selected sends no second click event.
        if (_data->selected())
            return;
        // Shows the choice at once; refreshIsSelection later sets the mark from the node's own
        // state.
        if (_selectionBtn)
            _selectionBtn->setToggled(!_selectionBtn->toggled());
        if (!_data->isStepper)
            dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_ITEM_RENDERER_CLICK, true, _data));
    } else if (!(_data->selected() && _data->selectable())) {
        // Reached when the press ends without the row being selected; a selected, selectable row
        // keeps its pressed look.
        _bgShape->setDropShadow(std::nullopt);
        setZValue(0);
        tintLook(defaultColor);
    }
}

QImage CalcListBaseItemRenderer::getScreenShot() const
{
    QImage image(_width, _height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before the row is drawn into
    // it.
    image.fill(Qt::transparent);
    drawInto(image);
    return image;
}
