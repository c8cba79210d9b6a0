#pragma once

#include "shell/components/ResourceSprite.h"
#include "shell/whitelabel/TextStyle.h"

#include <memory>

class ButtonRipple;
class RippleMask;
class TextField;

// The brand's standard button, sized in pixels, in the enabled or the
// disabled colour set, with a ripple that spreads from the finger while it is
// pressed. It sends no click of its own: owners listen for the pointer's
// "click" on it. `enabled` changes only the look, so a disabled button still
// ripples and still delivers clicks; owners test enabled() before acting.
class UIStateButton : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int FOCUS_RING_WIDTH = 3;
    static constexpr int FOCUS_RING_GAP = 5;
    explicit UIStateButton(int width, const QString& title = QString());
    ~UIStateButton() override;

    bool enabled() const { return _enabled; }
    // Only the look: the item keeps taking the pointer (this is not
    // QGraphicsItem::setEnabled, which would stop it).
    void setEnabled(bool enabled);

    // Replaces the colour set until the next setEnabled().
    void setCustomColors(quint32 defaultColor, quint32 tapColor, quint32 borderColor,
                         const TextStyle& buttonLabelStyle);

    // The background's size; setting it redraws at the new size, the scale
    // stays as it is.
    qreal width() const { return _width; }
    qreal height() const { return _height; }
    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    // The label is centred again at the next redraw.
    void setText(const QString& text);
    QString text() const;

    bool isPressed() const;
    // Takes the keyboard focus (Tab); while focused, Enter or Space clicks it
    // as a press would, and a ring around it shows the focus.
    bool hasKeyFocus() const { return hasFocus(); }
    DisplayObject* background() const { return _background; }
    DisplayObject* ripple() const { return _ripple; }
    DisplayObject* outline() const { return _outline; }
    TextField* label() const { return _label; }
    quint32 backgroundColor() const { return _colors.background; }
    quint32 tapColor() const { return _colors.tap; }
    quint32 borderColor() const { return _colors.border; }
    const TextStyle& labelStyle() const { return _colors.label; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct ColorSet
    {
        quint32 background;
        quint32 tap;
        quint32 border;
        TextStyle label;
    };
    ColorSet brandColors(bool enabled) const;
    void redraw();
    void centreLabel();

    int _width;
    int _height;
    int _rounding;
    bool _enabled = true;
    ColorSet _colors;
    DisplayObject* _background;
    RippleMask* _rippleMask;
    DisplayObject* _ripple;
    DisplayObject* _outline;
    TextField* _label;
    std::unique_ptr<ButtonRipple> _rippleHandler;
};
