/*
 * Keeps the hint and the typed text in one inner field and tells them apart by comparing the
 * field's text with the hint. A transparent area over the field catches the tap; after a short
 * delay the tap handler removes the hint, focuses the field and places the cursor. The focus
 * handlers remove the hint when focus arrives and restore it when an empty field loses focus.
 * applyStyle(), redrawBox() and layout() derive the look from the current state and can be
 * repeated freely.
 */
#include "shell/components/UIInputTextField.h"

#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <cmath>

// Dimensions, styles and the alert icon are looked up here, so the resource context must have
// loaded before a field is built.
UIInputTextField::UIInputTextField(int width, const QString& hintText)
    : _hintText(hintText), _boxWidth(width),
      _boxHeight(int(getDimension(QStringLiteral("@dimens/uiInputTextfieldHeight"))))
{
    _box = addChild(std::make_unique<DisplayObject>());
    _textField = addChild(TextFieldUtil::getSingleLineInputTextField(width));
    _clickArea = addChild(std::make_unique<DisplayObject>());
    _clickArea->setCursor(Qt::PointingHandCursor);
    // The field below takes the focus from the tap handler, 50 ms later, not
    // from the scene at the press.
    _clickArea->setFlag(QGraphicsItem::ItemStopsFocusHandling);
    _alertIcon = addChild(getDrawable(QStringLiteral("@drawables/iconAlert")));
    _alertIcon->setVisible(false);
    _alertIcon->setMouseEnabled(false);
    // Leaves room for the icon and its gap: a width of 400 and an icon 24 wide leave 400 - 24 - 8
    // = 368.
    const qreal errorWidth = width - _alertIcon->width() - ERROR_ICON_RIGHT_PADDING;
    _errorField = addChild(TextFieldUtil::getDefaultTextField(errorWidth));
    _errorField->setVisible(false);
    _errorField->setMouseEnabled(false);
    TextStyleFormat::apply(*_errorField, getStyle(QStringLiteral("@styles/uiDefaultInputTextfieldStyleErrorText")));

    _textField->setText(hintText);
    applyStyle();
    redrawBox();
    layout();

    _listeners.listen(*_clickArea, PointerEvent::CLICK, [this](const Event& e) {
        // The position is worked out now and kept as a number, since the delayed call must not
        // rely on the event still existing.
        const qreal tapX = mapFromScene(static_cast<const PointerEvent&>(e).stagePos()).x();
        Clock::instance().delayedCall(TAP_DELAY, [this, tapX] { onTap(tapX); }, this);
    });
    _listeners.listen(*_textField, TextField::FOCUS_IN, [this](const Event& e) {
        if (e.target() == _textField)
            onFocusIn();
    });
    _listeners.listen(*_textField, TextField::FOCUS_OUT, [this](const Event& e) {
        if (e.target() == _textField)
            onFocusOut();
    });
}

UIInputTextField::~UIInputTextField() = default;

QString UIInputTextField::text() const
{
    return _textField->text();
}

void UIInputTextField::setText(const QString& text)
{
    _textField->setText(text);
    // Also sent when the hint is put in or taken out, because clear(), onTap() and the focus
    // handlers go through here.
    dispatchEvent(Event(TEXT_INPUT));
}

void UIInputTextField::setIsValid(bool valid)
{
    _valid = valid;
    redrawBox();
    applyStyle();
}

void UIInputTextField::setErrorText(const QString& text)
{
    const bool shown = !text.isEmpty();
    _errorField->setText(shown ? text : QString());
    _errorField->setVisible(shown);
    _alertIcon->setVisible(shown);
    // The error field's height can change with its text, and the icon is centred on that height.
    layout();
}

QString UIInputTextField::errorText() const
{
    return _errorField->text();
}

void UIInputTextField::clear()
{
    // The hint goes in before applyStyle(), which picks the hint style by comparing the text with
    // it.
    setText(_hintText);
    _textField->setDisplayAsPassword(false);
    applyStyle();
}

qreal UIInputTextField::width() const
{
    return _box->width();
}

qreal UIInputTextField::height() const
{
    return _box->height();
}

void UIInputTextField::setWidth(qreal width)
{
    // The fraction is dropped: 300.7 becomes 300.
    _boxWidth = int(width);
    redrawBox();
    layout();
}

void UIInputTextField::setHeight(qreal height)
{
    _boxHeight = int(height);
    redrawBox();
    layout();
}

