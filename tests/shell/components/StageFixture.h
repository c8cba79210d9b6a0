#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>
#include <memory>

// A stage with a root for widget tests, on a clock that starts at zero.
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

    std::unique_ptr<Stage> stage;
    DisplayObject* root = nullptr;
};
