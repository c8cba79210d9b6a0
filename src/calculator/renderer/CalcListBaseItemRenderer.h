#pragma once

#include "calculator/renderer/CalcListRenderer.h"
#include "platform/ListenerScope.h"
#include "shell/whitelabel/TextStyle.h"

#include <QImage>

class CalcNumericStepperForBaseItemRenderer;
class IconButton;
class TextField;

// The standard calculator row: icon (with an info badge when the node has an
// info text), label, amount, and as the node asks a go-deeper arrow, a radio
// mark or a plus/minus stepper. Taps become CalcSideBarEvents that bubble to
// the panel; the node's notices bring the row up to date. In subtotal mode
// (a category's editable total) the amount always shows and the stepper
// sends the subtotal events.
class CalcListBaseItemRenderer : public CalcListRenderer
{
    Q_OBJECT

public:
    static constexpr quint32 DEFAULT_COLOR = 0x333333;
    static constexpr quint32 DIVIDER_COLOR = 0xCDCDCD;
    static constexpr quint32 BACKGROUND_COLOR = 0xFFFFFF;
    // A finger that moved more than this between press and click scrolled.
    static constexpr double CLICK_SLOP = 10;

    CalcListBaseItemRenderer(int totalW, int totalH, bool isSubTotal = false, bool smartphone = defaultLayout());
    ~CalcListBaseItemRenderer() override;
    static bool defaultLayout();

    void setData(const CalcListNode& node) override;
    void updateSelectedStateGfx() override;
    // The row as it looks now, W x H pixels.
    QImage getScreenShot() const;

    // --- parts, for tests and the gallery ------------------------------------
    TextField* label() const { return _label; }
    TextField* valueLabel() const { return _valueLabel; }
    DisplayObject* iconContainer() const { return _iconContainer; }
    DisplayObject* icon() const { return _icon; }
    DisplayObject* infoBadge() const { return _infoBadge; }
    DisplayObject* goDeeperIcon() const { return _goDeeperIcon; }
    IconButton* selectionBtn() const { return _selectionBtn; }
    CalcNumericStepperForBaseItemRenderer* numStepper() const { return _numStepper; }
    DisplayObject* bgShape() const { return _bgShape; }
    int rowWidth() const { return _width; }
    int rowHeight() const { return _height; }

protected:
    // Construction, in this order.
    virtual void initStyles();
    void initBg();
    virtual void initUI();
    // Binding and updates, in this order.
    virtual void refreshIcon();
    virtual void refreshLabel();
    virtual void refreshValueLabel();
    virtual void refreshGoDeeperIcon();
    virtual void refreshIsSelection();
    virtual void refreshIsStepper();
    virtual void posElements();
    virtual void onUpdateItemRenderer();
    virtual void handleMouseOnBgShape(const Event& event);
    virtual QString parseValueText(double value) const;
    void fitLabel();
    void refreshValueVisibility();
    void tintLook(quint32 color);
    void showPressed();
    QString labelText() const;

    const double scale;
    const bool smartphone;
    int _width;
    int _height;
    int labelGapX;
    bool isSubTotal;
    bool showNormalValueLabel = true;
    TextStyle labelTextFormat;
    quint32 defaultColor = DEFAULT_COLOR;
    quint32 defaultSelectedColor = 0;
    QString goDeeperIconName;

    DisplayObject* _bgShape = nullptr;
    DisplayObject* _divider = nullptr;
    DisplayObject* _iconContainer = nullptr;
    DisplayObject* _icon = nullptr;
    DisplayObject* _infoBadge = nullptr;
    TextField* _label = nullptr;
    TextField* _valueLabel = nullptr;
    DisplayObject* _goDeeperIcon = nullptr;
    IconButton* _selectionBtn = nullptr;
    CalcNumericStepperForBaseItemRenderer* _numStepper = nullptr;
    double _pressY;
    ListenerScope _nodeListeners;
    ListenerScope _listeners;
};
