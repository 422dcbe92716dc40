/*
 * Builds one table of content names (pictures, sprite frames, digit sheets, plists, animations,
 * armatures and sounds) and finds entries in it by name and kind. The table is made once, on the
 * first call that needs it: buildTable() passes a single TableBuilder through the add functions,
 * and the builder drops repeats. The finished list then stays unchanged for the rest of the run,
 * which lets findContentName() keep a map of positions into it and hand out pointers to its
 * entries. Many names come from a pattern and a number range, so moving a loop bound adds or
 * removes names.
 */
#include "ContentNames.h"

#include <cstdio>
#include <map>
#include <utility>

namespace content {
namespace {

// The overloads differ only in the type and order of their arguments, which must match the
// placeholders in the pattern: "%d" for an int, "%s" for a string. The pattern reaches snprintf
// through a parameter, so a mismatch is undefined behaviour that compilers often don't report.
// Results are cut at 127 characters, the buffer less its terminator.
std::string format(const char* pattern, int a)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}

std::string format(const char* pattern, int a, int b)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string format(const char* pattern, const std::string& s, int a)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, s.c_str(), a);
    return buffer;
}

std::string format(const char* pattern, int a, const std::string& s)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, s.c_str());
    return buffer;
}

// A plain const char* argument also lands here, through a temporary std::string that lives until
// the call returns.
std::string format(const char* pattern, const std::string& s)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, s.c_str());
    return buffer;
}

// Collects entries in the order they are added and keeps one for each pair of kind and name. Every
// public adder ends in add(), so that rule can't be bypassed.
class TableBuilder {
public:
    // The braces fill the entry by position: kind, name, width, height, texture, movements, bones.
    // Kinds without a size of their own pass 0 for both measures.
    void picture(const std::string& name, int w, int h) { add({Kind::Picture, name, w, h, {}, {}, {}}); }
    void frame(const std::string& name, int w, int h) { add({Kind::Frame, name, w, h, {}, {}, {}}); }
    // Button pictures come as "_0" and "_1" of one size.
    void pair(const std::string& stem, int w, int h)
    {
        // The stem comes without number or extension: "btn_back" gives "btn_back_0.png" and
        // "btn_back_1.png". A stem may already end in a number, so "check_0" gives "check_0_0.png"
        // and "check_0_1.png".
        picture(stem + "_0.png", w, h);
        picture(stem + "_1.png", w, h);
    }
    // For art that is looked up both as a loose picture and as a frame in a sheet. Both entries
    // survive the duplicate check because their kinds differ.
    void pictureAndFrame(const std::string& name, int w, int h)
    {
        picture(name, w, h);
        frame(name, w, h);
    }
    // The size is fixed here, so every digit sheet in the table is 110 by 15 pixels.
    void digits(const std::string& name) { add({Kind::DigitSheet, name, 110, 15, {}, {}, {}}); }
    void plist(const std::string& name) { add({Kind::Plist, name, 0, 0, {}, {}, {}}); }
    void animation(const std::string& name) { add({Kind::Animation, name, 0, 0, {}, {}, {}}); }
    void sound(const std::string& name) { add({Kind::Sound, name, 0, 0, {}, {}, {}}); }
    // The texture name is stored only inside the armature's entry. It gets no Picture entry, so
    // looking it up under that kind finds nothing.
    void armature(const std::string& name, const std::string& texture, std::vector<std::string> movements,
                  std::vector<std::string> bones)
    {
        add({Kind::Armature, name, 0, 0, texture, std::move(movements), std::move(bones)});
    }

    // Moves the list out, so this is the last call to make on a builder.
    std::vector<ContentName> take() { return std::move(names_); }

private:
    // The first entry of a kind and name wins. A later one is dropped silently even if its size
    // differs, so a changed size must be edited where the name is first added. The scan covers the
    // whole list on each add, a cost paid once because the table is built once.
    void add(ContentName entry)
    {
        for (const ContentName& e : names_) {
            if (e.kind == entry.kind && e.name == entry.name) return;  // shared by several screens
        }
        names_.push_back(std::move(entry));
    }
    std::vector<ContentName> names_;
};

