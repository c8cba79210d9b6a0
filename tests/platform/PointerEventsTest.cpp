// A press on a display object, driven through a window as a mouse drives it:
// what the object hears when the pointer leaves it while held, when the
// press is released, and when another object takes the pointer away.
#include "platform/DisplayObject.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "support/WindowPointer.h"

#include <QGraphicsScene>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class PointerEventsTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        stage.setStageSize(QSizeF(300, 200));
        root = new DisplayObject; // owned by the stage
        stage.setRoot(root);
        button = box(root, 20, 20, 100, 60);
        other = box(root, 160, 20, 100, 60);
        for (const QString& type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::CLICK,
                                    PointerEvent::RELEASE_OUTSIDE, PointerEvent::MOUSE_OUT, PointerEvent::CANCEL})
            button->addEventListener(type, [this, type](const Event&) { heard << type; });
        window = std::make_unique<StageView>(&stage);
        window->resize(300, 200);
        window->show();
        pointer = std::make_unique<WindowPointer>(*window);
    }
    static DisplayObject* box(DisplayObject* parent, qreal x, qreal y, qreal w, qreal h)
    {
        auto* object = parent->addChild(std::make_unique<DisplayObject>());
        object->graphics().beginFill(0x336699);
        object->graphics().drawRect(0, 0, w, h);
        object->graphics().endFill();
        object->setPos(x, y);
        return object;
    }
    QPoint at(const DisplayObject& object) const { return *pointer->visiblePoint(object); }

    Stage stage;
    DisplayObject* root = nullptr;
    DisplayObject* button = nullptr;
    DisplayObject* other = nullptr;
    std::unique_ptr<StageView> window;
    std::unique_ptr<WindowPointer> pointer;
    QStringList heard;
};

TEST_F(PointerEventsTest, WhatAPressHearsOnEachRoad)
{
    using P = PointerEvent;
    const struct
    {
        const char* road;
        std::function<void(PointerEventsTest&)> drive;
        QStringList expected;
    } roads[] = {
        {"tap",
         [](PointerEventsTest& t) {
             t.pointer->press(t.at(*t.button));
             t.pointer->release(t.at(*t.button));
         },
         {P::MOUSE_DOWN, P::MOUSE_UP, P::CLICK}},
        {"slide off and release there",
         [](PointerEventsTest& t) {
             t.pointer->press(t.at(*t.button));
             t.pointer->move(t.at(*t.button) + QPoint(5, 0));
             t.pointer->move(t.at(*t.other));
             t.pointer->move(t.at(*t.other) + QPoint(5, 5));
             t.pointer->release(t.at(*t.other));
         },
         {P::MOUSE_DOWN, P::MOUSE_OUT, P::MOUSE_UP, P::RELEASE_OUTSIDE}},
        {"slide off and back",
         [](PointerEventsTest& t) {
             t.pointer->press(t.at(*t.button));
             t.pointer->move(t.at(*t.other));
             t.pointer->move(t.at(*t.button));
             t.pointer->release(t.at(*t.button));
         },
         {P::MOUSE_DOWN, P::MOUSE_OUT, P::MOUSE_UP, P::CLICK}},
        {"another object takes the pointer",
         [](PointerEventsTest& t) {
             t.pointer->press(t.at(*t.button));
             t.other->grabMouse();
             t.pointer->release(t.at(*t.button));
         },
         {P::MOUSE_DOWN, P::CANCEL}},
        {"the grab is dropped while held",
         [](PointerEventsTest& t) {
             t.pointer->press(t.at(*t.button));
             t.stage.mouseGrabberItem()->ungrabMouse();
             t.pointer->move(t.at(*t.other));
             t.pointer->release(t.at(*t.other));
         },
         {P::MOUSE_DOWN, P::CANCEL}},
    };
    for (const auto& road : roads) {
        heard.clear();
        road.drive(*this);
        EXPECT_EQ(heard, road.expected) << road.road;
        if (QGraphicsItem* grabber = stage.mouseGrabberItem())
            grabber->ungrabMouse();
    }
}

} // namespace
