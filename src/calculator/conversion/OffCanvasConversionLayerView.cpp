/*
 * Builds the sliding conversion panel and turns the values handed to it into positions, texts and
 * rows. build() runs once init() has been called and a stage is there, whichever comes last, and
 * places the parts in a fixed order because later ones are measured against earlier ones. The
 * setters store their value first and touch an element only if it exists, so they may be called
 * before or after the build. User actions leave as ConversionSideBarEvent; nothing here reacts to
 * them. The help methods copy parts of the finished panel into the overlay.
 */
#include "calculator/conversion/OffCanvasConversionLayerView.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcHelp.h"
#include "calculator/CalcLabel.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/conversion/CalcConversionListRenderer.h"
#include "calculator/conversion/ConversionCalcTotal.h"
#include "calculator/conversion/ConversionChart.h"
#include "calculator/conversion/ConversionLegend.h"
#include "calculator/conversion/ConversionShadingBand.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "calculator/conversion/ConversionSlider.h"
#include "calculator/renderer/IconButton.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/DeviceUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/components/SliderEvent.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "views/components/ScrollableList.h"
#include "views/components/menu/MainMenuView.h"

#include <cmath>

namespace {

constexpr double SLIDER_HEADING_Y = 134; // 80 + 54
constexpr double SLIDER_GAP = 45;
constexpr double GRABBER_RADIUS = 30;
constexpr double GRABBER_GROWN_RADIUS = 35;
constexpr double RECOMMENDED_GAP = 14;
constexpr double AREA_GAP = 18;
constexpr double SPACER_HEIGHT = 30;
constexpr double LEGEND_GAP = 25;
constexpr double CHART_GAP = 18;
constexpr double ICON_SIZE = 75;

// Ends a press at the given object, so that it does not bubble on to listeners of the panel or its
// parents. The help button and the scrolling area use it, and each new list needs it again.
void stopPress(ListenerScope& listeners, DisplayObject& object)
{
    listeners.listen(object, PointerEvent::MOUSE_DOWN, [](const Event& e) { e.stopPropagation(); });
}

} // namespace

bool OffCanvasConversionLayerView::defaultLayout()
{
    return DeviceUtil::hasSmartphoneDisplay();
}

OffCanvasConversionLayerView::OffCanvasConversionLayerView(bool smartphone, int panelWidth)
    : BaseOffCanvasLayerView(TABLET_WIDTH_DP, smartphone), _viewWidth(TABLET_WIDTH_DP), _panelWidthPx(panelWidth)
{
    // Only read and kept here for mainMenuPosition(); the layout does not depend on it.
    _mainMenuPosition = getResource(QStringLiteral("@options/mainMenuAlign")).toString();
    // The notch offset has to be known before build(), which uses it to place the headline and to
    // shift the other parts. If init() has not run yet, build() returns at once and init() calls
    // it later.
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) {
        _notchOffset = DeviceUtil::getNotchOffset(*stage());
        build();
    });
}

OffCanvasConversionLayerView::~OffCanvasConversionLayerView() = default;

// Measured from the left edge of the close icon to the right edge of the body. With scale 1 and a
// close icon 40 wide, the body starts at 140 and the panel is 140 + 768 = 908 wide. On a phone the
// value is right only after build(), which replaces the initial 768.
qreal OffCanvasConversionLayerView::panelWidth() const
{
    if (isSmartphone())
        return _viewWidth;
    return (_bg ? _bg->x() : 0) + dp(TABLET_WIDTH_DP);
}

void OffCanvasConversionLayerView::init()
{
    _initialised = true;
    // build() would return at once on a second call, so the stored values that may have changed
    // are written to the standing elements here.
    if (_setUp) {
        // A later login: the elements stand, only the values are new.
        setTotalValue(_totalValue);
        updateRecommendedText();
        return;
    }
    build();
}

// --- build -------------------------------------------------------------------

