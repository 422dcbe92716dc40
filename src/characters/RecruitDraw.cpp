/*
 * Picks a hero by rejection: first it lists the heroes that pass the fixed rules, then it rolls
 * over the whole roster until one passes those rules and the dice too. The list shows beforehand
 * whether a draw can succeed, and it is the fallback when the attempts run out. Listing also
 * refreshes the unlock digits that both rule sets read, so it has to come first.
 */
#include "characters/RecruitDraw.h"

#include <algorithm>
#include <cstdlib>

#include "common/Globals.h"
#include "data/CharPrice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kStartingHero = 0;
constexpr int kNearLastDraw = 3;
constexpr char kMostRecruited = '9';
constexpr char kRecruitedOnce = '1';
constexpr int kMissesBeforeOwnedGetRare = 2;
constexpr int kOwnedOneIn = 7;
constexpr int kTwiceRecruitedOneIn = 3;
constexpr int kRareOneIn = 5;

bool isRecent(const GNUserInfo& user, int hero)
{
    return std::find(std::begin(user.recentRecruits), std::end(user.recentRecruits), hero) !=
           std::end(user.recentRecruits);
}

// Holds just the rules without dice. They must match the fixed ones in accepts, or the fallback
// could return a hero the loop would refuse.
bool passesHardRules(const GNUserInfo& user, int lastGacha, int hero)
{
    if (hero == kStartingHero || hero == lastGacha) return false;
    if (user.unlockDigits[hero] >= kMostRecruited) return false;
    if (isRecent(user, hero)) return false;
    // After hero 10, heroes 7 to 13 are out.
    return std::abs(lastGacha - hero) > kNearLastDraw;
}

bool oneIn(platform::Random& random, int n)
{
    return random.next() % n == 0;
}

// One pass of the rules; false starts the draw over.
bool accepts(GNUserInfo& user, int lastGacha, int hero, platform::Random& random)
{
    const char digit = user.unlockDigits[hero];
    const bool owned = digit > '0';
    // Passing a die does not skip the later ones: after three misses, a rare hero with digit '2'
    // gets through 1/7 * 1/3 * 1/5 = 1 time in 105.
    if (owned && user.recruitMisses > kMissesBeforeOwnedGetRare && !oneIn(random, kOwnedOneIn)) return false;
    if (hero == lastGacha || hero == kStartingHero) return false;
    if (digit >= kMostRecruited) return false;
    if (digit > kRecruitedOnce && !oneIn(random, kTwiceRecruitedOneIn)) return false;
    const int* recent = user.recentRecruits;
    platform::log("%d %d %d %d %d", recent[0], recent[1], recent[2], recent[3], recent[4]);
    if (isRecent(user, hero)) return false;
    if (std::abs(lastGacha - hero) <= kNearLastDraw) return false;
    if (_gCharPrice[hero] == 1 && !oneIn(random, kRareOneIn)) return false;
    return true;
}

}  // namespace

std::vector<int> RecruitDraw::candidates(GNUserInfo& user, int lastGacha)
{
    user.getCharUnlock(kStartingHero);  // refreshes unlockDigits from the record
    std::vector<int> heroes;
    for (int hero = 0; hero < kHeroCount; ++hero)
        if (passesHardRules(user, lastGacha, hero)) heroes.push_back(hero);
    return heroes;
}

int RecruitDraw::draw(GNUserInfo& user, int lastGacha, platform::Random& random)
{
    const std::vector<int> heroes = candidates(user, lastGacha);
    // Without this, an empty list would cost every attempt and then index into nothing.
    if (heroes.empty()) return kNoHero;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const int hero = random.next() % kHeroCount;
        if (accepts(user, lastGacha, hero, random)) return hero;
    }
    platform::log("recruit draw: no hero after %d attempts, one of %d candidates instead", kMaxAttempts,
                  static_cast<int>(heroes.size()));
    return heroes[static_cast<size_t>(random.below(static_cast<int32_t>(heroes.size())))];
}
