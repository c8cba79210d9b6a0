#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <memory>

// A stage with a root for widget tests, on a clock that starts at zero, and
// the keyboard of a user.
class StageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::instance().reset();
        stage = std::make_unique<Stage>();
        stage->setStageSize(QSizeF(1000, 800));
        root = new DisplayObject; // owned by the stage
        stage->setRoot(root);
    }
    void TearDown() override
    {
        stage.reset();
        Clock::instance().reset();
    }
    template <class T> T* show(std::unique_ptr<T> object) { return root->addChild(std::move(object)); }

    // Keys as the focused item of the stage receives them from the keyboard.
    void typeText(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(stage.get(), &key);
        }
    }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(stage.get(), &event);
    }

    std::unique_ptr<Stage> stage;
    DisplayObject* root = nullptr;
};
