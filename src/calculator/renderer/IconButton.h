#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

#include <memory>

// One icon centred in a fixed, invisible tap box, with press feedback (the
// icon at half alpha while pressed), an optional second icon shown while
// toggled, and an optional solid tint of the whole button (a negative colour:
// none). Every click flips `toggled` and sends "ToggleEvent.toggled". A
// button that has left the stage is finished.
class IconButton : public DisplayObject
{
    Q_OBJECT

public:
    IconButton(int maxW, int maxH, std::unique_ptr<DisplayObject> icon, int iconOffsetX = 0, int iconOffsetY = 0,
               bool isToggleBtn = false, std::unique_ptr<DisplayObject> selectedIcon = nullptr, bool enableScale = true,
               qint64 defaultColor = -1);
    ~IconButton() override;

    bool toggled() const { return _toggled; }
    void setToggled(bool toggled);

    DisplayObject* icon() const { return _icon; }
    DisplayObject* selectedIcon() const { return _selectedIcon; }

protected:
    virtual void handleToggle();
    virtual void handleMouse(const Event& event);

private:
    DisplayObject* place(std::unique_ptr<DisplayObject> icon);
    void onAdded();
    void onRemoved();

    int _maxW;
    int _maxH;
    int _offsetX;
    int _offsetY;
    bool _isToggle;
    bool _enableScale;
    bool _toggled = false;
    double _factor;
    DisplayObject* _icon = nullptr;
    DisplayObject* _selectedIcon = nullptr;
    ListenerScope _stageListeners;
    ListenerScope _pointerListeners;
};
