// The gift store and the server gift window: storing, the overflow grant, opening by itself, receive
// all, taking one gift through the rewards window, scrolling and the review question.
#include "WindowsFixture.h"

#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/GiftWindowRules.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <functional>

using windows_test::WindowsTest;

namespace {

constexpr float kAllX = 855, kAllY = 163;

class GiftWindowTest : public WindowsTest {
protected:
    CXFileIOGameGift& Gifts() { return *IO().m_pXFileIOGameGift->m_pClass; }
    XGameGiftSlot& Slot(int i) { return Gifts().m_XSlots[i]; }
    void Put(int i, int currency, int64_t amount, int source = 0) {
        Slot(i) = XGameGiftSlot{};
        Slot(i).bUsed = 1;
        Slot(i).iCurrency = currency;
        Slot(i).fAmount = amount;
        Slot(i).iSource = source;
    }
    void SaveGifts() { IO().OnSaveGroup({CXFileIO::SLOT_GAMEGIFT}); }
    static void Add(int currency, int64_t amount, int source = 0) {
        CXGameUISingletons::ms_pSingleton->m_vGameUIGift.push_back(new XGameUIGift(currency, amount, source));
    }
    int Used() {
        int n = 0;
        for (const XGameGiftSlot& s : Gifts().m_XSlots) n += s.bUsed;
        return n;
    }
    void ClearPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
    }
    size_t QueuedPopUps() const { return host->m_listPopUpAdd.size() + host->m_vecPopUp.size(); }
    std::vector<std::string> PopUpTexts() const {
        std::vector<std::string> out;
        for (const CXGameUIPopUp* p : host->m_vecPopUp) out.push_back(p->m_strText);
        for (const CXGameUIPopUp* p : host->m_listPopUpAdd) out.push_back(p->m_strText);
        return out;
    }
    // A lobby with the window open and counting.
    CXGameUIScene& OpenWindow() {
        CXGameUIScene& s = NewLobby();
        s.m_iGameServerGift = 1;
        Step();
        return s;
    }
    void SetCurrencies(int64_t gold, int64_t gems, int64_t stone) {
        Game().fGold = gold;
        Game().fGems = gems;
        Game().fStone = stone;
    }
};

} // namespace

TEST_F(GiftWindowTest, StoringFillsFreeSlotsOnceOrGrantsEverythingWhenFull) {
    // 48 stored and 3 new: no room, so all three are granted at once, each with its pop-up after the
    // notice, and the game record is saved with the gift record.
    for (int i = 0; i < 48; ++i) Put(i, 0, 1);
    SaveGifts();
    SetCurrencies(100, 10, 1);
    Add(0, 500, 2);
    Add(1, 7, 3);
    Add(2, 4, 8);
    const size_t before = QueuedPopUps();
    CXGameUIScene::SaveGameGift(nullptr);
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    EXPECT_EQ(QueuedPopUps() - before, 4u);
    EXPECT_EQ(Used(), 48);
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 600);
    EXPECT_EQ(Game().fGems, 17);
    EXPECT_EQ(Game().fStone, 5);

    // With room, gifts go to the first free slots, marked new, and a second store stores nothing more.
    for (int i = 0; i < 50; ++i) Slot(i) = XGameGiftSlot{};
    Put(0, 0, 1);
    SaveGifts();
    Add(1, 30, 4);
    Add(5, 9); // an unknown currency is stored and listed all the same
    CXGameUIScene::SaveGameGift(nullptr);
    CXGameUIScene::SaveGameGift(nullptr);
    ReloadFromDisk();
    EXPECT_EQ(Used(), 3);
    EXPECT_EQ(Slot(1).fAmount, 30);
    EXPECT_EQ(Slot(1).iSource, 4);
    EXPECT_EQ(Slot(1).bNew, 1);
    EXPECT_EQ(Slot(2).iCurrency, 5);
    EXPECT_EQ(Game().fGold, 600);
    // 50 stored: exactly full, the next gift is granted.
    for (int i = 0; i < 50; ++i) Put(i, 0, 1);
    SaveGifts();
    Add(0, 11);
    CXGameUIScene::SaveGameGift(nullptr);
    EXPECT_EQ(Game().fGold, 611);
}

