// Box attacks: contact and range targeting of bases, the trap's idle reset, and the mechanics' attack decision
// with its two passes, counters and part layouts.
#include "BoxFixture.h"

#include "render/XPartsModule.h"

#include <algorithm>

using namespace box_test;

namespace {

// A unit that counts the hits it receives.
struct HitCounter : CXPlayer {
    // Counts hit messages of whatever kind. The base handler is not called, so a hit does nothing
    // here but raise the count.
    int n = 0;
    void OnGetMsgHit(int, CXObj*) override { ++n; }
};

// Bases are set up with the ordinary sprite and then given m_wide, whose large attack rectangle
// reaches a unit 100 away. A single OnAttack() call can then show both effects: the contact hit in
// the victim's count and the chosen target in the target slot.
class BoxAttackTest : public BoxTest {
protected:
    void SetUp() override {
        // A base row is its type less 540, so these serve types 540, 541, 548 and 549.
        LoadRows(2, {BaseRow(0), BaseRow(1), BaseRow(8), BaseRow(9)});
        // A sprite whose every frame strikes over a wide rectangle.
        m_wideFrames.assign(70 * 4, VXSPRITEFRAME{});
        m_wideMotions.assign(70, VXSPRITEMOTION{});
        for (int m = 0; m < 70; ++m) {
            // Motion m owns frames 4m to 4m + 3, so the last, 69, ends at 279 of 280. The motions
            // hold raw pointers into m_wideFrames, which must not be resized after this.
            m_wideMotions[m] = {4, 1, &m_wideFrames[static_cast<size_t>(m) * 4]};
        }
        for (VXSPRITEFRAME& f : m_wideFrames) {
            // Slot 0 is the attack rectangle: 400 to either side and 200 up from the position.
            f.rcBoxLeft[0] = -400, f.rcBoxTop[0] = -200, f.rcBoxRight[0] = 400, f.rcBoxBottom[0] = 0;
            f.rcBoxLeft[2] = -20, f.rcBoxTop[2] = -80, f.rcBoxRight[2] = 20, f.rcBoxBottom[2] = 0;
        }
        m_wide = VXSPRITE{};
        m_wide.pMotion = m_wideMotions.data();
        m_wide.nSprCount = 70;
    }
    ~BoxAttackTest() override {
        // The frames belong to m_wideFrames, which is destroyed before m_wideMotions because it is
        // declared after it. Clearing the pointers leaves no motion holding freed frames.
        for (auto& m : m_wideMotions)
            m.pFrame = nullptr;
    }
    CXBox* StrikingBase(int iType, int iIndex, float x) {
        CXBox* b = AddBase(iType, iIndex, x);
        // The first frame does the base's own set-up, so the sprite, attack flag and HP are
        // replaced only afterwards and are not overwritten by it.
        Frame();
        b->m_pXSprite = &m_wide;
        b->m_bBoxAttack = 1;
        b->m_fHP = b->m_fHPMax = 10000;
        return b;
    }
    HitCounter* Victim(int iGroup, float x) {
        auto* u = AddActor<HitCounter>(1, iGroup, x);
        u->m_fHP = u->m_fHPMax = 1000;
        u->m_vCollide = PVRTVec3(40, 80, 0);
        u->m_vScale = PVRTVec3(1, 1, 1);
        return u;
    }
    VXSPRITE m_wide{};
    std::vector<VXSPRITEMOTION> m_wideMotions;
    std::vector<VXSPRITEFRAME> m_wideFrames;
};

TEST_F(BoxAttackTest, Bases548And549TakeTargetsButNeverHitByContactInModes3To7) {
    for (int iType : {548, 549}) {
        for (int iMode : {0, 3, 4, 7}) {
            m_world.iGameMode = iMode;
            CXBox* b = StrikingBase(iType, 1, 3000);
            // Emptied so that a target found below can only come from this OnAttack() call.
            b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
            HitCounter* u = Victim(10, 2900);
            b->OnAttack();
            SCOPED_TRACE(testing::Message() << iType << " in mode " << iMode);
            EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), u);
            // Mode 0 is the control: the same base at the same distance does hit there, so a count
            // of 0 in the other modes comes from the mode and not from a missed overlap.
            EXPECT_EQ(u->n, iMode == 0 ? 1 : 0);
            // Both objects leave the world before the next round, so the next base finds only its
            // own victim.
            u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            Frame();
        }
    }
}