void OffCanvasConversionLayerView::build()
{
    // Three conditions in one: not built yet, init() called, and a stage to measure. Both callers
    // may therefore call it at any time and in either order.
    if (_setUp || !_initialised || !stage())
        return;
    const Stage& s = *stage();
    const bool phone = isSmartphone();
    if (phone)
        _viewWidth = _panelWidthPx > 0 ? _panelWidthPx : OffCanvasLayerView::measuredWidth();
    else
        buildTabletClose();
    // The tablet body starts 100 dp right of the close icon's width, so buildTabletClose() must
    // have run before. On a phone the body fills the panel from 0.
    const double bodyX = phone ? 0 : _tabletClose->width() + dp(100);
    const double bodyW = phone ? _viewWidth : dp(TABLET_WIDTH_DP);
    // Goes in at index 0, behind the tablet close button that is already a child. Most parts take
    // their x from this background, so it has to stand before them.
    _bg = addChildAt(ShapeUtil::drawRect(bodyW, s.stageHeight(), 0xFFFFFF, 1).release(), 0);
    _bg->setX(bodyX);
    buildHeadline();
    if (phone)
        buildPhoneClose();
    // Chart, legend and list headline are created without a parent; buildRows() puts them into the
    // scrolling content and gives them their places.
    _chart = new ConversionChart(phone ? _viewWidth - int(dp(70)) : TABLET_WIDTH_DP - 70, CHART_HEIGHT, phone);
    _chart->setChartData(_chartData);
    buildSliderBlock();
    _legend = new ConversionLegend(phone ? _viewWidth - int(dp(70)) : TABLET_WIDTH_DP - 70, phone);
    _legend->setChartData(_chartData);
    buildListHeadline();
    buildHelpButton();
    buildRows();
    _gapTotal = addChild(std::make_unique<ConversionCalcTotal>(phone ? _viewWidth : TABLET_WIDTH_DP, TOTAL_HEIGHT, phone));
    _gapTotal->setPos(bodyX, s.stageHeight() - _gapTotal->height());
    // The finished panel waits just past the right edge of the stage until show() slides it in.
    setX(s.stageWidth());
    _setUp = true;
    _gapTotal->setTotalValue(_totalValue);
    // The slider was created with the range 0 to 100. The stored range goes in before the value is
    // set again, so that the value meets its final limits.
    setSliderMaxValue(_sliderMax);
    setSliderMinValue(_sliderMin);
    setSliderValue(_sliderValue);
    updateRecommendedText();
    // Has to be the last step and run once: it adds the offset to the y each child has by now, so
    // a second run would shift them twice.
    moveDownByNotch();
}

void OffCanvasConversionLayerView::buildTabletClose()
{
    _tabletClose = addTabletCloseButton(
        [this] { dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_CLOSE_BTN_CLICK)); });
    _closeHitArea = tabletCloseHitArea();
}

void OffCanvasConversionLayerView::buildHeadline()
{
    _headline = CalcLabel::add(*this, scale);
    CalcLabel::set(*_headline, getString(QStringLiteral("@strings/calcCCHeadline")),
                   getStyle(QStringLiteral("@styles/calcCCHeadline")));
    _headlineOrange = CalcLabel::add(*this, scale);
    CalcLabel::set(*_headlineOrange, getString(QStringLiteral("@strings/calcCCHeadlineOrange")),
                   getStyle(QStringLiteral("@styles/calcCCHeadlineOrange")));
    // Called even with an empty name, because it also places both headline fields. They must exist
    // by then.
    setUserIcon(_userIconName);
}

void OffCanvasConversionLayerView::buildPhoneClose()
{
    _phoneClose = addChild(std::make_unique<IconButton>(
        31, 31, getDrawable(QStringLiteral("@drawables/iconCalcMobileClose"))));
    _phoneClose->setX(std::trunc(_viewWidth - _phoneClose->width() - dp(HORIZONTAL_GAP)));
    // The icon is only a picture here. Taps go to the transparent rectangle below, which is 30 dp
    // wider and higher and so easier to hit. Its position is set in buildHelpButton(), once the
    // icon's height on the panel is known.
    _phoneClose->setMouseEnabled(false);
    _closeHitArea = addChild(
        ShapeUtil::drawRect(_phoneClose->width() + dp(30), _phoneClose->height() + dp(30), 0x000000, 0));
    _listeners.listen(*_closeHitArea, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_CLOSE_BTN_CLICK));
    });
}

