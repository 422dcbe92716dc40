// A fresh director with a running scene, stepped in fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include "platform/director/Director.h"
#include "platform/scene/Scene.h"

class RunningScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // A derived fixture that overrides this must call it first, because scene is null until then.
    void SetUp() override
    {
        // The director is shared by the whole process, so state from an earlier test is cleared
        // first.
        platform::Director::get().reset();
        scene = platform::Scene::create();
        platform::Director::get().runScene(scene);
    }
    void TearDown() override { platform::Director::get().reset(); }

    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) platform::Director::get().tick(kFrame, false);
    }

    platform::RefPtr<platform::Scene> scene;
};
