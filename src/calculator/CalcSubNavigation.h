#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QImage>

class UIButton;

// The calculator panel's bottom bar: over the wizard before its timelapse
// the one button back to the wizard; as the pension calculator the toggle
// between today and the pension start (none while the future is not allowed
// in future mode).
class CalcSubNavigation : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int BTN_HEIGHT = 74;
    static constexpr int EXPENDITURE_BTN_W = 340;
    static constexpr int FUTURE_BTN_W = 400;
    static inline const QString VIEW_USED_AS_WIZARD_OVERLAY = QStringLiteral("VIEW_USED_AS_WIZARD_OVERLAY");
    static inline const QString VIEW_USED_AS_RENTENRECHNER_OVERLAY =
        QStringLiteral("VIEW_USED_AS_RENTENRECHNER_OVERLAY");

    CalcSubNavigation(int totalW, int totalH, bool smartphone);

    void setEnableFutureBtn(bool enabled);
    void setIsFuture(bool future);
    void setViewState(int state);
    QImage getScreenShot() const;

    QString viewCurrentlyUsedAs() const { return _viewCurrentlyUsedAs; }
    UIButton* switchToExpenditureBtn() const { return _switchToExpenditureBtn; }
    UIButton* futureBtn() const { return _futureBtn; }
    UIButton* presentBtn() const { return _presentBtn; }
    int barHeight() const { return _height; }

private:
    UIButton* makeButton(int widthDp, const QString& titleId);
    void refresh();

    double _scale;
    int _width;
    int _height;
    QString _viewCurrentlyUsedAs;
    UIButton* _switchToExpenditureBtn;
    UIButton* _futureBtn;
    UIButton* _presentBtn;
    bool _enableFutureBtn = false;
    bool _isFuture = false;
    int _viewState = 0;
    ListenerScope _listeners;
};