void OffCanvasConversionLayerView::buildSliderBlock()
{
    const bool phone = isSmartphone();
    _sliderHeading = CalcLabel::add(*this, scale);
    CalcLabel::set(*_sliderHeading, QString(), getStyle(QStringLiteral("@styles/calcCConversionSliderHeadline")));
    _sliderHeading->setPos(_bg->x() + dp(33), dp(SLIDER_HEADING_Y));
    // On a tablet the track is 768 - 70 - 60 = 638 long; on a phone it is the view's width less
    // 130 dp, for instance 1080 - 260 = 820 at scale 2.
    const double track = phone ? _viewWidth - dp(130) : TABLET_WIDTH_DP - 70 - 60;
    _slider = addChild(GenericSlider::create<ConversionSlider>(track, phone, 0, 100, GRABBER_RADIUS,
                                                                GRABBER_GROWN_RADIUS, _roundValue));
    _slider->setPos(_bg->x() + dp(HORIZONTAL_GAP), _sliderHeading->y() + _sliderHeading->height() + dp(SLIDER_GAP));
    _slider->setValue(_sliderValue);
    _listeners.listen(*_slider, SliderEvent::SLIDED, [this](const Event&) {
        const double value = _slider->value();
        // Converting NaN to int is undefined in C++, so such a value is dropped and the last good
        // one stays.
        if (std::isnan(value))
            return;
        // Stored before the event goes out, because the event carries no value and a listener
        // reads it through sliderValue(). The fraction is cut off: 249.9 becomes 249.
        _sliderValue = int(std::trunc(value));
        dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_SLIDER_CHANGE));
    });
    _recommendedText = CalcLabel::add(*this, scale);
    // Only the y is fixed here. The x depends on the width of the text and is set by
    // updateRecommendedText().
    _recommendedText->setY(_slider->y() + _slider->height() + dp(RECOMMENDED_GAP));
}

void OffCanvasConversionLayerView::buildListHeadline()
{
    const bool phone = isSmartphone();
    const double w = phone ? _viewWidth : dp(TABLET_WIDTH_DP);
    const double h = dp(LIST_HEADLINE_HEIGHT);
    // Has no parent until buildRows() adds it to the scrolling content. Its height is fixed, so
    // buildRows() can count with LIST_HEADLINE_HEIGHT instead of measuring it.
    _listHeadline = new DisplayObject();
    _listHeadline->graphics().beginFill(getColor(QStringLiteral("@colors/calcConversionListHeadlineBg")));
    _listHeadline->graphics().drawRect(0, 0, w, h);
    _listHeadline->graphics().endFill();
    TextField* title = CalcLabel::add(*_listHeadline, scale);
    CalcLabel::set(*title, getString(QStringLiteral("@strings/calcCCListHeadline")),
                   getStyle(QStringLiteral("@styles/calcCCHeadline")));
    title->setPos(dp(HORIZONTAL_GAP), CalcLabel::centred(h, title->height()));
    TextField* subtitle = CalcLabel::add(*_listHeadline, scale);
    CalcLabel::set(*subtitle, getString(QStringLiteral("@strings/calcCCListHeadlineSub")),
                   getStyle(QStringLiteral("@styles/calcCCHeadlineSmallOrange")));
    // Next to the title the smaller subtitle is aligned by its lower edge, 2 dp above that of the
    // title, rather than centred.
    subtitle->setPos(title->x() + title->width() + dp(10),
                     title->y() + title->height() - subtitle->height() - dp(2));
    // Narrow phones: the subtitle goes under the title rather than past the edge.
    if (subtitle->x() + subtitle->width() > w - dp(HORIZONTAL_GAP)) {
        // Title and subtitle are now centred as one block of their joint height, and the subtitle
        // starts where the title ends.
        title->setY(CalcLabel::centred(h, title->height() + subtitle->height()));
        subtitle->setPos(title->x(), title->y() + title->height());
    }
}

