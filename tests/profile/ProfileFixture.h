// A fresh profile in a temporary writable directory, on a virtual clock, with the built-in
// template; helpers to edit the save file between loads.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Plist.h"
#include "platform/files/Resources.h"
#include "profile/GNCrypto.h"
#include "profile/GNUserInfo.h"

// Gives each test its own save directory and a fixed time, and drops the shared GNUserInfo on both
// sides so that no profile carries over between tests. The usual path is load(), then editSave()
// or writeSaveBytes() on the file, then reload(), which destroys the instance; pointers from an
// earlier load() are invalid after that.
class ProfileTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1700000000;

    void SetUp() override
    {
        platform::Director::get().reset();
        platform::Director::get().resources().setSearchPaths({});
        platform::Director::get().clock().setVirtual(static_cast<double>(kNow));
        // A failure here ends SetUp() and skips the test body, so nothing is saved outside a
        // scratch directory.
        ASSERT_FALSE(scratch_.path().empty());
        platform::setWritablePath(scratch_.path());
        GNUserInfo::destroySharedUserInfo();
    }

    void TearDown() override
    {
        GNUserInfo::destroySharedUserInfo();
        // Clears a write fault set by a test, which would otherwise reach the next one.
        platform::setWriteFault({});
        platform::Director::get().reset();
    }

    GNUserInfo* load() { return GNUserInfo::sharedUserInfo(); }
    GNUserInfo* reload()
    {
        GNUserInfo::destroySharedUserInfo();
        return GNUserInfo::sharedUserInfo();
    }

    std::string savePath() const { return scratch_.file("GameData.plist"); }

    platform::PlistDict readSave() const
    {
        std::optional<platform::PlistValue> file = platform::readPlistFile(savePath());
        // A missing file, an unreadable one and one without a dictionary at the top all give an
        // empty dictionary, so editSave() can also create the file.
        return file && file->dict() ? *file->dict() : platform::PlistDict();
    }

    // Changes the file on disk; the loaded profile does not see it until reload().
    void editSave(const std::function<void(platform::PlistDict&)>& edit) const
    {
        platform::PlistDict dict = readSave();
        edit(dict);
        // A failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(platform::writePlistFile(savePath(), platform::PlistValue(dict)));
    }

    void writeSaveBytes(const std::string& bytes) const { ASSERT_TRUE(platform::writeFileAtomic(savePath(), bytes)); }

    static std::string text(const platform::PlistDict& dict, const char* key)
    {
        const platform::PlistValue* value = dict.find(key);
        // A missing key and a value that is not a string both read as empty.
        return value && value->string() ? *value->string() : std::string();
    }

    static std::string fieldRecord(const std::string& plain) { return *GNCrypto::encryptByKeyWithSemicolon(plain); }

    // 81 characters, with the first one set.
    static std::string newUnlocks() { return "1" + std::string(80, '0'); }

private:
    ScratchDir scratch_{"profile"};
};
