/*
 * Builds a form's display tree once and then recomputes its geometry on each layout pass. setUp()
 * takes the controls and gaps from the derived form, keeps raw pointers in _elements and _tabOrder
 * and hands ownership to the tree. layout() runs resize() before position(), because places are
 * worked out from the sizes just scaled. The box is sized from the stacking the previous pass left
 * behind, which is why relayout() runs two passes. Entering the stage starts the resize listener
 * and lays the form out; leaving it clears the inputs, hides the busy layer and stops that
 * listener.
 */
#include "views/components/login/LoginViewBase.h"

#include "platform/Event.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/IdleLoader.h"
#include "shell/components/TextStyleFormat.h"
#include "shell/components/UIStateButton.h"
#include "views/components/ScrollableList.h"
#include "views/components/login/HtmlText.h"
#include "views/components/login/LoginInputField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString ABSTRACT_METHOD = QStringLiteral("Abstract method. Has to be implemented in extending class.");
constexpr quint32 BLACK = 0x000000;
constexpr quint32 WHITE = 0xFFFFFF;

// Clears first, so a repeated call replaces the rectangle instead of laying another translucent
// one over it, which would darken the veil.
void drawVeil(DisplayObject& veil, double width, double height)
{
    Graphics& g = veil.graphics();
    g.clear();
    g.beginFill(BLACK, LoginViewBase::VEIL_ALPHA);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

// The object's size in its own units, whatever its scale.
double naturalWidth(const DisplayObject& object)
{
    // resizeTablet() divides by this width. The scaled width would carry the last pass's factor
    // into the next one; this way a picture 2000 units wide on a stage 1000 wide gets the scale
    // 0.5 on every pass.
    return object.contentBounds().width();
}

double bottomOf(const DisplayObject& object)
{
    return object.y() + object.height();
}

// An input counts without the error line under its box.
double elementHeight(const DisplayObject& element)
{
    if (const auto* input = dynamic_cast<const UIInputTextField*>(&element))
        return input->height();
    return element.height();
}

// The same for the width: centreUnder() needs the middle of the input's box, which an error line
// sticking out would shift.
double elementWidth(const DisplayObject& element)
{
    if (const auto* input = dynamic_cast<const UIInputTextField*>(&element))
        return input->width();
    return element.width();
}

} // namespace

// Creates no children: a virtual call made from here would reach the throwing base versions of
// getUIElements() and getUIElementsPadding(), not those of the form.
LoginViewBase::LoginViewBase(bool smartphone) : _smartphone(smartphone) {}

LoginViewBase::~LoginViewBase() = default;

// Reached when a form does not override it; setUp() makes the call, so the omission shows as an
// exception while the form is constructed.
LoginViewBase::Elements LoginViewBase::getUIElements()
{
    throw std::logic_error(ABSTRACT_METHOD.toStdString());
}

QList<int> LoginViewBase::getUIElementsPadding()
{
    throw std::logic_error(ABSTRACT_METHOD.toStdString());
}

