#pragma once

#include "wizard/SpriteMobile.h"

// The base of the wizard's control layers (the stage overlay, the family
// and the timelapse controls): the control margin and the modal flag that
// each layer tests in its own handlers. Constructing one prepares the
// control factory, so a layer can build its controls at once.
class GUIBase : public SpriteMobile
{
    Q_OBJECT

public:
    explicit GUIBase(DisplayObject* parent = nullptr);

    // Removes and deletes every child of the layer.
    virtual void dispose();

protected:
    int _marging;
    bool _modal = false;
};