void addPlayPictures(TableBuilder& t)
{
    t.picture("fadeout.png", 640, 960);
    t.picture("line.png", 640, 28);
    // Covers star_0 to star_5 at 7 by 7. star_10 follows on its own because it is larger, and the
    // numbers between have no entry.
    for (int i = 0; i <= 5; ++i) t.picture(format("star_%d.png", i), 7, 7);
    t.picture("star_10.png", 11, 11);
    t.digits("font_score.png");
    t.digits("font_gold.png");
    t.picture("boosted.png", 72, 22);
    t.picture("gauge_0.png", 44, 12);
    t.picture("gauge_1.png", 38, 4);
    t.picture("ef_redaim.png", 28, 56);
    t.picture("line_boss.png", 160, 9);
    t.picture("line_warn.png", 160, 9);
    t.picture("boskip_base.png", 130, 84);
    t.picture("boskip_mes.png", 440, 120);
    t.picture("boskip_mes_kr.png", 440, 120);
    // Two numbers are in play: the loop supplies the first and pair() the second, giving
    // btn_boskip_0_0, btn_boskip_0_1, btn_boskip_1_0 and btn_boskip_1_1.
    for (int i = 0; i <= 1; ++i) t.pair(format("btn_boskip_%d", i), 64, 24);
}

void addFrontEndPictures(TableBuilder& t)
{
    t.picture("title_0.png", 140, 56);
    t.picture("title_1_kr.png", 140, 56);
    t.picture("btn_start_0.png", 100, 18);
    t.pair("btn_daily", 72, 24);
    t.pair("btn_select", 28, 28);
    t.picture("btn_recruit_0.png", 28, 28);
    t.picture("btn_recruit_1.png", 44, 44);
    t.pair("btn_boost", 28, 28);
    t.pair("btn_pause", 24, 24);
    t.picture("bn_startbooster.png", 36, 36);
    t.picture("frame_boost.png", 144, 150);
    t.picture("btn_line.png", 30, 30);
    t.picture("btn_line_tick.png", 30, 30);
    t.pair("btn_back", 18, 18);
    t.pair("btn_buy", 46, 20);
    t.pair("btn_boostplay", 60, 20);
    t.pair("btn_continue", 72, 24);
    t.pair("btn_ad_continue", 72, 24);
    t.picture("continue_0.png", 110, 24);
    t.pair("btn_home", 20, 20);
    t.pair("btn_resume", 18, 18);
    t.pair("btn_setting", 20, 20);
    t.picture("result.png", 130, 72);
    for (int i = 0; i <= 1; ++i) t.picture(format("crown_%d.png", i), 22, 16);
    t.pair("btn_play", 46, 20);
    t.picture("btn_everyplay_1.png", 64, 46);
    t.picture("btn_everyplay_0.png", 20, 20);
    t.picture("font_meter.png", 10, 15);
    t.picture("meter_top.png", 24, 11);
    // Each stem yields a plain name and a "_kr" one of the same size, eight pictures in all. These
    // "_kr" names are spelled out and don't follow languageCodes().
    for (const char* ribbon : {"btn_adgift", "btn_freegift", "btn_prize", "btn_rate"}) {
        t.picture(format("%s.png", ribbon), 76, 20);
        t.picture(format("%s_kr.png", ribbon), 76, 20);
    }
    for (const char* option : {"ranking", "everyplay", "option"}) {
        t.pair(format("opt_%s", option), 18, 18);
    }
    t.picture("frame_option_0.png", 136, 84);
    t.picture("frame_difficulty.png", 136, 60);
    // Four options by two digits by the two pictures of a pair makes 16 names, from btn_0_0_0.png
    // to btn_3_1_1.png.
    for (int option = 0; option <= 3; ++option) {
        for (int digit = 0; digit <= 1; ++digit) t.pair(format("btn_%d_%d", option, digit), 26, 26);
    }
    t.pair("btn_info0", 16, 16);
    t.picture("info_popup.png", 400, 220);
    t.picture("info_popup_kr.png", 400, 220);
    for (int i = 0; i <= 2; ++i) t.pair(format("btn_dif_%d", i), 40, 18);
    t.picture("Dot.png", 1, 1);
    t.picture("frame_popup.png", 136, 84);
    t.pair("check_0", 32, 16);
    t.picture("fanfare.png", 80, 26);
}