void OffCanvasConversionLayerView::buildHelpButton()
{
    _helpBtn = addChild(std::make_unique<IconButton>(44, 44, getDrawable(QStringLiteral("@drawables/iconCalcHelp")), 0,
                                                     0, false, nullptr, false));
    _helpBtn->setUniformScale(scale);
    _helpBtn->setY(dp(35));
    // The phone close icon must already exist: the help button stands to its left, and the icon is
    // then centred on the help button's height. The tap area follows last, as it is placed around
    // the icon.
    if (isSmartphone()) {
        _helpBtn->setX(std::trunc(_phoneClose->x() - _helpBtn->width() - dp(HORIZONTAL_GAP)));
        _phoneClose->setY(_helpBtn->y() + (_helpBtn->height() - _phoneClose->height()) / 2);
        _closeHitArea->setPos(_phoneClose->x() - 15, _phoneClose->y() - dp(15));
    } else {
        _helpBtn->setX(_bg->x() + dp(TABLET_WIDTH_DP) - _helpBtn->width() - dp(HORIZONTAL_GAP));
    }
    stopPress(_listeners, *_helpBtn);
    _listeners.listen(*_helpBtn, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_HELP_BTN_CLICK, true));
    });
}

// --- the scrolling area ------------------------------------------------------

void OffCanvasConversionLayerView::removeRows()
{
    // The bands are children of the panel, not of the list, so they do not go away with it and are
    // deleted one by one. The row pointers are merely forgotten; the rows belong to the list's
    // content.
    for (ConversionShadingBand* band : _bands)
        delete band;
    _bands.clear();
    _rows.clear();
    // True on the first build, when there is no old content to take the shared parts from.
    if (!_scrollableList)
        return;
    // The legend, the bar and the headline go on into the new content.
    DisplayObject* content = _scrollableList->content();
    // These three are built only once. Left in the old content they would be destroyed with it,
    // and the members would point to freed objects.
    for (DisplayObject* kept : {static_cast<DisplayObject*>(_legend), static_cast<DisplayObject*>(_chart), _listHeadline})
        content->removeChild(kept);
    _scrollableList->setVisible(false);
    _scrollableList->deleteLater(); // the row tapped last may be delivering its event
    removeChild(_scrollableList);
    _scrollableList = nullptr;
}

// Replaces the whole scrolling area: it stacks spacer, legend, bar, headline and rows by a running
// y, then cuts the visible height to the room between the recommended text and the gap total. The
// new list starts at the top, so an earlier scroll position is lost.
void OffCanvasConversionLayerView::buildRows()
{
    removeRows();
    const double headlineW = isSmartphone() ? _viewWidth : dp(TABLET_WIDTH_DP);
    auto* content = new DisplayObject();
    // A transparent strip that keeps the first 30 dp of the content blank and scrolls along with
    // it.
    content->addChild(ShapeUtil::drawRect(headlineW, dp(SPACER_HEIGHT), 0xFFFFFF, 0));
    double y = dp(SPACER_HEIGHT);
    content->addChild(_legend);
    _legend->setPos(dp(HORIZONTAL_GAP), y);
    y += _legend->height() + dp(LEGEND_GAP);
    content->addChild(_chart);
    _chart->setPos(dp(HORIZONTAL_GAP), y);
    y += _chart->height() + dp(CHART_GAP);
    content->addChild(_listHeadline);
    _listHeadline->setPos(0, y);
    y += dp(LIST_HEADLINE_HEIGHT);
    const int rowW = int(headlineW);
    // Cut to whole pixels, and y advances by the same number, so the rows meet without gaps or
    // overlaps: at scale 1.5, 142.5 becomes 142 for both.
    const int rowH = int(dp(ROW_HEIGHT));
    for (const auto& record : _listData) {
        auto* row = content->addChild(std::make_unique<CalcConversionListRenderer>(rowW, rowH));
        row->setData(record);
        row->setPos(0, y);
        y += rowH;
        _rows.push_back(row);
    }
    const double top = _recommendedText->y() + _recommendedText->height() + dp(AREA_GAP);
    const double available = stage()->stageHeight() - top - dp(TOTAL_HEIGHT);
    const double contentH = y;
    // Never higher than the content and never negative. With top 300, a stage 768 high and a total
    // of 120, 348 are available; content 573 high then gets an area of 348 and has to scroll.
    const int areaH = int(std::max(0.0, std::min(contentH, available)));
    auto list = std::make_unique<ScrollableList>(content, 0, 0, rowW, areaH);
    list->setPos(_bg->x(), top);
    list->setScrollY(0);
    const bool fits = contentH <= available;
    // Content that fits needs no scrolling, and the method then ends below without shading bands.
    list->setEnabled(!fits);
    // Under the help button, the close areas and the gap total.
    _scrollableList = static_cast<ScrollableList*>(addChildAt(list.release(), getChildIndex(_sliderHeading)));
    stopPress(_listeners, *_scrollableList);
    if (fits)
        return;
    const double bandH = dp(SHADING_HEIGHT);
    // The bands go directly above the list in the child order, so they stay below the slider
    // heading and everything added after it. The second index is taken from the first band, which
    // has moved nothing beneath it.
    auto* topBand = addChildAt(new ConversionShadingBand(rowW, bandH, SHADING_COLOR, true),
                               getChildIndex(_scrollableList) + 1);
    topBand->setPos(_scrollableList->x(), top);
    auto* bottomBand = addChildAt(new ConversionShadingBand(rowW, bandH, SHADING_COLOR, false),
                                  getChildIndex(topBand) + 1);
    // The lower band ends flush with the area: with top 300, area height 348 and band height 40 it
    // starts at 608.
    bottomBand->setPos(_scrollableList->x(), top + areaH - bandH);
    _bands = {static_cast<ConversionShadingBand*>(topBand), static_cast<ConversionShadingBand*>(bottomBand)};
}

