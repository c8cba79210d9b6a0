#pragma once

#include "platform/Mediator.h"

// A screen that moves aside while the main menu is open: to +distance when
// the menu comes from the left (or always, for screens that ignore the
// menu's side), to -distance otherwise, and back to 0 when the menu closes
// or a choice was made. The distance is fixed when the mediator starts:
// stage width / 4 on tablet displays, stage width / 1.25 on smartphones.
class MenuSlideMediator : public Mediator
{
public:
    static constexpr qreal TABLET_SHARE = 4;
    static constexpr qreal SMARTPHONE_SHARE = 1.25;

    void onRegister() override;
    void onRemove() override;

protected:
    // Whether the slide follows the menu's side.
    virtual bool followsMenuSide() const = 0;

private:
    void slideTo(qreal x);

    qreal _distance = 0;
};