void LoginViewBase::setUp()
{
    if (_setUp)
        throw std::logic_error("LoginViewBase::setUp runs once");
    // Set before anything is built, so a setUp() that throws halfway cannot be started again on a
    // half-filled tree.
    _setUp = true;

    auto logo = getDrawable(QStringLiteral("@drawables/logoLogin"));
    auto box = std::make_unique<DisplayObject>();
    auto column = std::make_unique<DisplayObject>();
    auto busyLayer = std::make_unique<DisplayObject>();
    _busyVeil = busyLayer->addChild(std::make_unique<DisplayObject>());
    // A 1 x 1 placeholder; resize() redraws it at stage size.
    drawVeil(*_busyVeil, 1, 1);
    _spinner = busyLayer->addChild(std::make_unique<IdleLoader>());

    // On the phone the logo is a child of the box and scrolls with it. On the tablet it belongs to
    // the form, and the order of the addChild() calls is the drawing order: picture, veil, frame,
    // logo and, further down, the box.
    if (_smartphone) {
        _logo = box->addChild(std::move(logo));
    } else {
        _background = addChild(getDrawable(QStringLiteral("@drawables/loginBackground")));
        _veil = addChild(std::make_unique<DisplayObject>());
        drawVeil(*_veil, 1, 1);
        _frame = addChild(std::make_unique<DisplayObject>());
        _logo = addChild(std::move(logo));
    }

    Elements elements = getUIElements();
    _padding = getUIElementsPadding();
    // stackColumn() reads a gap for every index, the last one included, so a shorter list would be
    // read past its end. Extra gaps are tolerated.
    if (_padding.size() < int(elements.size()))
        throw std::logic_error("LoginViewBase: one gap per element expected");
    for (auto& element : elements)
        _elements.push_back(column->addChild(std::move(element)));
    // For an input the inner text field is listed, since that is what holds the focus and appears
    // as the event's target. Hidden and disabled controls are listed too; takesTabFocus() sorts
    // them out at the time of the key press.
    for (DisplayObject* element : _elements) {
        if (auto* input = dynamic_cast<UIInputTextField*>(element))
            _tabOrder.push_back(input->textField());
        else if (dynamic_cast<UIStateButton*>(element))
            _tabOrder.push_back(element);
    }
    _listeners.listen(*this, Stage::KEY_FOCUS_CHANGE, [this](const Event& e) { onKeyFocusChange(e); });

    _column = box->addChild(std::move(column));
    _box = addChild(std::move(box));
    // The busy layer waits outside the display tree (its spinner turns only
    // on the stage) and goes on top when shown.
    _busyLayer = removeChild(addChild(std::move(busyLayer)));

    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemovedFromStage(); });
}

void LoginViewBase::showIdleLoader()
{
    // Keys would still reach a focused input under the veil.
    if (stage() && stage()->focusItem() && isAncestorOf(stage()->focusItem()))
        stage()->clearFocus();
    addChild(_busyLayer);
}

void LoginViewBase::hideIdleLoader()
{
    removeChild(_busyLayer);
}

// False before setUp() has made the layer, and again once the layer is detached.
bool LoginViewBase::isIdleLoaderShown() const
{
    return _busyLayer && _busyLayer->parentItem() == this;
}

void LoginViewBase::clearText()
{
    for (DisplayObject* element : _elements) {
        if (auto* input = dynamic_cast<UIInputTextField*>(element))
            input->clear();
    }
}

double LoginViewBase::layoutScale() const
{
    // A stage half as wide as the base width gives 0.5. Without a stage the width is 0 and so is
    // the scale, which is why layout() does nothing then.
    return stageWidth() / (_smartphone ? BASE_WIDTH_PORTRAIT : BASE_WIDTH_LANDSCAPE);
}

double LoginViewBase::stageWidth() const
{
    return stage() ? stage()->stageWidth() : 0;
}

double LoginViewBase::stageHeight() const
{
    return stage() ? stage()->stageHeight() : 0;
}

void LoginViewBase::onAddedToStage()
{
    // Drops the listener of an earlier stay on the stage, so that one resize does not run several
    // layouts.
    _stageListeners.clear();
    _stageListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { layout(); });
    // The second pass sizes the box around the column the first one stacked.
    relayout();
}

void LoginViewBase::onRemovedFromStage()
{
    clearText();
    hideIdleLoader();
    _stageListeners.clear();
}

void LoginViewBase::layout()
{
    if (!stage())
        return;
    resize();
    position();
}

void LoginViewBase::resize()
{
    // The form sets its widths before anything is measured, because a wrapped text changes its
    // height with its width.
    onResize();
    const double s = layoutScale();
    drawVeil(*_busyVeil, stageWidth(), stageHeight());
    _spinner->setUniformScale(s);
    if (_smartphone)
        resizePhone(s);
    else
        resizeTablet(s);
}