TEST_F(BoxAttackTest, ABaseUnderLightningOrTheNuclearBombTakesNoTargetsButStillHits) {
    CXBox* b = StrikingBase(541, 0, 1000);
    HitCounter* u = Victim(9, 1100);
    for (int w : {XBattleWorld::GAS_NUCLEAR, XBattleWorld::GAS_LIGHTNING}) {
        m_world.m_XBattleGAS[0][w] = 1;
        b->OnAttack();
        EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr) << w;
        // Cleared again so that each weapon is tried alone and the last call below runs with
        // neither.
        m_world.m_XBattleGAS[0][w] = 0;
    }
    // One contact hit from each of the two calls, although neither took a target.
    EXPECT_EQ(u->n, 2);
    b->OnAttack();
    EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), u);
    // The unit is 100 away, inside the 0 to 300 range of the row's only attack, so the first range
    // record is set.
    EXPECT_EQ(b->m_XAttackRange[0].bInRange, 1);
}

TEST_F(BoxAttackTest, PlainBoxesOfKindsZeroToTwoAreNeverTargets) {
    CXBox* b = StrikingBase(541, 0, 1000);
    CXBox* crate = AddBox(440, 1100);
    // The factory gives type 440 another kind, so it is set by hand. With side group 9, HP left
    // and a distance of 100, the crate otherwise resembles the victims that the base at index 0
    // does target, which leaves the kind to decide.
    crate->m_iBoxType = CXBox::ID_TYPE_BOX_PLAIN;
    crate->m_iSideGroup = 9;
    crate->m_fHP = 100;
    b->OnAttack();
    EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    EXPECT_EQ(b->m_XAttackRange[0].bInRange, 0);
}

TEST_F(BoxAttackTest, TheTrapStaysIdleWhileNoPlayerUnitIsNear) {
    CXBox* t = AddBox(484, 5000);
    // The factory would make type 484 a plain box, so the trap kind is set by hand.
    t->m_iBoxType = CXBox::ID_TYPE_BOX_LASER;
    t->SetMotion(0);
    // A value other than 0, set again before each call, tells a reset tick from an untouched one.
    t->m_iActionTick = 5;
    t->OnAttack();
    EXPECT_EQ(t->m_iActionTick, 0) << "no player unit at all";
    t->m_iActionTick = 5;
    // 5000 - 3900 = 1100, just past the limit of 1000. Moving the unit to 4500 below makes it 500,
    // and the tick is then left alone.
    HitCounter* u = Victim(10, 3900);
    t->OnAttack();
    EXPECT_EQ(t->m_iActionTick, 0) << "the nearest is more than 1000 behind";
    t->m_iActionTick = 5;
    u->m_vTransform.x = 4500;
    t->OnAttack();
    EXPECT_EQ(t->m_iActionTick, 5);
}

TEST_F(BoxAttackTest, AttacksBeyondTheFourRangeRecordsStillTakeTargets) {
    // Row 2 serves type 542. Its first five attacks reach from 5000 to 6000 and only the sixth
    // from 0 to 300, so a unit 100 away is in reach of the last one alone.
    formats::StatRow r = BaseRow(2);
    r.attacks.clear();
    for (int i = 0; i < 6; ++i)
        r.attacks.push_back(player_test::MakeAttack(11, i == 5 ? 0.0f : 5000.0f, i == 5 ? 300.0f : 6000.0f, 5, 10, 100, 60));
    LoadRows(2, {BaseRow(0), BaseRow(1), r});
    CXBox* b = StrikingBase(542, 0, 1000);
    HitCounter* u = Victim(9, 1100);
    b->OnAttack();
    EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), u) << "only the sixth attack reaches it";
    // The records stand for the first four attacks, all out of range here, so the sixth yields a
    // target without setting a record.
    for (const CXBox::XAttackRange& a : b->m_XAttackRange)
        EXPECT_EQ(a.bInRange, 0);
}

class MechanicAttackTest : public BoxAttackTest {
protected:
    // Makes a mechanic ready for a direct OnAttack() call. Its stat row must be loaded and
    // assigned before CreateAttackAction(), which prepares the attacks from it. The stats come
    // after the first frame, so that frame cannot replace them.
    CXBox* Mechanic(int iType, float x, formats::StatRow r) {
        LoadRows(1, {r});
        CXBox* m = AddBox(iType, x, 1728, 0);
        Frame();
        m->m_pXSprite = &m_sprite;
        m->m_pXStatePlayer = m_loader.GetXState(1, r.row.iID);
        m->CreateAttackAction();
        m->SetMotion(1);
        m->m_fHP = m->m_fHPMax = 300;
        m->m_fView = 3000;
        m->m_vCollide = PVRTVec3(100, 100, 0);
        return m;
    }
    static formats::StatRow Row(int iID) {
        formats::StatRow r = player_test::UnitRow(iID);
        r.attacks = {player_test::MakeAttack(11, 0, 300, 5, 10, 100, 60)};
        return r;
    }
};