quint32 UIInputTextField::borderColor() const
{
    return getColor(_valid ? QStringLiteral("@colors/uiDefaultInputTextfieldBorderColor")
                           : QStringLiteral("@colors/uiDefaultInputTextfieldBorderColorError"));
}

int UIInputTextField::roundness() const
{
    return int(unsigned(getDimension(QStringLiteral("@dimens/uiInputTextfieldRoundness"))));
}

void UIInputTextField::applyStyle()
{
    QString style = QStringLiteral("@styles/uiDefaultInputTextfieldStyle");
    // The error style wins over the hint style, so an invalid field that shows its hint is drawn
    // as an error.
    if (!_valid)
        style = QStringLiteral("@styles/uiDefaultInputTextfieldStyleError");
    else if (_textField->text() == _hintText)
        style = QStringLiteral("@styles/uiDefaultInputTextfieldStyleHint");
    TextStyleFormat::apply(*_textField, getStyle(style));
}

void UIInputTextField::redrawBox()
{
    Graphics& g = _box->graphics();
    g.clear();
    g.lineStyle(BORDER_THICKNESS, borderColor(), BORDER_ALPHA);
    g.beginFill(BOX_COLOR, 1);
    g.drawRoundRect(0, 0, _boxWidth, _boxHeight, roundness());
    g.endFill();
    g.lineStyle();
    // Alpha 0 leaves the area unseen, but it has to follow the box's size so that taps match the
    // box.
    ShapeUtil::drawRoundRect(*_clickArea, 0, _boxWidth, _boxHeight, BOX_COLOR, 0);
}

void UIInputTextField::layout()
{
    const int round = roundness();
    // The text starts past the rounded corner: in a box 300 wide, a roundness of 20 gives an inset
    // of 10 and a text width of 280, which leaves 10 on each side. Without rounding the brand's
    // left spacing is the inset and comes off the width once.
    const qreal inset = round > 0 ? round / 2.0 : getDimension(QStringLiteral("@dimens/uiButtonTextSpacingToLeft"));
    _textField->setWidth(round > 0 ? _boxWidth - round : _boxWidth - inset);
    // An empty field has no text height; centre the height of a line then.
    const qreal textHeight = _textField->text().isEmpty()
                                 ? QFontMetricsF(_textField->textFormat().font).height()
                                 : _textField->textHeight();
    _box->setPos(0, 0);
    _clickArea->setPos(0, 0);
    _textField->setPos(inset, (_boxHeight - textHeight) / 2);
    const qreal errorY = _boxHeight + ERROR_TEXT_TOP_PADDING;
    _errorField->setPos(_alertIcon->width() + ERROR_ICON_RIGHT_PADDING, errorY);
    // Centres the icon on the error line: a field 30 high and an icon 20 high put it 5 below
    // errorY.
    _alertIcon->setPos(0, errorY + (_errorField->height() - _alertIcon->height()) / 2);
}

void UIInputTextField::onTap(qreal tapX)
{
    _textField->setDisplayAsPassword(_password);
    // The hint is removed before setFocus(), so onFocusIn() no longer finds a non-empty hint and
    // does not send "textInput" again.
    if (_textField->text() == _hintText)
        setText(QString());
    applyStyle();
    _textField->setFocus(Qt::MouseFocusReason);
    const int length = _textField->length();
    int index = 0;
    if (length > 0) {
        // Estimates the character from the average width: 10 characters over 80 pixels average 8,
        // so a tap 37 into the field gives index 4. The clamp turns taps before the text into 0
        // and taps past it into the length.
        const qreal averageWidth = _textField->textWidth() / length;
        if (averageWidth > 0)
            index = int(std::floor((tapX - _textField->x()) / averageWidth));
        index = std::clamp(index, 0, length);
    }
    _textField->setSelection(index, index);
    QGuiApplication::inputMethod()->show();
}

void UIInputTextField::onFocusIn()
{
    // Focus can also arrive without a tap, so the masking and the removal of the hint are done
    // here too.
    _textField->setDisplayAsPassword(_password);
    if (_textField->text() == _hintText)
        setText(QString());
    applyStyle();
}

void UIInputTextField::onFocusOut()
{
    _textField->setSelection(0, 0);
    // Typed text stays, masked or not; just an empty field returns to its hint, which must be
    // readable and is therefore unmasked.
    if (!_textField->text().isEmpty())
        return;
    setText(_hintText);
    _textField->setDisplayAsPassword(false);
    applyStyle();
}