void LoginViewBase::resizePhone(double s)
{
    const double height = stageHeight();
    _validHeight = height;
    // Before the first pass the column is neither scaled nor stacked: its
    // size says nothing about the box.
    if (_laidOut && _box->contentBounds().bottom() > height)
        _validHeight = std::floor(height + height / 5);
    _laidOut = true;
    // The column and logo get their scale before the box is measured again below.
    _column->setUniformScale(s);
    _logo->setUniformScale(LOGO_SCALE_PORTRAIT * s);
    Graphics& fill = _box->graphics();
    fill.clear();
    fill.beginFill(getColor(QStringLiteral("@colors/loginBoxColor")));
    fill.drawRect(0, 0, stageWidth(), _validHeight);
    fill.endFill();
    // The old fill was cleared above, so what is measured here is the new fill and the scaled
    // content, with the column still where the previous pass put it.
    if (_box->contentBounds().bottom() > _validHeight)
        setUpScrolling();
    else
        tearDownScrolling();
}

void LoginViewBase::resizeTablet(double s)
{
    const double width = stageWidth();
    // Comes before the frame, whose height is read from the scaled picture.
    _background->setUniformScale(width / naturalWidth(*_background));
    drawVeil(*_veil, width, stageHeight());
    _logo->setUniformScale(s);
    Graphics& frame = _frame->graphics();
    frame.clear();
    frame.lineStyle(std::round(BORDER_WIDTH * s), WHITE, 1);
    // The frame ends with the picture or with the stage, whichever is lower in height, so its
    // bottom edge stays in view when the picture is taller than the stage.
    frame.drawRect(0, 0, std::floor(width), std::floor(std::min(stageHeight(), _background->height())));
    frame.lineStyle();
    _column->setUniformScale(s);
    Graphics& fill = _box->graphics();
    fill.clear();
    fill.beginFill(getColor(QStringLiteral("@colors/loginBoxColor")));
    // columnWidth() and columnHeight() already contain the column's scale; only the paddings are
    // multiplied here. With s = 0.5 and a title 600 wide the box is 300 + 2 * 50 * 0.5 = 350 wide.
    fill.drawRect(0, 0, columnWidth() + 2 * UI_BOX_PADDING_HORIZONTAL * s,
                  columnHeight() + 2 * UI_BOX_PADDING_VERTICAL * s);
    fill.endFill();
}

void LoginViewBase::position()
{
    const double s = layoutScale();
    if (_smartphone)
        positionPhone(s);
    else
        positionTablet(s);
    stackColumn();
    _spinner->setPos(stageWidth() / 2 - _spinner->width() / 2, stageHeight() / 2 - _spinner->height() / 2);
    onPosition();
}

void LoginViewBase::positionPhone(double s)
{
    const double boxWidth = stageWidth();
    _logo->setPos((boxWidth - _logo->width()) / 2, UI_BOX_PADDING_VERTICAL * s);
    // Hangs below the logo, so the logo has to be placed first.
    _column->setPos((boxWidth - columnWidth()) / 2, bottomOf(*_logo) + LOGO_BOTTOM_PADDING_PORTRAIT * s);
}

void LoginViewBase::positionTablet(double s)
{
    const double width = stageWidth();
    const double height = stageHeight();
    // Negative when the picture is taller than the stage. A stage 800 high with a picture of 1000
    // gives -100, and visibleTop becomes 0, keeping the frame and logo on the stage; with a
    // picture of 600 both are 100.
    const double pictureY = std::floor(height / 2 - _background->height() / 2);
    const double visibleTop = std::max(pictureY, 0.0);
    _background->setPos(0, pictureY);
    _veil->setPos(0, 0);
    _frame->setPos(0, visibleTop);
    _logo->setPos(std::floor(width - LOGO_X_OFFSET_LANDSCAPE * s),
                  std::floor(visibleTop + LOGO_Y_OFFSET_LANDSCAPE * s));
    _box->setPos(std::floor(UI_BOX_X_OFFSET_LANDSCAPE * s), height / 2 - _box->height() / 2);
    _column->setPos(UI_BOX_PADDING_HORIZONTAL * s, UI_BOX_PADDING_VERTICAL * s);
}

