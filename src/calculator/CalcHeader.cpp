/*
 * Draws the band's background and stacks date, name and info below each other, with the picture
 * beside them and the buttons at the right edge. Each text setter writes its field and then places
 * everything again, because the positions depend on the text heights. Clicks on the buttons stop
 * here and go out as CalcSideBarEvents, so the header itself neither opens help nor closes the
 * panel.
 */
#include "calculator/CalcHeader.h"

#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/IconButton.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/whitelabel/R.h"

#include <QLocale>
#include <cmath>

namespace {
constexpr double TEXT_X = 137; // 35 + 102
}

QString CalcHeader::formatDate(const QDate& date)
{
    return QLocale(LOCALE_ID).toString(date, DATE_PATTERN);
}

// On phones `totalW` comes in pixels and is converted to dp; on tablets it is taken as dp already.
CalcHeader::CalcHeader(int totalW, int totalH, bool smartphone)
    : _width(smartphone ? int(std::trunc(DimensionsUtil::instance().pxToDp(totalW))) : totalW), _height(totalH)
{
    graphics().beginFill(0xF5F5F5);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
    _dateTf = CalcLabel::add(*this, 1);
    _userNameTf = CalcLabel::add(*this, 1);
    _infoTf = CalcLabel::add(*this, 1);
    // The setters call placeTexts, which reads all three fields, so they may run only after the
    // last field has been created.
    setDate(QDate::currentDate());
    setUserName(QStringLiteral(" "));
    setUserInfo(QStringLiteral(" "));

    _helpBtn = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
        44, 44, getDrawable(QStringLiteral("@drawables/iconCalcHelp")), 0, 0, false, nullptr, false)));
    _listeners.listen(*_helpBtn, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_HELP_BTN_CLICK, true));
    });
    _helpBtn->setY(29);
    if (!smartphone) {
        _helpBtn->setX(std::trunc(_width - _helpBtn->width() - 35));
        return;
    }
    _mobileCloseBtn = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
        31, 31, getDrawable(QStringLiteral("@drawables/iconCalcMobileClose")), 0, 0, false, nullptr, false)));
    // Placed before the help button, whose x is derived from it. With a width of 400 and buttons
    // 31 and 44 wide, this one lands at 334 and the help button at 240.
    _mobileCloseBtn->setPos(std::trunc(_width - _mobileCloseBtn->width() - 35),
                            _helpBtn->y() + (_helpBtn->height() - _mobileCloseBtn->height()) / 2);
    _mobileCloseBtn->setMouseEnabled(false);
    // The icon ignores the mouse; this larger area takes the tap, reaching 15 dp past the icon on
    // each side.
    _closeButtonHitArea = addChild(
        ShapeUtil::drawRect(_mobileCloseBtn->width() + 30, _mobileCloseBtn->height() + 30, 0x000000, 0));
    _closeButtonHitArea->setPos(_mobileCloseBtn->x() - 15, _mobileCloseBtn->y() - 15);
    _listeners.listen(*_closeButtonHitArea, PointerEvent::CLICK, [this](const Event& e) {
        e.stopPropagation();
        dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_CLOSE_BTN_CLICK, true));
    });
    _helpBtn->setX(std::trunc(_mobileCloseBtn->x() - _helpBtn->width() - 50));
}

// Runs from top to bottom, since each y builds on the position and height of the text above. The
// picture hangs on the name's y and is skipped until one is set.
void CalcHeader::placeTexts()
{
    _dateTf->setPos(TEXT_X, 35);
    _userNameTf->setPos(TEXT_X, _dateTf->y() + _dateTf->height() + 24);
    _infoTf->setPos(TEXT_X, _userNameTf->y() + _userNameTf->height() + 4);
    if (_userIconImg)
        _userIconImg->setPos(35, _userNameTf->y() + 8);
}

void CalcHeader::setDate(const QDate& date)
{
    CalcLabel::set(*_dateTf, formatDate(date), getStyle(QStringLiteral("@styles/calcHeaderDateStyle")));
    placeTexts();
}

void CalcHeader::setUserName(const QString& name)
{
    CalcLabel::set(*_userNameTf, name, getStyle(QStringLiteral("@styles/calcHeaderNameStyle")));
    placeTexts();
}

void CalcHeader::setUserInfo(const QString& info)
{
    CalcLabel::set(*_infoTf, info, getStyle(QStringLiteral("@styles/calcHeaderDateStyle")));
    placeTexts();
}

void CalcHeader::setUserIcon(const QString& drawableName)
{
    // An empty name keeps the current picture, and the same name does not load it again.
    if (drawableName.isEmpty() || drawableName == _userIcon)
        return;
    delete _userIconImg;
    _userIconImg = nullptr;
    _userIcon = drawableName;
    _userIconImg = addChild(getDrawable(R::drawables.idOf(drawableName)));
    _userIconImg->setMouseEnabled(false);
    // Both sides are set, so the picture becomes 75 x 75 whatever its own proportions.
    _userIconImg->setWidth(75);
    _userIconImg->setHeight(75);
    placeTexts();
}
