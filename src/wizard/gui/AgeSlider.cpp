/*
 * Lays a slider over a row of numbers and keeps the two in step. The slider leads: a tap on the
 * list sets the slider, and the slider's change runs onSliderChanged(), which updates the stored
 * value, the list's selection and the thumb's caption before telling listeners. Thus a tap and a
 * drag end in the same path.
 */
#include "wizard/gui/AgeSlider.h"

#include "platform/TextField.h"
#include "wizard/FontManager.h"
#include "wizard/gui/AgeSliderEvent.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/gui/LegibleText.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/gui/kit/KitList.h"
#include "wizard/gui/kit/KitSlider.h"
#include "wizard/gui/kit/NineSliceImage.h"

AgeSlider::AgeSlider(DisplayObject* parent) : SpriteMobile(parent), _m(GuiMetrics::current())
{
    const qreal a = _m.numberCell, s = _m.s, l = _m.bottomLine;
    const KitButton::Skin listSkin = GUIFactoryExtd::skin(QStringLiteral("bg-number-indicator"), true);
    const KitButton::Skin thumbSkin = GUIFactoryExtd::skin(QStringLiteral("btn-number-indicator"), true);

    QStringList numbers;
    // The upper bound is included, giving 19 entries whose index equals the age; the list's
    // handler relies on this when it passes selectedIndex() on as a value.
    for (int n = 0; n <= MAX_AGE; ++n)
        numbers << QString::number(n);
    KitList::Layout layout;
    layout.insetLeft = layout.insetRight = a;
    layout.insetTop = -4 * s;
    layout.gap = 2 * s;
    layout.itemWidth = a;
    layout.height = _m.iconCell;
    TextFormat itemFormat;
    FontManager::getInstance().setFontsForList(itemFormat);
    itemFormat = LegibleText::atLeastBody(itemFormat);
    _list = addChild(std::make_unique<KitList>(numbers, layout, itemFormat,
                                               std::make_unique<NineSliceImage>(listSkin.texture, listSkin.grid)));
    _list->setPos(0, l / 2);

    // Taking the natural width as two insets, 19 cells and 18 gaps, it is 21a + 36s, and the
    // slider gets 20a + 36s. Less the thumb's width of 2a, this leaves 18 steps of a + 2s, the
    // distance from one number to the next. Changing an inset, the gap or the thumb's width breaks
    // that match.
    _slider = addChild(std::make_unique<KitSlider>(QSizeF(_list->naturalWidth() - a, layout.height), 0, MAX_AGE, 1));
    _slider->setPos(a / 2, 0);
    auto thumb = std::make_unique<KitButton>();
    TextFormat thumbFormat;
    FontManager::getInstance().setFontsForSlider(thumbFormat);
    thumbFormat = LegibleText::atLeastBody(thumbFormat);
    thumb->setLabelFormats(thumbFormat, thumbFormat);
    thumb->setSkin(KitButton::State::Up, thumbSkin);
    thumb->setWidth(2 * a);
    thumb->setHeight(layout.height + l);
    // The caption stands 5s higher, on the thumb's raised face.
    thumb->setPlacement({QPointF(0, -5 * s / 2), {}, {}});
    // No change has been sent yet, so the caption is set by hand to match the initial value.
    thumb->setLabel(QStringLiteral("0"));
    _slider->setThumb(std::move(thumb));

    _list->addEventListener(KitList::CHANGE, [this](const Event&) { _slider->setValue(_list->selectedIndex()); });
    _slider->addEventListener(KitSlider::CHANGE, [this](const Event&) { onSliderChanged(); });
}

AgeSlider::~AgeSlider() = default;

void AgeSlider::setValue(int value)
{
    // Stored here too, so value() is right even if the slider sends no change for a number it
    // already shows.
    _value = value;
    _slider->setValue(value);
}

void AgeSlider::onSliderChanged()
{
    _value = _slider->value();
    // The list's selection follows every move of the slider (a drag, a
    // preset), so a tap on any number other than the one shown is a change
    // of the list and reaches the slider.
    _list->setSelectedIndex(_value);
    _slider->thumb()->setLabel(QString::number(_value));
    // Sent last, because the event carries no data and receivers read value().
    dispatchEvent(AgeSliderEvent(AgeSliderEvent::SLIDER_CHANGED));
}

QPointF AgeSlider::thumbCentre() const
{
    const KitButton* thumb = _slider->thumb();
    return mapFromItem(thumb, thumb->boundingRect().center());
}

QString AgeSlider::thumbCaption() const
{
    return _slider->thumb()->label();
}

void AgeSlider::dispose()
{
    // Removing a child shifts the rest, so the first is taken until none is left. Afterwards
    // setValue(), thumbCentre() and thumbCaption() must not be called, as they go through the
    // cleared slider pointer.
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    _list = nullptr;
    _slider = nullptr;
}
