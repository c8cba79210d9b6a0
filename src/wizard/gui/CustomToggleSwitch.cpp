/*
 * Builds a two-way switch whose captions change colour where the thumb covers them. Each caption
 * exists twice: one copy lies on the track, the other in a clipping window that followThumb()
 * keeps over the thumb. The inner KitToggleSwitch holds the selection; this class forwards calls
 * to it and sends its change on as its own.
 */
#include "wizard/gui/CustomToggleSwitch.h"

#include "platform/Event.h"
#include "platform/TextField.h"
#include "wizard/FontManager.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/gui/LegibleText.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/gui/kit/KitLabel.h"
#include "wizard/gui/kit/KitToggleSwitch.h"

#include <cmath>

CustomToggleSwitch::CustomToggleSwitch(const QString& label1, int id1, const QString& label2, int id2,
                                       DisplayObject* parent)
    : SpriteMobile(parent), _label1(label1), _label2(label2), _id1(id1), _id2(id2), _m(GuiMetrics::current())
{
    const int gap = int(40 * _m.s);
    const KitButton::Skin trackSkin = GUIFactoryExtd::skin(QStringLiteral("bg-number-indicator"), true);
    const KitButton::Skin thumbSkin = GUIFactoryExtd::skin(QStringLiteral("btn-number-indicator"), true);
    TextField* bg1 = makeLabel(label1, false);
    TextField* bg2 = makeLabel(label2, false);
    // The captions are measured first because the width depends on them. With captions of 100 and
    // 140 and a gap of 40 the switch is 400 wide, and each half 200.
    const qreal width = bg1->width() + bg2->width() + 4 * gap;

    auto track = std::make_unique<KitButton>();
    track->setSkin(KitButton::State::Up, trackSkin);
    track->setWidth(width);
    track->setHeight(std::trunc(track->naturalSize().height()));
    auto thumb = std::make_unique<KitButton>();
    thumb->setSkin(KitButton::State::Up, thumbSkin);
    thumb->setWidth(width / 2);
    // Read before the track is moved into the switch, after which the local pointer is null.
    const qreal trackHeight = track->size().height();
    // Aligns the lower edges, so a thumb taller than the track rises above it: heights of 60 and
    // 70 give -10.
    thumb->setPos(0, track->y() + trackHeight - thumb->size().height());
    _switch = addChild(std::make_unique<KitToggleSwitch>(width, std::move(track), std::move(thumb)));

    // The red captions lie between track and thumb; the white ones ride in
    // a window of the thumb's size that moves with it.
    const qreal y = trackHeight / 2 - bg1->height() / 2 + _m.bottomLine / 2.0 - 2 * _m.s;
    // Each caption is centred in its half. In the example above, the first starts at 100 - 50 = 50
    // and the second at 300 - 70 = 230.
    bg1->setPos(width / 4 - bg1->width() / 2, y);
    bg2->setPos(width * 3 / 4 - bg2->width() / 2, y);
    _bgLabel1 = static_cast<TextField*>(_switch->addChildAt(bg1, 1));
    _bgLabel2 = static_cast<TextField*>(_switch->addChildAt(bg2, 2));

    // The window ignores the mouse so that it does not take taps meant for the thumb beneath it.
    // Its fully transparent rectangle shows nothing and serves as the shape to which Qt clips the
    // white captions.
    _mask = new DisplayObject();
    _mask->setMouseEnabled(false);
    _mask->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _mask->graphics().beginFill(0xFFFFFF, 0);
    _mask->graphics().drawRect(0, 0, _switch->thumb()->size().width(), _switch->thumb()->size().height());
    _mask->graphics().endFill();
    _switch->addChild(_mask);
    // These positions are in the switch's coordinates, not the window's; followThumb() converts
    // them.
    _topLabelPos1 = QPointF(bg1->x(), y - _m.bottomLine);
    _topLabelPos2 = QPointF(bg2->x(), y - _m.bottomLine);
    _topLabel1 = static_cast<TextField*>(_mask->addChild(makeLabel(label1, true)));
    _topLabel2 = static_cast<TextField*>(_mask->addChild(makeLabel(label2, true)));
    // Places the window and its captions once, since the handler below runs only when the thumb
    // moves.
    followThumb();

    _switch->setThumbMoveHandler([this] { followThumb(); });
    _switch->addEventListener(KitToggleSwitch::CHANGE, [this](const Event&) { dispatchEvent(Event(CHANGE)); });
}

CustomToggleSwitch::~CustomToggleSwitch() = default;

TextField* CustomToggleSwitch::makeLabel(const QString& text, bool onThumb) const
{
    // The label has no parent yet; the caller has to add it to the display tree.
    auto* label = new KitLabel();
    if (onThumb)
        FontManager::getInstance().setFontsForToggleOn(*label);
    else
        FontManager::getInstance().setFontsForToggleOff(*label);
    label->setTextFormat(LegibleText::atLeastBody(label->textFormat()));
    label->setText(text);
    return label;
}

void CustomToggleSwitch::followThumb()
{
    // The window moves with the thumb and its captions move back by the same amount, so they stand
    // still over the track. With a 200 wide thumb at x 200, the caption at 50 gets -150 and is
    // clipped away, while the one at 230 gets 30 and shows.
    const QPointF thumb = _switch->thumb()->pos();
    _mask->setPos(thumb);
    _topLabel1->setPos(_topLabelPos1 - thumb);
    _topLabel2->setPos(_topLabelPos2 - thumb);
}

bool CustomToggleSwitch::isSelected() const
{
    return _switch->isSelected();
}

void CustomToggleSwitch::setIsSelected(bool selected)
{
    _switch->setIsSelected(selected);
}

void CustomToggleSwitch::dispose()
{
    // After this, isSelected() and setIsSelected() must not be called, because both use the
    // cleared pointer.
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    _switch = nullptr;
}
