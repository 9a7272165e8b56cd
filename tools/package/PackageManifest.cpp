#include "PackageManifest.h"

#include "state/CXGameUIPlayType.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace demo {

namespace {

std::string Format(const char* pattern, int a, int b = 0, int c = 0) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), pattern, a, b, c);
    return buf;
}

// A numbered family of sprites: name pattern, numbers first..last, art, label prefix.
struct SpriteFamily {
    const char* pattern;
    int first, last;
    EArt art;
    const char* label;
    bool bCompressed;
};

constexpr SpriteFamily c_SpriteFamilies[] = {
    {"player%02d", 1, 105, EArt::Unit, "P", true},       // unit types up to 105
    {"enemy%02d", 1, 620, EArt::Unit, "E", true},        // unit types 106..723 as type - 105
    {"shoot%02d", 1, 40, EArt::Shot, "S", false},        // shot loader n + 1, scene banks 10..12
    {"item%02d", 1, 60, EArt::Item, "I", true},          // item loader n + 1
    {"box%02d", 1, 160, EArt::Box, "X", true},           // box types 440.. as n + 1
    {"base%02d", 1, 60, EArt::Base, "B", true},          // base types 541.. as n + 1
    {"fx_particle%02d", 1, 64, EArt::Effect, "F", true}, // particle sheets, effect ids 621.. as n - 620
    {"ui_battle%02d", 1, 40, EArt::Ui, "U", true},       // the UI host's and the scene's battle sheets
    {"ui_shop%02d", 1, 20, EArt::Ui, "SH", true},
    {"ui_scene%02d", 1, 4, EArt::Scene, "SC", true}, // story, map and dialogue scenes
    {"ui_scene%02d", 5, 5, EArt::Ui, "SC", true},
    {"ui_face%02d", 1, 1, EArt::Ui, "FA", true},
    {"ui_body%02d", 1, 4, EArt::Ui, "BO", true},
    {"ui_mechanic%02d", 1, 2, EArt::Ui, "MU", true},
    {"ui_base%02d", 1, 2, EArt::Ui, "BU", true},
    {"ui_logo%02d", 1, 1, EArt::Ui, "LO", true},  // a slot nothing fills; present all the same
    {"mechanic%02d", 1, 10, EArt::Ui, "M", true}, // mechanic positions + 1
};

// Sheets named with two numbers: pattern, first numbers, second numbers.
struct SubSheetFamily {
    const char* pattern;
    int firstA, lastA, firstB, lastB;
    EArt art;
    const char* label;
};

constexpr SubSheetFamily c_SubSheets[] = {
    {"ui_battle%02d_%02d", 1, 12, 1, 8, EArt::Ui, "U"},      {"ui_battle%02d_%02d", 35, 35, 1, 8, EArt::Ui, "U"},
    {"ui_battle%02d_%02d", 33, 33, 1, 1, EArt::Ui, "U"}, // the arcade champions' picture
    {"ui_shop%02d_%02d", 9, 9, 1, 2, EArt::Ui, "SH"},        {"ui_scene%02d_%02d", 1, 3, 1, 2, EArt::Ui, "SC"},
    {"ui_scene%02d_%02d", 4, 4, 1, 1, EArt::Scene, "SC"}, // the dialogue's go-on marker
    {"ui_scene%02d_%02d", 4, 4, 2, 2, EArt::Ui, "SC"},       {"ui_scene%02d_%02d", 5, 5, 1, 2, EArt::Ui, "SC"},
    {"fx_particle%02d_%02d", 3, 3, 1, 2, EArt::Effect, "F"},
};

// The names the lobby's plates and panels show, one per hero, tool, item, defence item and base: short
// enough for the hero panel's name at its largest size and the booster panel's caption.
constexpr const char* c_HeroNames[] = {
    "Aldo", "Brann", "Cira", "Dax", "Edda", "Finn", "Gwen", "Hugo", "Ivo", "Juno", "Kira", "Leon", "Mira",
    "Nash", "Oren", "Pia", "Quin", "Rex", "Sora", "Tarn", "Uma", "Vex", "Wren", "Xan", "Yara", "Zed",
    "Asha", "Bryn", "Cole", "Dara", "Enzo", "Faye", "Gus", "Hana", "Igor", "Jade", "Kai", "Lena", "Milo",
    "Nia", "Otto", "Pax", "Rhea", "Sven", "Tess", "Ulf", "Vera", "Wade", "Yuri", "Zara", "Ari", "Bodo",
    "Cass", "Dell", "Eli", "Flint", "Greta", "Hank", "Iris", "Jax", "Kato", "Lux", "Mags", "Ned", "Ola",
    "Pike", "Roz", "Sid", "Tova", "Vin", "Willa", "Yves", "Zeno", "Axel", "Brisa",
};
constexpr const char* c_ToolNames[] = {
    "Drill", "Wrench", "Scanner", "Welder", "Battery", "Magnet", "Lens", "Gear Set", "Piston", "Radar Dish",
    "Coil", "Turbine", "Sensor", "Laser", "Jack", "Clamp", "Pulley", "Reactor", "Filter", "Fuse",
    "Valve", "Beacon", "Gyro", "Antenna", "Motor", "Cable", "Hammer", "Saw", "Pump", "Relay",
    "Core", "Prism", "Dynamo", "Rotor", "Spring", "Crank", "Spanner", "Lever",
};
constexpr const char* c_ItemNames[] = {
    "Medkit", "Spirit Orb", "Clone Kit", "Shield", "Base Guard", "Turncoat", "Bomb", "Missile", "Mine", "Freeze",
    "Haste", "Power Cell", "Repair Kit", "Magnet", "Stun Gun", "Flash", "Smoke", "Airstrike", "Grenade", "Decoy",
    "Radar", "Turret", "Barrier", "Booster", "Rage", "Armor", "Scope", "Drone", "Nova", "Tonic",
    "Elixir", "Flare", "Quake", "Storm", "Frost", "Blaze",
};
constexpr const char* c_DefenderNames[] = {
    "Wall", "Spikes", "Cannon", "Tower", "Bunker", "Fence", "Moat", "Trap", "Sentry", "Ballista",
    "Mortar", "Gate", "Pillbox", "Barricade", "Tesla Coil", "Laser Post", "Flamer", "Catapult", "Net", "Rampart",
    "Watchpost", "Mine Field", "Bulwark", "Palisade", "Spike Pit", "Howitzer", "Gun Nest", "Shock Pad", "Ice Wall", "Fort",
};
constexpr const char* c_BaseNames[] = {
    "Outpost", "Camp", "Fort", "Keep", "Bastion", "Citadel", "Garrison", "Redoubt", "Stronghold", "Bulwark",
    "Rampart", "Harbor", "Watchtower", "Ironhold", "Skyhold", "Deepwall", "Castle",
};

// The quest texts of the daily, weekly and achievement lists (tables 41 to 43, line = quest index): each
// names its task and its target; the lines past the catalogue's quests are never shown.
void NameQuestLines(std::vector<TextEntry>& texts) {
    static const std::vector<const char*> c_Tasks[3] = {
        {"Play 3 campaign battles", "Play a PVP battle", "Defeat 300 enemies", "Level up a unit", "Watch a video"},
        {"Play 30 campaign battles", "Play 10 PVP battles", "Defeat 3,000 enemies", "Level up units 10 times",
         "Watch 10 videos", "Defeat 5 bosses"},
        {"Reach stage 10", "Reach stage 50", "Reach stage 100", "Defeat 1,000 enemies", "Defeat 10,000 enemies",
         "Defeat 100,000 enemies", "Defeat 10 bosses", "Defeat 100 bosses", "Win 10 PVP battles",
         "Win 100 PVP battles", "Reach 1,000 PVP points", "Reach 1,500 PVP points", "Reach 2,000 PVP points",
         "Reach 2,600 PVP points"},
    };
    const char* c_Kinds[3] = {"Daily quest", "Weekly quest", "Achievement"};
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = Format("context_gamequest%02d", kind + 2);
        for (TextEntry& t : texts) {
            if (t.name != name) continue;
            for (int q = 0; q < 40; ++q)
                t.named.emplace_back(q, q < int(c_Tasks[kind].size()) ? std::string(c_Tasks[kind][size_t(q)])
                                                                    : std::string(c_Kinds[kind]) + " " + std::to_string(q + 1));
            t.lines = std::max(t.lines, 40);
        }
    }
}