// The file holds 50 gifts: a list that fills it exactly is stored, one that passes it is granted at once.
TEST_F(GiftWindowTest, AListThatFillsTheFileExactlyIsStoredAndOnePastItIsGranted) {
    const struct {
        int used, added;
        bool stored;
    } cases[] = {{48, 2, true}, {49, 1, true}, {49, 2, false}, {50, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " + " + std::to_string(c.added));
        ClearPopUps();
        for (int i = 0; i < 50; ++i) Slot(i) = XGameGiftSlot{};
        for (int i = 0; i < c.used; ++i) Put(i, 0, 1);
        SetCurrencies(100, 10, 0);
        IO().OnSaveGroup({CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_GAME});
        Add(0, 300, 2);
        if (c.added > 1) Add(1, 7, 3);
        CXGameUIScene::SaveGameGift(nullptr);
        ReloadFromDisk();
        EXPECT_EQ(Used(), c.stored ? 50 : c.used);
        EXPECT_EQ(Game().fGold, c.stored ? 100 : 400);
        EXPECT_EQ(Game().fGems, c.stored || c.added == 1 ? 10 : 17);
        if (c.stored) {
            EXPECT_EQ(Slot(c.used).fAmount, 300);
            EXPECT_EQ(Slot(49).iSource, c.added > 1 ? 3 : 2);
        }
    }
}

// With nothing to store the caller's own record is saved all the same (the server upload's store).
TEST_F(GiftWindowTest, AStoreWithNoGiftsStillSavesTheCallersRecord) {
    ASSERT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN) = 1;
    IO().OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT});
    Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN) = 4321;
    CXGameUIScene::SaveGameGift(nullptr, {CXFileIO::SLOT_OPTIONSEXT});
    ReloadFromDisk();
    EXPECT_EQ(Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN), 4321);
    EXPECT_EQ(Used(), 0);
}

// A full gift box grants whatever would go into it with the same pop-ups, whoever stores the gifts: the
// window's store step or a pack's delivery, which stores its bonus gifts with the pack's records.
TEST_F(GiftWindowTest, GiftsThatFindTheBoxFullAreGrantedWithTheirPopUpsFromTheWindowOrAPack) {
    using lobby_window::Text;
    const auto granted = [](int title, int caption, const std::string& amount) {
        return Text(1, title) + "\n" + Text(1, caption) + amount + "\n" + Text(1, 18);
    };
    struct Case {
        const char* what;
        std::function<void()> store;
        std::vector<std::string> popUps; // after the full-box notice
        int64_t gold, gems;
    };
    const Case cases[] = {
        {"the window's store",
         [] {
             Add(0, 1500, 2);
             Add(1, 7, 8);
             CXGameUIScene::SaveGameGift(nullptr);
         },
         {granted(73, 11, "1,500"), granted(23, 12, "7")}, 1500, 7},
        // Pack 7: 50,000 gold, and a tenth of it as a bonus gift.
        {"a gold pack's bonus",
         [this] {
             Params().m_iPackNumber = 7;
             Params().m_iPackCount = 1;
             Params().OnCompleteInApps();
         },
         {granted(23, 11, "5,000")}, 55000, 0},
    };
    ASSERT_FALSE(Text(1, 10).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPopUps();
        for (int i = 0; i < 50; ++i) Put(i, 0, 1);
        SaveGifts();
        SetCurrencies(0, 0, 0);
        c.store();
        std::vector<std::string> expected = {Text(1, 10)};
        expected.insert(expected.end(), c.popUps.begin(), c.popUps.end());
        EXPECT_EQ(PopUpTexts(), expected);
        EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
        ReloadFromDisk();
        EXPECT_EQ(Used(), 50);
        EXPECT_EQ(Game().fGold, c.gold);
        EXPECT_EQ(Game().fGems, c.gems);
    }
}