// An element keeps its place when hidden.
void LoginViewBase::stackColumn()
{
    // Starts from zero on every pass, so shifts made for error lines do not add up. The values are
    // base units, since the column itself carries the scale.
    double y = 0;
    for (size_t i = 0; i < _elements.size(); ++i) {
        DisplayObject* element = _elements[i];
        element->setPos(0, y);
        y += elementHeight(*element) + _padding.at(int(i));
    }
    // Runs after all elements have their regular places and from top to bottom, so a lower input
    // is measured where the shift of an upper one has left it.
    for (const DisplayObject* element : _elements) {
        if (const auto* input = dynamic_cast<const UIInputTextField*>(element))
            makeRoomForErrorLine(*input);
    }
}

// An error line sits in the gap under its input; where the next shown
// element stands in its way, that element and all below it move down.
void LoginViewBase::makeRoomForErrorLine(const UIInputTextField& input)
{
    const TextField* errorLine = input.errorField();
    if (!errorLine->isVisible())
        return;
    // With the input at 100, its error line at 50 inside it and 20 high, this is 100 + 50 + 20 + 8
    // = 178. If the next shown element stands at 165, everything below the input moves down by 13.
    const double errorBottom = input.y() + errorLine->y() + errorLine->height() + ERROR_LINE_GAP;
    const auto below = std::find(_elements.begin(), _elements.end(), &input) + 1;
    const auto firstShown =
        std::find_if(below, _elements.end(), [](const DisplayObject* e) { return e->isVisible(); });
    if (firstShown == _elements.end())
        return;
    const double shift = errorBottom - (*firstShown)->y();
    if (shift <= 0)
        return;
    // Begins right after the input, not at the first shown element, so hidden elements in between
    // keep their order in the stack.
    for (auto it = below; it != _elements.end(); ++it)
        (*it)->setY((*it)->y() + shift);
}

void LoginViewBase::relayout()
{
    layout();
    layout();
}

// The forms make every control as wide as the title, their first element;
// error lines and labels centred under an input may stick out of it.
double LoginViewBase::columnWidth() const
{
    return _elements.empty() ? 0 : _elements.front()->width() * _column->scaleX();
}

double LoginViewBase::columnHeight() const
{
    // Takes the lowest edge among all elements, hidden ones included, because these keep their
    // place. An empty column has the height 0.
    double bottom = 0;
    for (const DisplayObject* element : _elements)
        bottom = std::max(bottom, element->y() + elementHeight(*element));
    return bottom * _column->scaleY();
}

bool LoginViewBase::takesTabFocus(const DisplayObject& control)
{
    if (!control.isVisible())
        return false;
    const auto* button = dynamic_cast<const UIStateButton*>(&control);
    return !button || button->enabled();
}

