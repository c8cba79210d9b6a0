#pragma once

#include <QtGlobal>

// The running wizard's screen metrics: maps design units to GPU stage
// pixels (truncating toward zero, never rounding) and holds the visible
// design rectangle. Class-wide state, replaced by every SETUP_SCALE.
class Scaler
{
public:
    Scaler() = delete;

    static void SETUP_SCALE(double scaleFactor, double jsonCoordsResizeFac, qint32 designResolutionWidth,
                            qint32 designResolutionHeight, qint32 stageWidth, qint32 stageHeight);

    static qint32 getScaledValue(double value);
    static qint32 getAbs_x(qint32 value);
    static qint32 getAbs_y(qint32 value);

    static qint32 stageWidth() { return s.stageWidth; }
    static qint32 stageHeight() { return s.stageHeight; }
    static qint32 designResolutionWidth() { return s.designWidth; }
    static qint32 designResolutionHeight() { return s.designHeight; }
    static double scaleFactor() { return s.scaleFactor; }
    static qint32 centerX() { return s.centerX; }
    static qint32 centerY() { return s.centerY; }
    static qint32 VIEW_LEFT() { return s.viewLeft; }
    static qint32 VIEW_RIGHT() { return s.viewRight; }
    static qint32 VIEW_TOP() { return s.viewTop; }
    static qint32 VIEW_WIDTH() { return s.viewWidth; }
    static qint32 VIEW_HEIGHT() { return s.viewHeight; }

    // Truncation toward zero as the wizard's integer results use it; a value
    // that is not a number gives 0, one beyond 32 bits the nearest end.
    static qint32 truncate(double value);

private:
    struct State
    {
        double scaleFactor = 1;
        double jsonFactor = qQNaN();
        double widthDelta = 0;
        double heightDelta = 0;
        qint32 designWidth = 0, designHeight = 0, stageWidth = 0, stageHeight = 0;
        qint32 centerX = 0, centerY = 0;
        qint32 viewLeft = 0, viewRight = 0, viewTop = 0, viewWidth = 0, viewHeight = 0;
    };
    static State s;
};
