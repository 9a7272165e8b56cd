// A PVP battle of four participants, two bases a side, played in the whole program, headless, against the
// loopback game server: won and lost through the hit path, the standing saved, the rows ordered, the gifts
// posted and the victory and defeat screens drawn; a loss continued after other bases fell.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "constants/ConstantSettings.h"
#include "platform/HttpClient.h"
#include "stage/CXGameRankingPVP.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "tools/gameserver/LoopbackServer.h"

#include <map>
#include <string>

namespace {

// Up before the program starts, so that every request of the run reaches it.
struct LoopbackFirst {
    LoopbackFirst() { constants::SetSetting(constants::Setting::ServerRoot, server.Root()); }
    ~LoopbackFirst() { constants::ResetConstantSettings(); }
    testing_support::TempDir www;
    gameserver::LoopbackServer server{www.Path()};
};

// The battle as the PVP lobby leaves it: four participants, their armies, the reward and the standing.
void PreparePvP() {
    CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    p->m_iGameMode = ID_BATTLEMODE_PVP;
    p->m_iBasesPerSide = 2;
    p->m_iBattlePVPReward = 350;
    p->m_iBattleLoseGold = 120;
    p->m_iPVPOpponentScore = 1300;
    static const char* const kNames[4] = {"Me", "Red", "Ally", "Blue"};
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    for (int j = 0; j < 4; ++j) {
        XGameUploadDatas& d = data->m_tGamePVPPlayer[j];
        d.strNickname = kNames[j];
        d.strUserID = std::string("uid") + kNames[j];
        d.iNation = 20 + j;
        d.iPortraitID = j;
        d.bGift = 1;
        p->m_XGameVSPlayer[j][j].iLV = 1;
    }
    // The battleships of the ally (side 2) and of the two opponents (sides 1 and 3).
    p->m_XGameBaseLV[2][0].iFamily = 1;
    p->m_XGameBaseLV[1][0].iFamily = 2;
    p->m_XGameBaseLV[3][0].iFamily = 6;
    CXFileIOOptionsExt* e = CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->m_pClass;
    e->Word(OFS_OPTIONSEXT_PVP_SCORE) = 1200;
    e->Word(OFS_OPTIONSEXT_PVP_TIER) = 2;
    e->Word(OFS_OPTIONSEXT_PVP_TIER_FLOOR) = 1000;
}

class PvPBattleTest : private LoopbackFirst, public campaign_test::CampaignTest {
protected:
    PvPBattleTest() : CampaignTest(0, PreparePvP) {}

    CXFileIOOptionsExt OnDiskExt() {
        plat::files::SaveWriter::Get().Wait();
        CXFileIOBase<CXFileIOOptionsExt>* record = CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt;
        const CXFileIOOptionsExt live = *record->GetClass();
        record->OnLoad();
        CXFileIOOptionsExt disk = *record->GetClass();
        *record->GetClass() = live;
        return disk;
    }
    // The bodies of the gift posts the server has logged, frames stepping once every request is answered
    // (the minute only bounds a hung server).
    std::string GiftBodies(size_t atLeast) {
        std::string bodies;
        for (int i = 0; i < 150; ++i) {
            bodies.clear();
            size_t n = 0;
            for (const auto& r : server.Requests())
                if (r.target.find("game_giftpvp/_Create_File.php") != std::string::npos) {
                    ++n;
                    bodies += r.body;
                }
            if (n >= atLeast) break;
            EXPECT_TRUE(plat::HttpClient::Get().WaitForReplies(60000));
            Step();
        }
        return bodies;
    }
};

TEST_F(PvPBattleTest, WonWithAlliesAndLeftThroughTheVictoryScreen) {
    World()->m_iSideKills[2] = 9;
    ASSERT_TRUE(BeatDown(true));
    CXGameUIStage* stage = Stage();
    ASSERT_TRUE(StepUntil([&] { return stage->m_bGameResultSet != 0; }, 200));
    ASSERT_EQ(stage->m_vGameRankingPVP.size(), 4u);
    EXPECT_EQ(stage->m_vGameRankingPVP.front()->iSide, 2) << "the ally with the kills leads";
    EXPECT_EQ(stage->m_vGameRankingPVP[2]->bLost, 1);
    EXPECT_EQ(stage->m_vGameRankingPVP[3]->bLost, 1);
    EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_PVP_SCORE), 1200 + 25 + 5) << "a stronger opponent";
    EXPECT_EQ(OnDiskExt().Word(OFS_OPTIONSEXT_PVP_SCORE), 1230) << "saved";
    // The winning side's players get a gift of their reward in hundreds.
    const std::string bodies = GiftBodies(2);
    EXPECT_NE(bodies.find("uidAlly.txt"), std::string::npos);
    EXPECT_EQ(bodies.find("uidRed.txt"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return FindText("+30") != nullptr; }, 200)) << "the victory screen";
    Screenshot("pvp_victory.png");
    CXViewEntry* before = CXEngine::GetCurrentView();
    ASSERT_TRUE(StepUntil([&] { return CXEngine::GetCurrentView() != before; }, 400)) << "left by itself";
}