void OffCanvasConversionLayerView::moveDownByNotch()
{
    if (_notchOffset == 0)
        return;
    // Background and gap total are left out because they are tied to the stage's edges, not to the
    // content under the notch.
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject* child = getChildAt(i);
        // The icon and the headline take the offset in their own placing.
        if (child == _bg || child == _gapTotal || child == _userIcon || child == _headline || child == _headlineOrange)
            continue;
        child->setY(child->y() + _notchOffset);
    }
}

// --- values ------------------------------------------------------------------

void OffCanvasConversionLayerView::setChartData(const ConversionChartData& data)
{
    _chartData = data;
    if (_chart)
        _chart->setChartData(data);
    if (_legend)
        _legend->setChartData(data);
}

void OffCanvasConversionLayerView::setListData(const ConversionListData& data)
{
    // Compared before the old list is overwritten. An equal list keeps its rows and with them the
    // user's scroll position.
    const bool same = data == _listData;
    _listData = data;
    if (_setUp && !same)
        buildRows();
    if (_setUp && !same && _notchOffset != 0) {
        _scrollableList->setY(_scrollableList->y() + _notchOffset);
        for (ConversionShadingBand* band : _bands)
            band->setY(band->y() + _notchOffset);
    }
}

void OffCanvasConversionLayerView::setSliderValue(int value)
{
    _sliderValue = value;
    if (_slider)
        _slider->setValue(value);
}

void OffCanvasConversionLayerView::setSliderMinValue(int value)
{
    _sliderMin = value;
    if (_slider)
        _slider->setMinimum(value);
}

void OffCanvasConversionLayerView::setSliderMaxValue(int value)
{
    _sliderMax = value;
    if (_slider)
        _slider->setMaximum(value);
}

void OffCanvasConversionLayerView::setRoundValue(double step)
{
    // The step kept here is also what buildSliderBlock() gives to a new slider, so it may be set
    // before the build.
    _roundValue = step;
    if (_slider)
        _slider->setRoundValue(step);
}

void OffCanvasConversionLayerView::setTotalValue(double value)
{
    _totalValue = value;
    if (_setUp)
        _gapTotal->setTotalValue(value);
}

void OffCanvasConversionLayerView::setRecommendedSliderValue(double value)
{
    _recommendedValue = value;
    if (_setUp)
        updateRecommendedText();
}

