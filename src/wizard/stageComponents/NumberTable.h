#pragma once

#include "platform/Clock.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageComponents/NumberTableInitDAO.h"

#include <QPointer>
#include <array>

class Digiclock;
class TextField;
class Tween;

// The panel of monthly figures under the year clock: three captioned euro
// amounts. It slides in from the right and out again; played, the amounts
// count from their start to their end values while the clock rolls the
// years, sending "progress" every frame and "complete" at the end.
class NumberTable : public SpriteMobile
{
    Q_OBJECT

public:
    static inline const QString TABLE_TEXTURE = QStringLiteral("table_1");
    static constexpr qint64 SLIDE_IN_TIME = 3000;
    static constexpr qint64 SLIDE_OUT_TIME = 2000;

    NumberTable();
    ~NumberTable() override;

    // An amount as the table shows it: German grouping, two decimals, " €".
    static QString formatAmount(double amount);

    void init(const NumberTableInitDAO& initDao);
    // As init; the table stays where it is.
    void update(const NumberTableInitDAO& initDao) { init(initDao); }
    // Slides in from the right edge of the view to the design point (i1, i2).
    void slideInAtPosition(int i1, int i2);
    void slideOut();
    void play();
    double progress() const { return _pct; }
    const NumberTableInitDAO& initDao() const { return _initDao; }
    Digiclock& digiclock() const { return *_digiclock; }
    // The six labels: captions 1 to 3, then amounts 1 to 3.
    const TextField& label(int index) const { return *_labels.at(index); }
    void dispose();

private:
    void makeLabels();
    void showAmounts(double pct);
    void onCountFrame();
    void stopCount();
    void stopSlide();

    SpriteMobile* _tableSpr = nullptr;
    Digiclock* _digiclock = nullptr;
    std::array<TextField*, 6> _labels{};
    NumberTableInitDAO _initDao;
    QPointer<Tween> _posTween;
    Clock* _countClock = nullptr;
    Clock::CallId _countListener = 0;
    double _pct = 0;
};