TEST_F(PvPBattleTest, LostAndLeftThroughTheDefeatScreen) {
    const int64_t gold = CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fGold;
    ASSERT_TRUE(BeatDown(false));
    CXGameUIStage* stage = Stage();
    ASSERT_TRUE(StepUntil([&] { return stage->m_iGameOverFrame >= 70; }, 200));
    ASSERT_EQ(stage->m_vGameRankingPVP.size(), 4u);
    EXPECT_EQ(stage->m_vGameRankingPVP.front()->bLost, 0) << "the winners first";
    EXPECT_EQ(stage->m_pGameRankingPVPMy->iRewardGold, 120);
    EXPECT_EQ(Ext().Word(OFS_OPTIONSEXT_PVP_SCORE), 1200 - 20);
    const std::string bodies = GiftBodies(2);
    EXPECT_NE(bodies.find("uidRed.txt"), std::string::npos);
    EXPECT_NE(bodies.find("uidBlue.txt"), std::string::npos);
    EXPECT_EQ(bodies.find("uidAlly.txt"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return FindText("-20") != nullptr; }, 100)) << "the defeat screen";
    Screenshot("pvp_defeat.png");
    CXViewEntry* before = CXEngine::GetCurrentView();
    ASSERT_TRUE(StepUntil([&] { return CXEngine::GetCurrentView() != before; }, 400));
    EXPECT_GE(CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fGold, gold + 120);
    EXPECT_EQ(OnDiskExt().Word(OFS_OPTIONSEXT_PVP_SCORE), 1180);
}

// Two a side: behind each first base stands the side's second base, made at the first one's set-up. The
// opponents' and the ally's bases are their battleships (541 + the battleship).
TEST_F(PvPBattleTest, EachSideStandsItsSecondBase) {
    XBattleWorld* w = World();
    static constexpr int kShipTypes[4] = {0, 543, 542, 547}; // by slot; the player's own not checked here
    for (int slot = 0; slot < 4; ++slot) {
        auto* b = dynamic_cast<CXBox*>(w->GetBaseSlot(slot)->Get());
        ASSERT_NE(b, nullptr) << "slot " << slot;
        EXPECT_EQ(b->m_iBoxIndex, slot);
        EXPECT_GT(b->m_fHP, 0);
        if (slot > 0) {
            EXPECT_EQ(b->m_iType, kShipTypes[slot]) << "slot " << slot;
        }
    }
    EXPECT_FLOAT_EQ(w->pPlayerBases[1]->m_vTransform.x, w->pPlayerBase->m_vTransform.x);
    EXPECT_FLOAT_EQ(w->pEnemyBases[1]->m_vTransform.x, w->pEnemyBase->m_vTransform.x);
    EXPECT_EQ(w->GetBaseSlot(4)->Get(), nullptr);
    EXPECT_EQ(w->GetBaseSlot(5)->Get(), nullptr);
}

// Each base flies its side's nation flag under its commander's name from its set-up, which runs while the
// view loads, before the battle's start.
TEST_F(PvPBattleTest, EachBaseFliesItsSidesNationFlagFromItsSetUp) {
    static const char* const kNames[4] = {"Me", "Red", "Ally", "Blue"};
    std::map<int, const CXFx*> flags; // by the base slot of the flag's owner
    for (const auto& list : Objects()->m_listObj)
        for (CXObj* o : list)
            if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->GetCompareName("Fx_Particle_Nation"))
                if (auto* base = dynamic_cast<CXBox*>(fx->GetOwner())) flags[base->m_iBoxIndex] = fx;
    ASSERT_EQ(flags.size(), 4u);
    for (const auto& [slot, fx] : flags) {
        EXPECT_EQ(fx->GetMotion(), 20 + slot) << slot;
        EXPECT_EQ(fx->m_strFontTitle, kNames[slot]) << slot;
    }
}