void addCharacterPictures(TableBuilder& t)
{
    for (int hero = 0; hero < heroCount; ++hero) t.pictureAndFrame(format("sel_char_%d.png", hero), 20, 28);
    // The random card is added apart from the loop, which stops at heroCount - 1, but has to match
    // the hero cards in size and in being both picture and frame. If its number ever fell inside
    // the loop's range, add() would drop the repeat.
    t.pictureAndFrame(format("sel_char_%d.png", randomHeroCard), 20, 28);
    // Each language gets a name plate for every hero and one for the random card, each as picture
    // and frame.
    for (const std::string& lang : languageCodes()) {
        for (int hero = 0; hero < heroCount; ++hero) t.pictureAndFrame(format("name_%s_%d.png", lang, hero), 64, 13);
        t.pictureAndFrame(format("name_%s_%d.png", lang, randomHeroCard), 64, 13);
    }
    t.picture("sel_background.png", 160, 68);
    t.picture("sel_board.png", 28, 10);
    t.picture("char_new.png", 18, 9);
    t.picture("name_tag.png", 72, 17);
    t.picture("sel_arrow_l.png", 12, 16);
    t.picture("board_b.png", 120, 36);
    t.picture("shadow_0.png", 36, 8);
    t.picture("shadow_1.png", 30, 8);
    t.picture("sunlight.png", 64, 140);
    t.picture("backlight_0.png", 48, 48);
    for (int i = 0; i <= 9; ++i) t.picture(format("pollen_%d.png", i), 5, 5);
    t.pair("btn_restart", 46, 20);
    t.picture("btn_share_0.png", 20, 20);
    for (const std::string& lang : languageCodes()) t.picture(format("btn_share_1_%s.png", lang), 52, 13);
    t.picture("chest_0.png", 34, 28);
    t.picture("chest_1.png", 34, 30);
    t.picture("lock.png", 10, 13);
    t.picture("unlock_1.png", 10, 8);
    t.picture("unlock_0.png", 10, 7);
}

void addGuidanceAndSharingPictures(TableBuilder& t)
{
    t.picture("zip_base.png", 18, 18);
    for (int i = 0; i <= 1; ++i) t.picture(format("zip_e_%d.png", i), 10, 5);
    for (int i = 0; i <= 1; ++i) t.picture(format("zip_wing_%d.png", i), 26, 10);
    t.picture("zip_talk.png", 52, 26);
    // Six speeches in each language: with "kr" and "en" that makes 12 pictures, zip_talk_0_kr.png
    // to zip_talk_5_en.png. Here the number comes before the language, while the howto pages below
    // put the language first.
    for (int speech = 0; speech <= 5; ++speech) {
        for (const std::string& lang : languageCodes()) t.picture(format("zip_talk_%d_%s.png", speech, lang), 188, 80);
    }
    t.picture("howto_base.png", 100, 124);
    for (const std::string& lang : languageCodes()) {
        for (int page = 0; page <= 2; ++page) t.picture(format("howto_%s_%d.png", lang, page), 148, 168);
    }
    t.picture("b_facebook_on.png", 44, 14);
    t.picture("btn_share_3.png", 20, 20);
    t.picture("cer_base_char.png", 200, 260);
    t.picture("cer_base_1.png", 200, 260);
    t.picture("cer_base.png", 200, 260);
    for (int i = 0; i <= 2; ++i) t.picture(format("cer_%d.png", i), 44, 44);
    t.picture("cer_printer_0.png", 150, 40);
    t.picture("cer_printer_1.png", 150, 24);
}

void addFrames(TableBuilder& t)
{
    // Type 5 is twice as tall as the others, 32 by 64. Only the "_0" frame of each block is
    // listed, so later frames of a block can't be found through this table.
    for (int type = 0; type <= 7; ++type) t.frame(format("block%d_0.png", type), 32, type == 5 ? 64 : 32);
    t.frame("block_red_guide.png", 32, 32);
    t.frame("blockef6_0.png", 48, 48);
    // The coin numbers skip 2, so a plain range would add a name that isn't meant to be in the
    // table.
    for (int coin : {0, 1, 3}) t.frame(format("coin%d_0.png", coin), 12, 12);
    t.frame("ef_0.png", 16, 24);
    t.frame("ef_140.png", 24, 24);
    t.frame("ef_170.png", 12, 12);
    t.frame("ef_240.png", 20, 36);
    t.pictureAndFrame("ef_imo_base.png", 80, 84);
    t.frame("ef_gift_0.png", 64, 64);
    t.frame("ef_gift_10.png", 9, 9);
    for (int item = 0; item <= 7; ++item) t.frame(format("item_%d.png", item), 16, 16);
    for (int i = 0; i <= 2; ++i) t.frame(format("click_hn_%d.png", i), 16, 18);
    for (int i = 0; i <= 4; ++i) t.frame(format("click_ef_%d.png", i), 16, 16);
}