// The words the lobby's labels and detail panels show: hero names and roles, base, tool and item names and
// descriptions, the stat labels and the panel lines.
void NameLobbyLines(std::vector<TextEntry>& texts) {
    auto table = [&](const std::string& name) -> TextEntry* {
        for (TextEntry& t : texts)
            if (t.name == name) return &t;
        return nullptr;
    };
    auto add = [](TextEntry* t, int line, std::string text) {
        if (!t) return;
        t->named.emplace_back(line, std::move(text));
        if (line >= t->lines) t->lines = line + 1;
    };
    TextEntry* labels = table("context16"); // table 15
    const std::pair<int, const char*> c_Labels[] = {
        // Line 10 names an owned hero out of the deck: over the hero panel's grey figure and on a deck slot
        // switched off. Line 7 names what is in use: the chosen battleship's button beside its name (size 24, on a
        // plate 90 wide), the worn costume and equipment; the booster and defence panels would write it under a
        // locked item (centred at x 742, size 45, right of the item grid, whose last column reaches x 655), but a
        // locked item is never the selected one, so its panel is not drawn.
        // Line 0 is the caption over an owned unit's or item's level-up price and the level-up question's title.
        {0, "UPGRADE"}, {1, "LOCKED"}, {5, "TAP HERE"}, {7, "IN USE"},        {10, "NOT IN DECK"},
        {11, "LEVEL"},  {13, "HP"},    {14, "ATK "},    {15, "SKILL "},       {16, "COST"},
        {20, "JOIN"},   {38, "COOL"},  {44, "DP"},      {45, "MAX"},          {64, "BASE FULL"},
        {71, "Made in every battle"}, {72, "Engine upgrade"},
        // After line 38 and a space over the first deck slot: a charge filled by an event or an item.
        {48, "TIME DOWN!"}, {70, "TIME FULL!"},
    };
    for (const auto& [line, text] : c_Labels) add(labels, line, text);
    add(table("context13"), 8, "STAGE"); // table 12
    for (int k = 0; k <= 16; ++k) {
        add(table("context07"), k, c_BaseNames[k]); // table 6
        TextEntry* roles = table("context_baserole01");       // table 48
        add(roles, 4 * k, "A sturdy battle base");
        add(roles, 4 * k + 1, "Holds the line");
        add(roles, 4 * k + 2, "and shoots back");
        add(roles, 4 * k + 3, "at every foe.");
    }
    for (int id = 184; id <= 221; ++id) {
        add(table("context_tools01"), 2 * id - 368, c_ToolNames[id - 184]); // table 49
        add(table("context_tools01"), 2 * id - 367, "Better with every level.");
    }
    for (int q = 0; q <= 35; ++q) {
        add(table("context17"), q, c_ItemNames[q]);                    // table 16: factory item names
        add(table("context12"), q, "Helps the army in battle.");       // table 11
    }
    for (int r = 0; r <= 29; ++r) {
        add(table("context22"), r, c_DefenderNames[r]);                // table 21: defence item names
        add(table("context21"), r, "Guards the base.");                // table 20
    }
    for (int n = 0; n <= 74; ++n) {
        add(table("context_heroname01"), n, c_HeroNames[n]); // table 65
        TextEntry* roles = table("context_herorole01");                // table 63
        add(roles, 3 * n, "Front-line fighter"); // the class and role the new-hero card gives
        add(roles, 3 * n + 1, "Strikes the nearest foe.");
        add(roles, 3 * n + 2, "Grows with every level.");
    }
    for (int line : {42, 54, 69, 70}) add(table("context_herorole02"), line, "A skill of its own."); // table 64
    // The hero window: its titles by unit tab, the deck bar's buttons, the guided deck step and the empty-family notices.
    const char* c_Titles[4] = {"HEROES", "DROIDS", "BUGS", "DEVILS"};
    for (int tab = 0; tab < 4; ++tab) add(table("context14"), tab, c_Titles[tab]); // table 13
    for (int f = 0; f < 4; ++f) add(table("context15"), f, c_Titles[f]); // table 14: the combat sides' families
    add(labels, 28, "CLEAR");
    add(labels, 65, "SORT");
    // Table 7: the guided deck step waits for a swipe of the deck bar, which brings the next deck to the
    // front; the new-deck packs' notice and the battle's deck hint read the same line.
    add(table("context08"), 23, "Swipe the deck up to switch decks");
    // Shown when a battle, the versus or the arcade is asked for with the family's deck row empty.
    const char* c_Empty[4] = {"Put a hero in the deck first!", "Put a droid in the deck first!",
                              "Put a bug in the deck first!", "Put a devil in the deck first!"};
    for (int f = 0; f < 4; ++f) add(table("context_wave01"), 9 + f, c_Empty[f]); // table 23
    // The shop's free-rewards page: the video caption, the allowance lines and the double-speed card.
    const std::pair<int, const char*> c_ShopPages[] = {
        {7, "WATCH"}, {8, "VIDEOS"}, {42, "NEXT VIDEOS IN"}, {43, "Not yet: try again later."}, {44, " MIN 2X"},
        {52, "2X SPEED"},
        // The gem, gold and event pages' tabs and notices: a shortage opens the first two, the currency bars too.
        {60, "GEMS"}, {61, "GOLD"}, {62, "EVENT"}, {63, "Need more gems?"}, {64, "Need more gold?"},
        {65, "No event packs on sale now"}, {66, "Win battles and claim rewards to earn more"},
        {67, "Come back when an event starts"},
    };
    for (const auto& [line, text] : c_ShopPages) add(table("context_shop01"), line, text); // table 35
    // The upgrade pages: the battle switches' captions (table 8) and the switch hint (their titles are battle lines).
    add(table("context09"), 9, "Use boosters in battle");
    add(table("context09"), 20, "Use defence in battle");
    add(table("context04"), 7, "Items are off for this battle");
    // The quest window: title, tabs, row buttons, the reward panel, the bonus video and the summary rows
    // (table 40), and the quest texts of the daily, weekly and achievement lists (tables 41 to 43).
    // A running row's button does nothing (only a finished row's claims), so its caption names the state.
    const char* c_Quest[16] = {"QUESTS", "DAILY", "WEEKLY", "ACHIEVEMENTS", "TO DO", "CLAIM", "DONE", "REWARD",
                               "GOLD", "GEMS", "WATCH", "", "Double the reward", "All 5 daily quests",
                               "Any 5 weekly quests", "All 14 achievements"};
    for (int line = 0; line < 16; ++line)
        if (*c_Quest[line]) add(table("context_gamequest01"), line, c_Quest[line]);
    NameQuestLines(texts);
    // The new-hero card: its title and button, the labels, the star rows' captions and each hero's class,
    // role and skill lines (from its base line e = 0, 3, .., 54).
    add(table("context01"), 34, "NEW HERO"); // table 0
    // The gift window (table 1): title, its info line (line 24 on the frame it opens on, when it asks the server
    // for new gifts; a pop-up over it holds that frame), the take-all and row buttons and the rows' titles by
    // where the gift came from: the server's file (15), the daily and weekly quest resets (73, 74), the cloud
    // upload's first press (52), a pack's contents (23), the PVP gift (16).
    const std::pair<int, const char*> c_Gifts[] = {
        {0, "No gifts yet"}, {1, "GIFTS"},         {14, "TAKE"},         {15, "A gift for you"},
        {16, "A reward"},    {19, "Event reward"}, {23, "Pack gift"},    {24, "Checking for new gifts"},
        {37, "TAKE ALL"},    {46, "Ranking reward"}, {47, "Bonus"},       {52, "Cloud save gift"},
        {60, "Gifts for you"}, {72, "Shop gift"},  {73, "Daily quest gift"}, {74, "Weekly quest gift"},
    };
    for (const auto& [line, text] : c_Gifts) add(table("context02"), line, text);
    // The stage tutorial's bubbles (table 30): the result screen's prompt and the pointer's caption.
    add(table("context_tutorial01"), 51, "Tap to go on");
    add(table("context_tutorial01"), 53, "Follow the arrow");
    add(table("context_tutorial01"), 54, "The deck is sorted");
    // The notice of the PVP button before its stage (table 19).
    add(table("context20"), 22, "PVP LOCKED");
    add(table("context20"), 23, "Clear stage 14 to fight other players");
    add(labels, 8, "GET");
    TextEntry* newHero = table("context_newhero01"); // table 54
    const char* c_NewHero[7] = {"Class", "Role", "Stats", "Skill", "Attack", "Health", "Speed"};
    for (int line = 0; line < 7; ++line) add(newHero, line, c_NewHero[line]);
    for (int e = 0; e <= 54; e += 3) {
        add(newHero, e + 7, "Fighter");
        add(newHero, e + 8, "Front line");
        add(newHero, e + 9, "A skill of its own");
    }
}

