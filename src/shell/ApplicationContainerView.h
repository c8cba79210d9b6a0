#pragma once

#include "platform/DisplayObject.h"

// The empty container that the boot puts on the root view above the splash.
class ApplicationContainerView : public DisplayObject
{
    Q_OBJECT

public:
    using DisplayObject::DisplayObject;
};
