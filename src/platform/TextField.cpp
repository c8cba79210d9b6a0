/*
 * Lays out a text in a box, paints it with its selection and caret, and edits it from keys, input
 * methods and mouse presses. A setter that affects the shape of the text only marks the layout
 * stale through relayout(); whatever needs lines or bounds calls ensureLaidOut(), which rebuilds
 * them and, when auto-sizing, the box. Edits by the user go through replaceSelection(), which
 * changes the text, collapses the selection and sends the change event. Selection and caret are
 * indexes into _text.
 */
#include "platform/TextField.h"

#include "platform/KeyboardEvent.h"

#include <QClipboard>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {
const QChar PASSWORD_CHAR(0x2022);
} // namespace

TextField::TextField(DisplayObject* parent) : DisplayObject(parent)
{
    relayout();
}

// Defined here, where QTextLayout is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TextField::~TextField() = default;

void TextField::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    // Measured against the new text: a caret at 8 moves to 5 when the text shrinks to five
    // characters, and a selection collapses there.
    _anchor = _caret = std::min(_caret, length());
    relayout();
}

void TextField::setTextFormat(const TextFormat& format)
{
    _format = format;
    relayout();
}

void TextField::setFieldType(Type type)
{
    _type = type;
    setFlag(ItemIsFocusable, type == Type::Input);
    setFlag(ItemAcceptsInputMethod, type == Type::Input);
    setCursor(QCursor(type == Type::Input ? Qt::IBeamCursor : Qt::ArrowCursor));
    update();
}

// A box that followed its text keeps the size it had then: that size is
// laid out before the box stops following.
void TextField::setAutoSize(AutoSize autoSize)
{
    if (_autoSize == AutoSize::Left)
        ensureLaidOut();
    _autoSize = autoSize;
    relayout();
}

// Governs what the user can enter; line breaks in a text set by code are laid out either way.
void TextField::setMultiline(bool multiline)
{
    _multiline = multiline;
    relayout();
}

void TextField::setWordWrap(bool wrap)
{
    // When wrapping is switched on, the box width of the unwrapped text becomes the width to wrap
    // in, so a pending layout must be made first.
    if (_autoSize == AutoSize::Left)
        ensureLaidOut();
    _wordWrap = wrap;
    relayout();
}

void TextField::setDisplayAsPassword(bool password)
{
    _password = password;
    relayout();
}

qreal TextField::textWidth() const
{
    ensureLaidOut();
    return _textSize.width();
}

qreal TextField::textHeight() const
{
    ensureLaidOut();
    return _textSize.height();
}

void TextField::setSelection(int begin, int end)
{
    // begin may lie after end, which puts the caret at the front of the selection. Indexes out of
    // range are clamped: (4, 99) on five characters selects 4 to 5.
    _anchor = std::clamp(begin, 0, length());
    _caret = std::clamp(end, 0, length());
    update();
}

void TextField::setWidth(qreal width)
{
    // With auto-size Left the next layout overwrites this width, unless the text wraps; then it is
    // the width to wrap in.
    _box.setWidth(std::max<qreal>(0, width));
    relayout();
}

void TextField::setHeight(qreal height)
{
    _box.setHeight(std::max<qreal>(0, height));
    relayout();
}

QRectF TextField::boundingRect() const
{
    ensureLaidOut();
    return QRectF(QPointF(0, 0), _box);
}

QString TextField::shownText() const
{
    // One shown character for each character of the text, bullets included, so caret and selection
    // indexes need no conversion.
    QString shown = _password ? QString(_text.size(), PASSWORD_CHAR) : _text;
    // Line breaks become Unicode line separators, which QTextLayout breaks at.
    return shown.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
}

std::unique_ptr<QTextLayout> TextField::layout() const
{
    auto layout = std::make_unique<QTextLayout>(shownText(), _format.font);
    // A box that follows its one-line text has no room to align in.
    const bool followsText = _autoSize != AutoSize::None && !_wordWrap;
    QTextOption option(followsText ? Qt::AlignLeft : _format.align);
    option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    // 1e6 serves as no limit; centring in it would push the text far out of the box, hence the
    // left alignment above. Otherwise a box of 100 leaves 96 between the gutters, and a tiny box
    // still gives 1.
    const qreal lineWidth = followsText ? 1e6 : std::max<qreal>(1, _box.width() - 2 * GUTTER);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width comes first, as it decides what the line holds and so its height. Lines of 20
        // pixels with a leading of 4 start at 0, 24 and 48.
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height() + _format.leading;
    }
    layout->endLayout();
    return layout;
}

// The bounds are about to change: the scene learns it now (still seeing the
// bounds laid out last), the layout is made when next asked for.
void TextField::relayout()
{
    geometryChanged();
    _stale = true;
}