// The words of the battle's screens: the tutorial bubbles, the pause menu and its questions, the result,
// quest and game-over screens, the question boxes' buttons, and the lobby's notices and captions that the
// code reads by number. Table n is "context%02d" with n + 1 (as the code numbers them).
void NameBattleLines(std::vector<TextEntry>& texts) {
    struct Line {
        int table, line;
        const char* english;
        const char* korean;
    };
    static const Line c_Lines[] = {
        {0, 21, "Reward unlocked", "보상 획득"},
        {0, 36, "Loading", "로딩 중"},
        {0, 37, "Preparing the battle", "전투 준비 중"},
        {1, 9, "Gold lost", "잃은 골드"},
        {1, 17, "OK", "확인"},
        {1, 20, "Reward doubled!", "보상 두 배!"},
        {1, 31, "YES", "예"},
        {1, 32, "NO", "아니요"},
        {1, 39, "RETRY", "다시 하기"},
        {1, 40, "LOBBY", "로비"},
        {1, 48, "NEXT IN", "다음까지"}, // the result's next button and the mission game over, before the countdown
        {1, 49, "MISSION IN", "미션까지"}, // the next button of mission 10, before the countdown
        {1, 53, "Tap to send a hero", "영웅을 보내세요"},
        {1, 54, "Tap to raise the base", "기지를 올리세요"},
        {1, 41, "RESUME", "계속하기"},
        {1, 64, "DAILY REWARDS", "출석 보상"},
        {1, 58, "Leave this battle?", "이 전투를 떠날까요?"}, // the pause menu's LOBBY question
        {1, 66, "MAIN MENU", "메인 메뉴"},
        {1, 68, "Watch a video for a bonus", "동영상 보고 보너스 받기"},
        {4, 6, "Your base has fallen", "기지가 무너졌습니다"},
        {4, 8, "Your army is gone", "군대가 전멸했습니다"},
        {4, 14, "Progress", "진행도"},
        {7, 10, "SHOP", "상점"}, // the event-pack button (the shop's packs) and the shop panel's title
        {7, 11, "FREE", "무료"}, // the button that opens the free-rewards page
        {7, 12, "RANKS", "랭킹"}, // the lobby button and the rankings' title, which the tab name follows closely
        {7, 13, "GIFTS", "선물"},
        {7, 15, "SETTINGS", "설정"},
        {7, 28, "Continue with half the rewards", "보상 절반으로 계속하기"},
        {7, 47, "Off season", "시즌 종료"},
        {7, 52, "Next season soon", "다음 시즌 준비 중"},
        {7, 59, "Searching...", "검색 중..."},
        {7, 60, "QUESTS", "퀘스트"},
        {7, 61, "SEASON", "시즌"},
        {7, 62, "Ends in", "남은 시간"},
        {7, 63, "d", "일"},
        {7, 64, "h", "시간"},
        {7, 65, "COMBAT", "전투"}, // the combat mode's lobby button
        {8, 11, "Or get it now in the event shop?", "아니면 이벤트 상점에서 지금 받을까요?"}, // after the buy plate or the stage lock: YES opens the shop; BUY (or NO) closes
        {9, 8, "TIP", "팁"},
        {9, 9, "Drag the field to look around", "화면을 끌어 둘러보세요"},
        {10, 34, "EMAIL US", "문의하기"}, // the support mail button and the restricted account's answer
        {10, 43, "Installing", "설치 중"},
        {10, 48, "Rebuilding", "재건 중"},
        {10, 49, "Troops", "병력"},
        {10, 51, "Loading", "장전 중"},
        {10, 52, "Turret ready", "포탑 준비 완료"},
        // The upgrade pages' titles, which the lobby's and the pause menu's bottom row also write under their
        // buttons, 150 apart at size 44: short enough to leave room between neighbours ("SHIPS" for the battleship
        // page, where "BATTLESHIPS" ran up to "DEFENCE").
        {12, 1, "BOOSTERS", "부스터"},
        {12, 2, "SHIPS", "전함"},
        {12, 15, "LABS", "연구소"},
        {12, 28, "DEFENCE", "방어"},
        {12, 3, "HEROES", "영웅"},
        {12, 4, "Heroes", "영웅"},
        {12, 5, "Enemies", "적"},
        {12, 6, "PVP", "PVP"}, // the PVP lobby's title, the rankings' PVP tab and the pause menu's PVP line
        {12, 7, "Items", "아이템"},
        {12, 9, "DROIDS", "드로이드"},
        {12, 10, "BUGS", "벌레"},
        {12, 11, "Speed", "속도"},
        {12, 17, "DEVILS", "악마"},
        {15, 6, "NEXT IN", "다음까지"}, // the next button of the other missions, before the countdown
        {15, 36, "BUY", "구매"}, // the plates of what is bought, a free install, the offers' second answer
        {15, 49, "CLEAR", "클리어"}, // the quest panel (with "!") and a locked attack (before its stage)
        {15, 55, "Base HP", "기지 체력"},
        {15, 56, "Kills", "처치"},
        {15, 59, "Enemy base level", "적 기지 레벨"},
        {15, 61, "Wave", "웨이브"},
        {15, 68, "VICTORY", "승리"},
        {15, 69, "Best combo", "최고 콤보"},
        {19, 19, "Enjoying the game?", "게임이 즐거우신가요?"},
        {19, 20, "Would you rate it", "평점을 남겨 주시겠어요?"},
        {19, 21, "in the store?", "스토어에서 평가해 주세요."},
        {19, 41, "No network connection", "네트워크 연결 없음"},
        {19, 73, "Energy", "에너지"},
        {19, 74, "Base level up", "기지 레벨 업"},
        {19, 75, "Energy gained", "에너지 획득"},
        // The lobby's notices and toasts over the hero, suit, mechanic and item buttons.
        {3, 0, "You do not own this unit yet.", "아직 보유하지 않은 유닛입니다."}, // hero pages, suits, mechanics
        {3, 1, "Not during a battle.", "전투 중에는 할 수 없습니다."}, // every lobby action refused in the pause menu
        {0, 12, "Unlocks at level ", "필요 레벨 "}, // then the level and " or later."
        {15, 40, "Max level reached!", "최대 레벨입니다!"}, // heroes and tools
        // Heroes and defence items locked by stage; the event offer adds a line break and table 8 line 11.
        {15, 41, "Clear more stages to unlock it.", "스테이지를 더 깨면 열립니다."},
        {3, 24, "Buy this defence first.", "먼저 이 방어 아이템을 사세요."},
        {2, 0, "This suit is not unlocked yet.", "아직 열리지 않은 슈트입니다."}, // the suit's press and its level-up
        {2, 1, "Buy this suit first.", "먼저 이 슈트를 구매하세요."},
        {2, 3, "Not enough stones.", "스톤이 부족합니다."},
        {2, 2, "A new suit is yours!", "새 슈트를 얻었습니다!"}, // above the suit's name
        {2, 11, "Build your deck: drag a hero into a slot.", "덱을 짜세요: 영웅을 칸으로 끌어 놓으세요."},
        {3, 17, "This hero cannot join this mode.", "이 모드에는 넣을 수 없는 영웅입니다."},
        {3, 21, "Now you can send the quest's fighter!", "이제 퀘스트 전사를 보낼 수 있습니다!"},
        // Line 20, two line breaks, then table 4 line 18, ": " and the base capacity.
        {3, 20, "Your base cannot hold this hero yet.", "기지가 아직 이 영웅을 감당할 수 없습니다."},
        {4, 18, "Base capacity", "기지 용량"},
        // During a battle: line 15 as the hero panel's caption with line 16 under it, both joined as the notice
        // of a hero bought then and of a hero or new-deck pack bought in the pause menu; line 22 and line 16 when
        // the deck is touched (JOIN sends a hero into this battle's production or takes it out, CLEAR greys the
        // front deck), which leaves the saved deck as it was.
        {3, 15, "Not in this battle", "이번 전투에는 없음"},
        {3, 16, "Change the saved deck after the battle.", "저장된 덱은 전투가 끝난 뒤 바꾸세요."},
        {3, 22, "Changes here last for this battle only.", "여기서 바꾼 것은 이번 전투에만 적용됩니다."},
        // The hero panel's costume button, the costume window's level label and its first look.
        {0, 11, "COSTUME", "코스튬"},
        {0, 10, "LEVEL", "레벨"},
        {0, 7, "Basic look", "기본 외형"},
        // The mechanic window's corner hints.
        {18, 0, "Tap a mechanic to see it", "메카닉을 눌러 확인하세요"},
        {18, 1, "One mechanic per hero", "영웅마다 메카닉 하나"},
        // The new-version button and its question.
        {7, 18, "UPDATE", "업데이트"},
        {19, 16, "A new version is out!", "새 버전이 나왔습니다!"},
        {19, 17, "It brings new heroes and fixes.", "새 영웅과 개선 사항이 있습니다."},
        {19, 18, "Update it in the store?", "스토어에서 업데이트할까요?"},
        // The power-up window: the attack rows (label + ": " + value; the reload is followed by line 10).
        {2, 6, "Range", "사거리"},
        {2, 7, "Attack speed", "공격 속도"},
        {2, 8, "Reload", "재공격"},
        {2, 9, "Effect", "특성"},
        {2, 10, "sec", "초"},
        // Attack properties; lines 38 and 46 to 51 are also title tags after ", ".
        {2, 36, "Multi-hit", "연타"},
        {2, 37, "Invincible", "무적"},
        {2, 38, "Anti-air", "대공"},
        {2, 40, "Grab", "잡기"},
        {2, 46, "Long range", "원거리"},
        {2, 47, "Area hit", "범위 공격"},
        {2, 48, "Special", "특수"},
        {2, 49, "Piercing", "관통"},
        {2, 50, "Knockback", "넉백"},
        {2, 51, "Stun", "기절"},
        {2, 52, "Summon", "소환"},
        {15, 73, "INFO", "정보"}, // the page title: line 14 or 15, the attack's number, a space, this line
        // A locked attack: line 49, the unlock stage, a line break, line 50; then line 44 of table 2.
        {15, 50, "to unlock this attack", "이 공격이 열립니다"},
        {2, 44, "Level up the hero to unlock it.", "영웅 레벨을 올리면 열립니다."},
        {2, 43, "The skill unlocks at a higher level.", "높은 레벨에서 스킬이 열립니다."},
        {15, 52, "HP grows with every upgrade.", "강화할수록 체력이 오릅니다."},
        {15, 53, "No special skill", "특수 스킬 없음"},
        {3, 2, "Unlocks with its partner hero", "파트너 영웅과 함께 열립니다"},
        // The timed pages' day lines (line 18, ": " and the days).
        {8, 18, "Days left", "남은 일수"},
        {8, 19, "Upgrades come with time.", "시간이 지나면 강화됩니다."},
        // A full gift box, whether the gift window or a pack's bonus finds it so: the notice, then one pop-up per
        // gift (its title, a currency caption with the amount right after it, line 18).
        {1, 10, "Your gift box is full: the gifts are given now.", "선물함이 가득 차서 바로 지급합니다."},
        {1, 11, "Gold +", "골드 +"},
        {1, 12, "Gems +", "젬 +"},
        {1, 13, "Stones +", "스톤 +"},
        {1, 18, "Added to your account!", "계정에 지급되었습니다!"},
        // Lobby pop-ups: the stage-select hint (the map icon's first press; the choice it opens closes at a tap
        // outside it), the privacy question, a shop pack's notice (after "k. ").
        {1, 50, "Arrows pick a stage; tap elsewhere to close.", "화살표로 고르고, 다른 곳을 누르면 닫힙니다."},
        {1, 67, "Change your privacy choices?", "개인정보 설정을 바꿀까요?"},
        {4, 5, "The pack's items are added.", "팩 아이템이 지급되었습니다."},
        // The away-rewards window: title, subtitle, the time caption over its bar, the take buttons.
        {4, 11, "AWAY REWARDS", "부재 보상"},
        {4, 12, "Gold and gems pile up while you are away", "자리를 비운 동안 골드와 젬이 쌓입니다"},
        {4, 13, "Time away", "비운 시간"},
        {4, 9, "TAKE", "받기"},
        {4, 10, "TAKE x2", "2배 받기"},
        // The sale window, above its days.
        {9, 0, "Days left in the sale", "세일 남은 일수"},
        // PVP: the special leagues, the slayer deck check, the season's end toast (table 19 line 34 under it,
        // see the reward notice below), the result's streak and medal lines.
        {12, 26, "SPECIAL", "스페셜"},
        {12, 27, "RANDOM", "랜덤"},
        {3, 19, "Slayer heroes only", "슬레이어 영웅 전용"},
        {1, 51, "Put a slayer hero in your deck first.", "먼저 덱에 슬레이어 영웅을 넣으세요."},
        {1, 75, "The PVP season is over!", "PVP 시즌이 끝났습니다!"},
        // Lines 34 to 36: the reward notice (review, free-gold video, store banner). Line 34 is also the
        // season's end toast's second line and the nickname hint's title (its message: table 33 line 0);
        // line 35, then a line break and table 0 line 19, is the new-hero screen's caption.
        {19, 34, "Good news!", "좋은 소식!"},
        {19, 35, "A reward for you!", "보상이 도착했습니다!"},
        {19, 36, "It is in your account now.", "계정에 지급되었습니다."},
        // Line 37: the PVP result's streak line (then " +" and the bonus) and the title of the notice that
        // follows the review reward (lines 38 and 39 under it).
        {19, 37, "Bonus", "보너스"},
        {19, 38, "Thank you for your review!", "리뷰해 주셔서 감사합니다!"},
        {19, 39, "Enjoy the extra gold and gems.", "추가 골드와 젬을 즐기세요."},
        {8, 55, "3 wins: a reward box", "3승하면 보상 상자"}, // then "!"; it and line 57 fit the PVP streak panel at size 27
        // The second route's stage plate and the shark rankings' title.
        {12, 21, "SHARK", "샤크"},
        // The score of the Zoruzirazov mode: its ranking's column and its result line.
        {7, 46, "SCORE", "점수"},
        {15, 62, "Score", "점수"},
        // Combat, arcade and battle captions.
        {0, 18, "REWARD", "보상"},
        {10, 41, "Pay gold to keep playing", "골드를 내고 계속하세요"},
        {10, 42, "Come back to the arcade any time!", "언제든 아케이드로 돌아오세요!"},
        {0, 26, "Tap to free the hero", "눌러서 영웅 놓아주기"},
        {10, 26, "MISS", "빗나감"},
        {10, 32, "Ammo up!", "탄약 보충!"},
        // The take-all-off questions of the suit and mechanic windows (YES/NO), and the windows' titles.
        {0, 15, "Take off every suit?", "모든 슈트를 벗길까요?"},
        {0, 17, "Take off every mechanic?", "모든 메카닉을 해제할까요?"},
        {12, 0, "SUITS", "슈트"},
        {12, 22, "MECHANICS", "메카닉"},
        // The use hints in a bubble over a battle item: up to progress 2, then up to 7.
        {0, 23, "Tap to use!", "눌러서 사용!"},
        {0, 25, "Try an item now!", "아이템을 써 보세요!"},
        // The menu loading caption, then "..." and the percentage: lobby windows, the shop, PVP friends.
        {0, 38, "Loading", "로딩 중"},
        {0, 39, "Opening the shop", "상점 여는 중"},
        {0, 40, "Loading friends", "친구 불러오는 중"},
        // The away-rewards window's message after its video.
        {1, 34, "Double rewards received!", "두 배 보상을 받았습니다!"},
        // The PVP button's toasts while PVP is not available (availability 1, then 2).
        {1, 70, "PVP is loading. Try again soon.", "PVP 불러오는 중입니다. 잠시 후 다시 해 보세요."},
        {1, 71, "PVP is not ready yet. Try again soon.", "PVP가 아직 준비되지 않았습니다. 잠시 후 다시 해 보세요."},
        // Confirming a battleship part bought in a pack (line 5 for battleships 226 to 228).
        {3, 4, "The battleship part is upgraded!", "전함 부품이 강화되었습니다!"},
        {3, 5, "This battleship's part is upgraded!", "이 전함의 부품이 강화되었습니다!"},
        // The campaign result's progress line: line 14 ": " the progress, line 6 (above 1) or 7, ", ", line 16
        // (below the goal) or 15, "!!".
        {9, 6, " meters", "미터"},
        {9, 7, " meter", "미터"},
        {4, 16, "keep going", "조금만 더"},
        {4, 15, "goal reached", "목표 달성"},
        // The power-up pages' subtitles and titles. Line 46 is also the hero window's hint at progress 2,
        // which points at the DP row; line 51 is the blocking page's second line.
        {15, 21, "More HP for this hero", "영웅 체력 강화"},
        {15, 22, "A stronger basic attack", "기본 공격 강화"},
        {15, 23, "A stronger skill attack", "스킬 공격 강화"},
        {15, 46, "Raise DP to block more hits!", "DP를 올려 더 많이 막으세요!"},
        {15, 51, "Blocks enemy hits", "적의 공격을 막음"},
        {15, 24, "A lower energy cost", "에너지 비용 감소"},
        {15, 47, "A shorter cool-down", "쿨타임 감소"},
        {15, 26, "PARTNER", "파트너"},
        // The costume window's fourth stat label, before the critical chance.
        {15, 17, "CRIT", "치명타"},
        // The edit boxes' alerts: a friend ID with a space, a banned word in a nickname, a nickname of 25 or
        // more units.
        {19, 52, "A friend ID has no spaces.", "친구 ID에는 공백이 없습니다."},
        {19, 53, "This nickname is not allowed.", "사용할 수 없는 닉네임입니다."},
        {19, 54, "This nickname is too long.", "닉네임이 너무 깁니다."},
        // The back key's quit question in the lobby (YES/NO).
        {19, 44, "Quit the game?", "게임을 종료할까요?"},
        {19, 45, "Your progress is saved.", "진행 상황은 저장되어 있습니다."},
        // The PVP lobby's league cap: lines 25 and 26, or 28 and 29 for a special league, joined by a line break.
        {19, 25, "This league is not open yet.", "아직 열리지 않은 리그입니다."},
        {19, 26, "Clear more stages to unlock it.", "스테이지를 더 깨면 열립니다."},
        {19, 28, "Special leagues are not open yet.", "스페셜 리그는 아직 열리지 않았습니다."},
        {19, 29, "Clear more stages to play them.", "스테이지를 더 깨면 할 수 있습니다."},
        // The title over an airdropped vehicle; the combat lobby's difficulty button (0 to 2).
        {7, 39, "Reinforcements!", "지원군 도착!"},
        {8, 13, "EASY", "쉬움"},
        {8, 14, "NORMAL", "보통"},
        {8, 15, "HARD", "어려움"},
        // The battle's tip panel by hint kind (1, 3, 4, 5, 7, 8, 9, 10, 11): a press without energy and the
        // items' refusals.
        {10, 16, "Not enough energy!", "에너지가 부족합니다!"},
        {10, 17, "Check your base level first!", "기지 레벨을 확인하세요!"},
        {10, 18, "It is still working. Try again soon!", "아직 효과가 남아 있습니다!"},
        {10, 19, "Not while your army is stunned!", "아군이 기절한 동안에는 쓸 수 없습니다!"},
        {10, 20, "Your army is full!", "병력이 가득 찼습니다!"},
        {10, 21, "No enemy to use it on!", "사용할 적이 없습니다!"},
        {10, 22, "No hero to use it on!", "사용할 아군이 없습니다!"},
        {15, 63, "Use it when the base is below half HP!", "기지 체력이 절반 이하일 때 쓰세요!"},
        {10, 33, "A hero is already boosted!", "이미 강화된 영웅이 있습니다!"},
        // The items' floating texts over the units they reach (the base shield's over the base).
        {10, 24, "HEAL!", "회복!"},
        {10, 27, "SPIRIT!", "영혼!"},
        {10, 28, "CLONE!", "분신!"},
        {10, 29, "SHIELD!", "보호막!"},
        {10, 30, "BASE SHIELD!", "기지 보호막!"},
        {10, 31, "CONVERTED!", "전향!"},
        // The first defence boxes' explanations, and the help labels of dropped supplies and items.
        {10, 44, "It holds the enemy back!", "적을 막아 줍니다!"},
        {10, 55, "It shoots at the enemy!", "적을 공격합니다!"},
        {10, 45, "Supplies! A hero can pick them up.", "보급품! 영웅이 주울 수 있습니다."},
        {10, 46, "An item! A hero can pick it up.", "아이템! 영웅이 주울 수 있습니다."},
        // The stage tutorial's title box: a failed stage quest (progress 10), then an energy refill by a
        // battle item (progress 12; its name and "!!" follow).
        {10, 53, "Quest failed!", "퀘스트 실패!"},
        {10, 37, "Win the battle all the same!", "그래도 전투에서 이기세요!"},
        {10, 54, "Energy refilled with", "에너지 충전 완료:"},
    };
    for (const Line& l : c_Lines) {
        const std::string name = Format("context%02d", l.table + 1);
        for (TextEntry& t : texts)
            if (t.name == name) {
                t.named.emplace_back(l.line, l.english);
                t.korean.emplace_back(l.line, l.korean);
                if (l.line >= t.lines) t.lines = l.line + 1;
            }
    }
}

