#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"
#include "wizard/resourceManager/Texture.h"

#include <QPointF>
#include <functional>
#include <map>
#include <optional>

class NineSliceImage;
class TextField;

// The component kit's button: a skin per visual state (up, pressed,
// disabled; a state without its own skin shows the up skin), an optional
// caption and icon, and "triggered" when a press is released over it.
// Its size is the explicit one or its natural size: the up skin's picture or
// the caption plus the padding, whichever is larger.
class KitButton : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString TRIGGERED = QStringLiteral("triggered");

    enum class State { Up, Down, Disabled };

    struct Skin
    {
        Texture texture;
        std::optional<QRect> grid; // the 9-slice centre, when the skin stretches
        qreal alpha = 1;
    };

    explicit KitButton(DisplayObject* parent = nullptr);
    ~KitButton() override;

    void setSkin(State state, const Skin& skin);
    void setLabel(const QString& text);
    QString label() const;
    void setLabelFormats(const TextFormat& up, const TextFormat& disabled);
    void setIcon(std::unique_ptr<DisplayObject> icon);
    DisplayObject* icon() const { return _icon; }
    TextField* labelField() const { return _label; }

    void setPadding(qreal horizontal, qreal vertical);
    void setPressedLabelAlpha(qreal alpha);

    // Where caption and icon stand: centred, moved by the offsets, unless
    // the icon is placed (its top-left corner in the button).
    struct Placement
    {
        QPointF labelOffset;
        QPointF iconOffset;
        std::optional<QPointF> iconPosition;
    };
    void setPlacement(const Placement& placement);
    // A placement by state and size, asked at every layout (each change of
    // the visual state or of the size); it replaces the fixed placement.
    using LayoutRule = std::function<Placement(State state, QSizeF size)>;
    void setLayoutRule(LayoutRule rule);

    State state() const { return _state; }
    bool isButtonEnabled() const { return _enabled; }
    void setButtonEnabled(bool enabled);

    QSizeF naturalSize() const;
    QSizeF size() const;
    // Setting a width or height fixes that side; 0 returns it to natural.
    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    QRectF boundingRect() const override;

private:
    void setState(State state);
    void refresh();
    NineSliceImage* skinOf(State state) const;

    std::map<State, NineSliceImage*> _skins;
    TextField* _label = nullptr;
    DisplayObject* _icon = nullptr;
    TextFormat _upFormat, _disabledFormat;
    qreal _padX = 10, _padY = 0;
    Placement _placement;
    LayoutRule _layoutRule;
    qreal _pressedLabelAlpha = 1;
    State _state = State::Up;
    bool _enabled = true;
    qreal _explicitWidth = 0, _explicitHeight = 0;
    QSizeF _size;
};
