/*
 * Builds the panel with its year clock and six labels, and drives two independent motions: the
 * slide, a tween of the panel's position, and the count, a frame listener on the wizard's clock.
 * During the count each frame reads the year clock's progress, turns it into an eased percentage
 * and rewrites the three amounts from it. init() supplies the values and must come before play().
 * Both motions are stopped before the parts they use are released.
 */
#include "wizard/stageComponents/NumberTable.h"

#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/Debug.h"
#include "wizard/FontManager.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/TransitionsExtd.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/Digiclock.h"
#include "wizard/stageComponents/NumberTableEvent.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr int LABEL_WIDTH = 200;
constexpr int LABEL_HEIGHT = 40;
constexpr int CLOCK_Y = 5;
constexpr int CAPTION_X = 23;
constexpr int AMOUNT_X = 253;
constexpr std::array<int, 3> ROW_Y = {130, 188, 246};

} // namespace

NumberTable::NumberTable()
{
    auto table = std::make_unique<SpriteMobile>();
    table->addChild(ResourceManager::getInstance().getImage(TABLE_TEXTURE));
    auto clock = std::make_unique<Digiclock>();
    clock->setPos(0, Scaler::getScaledValue(CLOCK_Y));
    _digiclock = table->addChild(std::move(clock));
    _tableSpr = addChild(std::move(table));
    makeLabels();
    setPos(Scaler::stageWidth(), y());
}

NumberTable::~NumberTable()
{
    stopCount();
    stopSlide();
}

QString NumberTable::formatAmount(double amount)
{
    // The locale is fixed, so amounts look the same whatever the device's language is.
    static const QLocale german(QLocale::German, QLocale::Germany);
    QString text = german.toCurrencyString(amount, QStringLiteral("€"), 2);
    // The locale puts a non-breaking space before the symbol; the table shows a plain blank.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    // A typographic minus sign becomes a plain hyphen, so negative amounts use the ordinary
    // character.
    text.replace(QChar(0x2212), QLatin1Char('-'));
    return text;
}

void NumberTable::makeLabels()
{
    // Labels 0 to 2 are the captions and 3 to 5 the amounts; i % 3 puts both on one row, so labels
    // 1 and 4 share design y 188.
    for (int i = 0; i < 6; ++i) {
        auto label = std::make_unique<TextField>();
        if (i < 3)
            FontManager::getInstance().setFontsForNumbersTableTextL(*label);
        else
            FontManager::getInstance().setFontsForNumbersTableTextR(*label);
        label->setWidth(Scaler::getScaledValue(LABEL_WIDTH));
        label->setHeight(Scaler::getScaledValue(LABEL_HEIGHT));
        label->setSelectable(false);
        label->setMouseEnabled(false);
        label->setPos(Scaler::getScaledValue(i < 3 ? CAPTION_X : AMOUNT_X), Scaler::getScaledValue(ROW_Y[i % 3]));
        _labels[i] = _tableSpr->addChild(std::move(label));
    }
}

void NumberTable::init(const NumberTableInitDAO& initDao)
{
    _initDao = initDao;
    _digiclock->init(initDao.yearStart, initDao.yearEnd);
    _labels[0]->setText(initDao.caption1);
    _labels[1]->setText(initDao.caption2);
    _labels[2]->setText(initDao.caption3);
    showAmounts(0);
}

void NumberTable::showAmounts(double pct)
{
    const NumberTableInitDAO& d = _initDao;
    const std::array<std::pair<double, double>, 3> rows = {
        std::pair{d.numStart1, d.numEnd1}, std::pair{d.numStart2, d.numEnd2}, std::pair{d.numStart3, d.numEnd3}};
    for (int i = 0; i < 3; ++i) {
        const auto [start, end] = rows[i];
        // Linear between the two values: 1000 to 3000 at 50 % shows 2000, and a falling amount
        // works the same way.
        _labels[3 + i]->setText(formatAmount(start + (end - start) / 100 * pct));
    }
}

void NumberTable::slideInAtPosition(int i1, int i2)
{
    // A slide still running would go on moving x against the new one, so it is killed first.
    stopSlide();
    setPos(Scaler::VIEW_RIGHT(), Scaler::getScaledValue(i2));
    TransitionsExtd::registerCurves();
    Tween::Options options = Tween::Options::eased(TransitionsExtd::EASE_OUT_ELASTIC_1, [this] {
        dispatchEvent(NumberTableEvent(NumberTableEvent::SLIDE_IN_COMPLETE));
    });
    options.clock = &wizardClock();
    _posTween = Tween::to(this, SLIDE_IN_TIME, {{"x", Scaler::getAbs_x(i1)}, {"y", Scaler::getAbs_y(i2)}}, options);
}

void NumberTable::slideOut()
{
    stopSlide();
    Tween::Options options = Tween::Options::eased(QStringLiteral("easeOut"));
    options.clock = &wizardClock();
    _posTween = Tween::to(this, SLIDE_OUT_TIME, {{"x", Scaler::VIEW_RIGHT()}}, options);
}

void NumberTable::stopSlide()
{
    if (_posTween)
        _posTween->kill();
    _posTween = nullptr;
}

void NumberTable::play()
{
    Debug::log(QStringLiteral("[NumberTable] DIGICLOCK START PLAY"));
    // Drops the listener of a count still running; otherwise a second play() would leave two of
    // them updating the amounts.
    stopCount();
    _countClock = &wizardClock();
    _countListener = _countClock->addFrameListener([this] { onCountFrame(); }, this);
    _digiclock->play();
}

void NumberTable::onCountFrame()
{
    // Progress 75 leaves a quarter, whose root is 0.5, so the amounts stand at 50 %; 0 and 100 map
    // to themselves. The lower bound of 0 keeps the root valid should progress pass 100.
    const double p = _digiclock->progress();
    // Eases the years' slowing out of the amounts, so they advance nearly evenly.
    _pct = 100 - 100 * std::sqrt(std::max(0.0, (100 - p) / 100));
    showAmounts(_pct);
    dispatchEvent(NumberTableEvent(NumberTableEvent::PROGRESS));
    if (_pct < 100)
        return;
    // The listener goes before "complete" is sent, so a listener that calls play() again keeps its
    // new count.
    stopCount();
    Debug::log(QStringLiteral("[NumberTable] NumberTable count up anim finished, dispatched Event.COMPLETE"));
    dispatchEvent(NumberTableEvent(NumberTableEvent::COMPLETE));
    // Reset only after the notice, so progress() still reads 100 inside the "complete" listeners;
    // the labels keep the end amounts.
    _pct = 0;
}

void NumberTable::stopCount()
{
    if (_countClock && _countListener)
        _countClock->removeFrameListener(_countListener);
    // With both fields cleared, a repeated call does nothing.
    _countListener = 0;
    _countClock = nullptr;
}

void NumberTable::dispose()
{
    // The count comes first, as its frame handler uses the clock and labels given up below.
    stopCount();
    stopSlide();
    if (!_tableSpr)
        return;
    _digiclock->dispose();
    takeChild(_tableSpr);
    _tableSpr = nullptr;
    _digiclock = nullptr;
    _labels = {};
    Debug::log(QStringLiteral("[NumberTable] disposed"));
}
