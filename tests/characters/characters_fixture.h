// The title of a profile past the tutorial with a chosen coin count, and the steps of the recruit
// screen, the hero carousel and the free gift as a player's taps.
#pragma once

#include <numeric>

#include "characters/CharacterGlobals.h"
#include "characters/FreeChar.h"
#include "characters/FreeGift.h"
#include "characters/GNSelectScroll.h"
#include "frontend/FinishLayer.h"
#include "frontend/frontend_fixture.h"
#include "platform/files/FileSystem.h"
#include "play/PlayGlobals.h"

class CharactersTest : public FrontEndTest {
protected:
    void prepare() override
    {
        user->hasRated = 1;  // no rate ribbon on the results
        user->updateENV();
        if (coins >= 0) user->updateCoin(coins - user->coin);
        editProfile();
    }
    virtual void editProfile() {}

    FreeChar* openRecruit()
    {
        layer()->openRecruit();
        game->step();
        return topPanel<FreeChar>();
    }

    // Frames until the panel's prize has landed and takes the tap.
    template <class Panel>
    void waitTouchable(Panel* panel)
    {
        for (int i = 0; i < 240 && panel && !panel->isTouchable; ++i) game->step();
        ASSERT_TRUE(panel && panel->isTouchable) << "the prize never landed";
    }

    // The tap on the card, then the reveal up to its buttons.
    void drawOnce(FreeChar* panel)
    {
        waitTouchable(panel);
        game->tap({320, 300});
        game->step(60 * 3 + 30);
    }

    // Unlock digits as the save file holds them, read by a fresh load of it.
    std::string savedDigits()
    {
        GNUserInfo::destroySharedUserInfo();
        user = GNUserInfo::sharedUserInfo();
        return std::string(user->unlockDigits, 56);
    }

    static int unlockedCount(const std::string& digits)
    {
        return int(std::count_if(digits.begin(), digits.end(), [](char c) { return c > '0'; }));
    }

    int writesIn(const std::vector<std::string>& lines) const
    {
        return int(std::count(lines.begin(), lines.end(), user->savePath));
    }

    int coins = 2000;  // below 0: the saved coins as they are
};
