#include "UIHostFixture.h"

#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "shell/RecordBytes.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <gtest/gtest.h>

using shell_test::UIHostFixture;

namespace {

class PopUpAnswerTest : public ::testing::Test, public UIHostFixture {};

} // namespace

TEST_F(PopUpAnswerTest, AnswerSlotsAndCostumeSelection) {
    struct Case {
        int id, answer;
        int answer10, answer11, costume, costume3;
    };
    const Case cases[] = {
        {10, 1, 1, 0, 0, 7}, {10, 2, 0, 0, 0, 7}, {11, 2, 0, 2, 0, 7},
        {11, 0, 0, 0, 0, 7}, {29, 1, 0, 0, 1, 7}, {29, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        host->Release();
        host->m_bAnswer10 = host->m_iAnswer11 = host->m_iCostumeLVID = 0;
        host->m_iCostumeLVID3 = 7;
        Answer(c.id, c.answer);
        EXPECT_EQ(host->m_bAnswer10, c.answer10) << c.id << "/" << c.answer;
        EXPECT_EQ(host->m_iAnswer11, c.answer11) << c.id << "/" << c.answer;
        EXPECT_EQ(host->m_iCostumeLVID, c.costume) << c.id << "/" << c.answer;
        EXPECT_EQ(host->m_iCostumeLVID3, c.costume3) << c.id << "/" << c.answer;
        // The answer is consumed and, with the reset flag, the id too.
        EXPECT_EQ(host->m_vecPopUp.back()->m_iResult, 0);
        if (c.answer) {
            EXPECT_EQ(host->m_vecPopUp.back()->m_iID, 0);
        }
    }
}

TEST_F(PopUpAnswerTest, ReviewPopUpsWriteTheirOptionEveryUnansweredFrame) {
    Options().iValue88[3] = 5; // byte 112
    CXGameUIPopUp* p = Open(CXGameUIPopUp::TYPE_QUESTION, 13);
    host->OBM_ListAddProc();
    host->OnCheckPopUp();
    EXPECT_EQ(record::Get64(Options(), 112), 0);
    Options().iValue88[3] = 5;
    host->OnCheckPopUp();
    EXPECT_EQ(record::Get64(Options(), 112), 0); // again the next frame
    (void)p;

    // Review step 3 or more gives nothing and writes nothing.
    host->Release();
    Params().m_iReviewStep = 3;
    const int64_t gold = Game().fGold;
    Answer(23, 1);
    EXPECT_EQ(Game().fGold, gold);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(record::Get64(Options(), 88 + 8 * r), 0);
    // Step 1: byte 96 set, 2000 gold, and the follow-up notice without start delay.
    host->Release();
    Params().m_iReviewStep = 1;
    Answer(23, 1);
    EXPECT_EQ(record::Get64(Options(), 96), 1);
    EXPECT_EQ(Game().fGold, gold + 2000);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.back()->m_iType, CXGameUIPopUp::TYPE_OK);
    EXPECT_EQ(host->m_listPopUpAdd.back()->m_iVisibleTick, 0);
}

TEST_F(PopUpAnswerTest, TwoAnswersInOneFrameKeepTheLastStepResult) {
    Params().m_iReviewStep = 0;
    CXGameUIPopUp* review = Open(CXGameUIPopUp::TYPE_QUESTION, 14);
    CXGameUIPopUp* later = Open(CXGameUIPopUp::TYPE_QUESTION, 23);
    host->OBM_ListAddProc();
    review->m_iResult = 1;
    later->m_iResult = 1;
    host->OnCheckPopUp();
    // Only the notice of 23: id 0 and no start delay.
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.back()->m_iID, 0);
    EXPECT_EQ(Game().fGems, 100);
    EXPECT_EQ(record::Get64(Options(), 48), 1);
}