// The enemy's first base and the player's second fall before the player's first: the loss is continued. The
// first base stands again from its own ruin (and its set-up stands the side's second base, as at the start);
// the other two ruins stay as they were, and no base stands up from them.
TEST_F(PvPBattleTest, AContinueStandsTheFirstBaseFromItsRuinAndLeavesTheOthers) {
    XBattleWorld* w = World();
    const auto Knock = [&](int slot, int hitterSlot) {
        CXObjLink& target = *w->GetBaseSlot(slot);
        return StepUntil(
            [&] {
                auto* t = target.As<CXPlayer>();
                auto* hitter = w->GetBaseSlot(hitterSlot)->As<CXPlayer>();
                if (!t) return true;
                if (hitter) {
                    hitter->m_fAP = 100000000;
                    hitter->m_pXStatePlayer = nullptr; // the damage test takes the plain attack value
                    t->OnSendMessage(CXObj::MSG_HIT, hitter);
                }
                return false;
            },
            600);
    };
    const int type = w->pPlayerBase->m_iType;
    ASSERT_TRUE(Knock(1, 0));
    ASSERT_TRUE(Knock(2, 3));
    EXPECT_EQ(w->iStageClear, 0) << "the enemy's second base stands";
    EXPECT_EQ(w->iGameOver, 0) << "the player's first base stands";
    ASSERT_TRUE(Knock(0, 3));
    ASSERT_NE(w->iGameOver, 0);
    ASSERT_TRUE(StepUntil([&] { return Stage()->m_iGameOverFrame >= 40; }, 300));

    struct XRuin {
        CXObjLink link;
        PVRTVec3 at;
        int motion;
    };
    std::map<int, XRuin> ruins; // by base slot
    for (const auto& list : Objects()->m_listObj)
        for (CXObj* o : list)
            if (auto* fx = dynamic_cast<CXFx*>(o); fx && !fx->IsDeactive() && fx->GetCompareName("Fx_Boom_Base") &&
                                                  fx->m_iRuinBaseIndex >= 0)
                ruins[fx->m_iRuinBaseIndex] = {CXObjLink(fx), fx->m_vTransform, fx->GetMotion()};
    ASSERT_EQ(ruins.size(), 3u);
    ASSERT_EQ(ruins.count(0) + ruins.count(1) + ruins.count(2), 3u);
    const PVRTVec3 lay = ruins[0].at;

    CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fGems = 25;
    Stage()->SetRenderContinue();
    const auto* gone = ruins[0].link.As<CXFx>();
    EXPECT_TRUE(!gone || gone->IsDeactive()) << "the first base's ruin is gone";
    auto* base = w->pPlayerBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_iType, type);
    EXPECT_FLOAT_EQ(base->m_vTransform.x, lay.x);
    Steps(3);
    std::map<int, int> standing; // by base slot
    for (CXObj* o : Objects()->m_listObj[7])
        if (auto* b = dynamic_cast<CXBox*>(o);
            b && !b->IsDeactive() && b->m_iBoxType == CXBox::ID_TYPE_BOX_BASE && b->m_fHP > 0)
            ++standing[b->m_iBoxIndex];
    EXPECT_EQ(standing, (std::map<int, int>{{0, 1}, {2, 1}, {3, 1}})) << "no base stood up from another ruin";
    EXPECT_EQ(w->pPlayerBase.Get(), base);
    EXPECT_EQ(w->pEnemyBase.Get(), nullptr);
    for (int slot : {1, 2}) {
        auto* fx = ruins[slot].link.As<CXFx>();
        ASSERT_TRUE(fx && !fx->IsDeactive()) << "the ruin of slot " << slot << " was taken away";
        EXPECT_FLOAT_EQ(fx->m_vTransform.x, ruins[slot].at.x) << slot;
        EXPECT_FLOAT_EQ(fx->m_vTransform.y, ruins[slot].at.y) << slot;
        EXPECT_FLOAT_EQ(fx->m_vTransform.z, ruins[slot].at.z) << slot;
        EXPECT_EQ(fx->GetMotion(), ruins[slot].motion) << slot;
        EXPECT_EQ(fx->m_iRuinBaseIndex, slot);
    }
}

} // namespace