void OffCanvasConversionLayerView::setRecommendedSliderValueLabel(const QString& resourceId)
{
    _recommendedLabel = resourceId;
    if (_setUp)
        updateRecommendedText();
}

// Needs the slider and the text field, so the setters call it only once the panel is set up. While
// no amount is known the value is NaN and the label stands alone.
void OffCanvasConversionLayerView::updateRecommendedText()
{
    QString text = getString(_recommendedLabel);
    if (!std::isnan(_recommendedValue))
        text += QLatin1Char(' ') + CalcCurrencyFormatter::numberToEuroWithoutComma(_recommendedValue);
    TextStyle style = getStyle(QStringLiteral("@styles/calcCConversionRecommendedSliderValueHeadline"));
    style.leading = 7;
    CalcLabel::set(*_recommendedText, text, style);
    // Centred under the slider again after each change, since the text's width changes with label
    // and amount.
    _recommendedText->setX(_slider->x() + (_slider->width() - _recommendedText->width()) / 2);
}

void OffCanvasConversionLayerView::setUserIcon(const QString& drawableName)
{
    _userIconName = drawableName;
    // Tests the headline rather than _setUp, because buildHeadline() calls this while the build is
    // still running. Before that the name is only stored.
    if (!_headline)
        return;
    // The old icon is removed even if the new name is empty; placeHeadline() then moves the
    // headline to the left into the free space.
    delete _userIcon;
    _userIcon = nullptr;
    if (!drawableName.isEmpty()) {
        _userIcon = addChild(getDrawable(QStringLiteral("@drawables/") + drawableName));
        _userIcon->setWidth(dp(ICON_SIZE));
        _userIcon->setHeight(dp(ICON_SIZE));
        _userIcon->setMouseEnabled(false);
    }
    placeHeadline();
}

// Computes absolute positions including the notch offset, so it can run again for each new icon
// without adding the offset twice. With scale 1, a body at 0 and an icon, the headline starts at
// 35 + 75 + 32 = 142; without an icon it starts at 32.
void OffCanvasConversionLayerView::placeHeadline()
{
    const double bodyX = _bg->x();
    double x = bodyX + dp(32);
    if (_userIcon) {
        _userIcon->setPos(bodyX + dp(HORIZONTAL_GAP), dp(HORIZONTAL_GAP) + _notchOffset);
        x = _userIcon->x() + _userIcon->width() + dp(32);
    }
    _headline->setPos(x, dp(31) + _notchOffset);
    _headlineOrange->setPos(x, _headline->y() + _headline->height() + dp(6));
}

void OffCanvasConversionLayerView::updateChart()
{
    if (_chart && !_chartData.empty())
        _chart->updateChart();
}

void OffCanvasConversionLayerView::setSliderKnobTextfieldVisibility(bool visible)
{
    if (_slider)
        _slider->setSliderKnobTextfieldVisibility(visible);
}

// --- showing -----------------------------------------------------------------

void OffCanvasConversionLayerView::show(Callback onComplete)
{
    setVisible(true);
    // A slide still running would go on moving x against the new one.
    Tween::killTweensOf(this);
    // Puts the panel's right edge on the stage's right edge: on a stage 1280 wide, a panel of 908
    // stops at x = 372.
    const double target = (stage() ? stage()->stageWidth() : 0) - panelWidth();
    Tween::to(this, 2 * MainMenuView::slideMs(), {{QStringLiteral("x"), target}},
              Tween::Options::eased(QStringLiteral("linear"), std::move(onComplete)));
}

void OffCanvasConversionLayerView::hide(Callback onComplete)
{
    setVisible(false);
    Tween::killTweensOf(this);
    // The same place past the right edge where build() puts the panel, so the next show() starts
    // from there. Without a stage the target is the present x, and nothing moves.
    const double target = stage() ? stage()->stageWidth() : x();
    Tween::to(this, MainMenuView::slideMs(), {{QStringLiteral("x"), target}},
              Tween::Options::eased(QStringLiteral("linear"), std::move(onComplete)));
}

// --- help and info -----------------------------------------------------------

