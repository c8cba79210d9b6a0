#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

class PointerEvent;
class TextField;

// The one-line input box of the forms, sized in pixels: shows its hint text
// while empty and unfocused, masks what is typed when it is a password field,
// outlines itself in the valid or the error colour and can show an error line
// with an alert icon under the box.
//
// While the hint shows, text() is the hint itself: owners compare it with
// hintText() to tell an empty field. setText() sends "textInput" from the
// control; the inner field's "change" (every edit by the user), "focusIn",
// "focusOut" and "keyDown" bubble through it.
class UIInputTextField : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int BORDER_THICKNESS = 2;
    static constexpr double BORDER_ALPHA = 1;
    static constexpr int ERROR_TEXT_TOP_PADDING = 13;
    static constexpr int ERROR_ICON_RIGHT_PADDING = 8;
    static constexpr qint64 TAP_DELAY = 50;
    static constexpr quint32 BOX_COLOR = 0xFFFFFF;
    static inline const QString TEXT_INPUT = QStringLiteral("textInput");

    explicit UIInputTextField(int width, const QString& hintText = QString());
    ~UIInputTextField() override;

    QString text() const;
    void setText(const QString& text);
    const QString& hintText() const { return _hintText; }

    // Takes effect at the next focus or tap.
    void setIsPassword(bool password) { _password = password; }
    bool isPassword() const { return _password; }
    // Outline colour and text style; the error line stays as it is.
    void setIsValid(bool valid);
    bool isValid() const { return _valid; }
    // Null or empty hides the error line and its icon.
    void setErrorText(const QString& text);
    QString errorText() const;

    // Back to the hint, unmasked.
    void clear();

    // The box as drawn, outline included.
    qreal width() const;
    qreal height() const;
    // The box size; the control's scale stays as it is.
    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    TextField* textField() const { return _textField; }
    DisplayObject* box() const { return _box; }
    DisplayObject* clickArea() const { return _clickArea; }
    DisplayObject* alertIcon() const { return _alertIcon; }
    TextField* errorField() const { return _errorField; }
    quint32 borderColor() const;

private:
    void applyStyle();
    void redrawBox();
    void layout();
    void onTap(qreal tapX);
    void onFocusIn();
    void onFocusOut();
    int roundness() const;

    QString _hintText;
    int _boxWidth;
    int _boxHeight;
    bool _valid = true;
    bool _password = false;
    DisplayObject* _box;
    TextField* _textField;
    DisplayObject* _clickArea;
    DisplayObject* _alertIcon;
    TextField* _errorField;
    ListenerScope _listeners;
};