void LoginViewBase::onKeyFocusChange(const Event& event)
{
    // A target outside the list leaves the event untouched, and its default handling goes on.
    const auto current = std::find(_tabOrder.begin(), _tabOrder.end(), event.target());
    if (current == _tabOrder.end())
        return;
    const bool forwards = event.data().toBool();
    const auto count = std::ptrdiff_t(_tabOrder.size());
    std::ptrdiff_t index = current - _tabOrder.begin();
    // Round the form, skipping what cannot take the focus now.
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // Adding count - 1 is a step back that never turns negative: with four controls, going
        // back from index 0 gives (0 + 3) % 4 = 3. The loop ends before it would return to the
        // starting control.
        index = (index + (forwards ? 1 : count - 1)) % count;
        if (takesTabFocus(*_tabOrder[size_t(index)])) {
            _tabOrder[size_t(index)]->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // Applies even if no other control could take the focus, which then stays where it is.
    event.preventDefault();
}

void LoginViewBase::setUpScrolling()
{
    // Both sizes are read before the backdrop and the new scroller join the form.
    const int boxHeight = int(_box->height());
    const int formWidth = int(width());
    if (!_backdrop) {
        _backdrop = addChild(std::make_unique<DisplayObject>());
        // Moves the backdrop behind everything else, where it fills the stage with the colour of
        // the box.
        addChildAt(_backdrop, 0);
        _backdrop->setMouseEnabled(false);
    }
    Graphics& g = _backdrop->graphics();
    g.clear();
    g.beginFill(getColor(QStringLiteral("@colors/loginBoxColor")));
    g.drawRect(0, 0, stageWidth(), stageHeight());
    g.endFill();
    // A new scroller for the new sizes; the box keeps where it was scrolled to.
    std::unique_ptr<DisplayObject> old;
    if (_scroller)
        old = takeChild(_scroller);
    // The third argument is how far the box overhangs the stage: a box of 1300 on a stage of 1000
    // gives 300.
    _scroller = addChild(std::make_unique<ScrollableList>(_box, 0, boxHeight - int(stageHeight()), formWidth, boxHeight));
    // The new scroller was added on top and would cover the busy layer; adding the layer again
    // restores the order.
    if (isIdleLoaderShown()) {
        removeChild(_busyLayer);
        addChild(_busyLayer);
    }
}

void LoginViewBase::tearDownScrolling()
{
    // Runs on every phone pass whose content fits, mostly with nothing to remove. The backdrop
    // needs no check of its own, as it is created and destroyed along with the scroller.
    if (!_scroller)
        return;
    // The box returns to the form before the scroller is destroyed, and its y goes back to 0 to
    // undo any scrolling.
    addChildAt(_box, 0);
    _box->setY(0);
    takeChild(_scroller).reset();
    _scroller = nullptr;
    takeChild(_backdrop).reset();
    _backdrop = nullptr;
}

std::unique_ptr<TextField> LoginViewBase::makeTitle() const
{
    auto title = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*title, getStyle(QStringLiteral("@styles/loginTitleStyle")));
    title->setText(getString(QStringLiteral("@strings/loginTitle")));
    return title;
}

std::unique_ptr<TextField> LoginViewBase::makeSubtitle(const QString& textId) const
{
    auto subtitle = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*subtitle, getStyle(QStringLiteral("@styles/loginSubTitleStyle")));
    subtitle->setText(getString(textId));
    return subtitle;
}

std::unique_ptr<TextField> LoginViewBase::makeDescription(const QString& textId) const
{
    auto description = TextFieldUtil::getSingleLineTextField();
    // Undoes the single-line setup, so the text wraps at the width that the form gives the field
    // later.
    description->setMultiline(true);
    description->setWordWrap(true);
    TextStyleFormat::apply(*description, getStyle(QStringLiteral("@styles/loginParagraphStyle")));
    HtmlText::fill(*description, getString(textId));
    return description;
}

std::unique_ptr<TextField> LoginViewBase::makeLabel(const QString& textId) const
{
    auto label = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*label, getStyle(QStringLiteral("@styles/loginForgotPasswordLabelStyle")));
    HtmlText::fill(*label, getString(textId));
    return label;
}

std::unique_ptr<LoginInputField> LoginViewBase::makeInput(const QString& hintId, bool masked,
                                                          const TextField& title) const
{
    // The title must already have its style and text, since its width is read here; the fraction
    // is cut off.
    return std::make_unique<LoginInputField>(int(title.width()), getString(hintId), masked);
}

std::unique_ptr<UIStateButton> LoginViewBase::makeButton(const QString& labelId, bool enabled) const
{
    auto button = std::make_unique<UIStateButton>(ELEMENT_WIDTH, getString(labelId));
    button->setEnabled(enabled);
    return button;
}

void LoginViewBase::fitToTitle(const TextField& title, std::initializer_list<DisplayObject*> objects)
{
    for (DisplayObject* object : objects)
        object->setWidth(title.width());
}

void LoginViewBase::centreUnder(DisplayObject& object, const DisplayObject& above)
{
    // An object 100 wide under an element at x 0 and 400 wide gets x = 0 + 200 - 50 = 150.
    object.setX(above.x() + elementWidth(above) / 2 - object.width() / 2);
}
