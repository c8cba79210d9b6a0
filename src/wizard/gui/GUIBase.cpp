/*
 * Scales the control margin and takes the factory's measures on construction; disposing takes
 * child 0 until none is left.
 */
#include "wizard/gui/GUIBase.h"

#include "shell/Debug.h"
#include "wizard/Scaler.h"
#include "wizard/gui/GUIFactoryExtd.h"

GUIBase::GUIBase(DisplayObject* parent) : SpriteMobile(parent), _marging(Scaler::getScaledValue(20))
{
    GUIFactoryExtd::init();
}

void GUIBase::dispose()
{
    Debug::info(this, QStringLiteral("GUI BASE DISPOSED"));
    while (numChildren() > 0)
        takeChild(getChildAt(0));
}