void addAnimations(TableBuilder& t)
{
    // Each key gets the prefix "CEF-", so "Bomb" is looked up as "CEF-Bomb". Lookups are exact,
    // including case.
    for (const char* key :
         {"CoinSilverInit",  "CoinSilver", "CoinGoldInit", "CoinGold",    "StarSilverInit", "StarSilver",
          "StarGoldInit",    "StarGold",   "FireLarge",    "Fire",        "FireFlare",      "FireFlareLarge",
          "FireFlareGround", "Bomb",       "BombFlare",    "Dust",        "Item",           "ItemBling",
          "Boost",           "SonicBoom",  "PowerUp",      "BoosterFire", "RushFire",       "EAngry",
          "EWeird1",         "EWeird2",    "EHard",        "EScare",      "EWhat"}) {
        t.animation(format("CEF-%s", std::string(key)));
    }
    t.animation("GEF-Bling");
    t.animation("GEF-Burst");
    for (int ring = 0; ring <= 7; ++ring) t.animation(format("BEF%d-Ring", ring));
    // Type 4 differs from the other blocks: it has a "Normal" animation for six numbered bands,
    // with 3 and 4 left out, plus an unnumbered "B4-Normal", and none of the other looks.
    for (int band : {0, 1, 2, 5, 6, 7}) t.animation(format("B4-Normal%d", band));
    t.animation("B4-Normal");
    // Type 4 is left out because its names were added above. The remaining seven types have five
    // looks each, 35 names such as "B0-Landing".
    for (int type : {0, 1, 2, 3, 5, 6, 7}) {
        for (const char* look : {"Normal", "Down", "Landing", "Die", "Spring"}) {
            t.animation(format("B%d-%s", type, std::string(look)));
        }
    }
}

void addArmatures(TableBuilder& t)
{
    for (int piece = 0; piece <= 2; ++piece) {
        // The texture is the armature's name followed by "0.png". In "Map_%d0.png" the 0 after %d
        // is literal text, so piece 1 gives "Map_10.png".
        t.armature(format("Map_%d", piece), format("Map_%d0.png", piece), {"Idle"}, {"anchor"});
    }
    for (int hero = 0; hero < heroCount; ++hero) {
        // Every hero shares this one list of movements and the bone "hd0_0", so a movement added
        // here is listed for all of them.
        t.armature(format("char_%d", hero), format("char_%d0.png", hero),
                   {"Idle", "Run", "Stop", "Attack", "Jump", "Landing", "Booster1", "Booster2", "Booster3", "Down",
                    "Down1", "Win", "WinCancel"},
                   {"hd0_0"});
    }
    t.armature("Intro0_0", "Intro0_00.png", {"intro_0", "intro_1"}, {"anchor"});
    // These use the movement "idle" in lower case, while the Map_ pieces above use "Idle". The
    // spelling must be kept, as the two are different strings.
    for (const char* warp : {"Map_Booster_0", "Map_Booster_1", "Map_Booster_2", "Map_Booster_3", "Map_Booster_Start",
                             "Map_Booster_End", "Boss_Map"}) {
        t.armature(warp, format("%s0.png", std::string(warp)), {"idle"}, {"anchor"});
    }
    // The empty last list means no bone is named for this armature.
    t.armature("Boss0_0", "Boss0_00.png", {"Idle", "Attack1", "Attack2", "Rise", "Damage", "Escape", "Win1", "Win2"},
               {});
    t.armature("Game_start", "Game_start0.png", {"Run"}, {"ban_anchor"});
    t.armature("Boss_raid", "Boss_raid0.png", {"Boss raid"}, {"ban_anchor"});
    for (const char* banner : {"main_banner", "main_banner_kr"}) {
        t.armature(banner, format("%s0.png", std::string(banner)),
                   {"Intro", "Idle_up", "Down", "Idle_down", "Up", "End"}, {"ban_anchor"});
    }
}

