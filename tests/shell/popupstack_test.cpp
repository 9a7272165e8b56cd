#include "UIHostFixture.h"

#include "state/CXFileIOOptionsExt.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <gtest/gtest.h>

#include <functional>

using shell_test::UIHostFixture;

namespace {

// A pop-up that counts its frames and deaths and answers itself on a chosen frame.
struct ProbePopUp : CXGameUIPopUp {
    static int alive;
    ProbePopUp() { ++alive; }
    ~ProbePopUp() override { --alive; }
    void OnTransform() override {
        ++moves;
        if (moves == answerOn) {
            m_iResult = 1;
            CXSystems::GetBattleUI()->OBM_SendDelObjMsg(this);
        }
        if (onMove) onMove();
    }
    int moves = 0;
    int answerOn = 0;
    std::function<void()> onMove;
};
int ProbePopUp::alive = 0;

class PopUpStackTest : public ::testing::Test, public UIHostFixture {
protected:
    void SetUp() override { host->m_iCurTick = 2; }
    void Frame() {
        host->OnTransform();
        host->IncCurTick();
    }
};

} // namespace

TEST_F(PopUpStackTest, AnsweredPopUpHoldsTheScreenBelowForTwoFramesAfterItsDeletion) {
    auto* p = new ProbePopUp();
    p->answerOn = 2;
    host->OBM_SendAddObjMsg(p);
    const int below = BelowTicks();
    Frame(); // joins and is moved in the same update
    EXPECT_EQ(p->moves, 1);
    EXPECT_EQ(host->m_vecPopUp.size(), 1u);
    EXPECT_EQ(BelowTicks(), below);
    Frame(); // answers and queues its deletion
    EXPECT_EQ(p->m_bHoldInput, 1);
    EXPECT_EQ(ProbePopUp::alive, 1);
    Frame(); // deleted at the start; first held frame
    EXPECT_EQ(ProbePopUp::alive, 0);
    EXPECT_TRUE(host->m_vecPopUp.empty());
    EXPECT_EQ(BelowTicks(), below);
    Frame(); // second held frame
    EXPECT_EQ(BelowTicks(), below);
    Frame();
    EXPECT_EQ(BelowTicks(), below + 1);
}

TEST_F(PopUpStackTest, PopUpQueuedAndDeletedInOneFrameIsDeletedAndNeverMoved) {
    auto* p = new ProbePopUp();
    host->OBM_SendAddObjMsg(p);
    host->OBM_SendDelObjMsg(p);
    host->OBM_SendDelObjMsg(p); // twice: deleted once
    Frame();
    EXPECT_EQ(ProbePopUp::alive, 0);
    EXPECT_TRUE(host->m_vecPopUp.empty());
    EXPECT_TRUE(host->m_listPopUpAdd.empty());
}

TEST_F(PopUpStackTest, TopPopUpMovesFirstAndOneAddedDuringTheWalkWaitsForTheNextFrame) {
    auto* below = new ProbePopUp();
    auto* top = new ProbePopUp();
    std::vector<int> order;
    ProbePopUp* late = nullptr;
    top->onMove = [&] {
        order.push_back(top->m_iDepth == 0 ? 1 : -1);
        if (!late) {
            late = new ProbePopUp();
            host->OBM_SendAddObjMsg(late);
        }
    };
    below->onMove = [&] { order.push_back(below->m_iDepth == 1 ? 2 : -2); };
    host->OBM_SendAddObjMsg(below);
    host->OBM_SendAddObjMsg(top);
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->moves, 0);
    Frame();
    EXPECT_EQ(late->moves, 1);
    EXPECT_EQ(late->m_iDepth, 0);
    EXPECT_EQ(top->m_iDepth, 1);
}

TEST_F(PopUpStackTest, FirstTwoUIFramesNeverMovePopUpsAndRunTheScreenBelow) {
    host->m_iCurTick = 0;
    auto* p = new ProbePopUp();
    host->OBM_SendAddObjMsg(p);
    const int below = BelowTicks();
    // The host's own walk waits two frames; the lobby's chain below it gives the pop-up its step meanwhile.
    Frame();
    Frame();
    EXPECT_EQ(p->moves, 2);
    EXPECT_EQ(BelowTicks(), below + 2);
    Frame();
    EXPECT_EQ(p->moves, 3);
    EXPECT_EQ(BelowTicks(), below + 2);
}

TEST_F(PopUpStackTest, PassThroughPopUpLetsTheScreenBelowRun) {
    auto* p = new ProbePopUp();
    p->m_bPassive = 1;
    host->OBM_SendAddObjMsg(p);
    const int below = BelowTicks();
    Frame();
    EXPECT_EQ(BelowTicks(), below + 1);
}

TEST_F(PopUpStackTest, ReleaseDeletesQueuedAndStackedPopUps) {
    host->OBM_SendAddObjMsg(new ProbePopUp());
    Frame();
    host->OBM_SendAddObjMsg(new ProbePopUp());
    host->Release();
    EXPECT_EQ(ProbePopUp::alive, 0);
    EXPECT_TRUE(host->m_vecPopUp.empty());
}