void OffCanvasConversionLayerView::openHelpOverlay()
{
    // The screenshot is taken before the overlay is created, so that it shows the panel alone.
    createBluredScreenshot();
    createHelpOverlay(3, [this] { onHelpOverlayClick(); });
}

// Draws a strip of the panel as wide as its body into an image. Help page and blurred snapshot lie
// over the panel and are hidden while drawing, so the copy is sharp and does not contain the help
// itself.
QImage OffCanvasConversionLayerView::copyBand(double top, double height)
{
    CalcHelp* page = help();
    DisplayObject* snapshot = blurredOverlay();
    const bool pageShown = page && page->isVisible();
    if (page)
        page->setVisible(false);
    if (snapshot)
        snapshot->setVisible(false);
    const int w = int(std::ceil(isSmartphone() ? _viewWidth : dp(TABLET_WIDTH_DP)));
    // At least one pixel each way, because a QImage with a zero side is a null image that cannot
    // be painted on.
    QImage image(std::max(1, w), std::max(1, int(std::ceil(height))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The negative offsets bring the body's left edge and the strip's top to the image's origin.
    drawInto(image, QPointF(-_bg->x(), -top));
    if (snapshot)
        snapshot->setVisible(true);
    if (page)
        page->setVisible(pageShown);
    return image;
}

void OffCanvasConversionLayerView::showHelpPart(int page, const QString& text)
{
    // Without an open help overlay there is nothing to fill, and the call has no effect.
    CalcHelp* overlay = help();
    if (!overlay)
        return;
    switch (page) {
    case 0: {
        // The headline lies inside the scrolling content, so its y is mapped to the panel's
        // coordinates first.
        const double top = _listHeadline->mapToItem(this, QPointF(0, 0)).y();
        const double height = dp(LIST_HEADLINE_HEIGHT) + dp(ROW_HEIGHT) * double(_rows.size());
        overlay->showHelpPart(copyBand(top, height), QPointF(0, top), text, CalcHelp::TEXT_POSITION_TOP, page);
        return;
    }
    case 1: {
        const double top = _recommendedText->y();
        overlay->showHelpPart(copyBand(top, _recommendedText->height()), QPointF(0, top), text,
                              CalcHelp::TEXT_POSITION_BOTTOM, page);
        return;
    }
    default: {
        // An unseen line at the bottom edge puts the text at the panel's foot.
        QImage line(1, 1, QImage::Format_ARGB32_Premultiplied);
        line.fill(Qt::transparent);
        const double bottom = (stage() ? stage()->stageHeight() : 0) - 1;
        overlay->showHelpPart(line, QPointF(0, bottom), text, CalcHelp::TEXT_POSITION_TOP, page);
    }
    }
}

// Shows a copy of one amount row in the overlay with its explanation. An id that no row carries
// leaves the overlay as it is.
void OffCanvasConversionLayerView::highlightItem(int id, const QString& text)
{
    CalcHelp* overlay = help();
    if (!overlay)
        return;
    for (CalcConversionListRenderer* row : _rows) {
        if (!row->data() || row->data()->id() != id)
            continue;
        const double rowY = row->mapToItem(this, QPointF(0, 0)).y();
        const double panelH = stage() ? stage()->stageHeight() : 0;
        // The text goes to the side with more room. With a panel 768 high and a row of 95, a row
        // at 400 has 273 below it and gets the text above; one at 300 has 373 below and gets it
        // underneath.
        const int position = rowY > panelH - rowY - row->rowHeight() ? CalcHelp::TEXT_POSITION_TOP
                                                                     : CalcHelp::TEXT_POSITION_BOTTOM;
        overlay->showHelpPart(row->getScreenShot(), QPointF(0, rowY), text, position, 0);
        return;
    }
}

// As with the help overlay, a click is only reported; whether it closes or turns a page is for the
// listener to decide.
void OffCanvasConversionLayerView::onInfoOverlayClick()
{
    dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_INFO_OVERLAY_CLICK));
}

void OffCanvasConversionLayerView::onHelpOverlayClick()
{
    dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_HELP_OVERLAY_CLICK));
}
