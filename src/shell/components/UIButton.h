#pragma once

#include "shell/components/DpSprite.h"
#include "shell/whitelabel/TextStyle.h"

#include <memory>
#include <optional>

class ButtonRipple;
class TextField;

// A button whose size (in dp), rounding and colours its owner gives, drawn
// once, with the tap ripple of the brand's buttons. A border colour of 0
// (black) means no outline. Owners listen for the pointer's "click" on it.
class UIButton : public DpSprite
{
    Q_OBJECT

public:
    static constexpr double RIPPLE_RADIUS = 10;

    UIButton(int w, int h, int rf, quint32 cBackground, quint32 cBorder, quint32 cTap,
             const QString& title = QStringLiteral("UIButton"),
             std::optional<TextStyle> buttonLabelStyle = std::nullopt);
    ~UIButton() override;

    void setText(const QString& text);
    QString text() const;

    bool isPressed() const;
    DisplayObject* background() const { return _background; }
    DisplayObject* ripple() const { return _ripple; }
    DisplayObject* outline() const { return _outline; }
    TextField* label() const { return _label; }

private:
    TextStyle _labelStyle;
    DisplayObject* _background;
    DisplayObject* _ripple;
    DisplayObject* _outline = nullptr;
    TextField* _label;
    std::unique_ptr<ButtonRipple> _rippleHandler;
};