TEST_F(PopUpAnswerTest, GoldQuestionWithTooLittleGoldActsAsTheSecondAnswer) {
    Game().fGold = 99;
    Answer(20, 1);
    EXPECT_EQ(Game().fGold, 99);
    EXPECT_EQ(Stage().m_bArcadeContinueEnd, 1);
    EXPECT_EQ(Stage().m_bArcadeContinueTaken, 0);
    Game().fGold = 100;
    Stage().m_bArcadeContinueEnd = 1;
    host->Release();
    Answer(20, 1);
    EXPECT_EQ(Game().fGold, 0);
    EXPECT_EQ(Stage().m_bArcadeContinueEnd, 0);
    EXPECT_EQ(Stage().m_bArcadeContinueTaken, 1);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGamePopUp20, 1);
}

TEST_F(PopUpAnswerTest, GameOverQuestionsByBattleMode) {
    // Mode 5 is not handled: nothing but the sound.
    Params().m_iBattleMode = 5;
    Answer(4, 1);
    EXPECT_EQ(Stage().m_bGameOverSet, 0);
    EXPECT_EQ(view.m_iNextViewID, 0);
    // Mode 2: retry into a new battle with the opponent data.
    host->Release();
    Params().m_iBattleMode = 2;
    Answer(4, 1);
    EXPECT_EQ(Stage().m_bGameOverSet, 1);
    EXPECT_EQ(Params().m_iOpponentData, 1);
    EXPECT_EQ(Params().m_iBattleStartRequest, 1);
    EXPECT_EQ(Params().m_iResetBattleRequest, 0);
    // Pop-up 7 raises its own choice flag and clears those of 6 and 8, then ends the special battle.
    host->Release();
    Params().m_iBattleEndChoice[1] = Params().m_iBattleEndChoice[2] = 1;
    Answer(7, 1);
    EXPECT_EQ(Params().m_iBattleEndChoice[0], 1);
    EXPECT_EQ(Params().m_iBattleEndChoice[1], 0);
    EXPECT_EQ(Params().m_iBattleEndChoice[2], 0);
    EXPECT_EQ(Params().m_iBattleStartRequest, 0);
    EXPECT_EQ(Params().m_iResetBattleRequest, 1);
}

TEST_F(PopUpAnswerTest, ShopEventPageAndGiftAndSupportMail) {
    CXGameUIShop& shop = *host->m_pXGameUIShop;
    shop.m_iGameBuyOffer = 120; // an event hero
    Answer(30, 1);
    EXPECT_EQ(shop.m_iTab, 3);
    EXPECT_EQ(shop.m_iGameEventIndex, 5); // key 37: pack 25
    EXPECT_EQ(shop.m_iGameEventPack, 25);
    EXPECT_EQ(shop.m_iGameEventRow, 1);
    EXPECT_EQ(shop.m_bGameEventView, 1);
    EXPECT_EQ(CXGameUIShop::GetGameEventIndexID(12), 0);
    EXPECT_EQ(CXGameUIShop::GetGameEventIndexID(99), 7);

    host->Release();
    Answer(44, 1);
    // The gift is stored at once, not left waiting in the list.
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    const XGameGiftSlot& stored = CXSystemBasic::GetFileIO()->m_pXFileIOGameGift->m_pClass->m_XSlots[0];
    EXPECT_EQ(stored.bUsed, 1);
    EXPECT_EQ(stored.fAmount, 9999999);
    EXPECT_EQ(Scene().m_iGameServerGift, 1);

    // The device id cannot add fields to the mail.
    std::strcpy(DeviceID().strUserID, "id&cc=x y");
    Game().fStage[0] = 1233;
    const std::string mail = CXRenderBattleUI::GetSupportMailLink();
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    EXPECT_NE(
        mail.find("?subject=ZezoraraRavirezivid_1%2C234_v0.0.1_9_MyGameID&body=id%26cc%3Dx%20y(DoNotRemoveMyGameID)"),
        std::string::npos)
        << mail;
}