TEST_F(MechanicAttackTest, AnAttackChosenAmongUnitsSkipsTheBoxPass) {
    CXBox* m = Mechanic(595, 1000, Row(595));
    CXBox* lever = AddBox(440, 1000);
    // Kind and index are set by hand, and the lever shares the mechanic's x so that the two
    // overlap.
    lever->m_iBoxType = 31;
    lever->m_iBoxIndex = 0;
    lever->m_fHP = 100;
    lever->m_vCollide = PVRTVec3(200, 100, 0);
    lever->SetMotion(0);
    // Without a unit the box pass runs and counts the lever under the mechanic.
    m->OnAttack();
    EXPECT_EQ(m->m_iTargetCount[4], 1);
    HitCounter* u = Victim(9, 1100);
    // The chance passes through the level rule, which keeps it at most 20 percent: a few tries.
    for (int i = 0; i < 100 && m->m_iAttackMotion == 0; ++i)
        m->OnAttack();
    // Attack ids run one above their motions, so the row's id 11 plays motion 10.
    EXPECT_EQ(m->m_iAttackMotion, 10);
    EXPECT_EQ(m->m_iAttackDelayInit, 1) << "a standing mechanic queues the chosen attack";
    EXPECT_EQ(m->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), u);
    // The lever is still in place, so the drop from 1 to 0 shows that the count was cleared and
    // not filled again.
    EXPECT_EQ(m->m_iTargetCount[4], 0) << "the box pass did not run";
}

// In the field a queued attack waits out its row's before-attack delay (5 frames) in the check step, then
// starts at the next decision; once it has ended, the after-attack delay (10) runs and the mechanic is free to
// move and choose again. Without the delay steps it would brake for good after its first choice.
TEST_F(MechanicAttackTest, AQueuedAttackStartsAfterItsDelayAndTheMechanicGoesOnAfterIt) {
    CXBox* m = Mechanic(595, 1000, Row(595));
    m->m_bFirstContact = 1; // no first-contact start: the attack goes through the queue
    Victim(9, 1100);
    int queued = -1, started = -1;
    // Both frame numbers are noted in the same loop, and their difference is the wait. The limit
    // of 300 makes a stuck mechanic fail the checks below instead of hanging the test.
    for (int f = 0; f < 300 && started < 0; ++f) {
        Frame();
        if (queued < 0 && m->m_iAttackDelayInit != 0) queued = f;
        if (m->GetMotion() == 10) started = f;
    }
    ASSERT_GE(queued, 0) << "no attack was queued";
    ASSERT_GE(started, 0) << "the queued attack never started";
    EXPECT_GE(started - queued, 5) << "started before its delay was over";
    bool waited = false, free = false;
    for (int f = 0; f < 300 && !free; ++f) {
        Frame();
        // The delay is gone again by the time the mechanic is free, so having seen it once is
        // remembered.
        waited |= m->m_iAttackDelayAfter != 0;
        free = m->GetMotion() != 10 && m->m_iAttackDelayInit == 0 && m->m_iAttackDelayAfter == 0 && m->m_iAttackPause == 0;
    }
    EXPECT_TRUE(waited) << "no after-attack delay";
    EXPECT_TRUE(free) << "the mechanic still waits after its attack";
}

// Chosen on the move, the attack waits out the 10-frame pause of the check step, then its before-attack delay.
TEST_F(MechanicAttackTest, AnAttackChosenOnTheMoveWaitsOutThePauseFirst) {
    CXBox* m = Mechanic(595, 1000, Row(595));
    m->m_bFirstContact = 1;
    Victim(9, 1100);
    for (int i = 0; i < 100 && m->m_iAttackMotion == 0; ++i) {
        // Set before every try, so that the attack is chosen while moving even if an earlier call
        // changed the speed.
        m->m_vMoveDelta.x = 3;
        m->OnAttack();
    }
    ASSERT_EQ(m->m_iAttackMotion, 10);
    EXPECT_EQ(m->m_iAttackPause, 1);
    EXPECT_EQ(m->m_iAttackDelayInit, 0);
    int checks = 0;
    // OnCheck() is called directly, without whole frames, so only the check step can advance the
    // pause. The tenth call ends it and starts the before-attack delay in the same step.
    while (m->m_iAttackPause != 0 && checks < 50) {
        m->OnCheck();
        ++checks;
    }
    EXPECT_EQ(checks, 10);
    EXPECT_EQ(m->m_iAttackDelayInit, 1) << "the before-attack delay follows the pause";
}

