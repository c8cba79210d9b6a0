/*
 * Keeps a button's look and size in step with its state. The setters store a value and call
 * refresh(), the one place that works out the size, picks the skin and positions caption and icon.
 * Pointer events change the state through setState(), which also ends in refresh(), and a click on
 * an enabled button sends TRIGGERED as well.
 */
#include "wizard/gui/kit/KitButton.h"

#include "platform/PointerEvent.h"
#include "wizard/gui/kit/KitLabel.h"
#include "wizard/gui/kit/NineSliceImage.h"

KitButton::KitButton(DisplayObject* parent) : DisplayObject(parent)
{
    addEventListener(PointerEvent::MOUSE_DOWN, [this](const Event&) {
        if (_enabled)
            setState(State::Down);
    });
    addEventListener(PointerEvent::RELEASE_OUTSIDE, [this](const Event&) {
        if (_enabled)
            setState(State::Up);
    });
    addEventListener(PointerEvent::CLICK, [this](const Event&) {
        if (!_enabled)
            return;
        // The state returns to Up before the event goes out. A listener that disables the button
        // therefore keeps its disabled look, which a later setState(Up) would overwrite.
        setState(State::Up);
        dispatchEvent(Event(TRIGGERED));
    });
    refresh();
}

KitButton::~KitButton() = default;

void KitButton::setSkin(State state, const Skin& skin)
{
    // The old image is deleted here and its map entry overwritten below, before refresh() walks
    // the map again.
    if (auto it = _skins.find(state); it != _skins.end())
        delete it->second;
    auto* image = new NineSliceImage(skin.texture, skin.grid);
    image->setAlpha(skin.alpha);
    // Index 0 puts the skin beneath caption and icon, whatever order the setters are called in.
    addChildAt(image, 0);
    _skins[state] = image;
    refresh();
}

void KitButton::setLabel(const QString& text)
{
    if (!_label) {
        _label = new KitLabel();
        // refresh() measures the label before it assigns a format, so a new label needs the up
        // format at once.
        _label->setTextFormat(_upFormat);
        addChild(_label);
    }
    _label->setText(text);
    refresh();
}

QString KitButton::label() const
{
    return _label ? _label->text() : QString();
}

void KitButton::setLabelFormats(const TextFormat& up, const TextFormat& disabled)
{
    _upFormat = up;
    _disabledFormat = disabled;
    refresh();
}

void KitButton::setIcon(std::unique_ptr<DisplayObject> icon)
{
    // Passing null just removes the current icon.
    delete _icon;
    _icon = icon.release();
    if (_icon) {
        _icon->setMouseEnabled(false);
        addChild(_icon);
    }
    refresh();
}

void KitButton::setPadding(qreal horizontal, qreal vertical)
{
    _padX = horizontal;
    _padY = vertical;
    refresh();
}

void KitButton::setPressedLabelAlpha(qreal alpha)
{
    _pressedLabelAlpha = alpha;
    refresh();
}

void KitButton::setPlacement(const Placement& placement)
{
    _placement = placement;
    refresh();
}

void KitButton::setLayoutRule(LayoutRule rule)
{
    _layoutRule = std::move(rule);
    refresh();
}

void KitButton::setButtonEnabled(bool enabled)
{
    _enabled = enabled;
    setState(enabled ? State::Up : State::Disabled);
}

void KitButton::setState(State state)
{
    // Repeated events for the same state cost no new layout.
    if (state == _state)
        return;
    _state = state;
    refresh();
}

NineSliceImage* KitButton::skinOf(State state) const
{
    if (auto it = _skins.find(state); it != _skins.end())
        return it->second;
    // Null is a valid result: a button without an up skin, such as a bare caption, shows no
    // picture for a state that lacks its own.
    auto up = _skins.find(State::Up);
    return up != _skins.end() ? up->second : nullptr;
}

QSizeF KitButton::naturalSize() const
{
    QSizeF content;
    if (_label)
        content = QSizeF(_label->width(), _label->height());
    else if (_icon)
        content = QSizeF(_icon->width(), _icon->height());
    QSizeF natural(content.width() + 2 * _padX, content.height() + 2 * _padY);
    // Each side takes the larger value: a caption of 80 x 20 with padding 10 and 0 gives 100 x 20,
    // and an up skin of 120 x 18 makes it 120 x 20.
    if (NineSliceImage* up = skinOf(State::Up))
        natural = natural.expandedTo(up->texture().size());
    return natural;
}

QSizeF KitButton::size() const
{
    return _size;
}

void KitButton::setWidth(qreal width)
{
    _explicitWidth = width;
    refresh();
}

void KitButton::setHeight(qreal height)
{
    _explicitHeight = height;
    refresh();
}

QRectF KitButton::boundingRect() const
{
    return QRectF(QPointF(), _size);
}

void KitButton::refresh()
{
    const QSizeF natural = naturalSize();
    const QSizeF size(_explicitWidth > 0 ? _explicitWidth : natural.width(),
                      _explicitHeight > 0 ? _explicitHeight : natural.height());
    if (size != _size) {
        // Qt needs this call before the bounding rectangle changes, and boundingRect() reads
        // _size.
        prepareGeometryChange();
        _size = size;
        geometryChanged();
    }
    NineSliceImage* shown = skinOf(_state);
    for (const auto& [state, skin] : _skins) {
        skin->setVisible(skin == shown);
        skin->setSize(_size);
    }
    const Placement place = _layoutRule ? _layoutRule(_state, _size) : _placement;
    if (_label) {
        _label->setTextFormat(_state == State::Disabled ? _disabledFormat : _upFormat);
        _label->setAlpha(_state == State::Down ? _pressedLabelAlpha : 1);
        // In a button 120 wide, a caption 80 wide with offset 5 stands at 20 + 5 = 25.
        _label->setPos((_size.width() - _label->width()) / 2 + place.labelOffset.x(),
                       (_size.height() - _label->height()) / 2 + place.labelOffset.y());
    }
    if (_icon) {
        const QPointF centred((_size.width() - _icon->width()) / 2 + place.iconOffset.x(),
                              (_size.height() - _icon->height()) / 2 + place.iconOffset.y());
        // A fixed icon position replaces the centred one entirely, so iconOffset has no effect
        // then.
        _icon->setPos(place.iconPosition.value_or(centred));
    }
}