TEST_F(GiftWindowTest, AStoreOpensTheClosedWindowThreeFramesLaterUnlessTheStartUpReplyWasQuiet) {
    CXGameUIScene& s = NewLobby();
    Add(0, 10);
    CXGameUIScene::SaveGameGift(nullptr); // no window: the singleton's word carries it
    int frames = 0;
    while (s.m_iGameServerGift == 0 && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 3); // the delay counts 1, 2, 3, then the window opens
    EXPECT_EQ(Slot(0).fAmount, 10);

    // The start-up reply with the window closed: stored quietly, nothing opens.
    CXGameUIScene& quiet = NewLobby();
    quiet.m_bGameServerGiftQuiet = 1;
    Add(0, 20);
    Step();
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(quiet.m_iGameServerGift, 0);
    EXPECT_EQ(Slot(1).fAmount, 20);
    EXPECT_EQ(quiet.m_bGameServerGiftQuiet, 0);

    // With the window open the reply lands in the open list and the quiet flag is not consumed.
    CXGameUIScene& open = OpenWindow();
    open.m_bGameServerGiftQuiet = 1;
    Add(1, 3);
    Step();
    EXPECT_NE(open.m_iGameServerGift, 0);
    EXPECT_EQ(Slot(2).fAmount, 3);
    EXPECT_EQ(open.m_bGameServerGiftQuiet, 1);
}

TEST_F(GiftWindowTest, ReceiveAllGrantsEveryKnownCurrencyAndAnEmptyListIsGreyedWithLineZero) {
    // Empty: the info line is table 1 line 0 and receive-all does nothing.
    CXGameUIScene& s = OpenWindow();
    EXPECT_TRUE(Drawn(lobby_window::Text(1, 0)));
    const int64_t gold0 = Game().fGold;
    Tap(kAllX, kAllY);
    EXPECT_EQ(Game().fGold, gold0);
    EXPECT_NE(s.m_iGameServerGift, 0);

    SetCurrencies(0, 0, 0);
    Put(0, 0, 1000);
    Put(3, 1, 25);
    Put(7, 2, 6);
    Put(9, 3, 999); // dropped
    SaveGifts();
    Step();
    EXPECT_TRUE(Drawn(lobby_window::Text(1, 60)));
    EXPECT_TRUE(Drawn("1,000"));
    Tap(kAllX, kAllY);
    EXPECT_EQ(Used(), 0);
    ReloadFromDisk();
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(Game().fGold, 1000);
    EXPECT_EQ(Game().fGems, 25);
    EXPECT_EQ(Game().fStone, 6);
    EXPECT_NE(s.m_iGameServerGift, 0); // receive-all leaves the window open
}

TEST_F(GiftWindowTest, TakingOneGiftMovesItIntoTheRewardsWindowOnlyWhenTheRulesAllow) {
    const struct {
        const char* name;
        float offset;      // list offset (the first row's centre is at 260 + offset)
        int counter;       // window counter before the tap
        int daily;         // a daily window open
        float drag;        // the list is being dragged
        bool taken;
    } kCases[] = {
        {"plain", 0, 5, 0, 0, true},
        {"box above the list", -200, 5, 0, 0, false},
        {"box below the list", 330, 5, 0, 0, false},
        {"daily window open", 0, 5, 1, 0, false},
        {"dragged", 0, 5, 0, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 50; ++i) Slot(i) = XGameGiftSlot{};
        Put(4, 0, 300);
        SaveGifts();
        Game().fGold = 0;
        CXGameUIScene& s = OpenWindow();
        s.m_XGiftScroll = {};
        s.m_XGiftScroll.fOffset = c.offset;
        s.m_XGiftScroll.fDrag = c.drag;
        s.m_iGameServerGift = c.counter;
        s.m_iGameVideoDaily = c.daily;
        // The tap ends in the draw step of this frame; the scroll step must not move the list first.
        const float y = gift_window::RowY(0, c.offset) - 3;
        Touch(TOUCH_PHASE_ENDED, 855, y);
        s.m_XGiftScroll.bTouch = 1;
        s.OnDrawGameServerGift();
        CXSystems::GetMouse()->Release();
        EXPECT_EQ(s.m_iGameRewardType != 0, c.taken);
        EXPECT_EQ(Slot(4).bUsed == 0, c.taken);
        if (!c.taken) continue;
        // Saved as one: the slot is free and the reward pending, before any collect.
        ReloadFromDisk();
        EXPECT_EQ(Slot(4).bUsed, 0);
        EXPECT_EQ(Gifts().m_XBook.bRewardOpen, 1);
        EXPECT_EQ(Gifts().m_XBook.fRewardAmount, 300);
        s.m_iGameVideoDaily = 0;
        Back(); // the rewards window is first in the chain: the back key collects
        Step();
        ReloadFromDisk();
        EXPECT_EQ(Game().fGold, 300);
        EXPECT_EQ(Gifts().m_XBook.bRewardOpen, 0);
    }
}

