// Shared set-up for the picture, widget and renderer tests: a fresh director with a running
// scene, a temporary content folder to write pictures and sheets into, and an offscreen target.
#pragma once

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Texture.h"

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::get().reset();
        dir = scratch_.path();
        ASSERT_FALSE(dir.empty());
        platform::Director::get().resources().setSearchPaths({dir});
        scene = platform::Scene::create();
        platform::Director::get().runScene(scene);
    }
    void TearDown() override
    {
        platform::Director::get().reset();
        platform::Director::get().resources().setSearchPaths({});
    }

    // A picture of one colour, in memory.
    static platform::RefPtr<platform::Texture> solid(int w, int h, platform::Color4 c)
    {
        std::vector<uint8_t> px(size_t(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
        return platform::Texture::createFromRgba(w, h, px.data());
    }

    // The same picture written as a PNG into the content folder; returns its path.
    std::string writePng(const std::string& name, int w, int h, platform::Color4 c)
    {
        return writePng(name, *solid(w, h, c));
    }
    std::string writePng(const std::string& name, const platform::Texture& texture)
    {
        const std::string path = dir + name;
        EXPECT_EQ(IMG_SavePNG(texture.surface(), path.c_str()), 0);
        return path;
    }
    std::string writeFile(const std::string& name, const std::string& contents)
    {
        std::ofstream(dir + name, std::ios::binary) << contents;
        return dir + name;
    }

    // An offscreen target cleared to opaque black.
    static std::unique_ptr<platform::Renderer> target(int w, int h)
    {
        auto r = platform::Renderer::createOffscreen(w, h);
        if (r) r->beginFrame();
        return r;
    }

    ScratchDir scratch_{"gfx"};
    std::string dir;
    platform::RefPtr<platform::Scene> scene;
};

namespace platform {
// Readable colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color4& c)
{
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace platform