// The words of the lobby's windows that have none above: the settings and the windows it opens (game id,
// cloud upload and download, their pop-ups), the pause menu's questions, the free-rewards page, the
// ranking board and the PVP lobby. The tables by name; Korean in slot 1.
void NameWindowLines(std::vector<TextEntry>& texts) {
    struct Line {
        const char* table;
        int line;
        const char* english;
        const char* korean;
    };
    static const Line c_Lines[] = {
        // Settings: the copy-id button (also the game-id window's title), the cloud and drawing buttons.
        {"context02", 6, "GAME ID", "게임 ID"},
        {"context11", 1, "CLOUD UPLOAD", "클라우드 업로드"},
        {"context11", 2, "CLOUD DOWNLOAD", "클라우드 다운로드"},
        {"context11", 3, "UPLOAD", "업로드"},
        {"context11", 4, "DOWNLOAD", "다운로드"},
        {"context11", 39, "LOW GRAPHICS", "간단한 그래픽"},
        {"context11", 40, "Fewer effects are drawn in battle.", "전투에서 효과를 줄여 그립니다."},
        {"context20", 51, "Opening your mail app...", "메일 앱을 여는 중..."},
        {"context20", 48, "Uploading your game...", "게임을 업로드하는 중..."},
        // The pop-ups of the game id and the cloud copies (each line is one line of its pop-up).
        {"context02", 3, "Your game ID is copied:", "게임 ID가 복사되었습니다:"},
        {"context02", 25, "Upload complete!", "업로드 완료!"},
        {"context02", 26, "The upload failed. Try again later.", "업로드에 실패했습니다. 나중에 다시 해 보세요."},
        {"context02", 27, "Your game is restored!", "게임이 복원되었습니다!"},
        {"context02", 28, "The download failed.", "다운로드에 실패했습니다."},
        {"context02", 33, "Enter it on a new device to download.", "새 기기에서 입력하면 내려받습니다."},
        {"context02", 55, "No copy is stored under this ID.", "이 ID로 저장된 사본이 없습니다."},
        {"context02", 56, "Enter your game ID first.", "먼저 게임 ID를 입력하세요."},
        {"context02", 57, "The server copy is deleted.", "서버의 사본은 삭제되었습니다."},
        // The pause menu's RETRY question.
        {"context02", 59, "Start this battle again?", "이 전투를 다시 시작할까요?"},
        // The rankings before their stage (the button opens them from four cleared stages on, when the lobby
        // offers stage 5), and the arcade before a deck can play it.
        {"context20", 31, "Rankings open once stage 4 is cleared.", "랭킹은 스테이지 4를 깨면 열립니다."},
        {"context20", 32, "Clear stage 4 first!", "먼저 스테이지 4를 깨세요!"},
        // The arcade button with a deck of none of the heroes the arcade takes, which are heroes 1-17, 46-57
        // and 59-62 (a backslash breaks the line).
        {"context_wave01", 16, "Heroes 18-45 and 58 stay out of the arcade:\\put another hero in the deck.",
         "영웅 18-45와 58은 아케이드에 못 나갑니다:\\다른 영웅을 덱에 넣으세요."},
        // The free-rewards page: its tab, the switch, the waiting time.
        {"context05", 19, "FREE", "무료"},
        {"context09", 8, "Hide the free-reward alert", "무료 보상 알림 끄기"},
        {"context16", 33, "Time left", "남은 시간"},
        // The ranking board: its buttons and scopes.
        {"context16", 57, "AWARDS", "업적"}, // 140 points left of LEADERS, each inside its ring
        {"context16", 58, "LEADERS", "리더보드"},
        {"context08", 19, "WORLD", "세계"},
        {"context08", 20, "NATION", "국가"},
        // The PVP lobby (table 8): tiers and leagues, the record, the points at stake, the buttons.
        {"context09", 21, "BRONZE", "브론즈"},
        {"context09", 22, "SILVER", "실버"},
        {"context09", 23, "GOLD", "골드"},
        {"context09", 24, "PLATINUM", "플래티넘"},
        {"context09", 25, "DIAMOND", "다이아몬드"},
        {"context09", 30, "MASTER", "마스터"},
        {"context09", 60, "LEGEND", "레전드"},
        {"context09", 26, "SEARCH", "다시 찾기"},
        {"context09", 27, "NATIONS", "국가"},
        {"context09", 28, "Win rate", "승률"},
        {"context09", 29, "Win to earn the league reward", "승리하면 리그 보상을 받습니다"},
        {"context09", 31, "Opponent", "상대"},
        {"context09", 32, "Win streak", "연승"},
        {"context09", 33, "Win", "승리"},
        {"context09", 34, "Loss", "패배"},
        {"context09", 35, "streak bonus", "연승 보너스"},
        {"context09", 39, "Strong", "강함"},
        {"context09", 40, "Very strong", "매우 강함"},
        {"context09", 41, "BRONZE LEAGUE", "브론즈 리그"},
        {"context09", 42, "SILVER LEAGUE", "실버 리그"},
        {"context09", 43, "GOLD LEAGUE", "골드 리그"},
        {"context09", 44, "PLATINUM LEAGUE", "플래티넘 리그"},
        {"context09", 45, "DIAMOND LEAGUE", "다이아몬드 리그"},
        {"context09", 46, "MASTER LEAGUE", "마스터 리그"},
        {"context09", 61, "LEGEND LEAGUE", "레전드 리그"},
        {"context09", 49, "Points", "점수"},
        // The PVP result screens and the league reward box.
        {"context09", 47, "VICTORY", "승리"},
        {"context09", 48, "DEFEAT", "패배"},
        {"context09", 50, "Reward", "보상"},
        {"context09", 51, "Rewards", "보상"},
        {"context09", 52, "Better luck in the next battle", "다음 전투에서 행운을 빕니다"},
        {"context09", 56, "Opening the reward box...", "보상 상자를 여는 중..."},
        {"context09", 57, "Your league's reward", "리그 보상입니다"},
        {"context09", 58, "Streak bonus", "연승 보너스"},
        {"context09", 59, "Your rank", "내 순위"},
        // The PVP lobby's first-visit tips: the toast, then the notice outside and during a season.
        {"context_tutorial04", 1, "Fight the armies of other players!", "다른 플레이어의 군대와 싸우세요!"},
        {"context_tutorial04", 3, "OFF SEASON", "시즌 휴식"},
        {"context_tutorial04", 4, "Battles count again when the next season starts.", "다음 시즌이 시작되면 전투가 다시 집계됩니다."},
        {"context_tutorial04", 5, "PVP SEASON", "PVP 시즌"},
        {"context_tutorial04", 6, "Win battles to climb the leagues.", "전투에서 이겨 리그를 올라가세요."},
        // The quest window's video bonus without a video; the new-hero screen's second line.
        {"context04", 25, "No video is ready. Try again later.", "준비된 동영상이 없습니다. 나중에 다시 해 보세요."},
        {"context01", 19, "Find it in your hero list.", "영웅 목록에서 확인하세요."},
        // The nickname box's toast (combat lobby, shark rankings) and the PVP lobby's nickname hint under
        // table 19 line 34.
        {"context_tutorial04", 0, "You can pick your own nickname: type it in the box.", "원하는 닉네임을 칸에 입력하세요."},
        // The cloud windows' texts (their table, loaded while one is open), and the game-id window's.
        {"context_upload01", 0, "Keep a copy of your game", "게임 사본을 보관하세요"},
        {"context_upload01", 1, "on the game server.", "게임 서버에 저장됩니다."},
        {"context_upload01", 2, "Upload now, then download it", "지금 업로드하고"},
        {"context_upload01", 3, "on a new device with your game ID.", "새 기기에서 게임 ID로 내려받으세요."},
        {"context_upload01", 4, "How it works", "사용 방법"},
        {"context_upload01", 5, "1. Upload: the server keeps your game.", "1. 업로드: 서버가 게임을 보관합니다."},
        {"context_upload01", 6, "2. Your game ID is copied for you.", "2. 게임 ID가 복사됩니다."},
        {"context_upload01", 7, "3. Download: enter the ID on the new device.", "3. 다운로드: 새 기기에서 ID를 입력하세요."},
        {"context_upload01", 8, "Bring back your game", "게임을 되찾으세요"},
        {"context_upload01", 9, "Enter the game ID of the device", "게임을 업로드한 기기의"},
        {"context_upload01", 10, "that uploaded the game.", "게임 ID를 입력하세요."},
        {"context_upload01", 11, "The game here is replaced by the copy.", "이 기기의 게임은 사본으로 바뀝니다."},
        {"context_upload01", 12, "The server copy is deleted after.", "서버의 사본은 그 후 삭제됩니다."},
        {"context_upload01", 13, "Game ID", "게임 ID"},
        {"context_upload01", 14, "Tap the box", "칸을 눌러"},
        {"context_upload01", 15, "to type it", "입력하세요"},
        {"context_upload01", 16, "Keep your game ID", "게임 ID를 보관하세요"},
        {"context_upload01", 17, "Write it down or keep it in a note.", "적어 두거나 메모에 보관하세요."},
        {"context_upload01", 18, "A cloud download asks for it.", "클라우드 다운로드에 필요합니다."},
        {"context_upload01", 19, "It is on your clipboard", "클립보드에 복사되었습니다"},
        // The map scene's dialogues of stages 10, 40, 76, 90, 120 and 150, two pages each: the left speaker, then
        // the right (Rex and Sora, Vex and Rex, Sora and Vex).
        {"context_battleinformation02", 0, "The enemy's first fortress lies ahead.", "적의 첫 요새가 눈앞에 있다."},
        {"context_battleinformation02", 1, "Then we break its walls before nightfall!", "그럼 해가 지기 전에 성벽을 부수자!"},
        {"context_battleinformation02", 2, "Their bases grow stronger every mile.", "갈수록 적의 기지가 강해지고 있어."},
        {"context_battleinformation02", 3, "So do we. Send in the heavy fighters!", "우리도 마찬가지야. 중전사를 보내자!"},
        {"context_battleinformation02", 4, "Scouts report a gate of iron and fire.", "정찰병이 철과 불의 관문을 보고했다."},
        {"context_battleinformation02", 5, "Hold the line, then strike it together.", "전선을 지키다가 함께 공격하자."},
        {"context_battleinformation02", 6, "Past this valley lies their capital.", "이 계곡을 지나면 적의 수도다."},
        {"context_battleinformation02", 7, "Then nothing stops us now. Forward!", "이제 아무도 우리를 막을 수 없어. 전진!"},
        {"context_battleinformation02", 8, "They raised a new army overnight.", "적이 하룻밤 만에 새 군대를 모았어."},
        {"context_battleinformation02", 9, "Let them come. Our base stands ready.", "오라고 해. 우리 기지는 준비됐다."},
        {"context_battleinformation02", 10, "Their strongest fortress waits for us.", "적의 가장 강한 요새가 기다리고 있어."},
        {"context_battleinformation02", 11, "Then this is the battle that ends it!", "그렇다면 이 전투로 끝을 내자!"},
        // The PVP season reward window (its table, loaded while it is open). The heading is line 0, the season's
        // number and line 1 (line 16 and line 1 when the season counters run backwards); the next season's line
        // is line 0, the number and line 17; a first place's caption line 0 and line 21; the current tier's line
        // is line 20, ": " and the tier.
        {"context_pvpseason01", 0, "SEASON", "시즌"},
        {"context_pvpseason01", 1, "RESULTS", "결과"},
        {"context_pvpseason01", 3, "YOUR SEASON", "나의 시즌"},
        {"context_pvpseason01", 4, "SEASON REWARDS", "시즌 보상"},
        {"context_pvpseason01", 5, "Final tier", "최종 티어"},
        {"context_pvpseason01", 6, "Final rank", "최종 순위"},
        {"context_pvpseason01", 7, "Gems", "젬"},
        {"context_pvpseason01", 8, "Gold", "골드"},
        {"context_pvpseason01", 9, "Boosters", "부스터"},
        {"context_pvpseason01", 10, "Defence", "방어"},
        {"context_pvpseason01", 11, "NEW SEASON", "새 시즌"},
        {"context_pvpseason01", 13, "Your rewards for the season that ended", "지난 시즌의 보상입니다"},
        {"context_pvpseason01", 15, "CLAIM", "받기"},
        {"context_pvpseason01", 16, "LAST SEASON", "지난 시즌"},
        {"context_pvpseason01", 17, "has begun", "시작"},
        {"context_pvpseason01", 18, "Your points start from your tier's floor.", "점수는 티어의 최저 점수에서 시작합니다."},
        {"context_pvpseason01", 19, "Climb the leagues for bigger rewards!", "리그를 올라 더 큰 보상을 받으세요!"},
        {"context_pvpseason01", 20, "Tier now", "현재 티어"},
        {"context_pvpseason01", 21, "CHAMPION", "챔피언"},
        // The season information window: the tiers by number (lines 0 to 6), its heading, the two tables' heads
        // and columns (line 15 heads both gem columns), the note and the close button; the rank bonus rows
        // (lines 21 to 26) name the places the server's season ranking pays 5,000 to 400 gems for.
        {"context_pvpseason02", 0, "BRONZE", "브론즈"},
        {"context_pvpseason02", 1, "SILVER", "실버"},
        {"context_pvpseason02", 2, "GOLD", "골드"},
        {"context_pvpseason02", 3, "PLATINUM", "플래티넘"},
        {"context_pvpseason02", 4, "DIAMOND", "다이아"},
        {"context_pvpseason02", 5, "MASTER", "마스터"},
        {"context_pvpseason02", 6, "LEGEND", "레전드"},
        {"context_pvpseason02", 7, "SEASON REWARDS", "시즌 보상"},
        {"context_pvpseason02", 8, "A season lasts 28 days", "시즌은 28일 동안 이어집니다"},
        {"context_pvpseason02", 9, "TIER REWARDS", "티어 보상"},
        {"context_pvpseason02", 10, "RANK BONUS", "순위 보너스"},
        {"context_pvpseason02", 11, "By the tier you end on", "시즌을 마친 티어에 따라"},
        {"context_pvpseason02", 12, "Extra gems by season rank", "시즌 순위에 따른 추가 젬"},
        {"context_pvpseason02", 13, "Tier", "티어"},
        {"context_pvpseason02", 14, "Gold", "골드"},
        {"context_pvpseason02", 15, "Gems", "젬"},
        {"context_pvpseason02", 16, "Boost", "부스터"},
        {"context_pvpseason02", 17, "Guard", "방어"},
        {"context_pvpseason02", 18, "Rank", "순위"},
        {"context_pvpseason02", 19, "Bonus gems come with the season reward.", "보너스 젬은 시즌 보상과 함께 받습니다."},
        {"context_pvpseason02", 20, "OK", "확인"},
        {"context_pvpseason02", 21, "1st", "1위"},
        {"context_pvpseason02", 22, "2nd", "2위"},
        {"context_pvpseason02", 23, "3rd", "3위"},
        {"context_pvpseason02", 24, "4th-10th", "4-10위"},
        {"context_pvpseason02", 25, "11th-30th", "11-30위"},
        {"context_pvpseason02", 26, "31st-100th", "31-100위"},
        // The level-up confirmation's two PVP notices: after a PVP result (331), then at the next opening of the
        // PVP friends window (332).
        {"context_findfriend01", 17, "Your PVP points have changed!", "PVP 점수가 바뀌었습니다!"},
        {"context_findfriend01", 18, "See where you stand among the players.", "플레이어 중 내 순위를 확인하세요."},
    };
    for (const Line& l : c_Lines)
        for (TextEntry& t : texts)
            if (t.name == l.table) {
                t.named.emplace_back(l.line, l.english);
                t.korean.emplace_back(l.line, l.korean);
                if (l.line >= t.lines) t.lines = l.line + 1;
            }
}

