#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <QString>

class QTextLayout;

// A text on the display list: a display field for labels and paragraphs, or
// an editable input field. The field is a box (width x height, with a
// 2-pixel gutter inside) in which the text is laid out with the field's text
// format; width and height set the box, not the scale. With an auto-size
// other than None the box follows the text, keeping its left edge: its width
// too unless the text wraps, in which case it grows downwards.
//
// Input fields take the keyboard focus on a press or through setFocus(),
// send "focusIn" and "focusOut", a KeyboardEvent "keyDown" for every key
// press (before the key takes effect) and a bubbling "change" after every
// edit by the user; setting the text by code sends nothing.
class TextField : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
    static constexpr qreal GUTTER = 2;

    enum class Type { Dynamic, Input };
    enum class AutoSize { None, Left };

    explicit TextField(DisplayObject* parent = nullptr);
    ~TextField() override;

    const QString& text() const { return _text; }
    void setText(const QString& text);
    void appendText(const QString& text) { setText(_text + text); }
    int length() const { return static_cast<int>(_text.size()); }

    // The format of the whole text (the fields of this app use one format each).
    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);

    Type fieldType() const { return _type; }
    void setFieldType(Type type);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    bool selectable() const { return _selectable; }
    void setSelectable(bool selectable) { _selectable = selectable; }
    // Fonts come from the brand's registered fonts rather than the device's.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { _embedFonts = embed; }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password);

    // The size of the laid-out text, without the gutter.
    qreal textWidth() const;
    qreal textHeight() const;

    // Selection and caret, as character indexes; the caret is the selection's end.
    int selectionBeginIndex() const { return std::min(_anchor, _caret); }
    int selectionEndIndex() const { return std::max(_anchor, _caret); }
    int caretIndex() const { return _caret; }
    void setSelection(int begin, int end);

    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString shownText() const;
    std::unique_ptr<QTextLayout> layout() const;
    void relayout();
    void ensureLaidOut() const;
    int indexAt(const QPointF& point) const;
    void replaceSelection(const QString& text);
    bool editKey(QKeyEvent* event);
    void moveCaret(int index, bool keepAnchor);

    QString _text;
    TextFormat _format;
    Type _type = Type::Dynamic;
    AutoSize _autoSize = AutoSize::None;
    bool _multiline = false;
    bool _wordWrap = false;
    bool _selectable = true;
    bool _embedFonts = false;
    bool _password = false;
    // The box and the text laid out in it follow a change of text, format
    // or box when they are next asked for (the bounds, the text size, a
    // paint), so that building a field, setter after setter, shapes its
    // text once, and painting a frame shapes none.
    mutable QSizeF _box{100, 100};
    mutable QSizeF _textSize;
    mutable std::unique_ptr<QTextLayout> _lines;
    mutable bool _stale = true;
    int _anchor = 0;
    int _caret = 0;
};
