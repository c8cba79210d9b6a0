#pragma once

#include "wizard/SpriteMobile.h"

class AnimClipMobile;

// One digit of the year clock: a strip of ten blocks of 18 frames, block k
// rolling in and ending on digit k (block 10 on 0). At rest a digit shows the
// last frame of its block; a roll plays one block and reports "changed".
class NumberAnimator : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr int FRAMES_PER_DIGIT = 18;
    static constexpr int FPS_SLOW = 18;
    static constexpr int FPS_FAST = 200;
    static inline const QString MODE_SLOW = QStringLiteral("mode_slow");
    static inline const QString MODE_FAST = QStringLiteral("mode_fast");
    // The digit whose rate follows the multiplier (the clock's units).
    static inline const QString UNITS_NAME = QStringLiteral("NumberAnimator4");
    static inline const QString STRIP_TEXTURE = QStringLiteral("selected_numbersSlow_1");

    explicit NumberAnimator(const QString& name);
    ~NumberAnimator() override;

    void init(int digitStart, const QString& mode);
    void updateFpsMulti(double n) { _fpsMulti = n; }
    void update(int n);
    int getNumber() const;
    double getNumberFloat() const;
    void dispose();

private:
    void onBlockEnd();
    void report();

    AnimClipMobile* _clip = nullptr;
    QString _mode;
    int _fps = FPS_SLOW;
    double _fpsMulti = 1;
    int _digitStart = 0;
    bool _hasDispatchedEvent = false;
};