// The story scene's typed lines and the scene captions: every line of the story table gets a short
// sentence made from a subject and a deed, the information table its caption and the map's place names,
// and every speech bubble a battle cry.
void NameStoryLines(std::vector<TextEntry>& texts) {
    static const char* const c_Subjects[] = {"The scouts", "Our army", "The enemy", "The base crew",
                                             "The heroes", "A lone rider", "The old guard"};
    static const char* const c_Deeds[] = {
        "march toward the far hills.", "hold the line until dawn.", "gather at the river ford.",
        "hear drums beyond the ridge.", "raise the walls of the base.", "wait for the signal to strike.",
        "see smoke over the valley.", "follow the road into the dark.", "count the fires of the foe.",
        "send word back to the lobby."};
    constexpr int c_iSubjects = int(std::size(c_Subjects)), c_iDeeds = int(std::size(c_Deeds));
    static const char* const c_Places[] = {"North", "Red", "Stone", "Iron", "Misty", "Old", "Sun"};
    static const char* const c_Grounds[] = {"Pass", "Ford", "Hills", "Gate", "Woods"};
    // The speech bubbles of the scripted battles.
    static const char* const c_Cries[] = {"Here they come!", "Hold the line!", "Push forward!", "Watch the flank!",
                                          "For the base!",   "Stay together!", "Fire at will!", "They are falling back!"};
    for (TextEntry& t : texts) {
        if (t.name == "context_comments01")
            for (int line = 0; line < t.lines; ++line)
                t.named.emplace_back(line, c_Cries[line % int(std::size(c_Cries))]);
        if (t.name == "context_battlestory01")
            for (int line = 0; line < t.lines; ++line)
                t.named.emplace_back(line, std::string(c_Subjects[line % c_iSubjects]) + " " +
                                               c_Deeds[(line / c_iSubjects + line) % c_iDeeds]);
        if (t.name == "context_battleinformation01") {
            t.named.emplace_back(4, "The battle begins");
            for (int line = 5; line <= 33; ++line)
                t.named.emplace_back(line, std::string(c_Places[line % 7]) + " " + c_Grounds[(line / 7) % 5]);
        }
    }
}