TEST_F(MechanicAttackTest, CountersStartTheirAttackAtOnce) {
    formats::StatRow r = Row(595);
    // At 100 the counter is expected from a single OnAttack() call, so no retry loop is needed.
    // Ids 13 and 14 play motions 12 and 13.
    r.row.fJumpAttackDefense = 100;
    r.row.iJumpAttackDefenseID = 13;
    r.row.fDelayAttackCount = 100;
    r.row.iDelayAttackCountID = 14;
    struct Case {
        int iVictimMotion;
        int iExpected;
    } cases[] = {{95, 12}, {85, 13}};
    BuildSprite(150, 4); // the victims' motions 85 and 95
    for (const Case& c : cases) {
        CXBox* m = Mechanic(595, 1000, r);
        // Close, but not touching: a first contact would start the attack by itself.
        HitCounter* u = Victim(9, 1090);
        // The same depth leaves only the 90 units along x between them.
        u->m_vTransform.z = m->m_vTransform.z;
        u->SetMotion(c.iVictimMotion);
        m->OnAttack();
        EXPECT_EQ(m->GetMotion(), c.iExpected) << "victim in motion " << c.iVictimMotion;
        // The attack is already playing, so nothing is left waiting to start.
        EXPECT_EQ(m->m_bAttackReady, 0);
        u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(MechanicAttackTest, BelowThirtySevenPercentTheDamagedLayoutIsUsed) {
    CXBox* m = Mechanic(596, 1000, Row(596));
    m->CreateModule(4);
    // With a maximum of 100 the HP reads directly as a percentage: 37 still gets the normal layout
    // and 36 the damaged one.
    m->m_fHPMax = 100;
    m->m_fHP = 37;
    m->SetMechanicAttack02();
    EXPECT_EQ(m->m_pXModule[1].vSrcPos.x, 399);
    EXPECT_EQ(m->m_pXModule[3].vSrcPos.y, 749);
    m->m_fHP = 36;
    // The same four parts are laid out again in place, so the second call must overwrite the
    // positions left by the first.
    m->SetMechanicAttack02();
    EXPECT_EQ(m->m_pXModule[1].vSrcPos.x, 345);
    EXPECT_EQ(m->m_pXModule[2].vSrcPos.y, 401);
    EXPECT_EQ(m->m_pXModule[0].vSrcPos.x, 0) << "part 0 keeps its place";
}

TEST_F(MechanicAttackTest, MissilesWithoutCandidatesFlyWithoutTargetAndOneCandidateDrawsAllThree) {
    CXBox* m = Mechanic(597, 1000, Row(597));
    m->m_iBoxType = CXBox::ID_TYPE_BOX_MECHANIC;
    // Twelve frames per motion make frames 5 and 7, the two firing frames used below, valid. The
    // sprite is rebuilt in place, so the mechanic's pointer to it still holds.
    BuildSprite(70, 12);
    m->SetMotion(12);
    // Motion, frame and step tick are set by hand, which puts the mechanic at the firing frame
    // without playing the animation up to it.
    m->SetFrame(5);
    m->m_iFrameStepTick = 0;
    m->SetMechanicAttack03();
    // Made() also looks through the objects still waiting to be added, so the missiles are found
    // without running a frame.
    const std::vector<CXShoot*> first = Made<CXShoot>(425);
    ASSERT_EQ(first.size(), 3u);
    for (CXShoot* s : first) {
        EXPECT_EQ(s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), nullptr);
        EXPECT_EQ(s->GetOwner(), m);
    }
    HitCounter* u = Victim(9, 1500);
    u->m_vTransform.z = m->m_vTransform.z;
    m->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = u; // a shooter without a target leaves its missiles none
    m->SetMotion(12);
    m->SetFrame(7);
    m->m_iFrameStepTick = 0;
    m->SetMechanicAttack03();
    // Made() returns both volleys, since the first is still alive, so the new missiles are those
    // whose pointers were not seen before.
    std::vector<CXShoot*> second;
    for (CXShoot* s : Made<CXShoot>(425))
        if (std::find(first.begin(), first.end(), s) == first.end()) second.push_back(s);
    ASSERT_EQ(second.size(), 3u);
    for (CXShoot* s : second)
        EXPECT_EQ(s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), u);
}

} // namespace