TEST_F(GiftWindowTest, ScrollingStopsAtTheListBounds) {
    const struct {
        int used;
        float low; // the lowest offset a long drag reaches: (1 - M) x 102 + 200, M = 50 empty, else max(U, 3)
    } kCases[] = {{0, -4798}, {2, -4}, {12, -922}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.used);
        CXGameUIScene::XListScroll s;
        CXMouse mouse;
        const int rows = gift_window::ScrollRows(c.used);
        // Drag far up, then let go until the list settles.
        for (int i = 0; i < 400; ++i) {
            mouse.Release();
            mouse.Set(TOUCH_PHASE_MOVED, PVRTVec2(500, 640 - 300), PVRTVec2(500, 640 - 340));
            gift_window::Scroll(s, mouse, rows);
        }
        for (int i = 0; i < 400; ++i) {
            mouse.Release();
            gift_window::Scroll(s, mouse, rows);
        }
        EXPECT_FLOAT_EQ(s.fOffset, std::min(c.low, 0.0f));
        // And far down: back to 0.
        for (int i = 0; i < 400; ++i) {
            mouse.Release();
            mouse.Set(TOUCH_PHASE_MOVED, PVRTVec2(500, 640 - 340), PVRTVec2(500, 640 - 300));
            gift_window::Scroll(s, mouse, rows);
        }
        EXPECT_FLOAT_EQ(s.fOffset, 200);
        for (int i = 0; i < 400; ++i) {
            mouse.Release();
            gift_window::Scroll(s, mouse, rows);
        }
        EXPECT_FLOAT_EQ(s.fOffset, 0);
    }
}

TEST_F(GiftWindowTest, ClosingClearsTheNewFlagsAndAsksForAReviewAtTheEighthTime) {
    Params().m_iCampaignSlot = 0;
    Game().fStage[0] = 4;
    Params().m_iGameVersion[1] = 9;
    Options().bReviewOpened = 0;
    gift_window::ReviewCounter(Options()) = 8;
    Put(0, 0, 5);
    Slot(0).bNew = 1;
    SaveGifts();
    CXGameUIScene& s = OpenWindow();
    const size_t before = QueuedPopUps();
    Back();
    Step();
    EXPECT_EQ(s.m_iGameServerGift, 0);
    EXPECT_EQ(QueuedPopUps() - before, 1u);
    ReloadFromDisk();
    EXPECT_EQ(Slot(0).bNew, 0);
    EXPECT_EQ(Slot(0).bUsed, 1);
    EXPECT_EQ(gift_window::ReviewCounter(Options()), 9);
    // A closing that clears no new flag counts nothing (the question answered first: it holds the lobby).
    ClearPopUps();
    CXGameUIScene& again = OpenWindow();
    Back();
    Step();
    EXPECT_EQ(again.m_iGameServerGift, 0);
    EXPECT_EQ(gift_window::ReviewCounter(Options()), 9);
}
