#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class DisplayObject;
class Stage;

// What a screen is made for: the stage and the build's layout.
struct ScreenSetup
{
    Stage& stage;
    bool smartphone;
};

// The screens, bars and slide-in panels that the subsystems add for the
// screen controller, each with how to make it. The controller makes every
// entry once, in the order of adding.
class ScreenTable
{
public:
    using Factory = std::function<std::unique_ptr<DisplayObject>(const ScreenSetup&)>;

    struct Screen
    {
        std::vector<quint32> targetIds;
        Factory create;
    };
    struct Panel
    {
        quint32 targetId;
        Factory create;
    };

    // A screen, shown in the screen container under each of its target ids.
    void addScreen(std::vector<quint32> targetIds, Factory create);
    template <class V> void addScreen(std::vector<quint32> targetIds)
    {
        addScreen(std::move(targetIds), [](const ScreenSetup&) { return std::make_unique<V>(); });
    }
    // A bar standing on the root view above every screen and below the panels.
    void addBar(Factory create);
    // A slide-in panel (an IOverlay) under its target id.
    void addPanel(quint32 targetId, Factory create);
    template <class V> void addPanel(quint32 targetId)
    {
        addPanel(targetId, [](const ScreenSetup&) { return std::make_unique<V>(); });
    }

    const std::vector<Screen>& screens() const { return _screens; }
    const std::vector<Factory>& bars() const { return _bars; }
    const std::vector<Panel>& panels() const { return _panels; }

private:
    std::vector<Screen> _screens;
    std::vector<Factory> _bars;
    std::vector<Panel> _panels;
};