// The stage quest's intro panel: its title (line 0), the goal of each quest type (line = type) and the
// time-limit caption (line 35).
void NameStageQuestLines(std::vector<TextEntry>& texts) {
    for (TextEntry& t : texts) {
        if (t.name != "context_stagequest01") continue;
        auto goal = [&t](int first, int last, const char* text) {
            for (int type = first; type <= last; ++type) t.named.emplace_back(type, text);
        };
        goal(0, 0, "STAGE QUEST");
        goal(1, 1, "Keep your base at full HP");
        goal(2, 3, "Win the battle");
        goal(4, 20, "Win without that unit falling");
        goal(21, 21, "Send one heavy fighter");
        goal(22, 22, "Send two heavy fighters");
        goal(23, 23, "Send three heavy fighters");
        goal(24, 27, "Win before the time runs out");
        goal(28, 28, "Send a special fighter");
        goal(29, 32, "Win the battle");
        goal(33, 33, "Keep every hero standing");
        goal(34, 34, "Install a defence box");
        goal(35, 35, "Time left");
    }
}

std::vector<TextEntry> MakeTexts() {
    std::vector<TextEntry> texts;
    constexpr int c_iLines = 120; // the highest line any screen asks for is below 80
    for (int n = 1; n <= 22; ++n)
        texts.push_back({Format("context%02d", n), Format("text %d", n), c_iLines, n % 2 == 0});
    struct Named {
        const char* stem;
        int first, last;
    };
    // Tables of single windows (see CXSystemFiles' table list).
    constexpr Named c_Named[] = {
        {"wave", 1, 1},       {"pvp", 1, 1},         {"pvpseason", 1, 2},  {"comments", 1, 1},
        {"costume", 1, 1},    {"tutorial", 1, 4},    {"upload", 1, 1},     {"shop", 1, 1},
        {"stagequest", 1, 2}, {"findfriend", 1, 1},  {"gamequest", 1, 4},  {"battleinformation", 1, 2},
        {"battleship", 1, 1}, {"battlestory", 1, 1}, {"baserole", 1, 1},   {"tools", 1, 1},
        {"weapons", 1, 1},    {"newhero", 1, 1},     {"newrelease", 1, 1}, {"weapon", 1, 7},
        {"herorole", 1, 2},   {"heroname", 1, 4},
    };
    for (const Named& t : c_Named)
        for (int n = t.first; n <= t.last; ++n)
            texts.push_back({std::string("context_") + t.stem + Format("%02d", n),
                             std::string(t.stem) + Format(" %d", n), c_iLines, false});
    NameLobbyLines(texts);
    NameBattleLines(texts);
    NameWindowLines(texts);
    NameStoryLines(texts);
    NameStageQuestLines(texts);
    return texts;
}

