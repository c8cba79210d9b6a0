#pragma once

#include "platform/Mediator.h"

#include <QString>

class PlaceholderPanelView;

// What both slide-in panels do with the shell's events: they close when a
// screen is switched to, when the dashboard's dimmed layer is tapped, after
// a logout and when the panel itself is tapped, and they announce that they
// have closed once the slide has ended.
class PlaceholderPanelMediator : public Mediator
{
public:
    void onRegister() override;
    void onRemove() override;

protected:
    PlaceholderPanelView& panel() const;
    void closePanel();
    // The notice sent once the panel has closed.
    virtual QString closedType() const;
};