void TextField::ensureLaidOut() const
{
    if (!_stale)
        return;
    _stale = false;
    _lines = layout();
    qreal w = 0;
    qreal h = 0;
    for (int i = 0; i < _lines->lineCount(); ++i) {
        const QTextLine line = _lines->lineAt(i);
        w = std::max(w, line.naturalTextWidth());
        // The bottom of the last line stands, so leading after it does not count: two lines of 20
        // with a leading of 4 give 44.
        h = line.y() + line.height();
    }
    // Rounded up: a width of 37.2 becomes 38, and an auto-sized box 42 with both gutters.
    _textSize = _text.isEmpty() ? QSizeF(0, 0) : QSizeF(std::ceil(w), std::ceil(h));
    if (_autoSize == AutoSize::Left) {
        // An empty field keeps the height of one line, as the caret needs it.
        const qreal lineHeight = QFontMetricsF(_format.font).height();
        if (!_wordWrap)
            _box.setWidth(_textSize.width() + 2 * GUTTER);
        _box.setHeight(std::max(_textSize.height(), _text.isEmpty() ? lineHeight : 0.0) + 2 * GUTTER);
    }
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    DisplayObject::paint(painter, option, widget);
    painter->save();
    // Intersect: a field inside a clipping container stays within its clip too.
    painter->setClipRect(boundingRect(), Qt::IntersectClip);
    painter->setPen(_format.color);
    const QPointF origin(GUTTER, GUTTER);
    const int begin = selectionBeginIndex();
    const int end = selectionEndIndex();
    QList<QTextLayout::FormatRange> selection;
    ensureLaidOut();
    // The end index is exclusive: 2 to 5 marks three characters. Selection and caret show only
    // with the focus, which is why both focus handlers repaint.
    if (hasFocus() && end > begin) {
        QTextLayout::FormatRange range;
        range.start = begin;
        range.length = end - begin;
        range.format.setBackground(QColor(0x33, 0x99, 0xFF, 0x66));
        selection << range;
    }
    _lines->draw(painter, origin, selection);
    if (_type == Type::Input && hasFocus())
        _lines->drawCursor(painter, origin, _caret, 1);
    painter->restore();
}

int TextField::indexAt(const QPointF& point) const
{
    const QPointF local = point - QPointF(GUTTER, GUTTER);
    ensureLaidOut();
    for (int i = 0; i < _lines->lineCount(); ++i) {
        const QTextLine line = _lines->lineAt(i);
        // The first line whose bottom lies below the point takes it, so a point in the leading
        // between two lines belongs to the lower one. The last line also takes what lies beneath
        // it.
        if (local.y() < line.y() + line.height() || i == _lines->lineCount() - 1)
            return line.xToCursor(local.x());
    }
    return 0;
}

void TextField::replaceSelection(const QString& text)
{
    QString inserted = text;
    if (!_multiline)
        inserted.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // Replacing 1 to 4 of "abcdef" by "X" gives "aXef" with the caret at 2.
    const int begin = selectionBeginIndex();
    _text.replace(begin, selectionEndIndex() - begin, inserted);
    _anchor = _caret = begin + static_cast<int>(inserted.size());
    relayout();
    // Sent last, so that listeners find the new text and caret in place.
    dispatchEvent(Event(CHANGE, true));
}

void TextField::moveCaret(int index, bool keepAnchor)
{
    _caret = std::clamp(index, 0, length());
    if (!keepAnchor)
        _anchor = _caret;
    update();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    const quint32 charCode = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    // Listeners run before editKey() and still see the old text; a key without text carries
    // character code 0.
    dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyboardEvent::keyCodeOf(event->key()), charCode));
    if (_type != Type::Input) {
        event->ignore();
        return;
    }
    if (!editKey(event))
        event->ignore();
}

// Returns whether the key was used; on false the caller ignores the event.
bool TextField::editKey(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->matches(QKeySequence::SelectAll)) {
        setSelection(0, length());
    } else if (event->matches(QKeySequence::Paste)) {
        replaceSelection(QGuiApplication::clipboard()->text());
    } else if (event->matches(QKeySequence::Copy) && !_password) {
        QGuiApplication::clipboard()->setText(_text.mid(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex()));
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // Without a selection, moving the anchor one step makes one: backspace with the caret at 3
        // selects 2 to 3.
        if (selectionBeginIndex() == selectionEndIndex()) {
            const int step = event->key() == Qt::Key_Backspace ? -1 : 1;
            _anchor = std::clamp(_caret + step, 0, length());
        }
        // Still empty at the edge of the text, where nothing is removed and no change is sent.
        if (selectionBeginIndex() != selectionEndIndex())
            replaceSelection({});
    } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        moveCaret(_caret + (event->key() == Qt::Key_Left ? -1 : 1), shift);
    } else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        moveCaret(event->key() == Qt::Key_Home ? 0 : length(), shift);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A one-line field leaves the key unused, though listeners have already had its keyDown.
        if (!_multiline)
            return false;
        replaceSelection(QStringLiteral("\n"));
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        // Control characters that come as the text of a shortcut are not printable and do not get
        // here.
        replaceSelection(event->text());
    } else {
        return false;
    }
    return true;
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the field, not text still being composed.
    if (_type == Type::Input && !event->commitString().isEmpty())
        replaceSelection(event->commitString());
    event->accept();
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return _type == Type::Input;
    case Qt::ImCursorPosition:
        return _caret;
    case Qt::ImSurroundingText:
        // A password is withheld from the input method, and the hints below mark it as hidden and
        // sensitive.
        return _password ? QString() : _text;
    case Qt::ImHints:
        return int(_password ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText : Qt::ImhNone);
    default:
        return DisplayObject::inputMethodQuery(query);
    }
}

void TextField::focusInEvent(QFocusEvent* event)
{
    DisplayObject::focusInEvent(event);
    update();
    dispatchEvent(Event(FOCUS_IN, true));
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    DisplayObject::focusOutEvent(event);
    update();
    dispatchEvent(Event(FOCUS_OUT, true));
}

void TextField::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    DisplayObject::mousePressEvent(event);
    if (_type == Type::Input || _selectable) {
        if (_type == Type::Input)
            setFocus(Qt::MouseFocusReason);
        // Comes after setFocus(), so the pressed position replaces a selection made by a focusIn
        // listener. With Shift the anchor stays and the selection extends to the press.
        moveCaret(indexAt(event->pos()), event->modifiers() & Qt::ShiftModifier);
    }
}