void addSounds(TableBuilder& t)
{
    // Single sounds are listed by stem and get ".mp3" below. Numbered families follow in loops of
    // their own.
    for (const char* name : {"Main",
                             "Play",
                             "PageIn",
                             "PageOut",
                             "Button",
                             "ButtonSub",
                             "ButtonMinor",
                             "ButtonHard",
                             "PlayRushMode",
                             "PlayBlockDrop",
                             "PlayStar",
                             "PlayCoin",
                             "RushBlockDown",
                             "PlayGroundExp1",
                             "PlayBlockLanding",
                             "PlayBlockAlive0",
                             "PlayBlockAlive1",
                             "PlayBlockAlive2",
                             "PlayBossBomb1",
                             "PlayRunAir",
                             "PlayJump0",
                             "PlayLanding0",
                             "ModeRising",
                             "PlayDie",
                             "ModeBossRaid",
                             "PlayBossRaid",
                             "PlayIncomming",
                             "PlayCoinInAir",
                             "PlayGroundExp0",
                             "PlayItemGet",
                             "PlayItemBomb",
                             "PlayItemBombStart",
                             "PlayBomb",
                             "PlayJustGuard",
                             "PlayBoosterGuard",
                             "PlayBoosterUse",
                             "PlayBWarpStart",
                             "PlayBUp",
                             "PlayBWarpEnd",
                             "PlayBWingItem",
                             "PlayBWingItemAfter",
                             "PlaySpring",
                             "PlaySpringStart",
                             "PlayBoostJump",
                             "PlayBossAppear",
                             "PlayBossIdle",
                             "PlayBossHide",
                             "PlayBossDamageVoice",
                             "PlayBossDamage",
                             "PlayBossAttack0",
                             "PlayBossAttack1",
                             "PlayBossBomb0",
                             "PlayBossSkip",
                             "PlayBCharFire",
                             "PlayRewards",
                             "CountDown",
                             "FinishScore",
                             "PlayUpdateCoin",
                             "PlayUseCoin",
                             "ScrollMove",
                             "GCGround",
                             "GCObject",
                             "GCBling",
                             "GCReady",
                             "GCBurst",
                             "GCAfter",
                             "CF_JPMove",
                             "ZarizSpeak",
                             "PrintStart",
                             "PrintEnd",
                             "Printing",
                             "ButtonBanner"}) {
        t.sound(format("%s.mp3", std::string(name)));
    }
    for (int i = 0; i <= 2; ++i) t.sound(format("PlayRun%d.mp3", i));
    for (int i = 0; i <= 7; ++i) t.sound(format("PlayAttack%d.mp3", i));
    // PlayBoost and PlayCBoost count from 1, unlike the families around them, so there is no
    // PlayBoost0.mp3.
    for (int i = 1; i <= 3; ++i) t.sound(format("PlayBoost%d.mp3", i));
    for (int i = 1; i <= 3; ++i) t.sound(format("PlayCBoost%d.mp3", i));
    for (int i = 0; i <= 3; ++i) t.sound(format("BossMusic%d.mp3", i));
    for (int i = 0; i <= 5; ++i) t.sound(format("Intro_%d.mp3", i));
    for (int i = 0; i <= 9; ++i) t.sound(format("MusicBoost_%d.mp3", i));
}

// Runs while contentNames() is still initialising its static table, so nothing called from here
// may call contentNames() or findContentName(): re-entering that initialisation is undefined
// behaviour. languageCodes() is fine, since it has a static of its own.
std::vector<ContentName> buildTable()
{
    TableBuilder t;
    addPlayPictures(t);
    addFrontEndPictures(t);
    addCharacterPictures(t);
    addGuidanceAndSharingPictures(t);
    addFrames(t);
    addAnimations(t);
    addArmatures(t);
    addSounds(t);
    t.plist("Animations.plist");
    t.plist("UserGame.plist");
    return t.take();
}

}  // namespace

// These codes go straight into file names, so they must match the spelling there. Adding one
// extends the name plates, btn_share_1, zip_talk and howto pictures by itself, but not the names
// with a hand-written "_kr".
const std::vector<std::string>& languageCodes()
{
    static const std::vector<std::string> codes = {"kr", "en"};
    return codes;
}

// The table is built on the first call, and C++ makes that initialisation happen once even when
// threads race for it. The reference stays valid until the program's statics are destroyed.
const std::vector<ContentName>& contentNames()
{
    static const std::vector<ContentName> table = buildTable();
    return table;
}

// Returns null when the name is unknown or belongs to another kind: "block0_0.png" is found as a
// Frame but not as a Picture. A non-null pointer refers to the shared table, so the caller must
// not delete it.
const ContentName* findContentName(const std::string& name, Kind kind)
{
    // Built on the first lookup, which also builds the table if nothing has asked for it yet. The
    // kind is part of the key because one name may stand under two kinds, as "ef_imo_base.png"
    // does.
    static const std::map<std::pair<int, std::string>, size_t> index = [] {
        std::map<std::pair<int, std::string>, size_t> built;
        const std::vector<ContentName>& names = contentNames();
        // add() has already removed repeats, so no assignment here overwrites an earlier position.
        for (size_t i = 0; i < names.size(); ++i) built[{static_cast<int>(names[i].kind), names[i].name}] = i;
        return built;
    }();
    auto it = index.find({static_cast<int>(kind), name});
    // The stored position fits because contentNames() returns the same unchanged list the index
    // was built from.
    return it == index.end() ? nullptr : &contentNames()[it->second];
}

}  // namespace content