TEST_F(PopUpStackTest, BackKeyOpensTheExitQuestionOnlyInTheQuietLobbyAndIsConsumedAlways) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool opens;
    };
    const Case cases[] = {
        {"lobby", [] {}, true},
        {"loading", [&] { view.m_iState = 0; }, false},
        {"in battle", [&] { Scene().m_iGameStartTick = 5; }, false},
        {"window open", [&] { Scene().m_bOpenSettings = 1; }, false},
        {"pop-up open", [&] { Open(CXGameUIPopUp::TYPE_OK, 0), host->OBM_ListAddProc(); }, false},
    };
    for (const Case& c : cases) {
        host->Release();
        view.m_iState = 1;
        Scene().m_iGameStartTick = 0;
        Scene().m_bOpenSettings = 0;
        c.setUp();
        const size_t before = host->m_vecPopUp.size();
        view.m_bBackClicked = 1;
        host->OnCheckPopUp();
        EXPECT_EQ(view.m_bBackClicked, 0) << c.name;
        host->OBM_ListAddProc();
        ASSERT_EQ(host->m_vecPopUp.size(), before + (c.opens ? 1 : 0)) << c.name;
        if (c.opens) {
            EXPECT_EQ(host->m_vecPopUp.back()->m_iID, 22);
            EXPECT_EQ(host->m_vecPopUp.back()->m_iType, CXGameUIPopUp::TYPE_QUESTION);
        }
    }
    host->Release();
    Answer(22, 2);
    EXPECT_EQ(view.m_bExit, 0);
    Answer(22, 1); // the first answer ends the game
    EXPECT_EQ(view.m_bExit, 1);
}

TEST_F(PopUpStackTest, BusyPopUpsOfTheDataSingleton) {
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    data.CreateAcknowledged("Loading Ad...");
    Frame();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    CXGameUIPopUp* loading = host->m_vecPopUp[0];
    EXPECT_EQ(loading->m_iType, CXGameUIPopUp::TYPE_BUSY);
    EXPECT_EQ(loading->m_iDuration, 150);
    // A new request closes the loading notice at its next frame and takes its place.
    data.CreateAcknowledged("Requesting Ad...");
    EXPECT_EQ(loading->m_bAutoEnd, 1);
    Frame();
    Frame();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    EXPECT_EQ(host->m_vecPopUp[0]->m_strToast, "Requesting Ad...");
    EXPECT_EQ(host->m_vecPopUp[0]->m_iDuration, 90);
    // Released by its text: it closes at its next frame.
    data.ReleaseAcknowledged("Requesting Ad...");
    Frame();
    Frame();
    EXPECT_TRUE(host->m_vecPopUp.empty());
}

// Opening a shop page closes every busy pop-up (not only the first) and leaves other boxes.
TEST_F(PopUpStackTest, ShopPageClosesEveryBusyPopUp) {
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    data.CreateAcknowledged("Loading Ad...");
    data.CreateAcknowledged("Please wait");
    CXGameUIPopUp* notice = Open(CXGameUIPopUp::TYPE_OK, 0);
    Frame();
    ASSERT_EQ(host->m_vecPopUp.size(), 3u);
    CXGameUIShop shop;
    shop.Set(4);
    shop.Set(5); // a second call before the update queues nothing twice
    EXPECT_EQ(shop.m_iTab, 5);
    EXPECT_EQ(host->m_listPopUpDel.size(), 2u);
    Frame();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    EXPECT_EQ(host->m_vecPopUp[0], notice);
}

TEST_F(PopUpStackTest, BackKeyAnswersTheTopMessageBox) {
    // The exit question: opened by one back press, answered 2 (stay) by the next. A fresh save opens the
    // age choice on the lobby's first frame; it is answered first. Past the first battle, which a fresh
    // save's lobby would start on its own.
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    Frame();
    Scene().m_iTick = 1; // this fixture draws no frame: the first-frame set-up is over all the same
    Scene().m_bOpenGamePersonality = 0;
    view.m_bBackClicked = 1;
    Frame();
    Frame();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    CXGameUIPopUp* question = host->m_vecPopUp[0];
    EXPECT_EQ(question->m_iID, 22);
    view.m_bBackClicked = 1;
    Frame();
    EXPECT_EQ(view.m_bExit, 0);
    EXPECT_EQ(view.m_bBackClicked, 0);
    Frame();
    EXPECT_TRUE(host->m_vecPopUp.empty());
    // An OK box answers 1; the one below the top is not answered.
    CXGameUIPopUp* below = Open(CXGameUIPopUp::TYPE_OK, 0);
    CXGameUIPopUp* top = Open(CXGameUIPopUp::TYPE_OK, 0);
    Frame();
    view.m_bBackClicked = 1;
    Frame();
    EXPECT_EQ(top->m_iType, CXGameUIPopUp::TYPE_NONE);
    EXPECT_EQ(below->m_iType, CXGameUIPopUp::TYPE_OK);
}

TEST(SizePercentTest, ScalesEachSideByItsPercentUnlessBothAreWhole) {
    struct Case {
        float pw, ph, w, h;
    };
    const Case cases[] = {{100, 100, 40, 20}, {50, 100, 20, 20}, {0, 200, 40, 40}, {100.00001f, 100, 40, 20}};
    for (const Case& c : cases) {
        float w = 40, h = 20;
        GetSizePercent(&w, &h, c.pw, c.ph);
        EXPECT_FLOAT_EQ(w, c.w) << c.pw << "/" << c.ph;
        EXPECT_FLOAT_EQ(h, c.h) << c.pw << "/" << c.ph;
    }
}