Manifest MakeManifest() {
    Manifest m;
    for (const SpriteFamily& f : c_SpriteFamilies)
        for (int n = f.first; n <= f.last; ++n)
            m.sprites.push_back(
                {Format(f.pattern, n), f.art, f.label + std::to_string(n), n, ETexture::Png, f.bCompressed});
    for (const SubSheetFamily& f : c_SubSheets)
        for (int a = f.firstA; a <= f.lastA; ++a)
            for (int b = f.firstB; b <= f.lastB; ++b)
                m.sprites.push_back({Format(f.pattern, a, b), f.art, Format("%d-%d", a, b).insert(0, f.label),
                                     a * 10 + b, ETexture::Png, true});
    // Background sets 1..11 (set 11 is the wave mode's), pictures 1..5.
    for (int set = 1; set <= 11; ++set)
        for (int n = 1; n <= 5; ++n)
            m.sprites.push_back({Format("backgnd%02d_%02d", set, n), EArt::Background, Format("BG %d-%d", set, n),
                                 set * 5 + n, ETexture::Png, false});
    m.sprites.push_back({"ui_loading01", EArt::Loading, "LOADING", 1, ETexture::Png, false});
    m.sprites.push_back({"ui_loading02", EArt::Bar, "", 2, ETexture::Png, false});
    // Hero costumes ("player%02d_%02d", hero + 1, costume + 1; costume 0 is the plain sheet), the
    // heroes 38..41 that wear enemy sheets 27..30, and the carrier's two variants of sheet 86.
    for (int hero = 1; hero <= 62; ++hero)
        for (int c = 2; c <= 4; ++c)
            m.sprites.push_back({Format("player%02d_%02d", hero, c), EArt::Unit, Format("P%d-%d", hero, c), hero + c,
                                 ETexture::Png, true});
    for (int e = 27; e <= 30; ++e)
        for (int c = 2; c <= 4; ++c)
            m.sprites.push_back(
                {Format("enemy%02d_%02d", e, c), EArt::Unit, Format("E%d-%d", e, c), e + c, ETexture::Png, true});
    for (int v = 1; v <= 2; ++v)
        m.sprites.push_back({Format("enemy86_%02d", v), EArt::Unit, Format("E86-%d", v), 86 + v, ETexture::Png, true});
    // The factory's module sheets: battleship modules "base%02d_%02d" (ship modules 1001..12006, the last
    // of a ship's list read with frames), defence modules "box%02d_%02d" (54001..62002) and the two
    // modules of the hittable shot-12 effect.
    struct ModuleSheets {
        const char* pattern;
        int a, count;
        EArt art;
        const char* label;
    };
    constexpr ModuleSheets c_ModuleSheets[] = {
        {"base%02d_%02d", 1, 8, EArt::Base, "B"},   {"base%02d_%02d", 2, 8, EArt::Base, "B"},
        {"base%02d_%02d", 3, 15, EArt::Base, "B"},  {"base%02d_%02d", 4, 2, EArt::Base, "B"},
        {"base%02d_%02d", 5, 2, EArt::Base, "B"},   {"base%02d_%02d", 6, 2, EArt::Base, "B"},
        {"base%02d_%02d", 7, 5, EArt::Base, "B"},   {"base%02d_%02d", 8, 2, EArt::Base, "B"},
        {"base%02d_%02d", 10, 6, EArt::Base, "B"},  {"base%02d_%02d", 11, 6, EArt::Base, "B"},
        {"base%02d_%02d", 12, 6, EArt::Base, "B"},  {"box%02d_%02d", 54, 2, EArt::Box, "X"},
        {"box%02d_%02d", 55, 2, EArt::Box, "X"},    {"box%02d_%02d", 56, 2, EArt::Box, "X"},
        {"box%02d_%02d", 57, 6, EArt::Box, "X"},    {"box%02d_%02d", 58, 2, EArt::Box, "X"},
        {"box%02d_%02d", 59, 2, EArt::Box, "X"},    {"box%02d_%02d", 60, 2, EArt::Box, "X"},
        {"box%02d_%02d", 61, 2, EArt::Box, "X"},    {"box%02d_%02d", 62, 2, EArt::Box, "X"},
        {"shoot%02d_%02d", 12, 2, EArt::Shot, "S"},
    };
    for (const ModuleSheets& f : c_ModuleSheets)
        for (int b = 1; b <= f.count; ++b)
            m.sprites.push_back({Format(f.pattern, f.a, b), f.art, Format("%d-%d", f.a, b).insert(0, f.label),
                                 f.a * 10 + b, ETexture::Png, true});
    // A few small textures in ETC1 ("_a.pkm" alpha), so that path is used: the item loaded at every
    // battle start and the scene's three shot banks.
    // The campaign result sheet stays a plain ".sdf" beside the shots, backgrounds and loading sheets.
    for (SpriteEntry& s : m.sprites) {
        if (s.name == "item05" || s.name == "shoot10" || s.name == "shoot11" || s.name == "shoot12")
            s.texture = ETexture::Pkm;
        if (s.name == "ui_battle32") s.bCompressed = false;
    }
    // Sheets 783..789 are drawn as whole textures: the button covers and the bar fills.
    for (SpriteEntry& s : m.sprites)
        for (int b = 1; b <= 7; ++b)
            if (s.name == Format("ui_battle12_%02d", b)) s.art = b <= 3 ? EArt::Cover : EArt::Gauge;
    // Sheet 35, the fill of the level gauge beside a hero's or a battleship's name, is drawn whole from its left
    // edge too: a bar.
    for (SpriteEntry& s : m.sprites)
        if (s.name == "ui_battle10_02") s.art = EArt::Bar;
    // Sprite 765 (sheet 28) is the away-time window's bar, drawn from its texture's left edge and cut to the time
    // away: a bar, not a sheet of cells that would spread over the window's lines.
    for (SpriteEntry& s : m.sprites)
        if (s.name == "ui_battle28") s.art = EArt::Bar;
    // Sheets 46..49, the quest rows' progress-bar fills, likewise.
    for (SpriteEntry& s : m.sprites)
        for (int b = 1; b <= 4; ++b)
            if (s.name == Format("ui_battle35_%02d", b)) s.art = EArt::Gauge;

    // Zombie skins (types 724..743 take "zombie%02d" with type - 723) are drawn with another unit's frames.
    for (int n = 1; n <= 20; ++n)
        m.textures.push_back({Format("zombie%02d", n), Format("Z%d", n), n + 3, 256, 128});
    // Costume pieces of enemies 106..108 ("enemy%02d_%02d_%02d": costume set + 1, 2, variant + 1).
    for (int v : {1})
        m.textures.push_back({Format("enemy01_02_%02d", v + 1), "C0", v, 64, 64});
    for (int v : {1, 101, 201, 301, 401, 501})
        m.textures.push_back({Format("enemy02_02_%02d", v + 1), "C1", v, 64, 64});
    for (int v : {1, 201, 301, 401, 501})
        m.textures.push_back({Format("enemy03_02_%02d", v + 1), "C2", v, 64, 64});
    m.textures.push_back({"ui_editbox", "", 0, 256, 64});
    m.textures.push_back({"item02_05", "I2-5", 25, 64, 64});
    // Enemy costume parts "enemy%02d_%02d_%02d" (enemy index + 1, costume number + 1, part code + 1) of the
    // dressed types, variants 2-6, part codes 1, 101, ... per part of the type.
    struct CostumeParts {
        int type, parts;
    };
    constexpr CostumeParts c_Costumes[] = {{108, 2}, {109, 7}, {115, 9}, {116, 8}, {117, 6}, {118, 4}, {124, 3}, {125, 1},
                                           {132, 1}, {133, 1}, {134, 1}, {135, 1}, {156, 1}, {159, 6}, {174, 3}};
    for (const CostumeParts& c : c_Costumes)
        for (int variant = 2; variant <= 6; ++variant)
            for (int part = 0; part < c.parts; ++part)
                m.textures.push_back({Format("enemy%02d_%02d_%02d", c.type - 105, variant, 100 * part + 2),
                                      Format("C%d", part + 1), c.type + variant + part, 64, 64});

    // The part sheets the enemies with parts load when they are created (costume 1).
    for (const std::string& name : CXGameUIPlayType::GetBattleEnemyPartSheets()) {
        bool bThere = false;
        for (const auto& t : m.textures) bThere = bThere || t.name == name;
        if (!bThere) m.textures.push_back({name, "", 0, 16, 16});
    }

    m.texts = MakeTexts();

    // Heroes 1..62 and the other player units up to 150; enemies by type - 105 (types 106..723) and
    // the droid, bug and devil rows from 10001; bases by type - 540 (row 0 is type 540); boxes by type - 439; shots.
    m.stats = {
        {"state_player", 0, {{1, 150}}}, {"state_enemy", 1, {{1, 650}, {10001, 10400}}},
        {"state_base", 2, {{0, 100}}},   {"state_box", 3, {{1, 200}}},
        {"state_shoot", 4, {{1, 200}}},
        {"state_mechanic", 5, {{1, 3}}}, // mechanics 140000-140002
    };
    m.layoutTable = "state_global";

    // Effects wave01..wave85 and wave101..wave104 (ids 85..99 have no file); music 01..10.
    for (int n = 1; n <= 104; ++n)
        if (n <= 85 || n >= 101) m.sounds.push_back({Format("wave%02d", n), 0.15f, 220.0f + 7.0f * float(n)});
    for (int n = 1; n <= 10; ++n)
        m.sounds.push_back({Format("music%02d", n), 0.6f, 110.0f + 20.0f * float(n)});

    // LilitaOne has no Debian package: the labels that name it (the display captions) get a bold face under its name.
    m.fonts = {{"fonts/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
               {"fonts/LilitaOne-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
               {"fonts/NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"}};
    return m;
}

} // namespace

const Manifest& GetManifest() {
    static const Manifest manifest = MakeManifest();
    return manifest;
}

} // namespace demo
