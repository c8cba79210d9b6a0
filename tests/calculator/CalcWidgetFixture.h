/*
 * Gives each test a fresh stage of 390 by 844 with a root that records calculator events, and
 * helpers to add widgets and touch them. SetUp loads the brand and resets the shared clock before
 * a test can build a widget. Only events that travel up to the root appear in heard; one stopped
 * on its way does not.
 */
#pragma once

#include "calculator/CalcSideBarEvent.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "shell/whitelabel/ContextHarness.h"

#include <QStringList>
#include <gtest/gtest.h>

// The panel's widgets on a stage of their own, with the brand loaded; every
// CalcSideBarEvent that reaches the root is written down.
class CalcWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resources.load();
        Clock::instance().reset();
        stage.setStageSize(QSizeF(390, 844));
        root = new DisplayObject; // owned by the stage
        stage.setRoot(root);
        for (const QString& type : CalcSideBarEvent::allTypes())
            root->addEventListener(type, [this](const Event& e) { heard << e.type(); });
    }
    void TearDown() override { Clock::instance().reset(); }

    // The stage's tree takes over the widget; the returned pointer is valid only while the widget
    // stays there.
    template <class W> W* show(std::unique_ptr<W> widget) { return static_cast<W*>(root->addChild(std::move(widget))); }
    static void pointer(DisplayObject& target, const QString& type, double stageY = 0)
    {
        target.dispatchEvent(PointerEvent(type, QPointF(0, stageY), QPointF()));
    }
    // Sends the full order of a real tap at one height, as widgets may react to the press, the
    // release or the click.
    static void click(DisplayObject& target, double stageY = 0)
    {
        pointer(target, PointerEvent::MOUSE_DOWN, stageY);
        pointer(target, PointerEvent::MOUSE_UP, stageY);
        pointer(target, PointerEvent::CLICK, stageY);
    }

    ContextHarness resources{QStringLiteral(QUORB_SOURCE_ASSET_DIR)};
    Stage stage;
    DisplayObject* root = nullptr;
    QStringList heard;
};
