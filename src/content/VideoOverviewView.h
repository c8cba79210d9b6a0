#pragma once

#include "content/VideoDataModel.h"
#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <array>

class DecisionBox;
class TextField;

// The last station of the personal consultation (target 0xFF0013): over the
// blurred background it offers three further videos as boxes in a row under
// a headline, and a close button to the dashboard. Boxes and close button
// stay hidden while the deferred-compensation panel is in front. Everything
// scales with the background, which fills the stage's width.
class VideoOverviewView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double BACKGROUND_ALPHA = 0.5;
    static constexpr double SPACER = 96;
    static constexpr double BOX_WIDTH = 560;
    static constexpr double LOGO_BASE_WIDTH = 112;
    static constexpr double LOGO_OFFSET_Y = 44;
    static constexpr double CLOSE_BUTTON_X = 103;
    static constexpr double CLOSE_BUTTON_Y = 93;

    // The videos of the left, middle and right box.
    static constexpr std::array<int, 3> BOX_VIDEOS = {VideoDataModel::ID_PENSION_RIGHTS_ADJUSTMENT,
                                                      VideoDataModel::ID_DISABLED_PENSION,
                                                      VideoDataModel::ID_SURVIVOR_PENSION};

    VideoOverviewView();

    void setDimensions(qreal width, qreal height);
    void setButtonsVisible(bool visible);
    bool buttonsVisible() const;

    DecisionBox& box(int index) const { return *_boxes.at(size_t(index)); }
    DisplayObject& closeButton() const { return *_closeButton; }
    DisplayObject& background() const { return *_background; }
    DisplayObject& content() const { return *_content; }
    DisplayObject& logo() const { return *_logo; }

private:
    void layoutContent();

    DisplayObject* _background;
    DisplayObject* _veil;
    DisplayObject* _logo;
    DisplayObject* _content;
    TextField* _headline;
    std::array<DecisionBox*, 3> _boxes{};
    DisplayObject* _closeButton;
    ListenerScope _stageListeners;
    ListenerScope _stayListeners;
};
