/*
 * Drives battle actors through single steps (a message, a check, a move step or a whole frame) and
 * reads back the links, state and position they leave behind. Tests write the actor fields
 * directly, so each case starts from a chosen state without playing a battle up to it. Actors
 * refer to one another through the slots of m_ppTarget, and much of what is tested is how those
 * slots, the removed state and the manager's release list react when one side goes away. The later
 * cases cover facing, group numbers, the hit record and the camera's change of target.
 */
#include "PlayerFixture.h"

#include "battle/core/XAttackDamage.h"

using namespace player_test;

namespace {

// Records the hits handed to the hit path.
class HitProbe : public CXPlayer {
public:
    void OnGetMsgHit(int iMsg, CXObj* pSender) override {
        // The override does not call the base version, so a hit is only counted and leaves HP and
        // state alone; a change in the counters shows what OnSendMessage passed on.
        ++m_iHits;
        m_iLastMsg = iMsg;
        m_pLastSender = pSender;
    }
    int m_iHits = 0;
    int m_iLastMsg = 0;
    CXObj* m_pLastSender = nullptr;
};

class RecordTest : public PlayerTest {
protected:
    // Type 106 reads row 1 of the enemy table (106 - 105), so this one row serves the units used
    // here.
    RecordTest() { LoadRows(1, {UnitRow(1)}); }
};

} // namespace

TEST_F(RecordTest, HitsGoToTheHitPathAndAreIgnoredOnceRemoved) {
    auto* v = AddActor<HitProbe>(106, 9, 1000);
    CXPlayer* a = AddActor(106, 10, 900);
    v->OnSendMessage(CXObj::MSG_HIT, a);
    v->OnSendMessage(CXObj::MSG_DAMAGE, v);
    // Neither a hit nor a damage message: had it been forwarded, the count would be 3 and the last
    // message 7.
    v->OnSendMessage(7, a);
    EXPECT_EQ(v->m_iHits, 2);
    EXPECT_EQ(v->m_iLastMsg, 2);
    v->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_TRUE(v->IsDeactive());
    EXPECT_EQ(v->m_fHP, 0);
    v->OnSendMessage(CXObj::MSG_HIT, a);
    EXPECT_EQ(v->m_iHits, 2);
}

TEST_F(RecordTest, ShotGoesWithItsShooterUnlessKeptAlive) {
    CXPlayer* shooter = AddActor(106, 9, 1000);
    CXPlayer* shot = AddActor(700, 11, 1000);
    CXPlayer* kept = AddActor(700, 11, 1000);
    kept->m_bKeepLinked = 1;
    shot->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = shooter;
    // Writes the back link: the shooter's slave slot now names the shot. The kept shot never does
    // this, so it is tied to the shooter by its own master link alone.
    shot->SetTargetSlave();
    EXPECT_EQ(shooter->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get(), shot);
    kept->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = shooter;
    shooter->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_TRUE(shot->IsDeactive());
    EXPECT_FALSE(kept->IsDeactive());
    EXPECT_EQ(kept->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get(), nullptr);
    // A further frame shows that the emptied master link does not get the kept shot removed later
    // on.
    Frame();
    EXPECT_FALSE(kept->IsDeactive());
}

TEST_F(RecordTest, ActorLosingItsMasterIsQueuedForTheReleaseCheckOnce) {
    CXPlayer* master = AddActor(106, 9, 1000);
    CXPlayer* pet = AddActor(106, 9, 1100);
    pet->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = master;
    // The master is marked removed without unlinking (as a deletion in another group would).
    master->m_iState = CXObj::STATE_DEACTIVE;
    // The check finds the master deactivated, empties the link, raises m_bCheckRelease and enters
    // the pet in the manager's list.
    pet->OnCheck();
    EXPECT_EQ(pet->m_bCheckRelease, 1);
    EXPECT_EQ(pet->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get(), nullptr);
    ASSERT_EQ(m_manager.m_listCheckRelease.size(), 1u);
    // Restoring the link to the still deactivated master repeats the trigger; with m_bCheckRelease
    // already 1, no second entry may be added.
    pet->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = master;
    pet->OnCheck();
    EXPECT_EQ(m_manager.m_listCheckRelease.size(), 1u);
    // A living unit of group 9 stays; its links are cleared only once it is removed.
    pet->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = master;
    master->m_iState = 0;
    Frame();
    EXPECT_FALSE(pet->IsDeactive());
}

TEST_F(RecordTest, AttachedUnitFollowsItsHostMirroredByFacing) {
    CXPlayer* host = AddActor(106, 9, 1000, 1600);
    CXPlayer* rider = AddActor(106, 9, 0);
    rider->m_ppTarget[CXPlayer::ID_TARGET_HOST] = host;
    rider->m_bFollowHost = 1;
    rider->m_iMirror = 1;
    rider->m_bSameFacing = 1;
    // With the host at (1000, 1600) and flipped, x is mirrored to 1000 - 30 = 970, while y is
    // simply added: 1600 - 50 = 1550. Unflipped, x becomes 1000 + 30 = 1030.
    rider->m_vLinkOffset = PVRTVec3(30, -50, 2);
    host->SetFlip(1);
    rider->OnCheck();
    EXPECT_EQ(rider->m_vTransform.x, 970);
    EXPECT_EQ(rider->m_vTransform.y, 1550);
    EXPECT_EQ(rider->m_vTransform.z, 2);
    EXPECT_EQ(rider->IsFlip(), 1);
    host->SetFlip(0);
    rider->OnCheck();
    EXPECT_EQ(rider->m_vTransform.x, 1030);
    // A host of the same side is not among the groups its removal visits; the weak link reads empty
    // once the host is deleted, and the rider stays where it was.
    host->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    rider->m_bAreaCheck = 0;
    Frame();
    EXPECT_EQ(rider->m_ppTarget[CXPlayer::ID_TARGET_HOST].Get(), nullptr);
    // Taken after the frame, so the comparison covers just the check that runs with an empty host
    // link.
    const float x = rider->m_vTransform.x;
    rider->OnCheck();
    EXPECT_EQ(rider->m_vTransform.x, x);
}

TEST_F(RecordTest, FacingTurnsTowardTheTargetOnlyBeyondBothBodies) {
    CXPlayer* a = AddUnit(106, 10, 1000);
    CXPlayer* t = AddUnit(106, 9, 1030);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    a->SetFlip(1);
    a->OnMoveState(); // 30 is within 20 + 20: the facing stays
    EXPECT_EQ(a->IsFlip(), 1);
    // The gap of 50 now exceeds 40 and the target stands at the larger x, so the flip goes from 1
    // to 0.
    t->m_vTransform.x = 1050;
    a->OnMoveState();
    EXPECT_EQ(a->IsFlip(), 0);
    // A target of its own group is dropped.
    t->m_iGroup = 10;
    a->OnMoveState();
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
}

TEST_F(RecordTest, GroupHelpersAndTheHitRecord) {
    CXPlayer* p = AddActor(106, 9, 0);
    EXPECT_EQ(p->GetOpponentGroup(), 10);
    EXPECT_EQ(p->GetGroupDirect(), 1);
    EXPECT_TRUE(p->IsGroupPlayer());
    p->m_iGroup = 11;
    EXPECT_EQ(p->GetOpponentGroup(), 12);
    EXPECT_TRUE(p->IsGroupShoot());
    // Groups 9 and 11 have the next number as opponent; 7 has no such partner and gets itself
    // back.
    p->m_iGroup = 7;
    EXPECT_EQ(p->GetOpponentGroup(), 7);

    XAttackDamage d;
    d.fAP = 50;
    d.bDamageMin = 1;
    d.SetCritical();
    // The second call must change nothing: 50 is doubled once to 100, not twice to 200. Turning
    // critical also clears the minimum-damage flag.
    d.SetCritical();
    EXPECT_EQ(d.fAP, 100);
    EXPECT_EQ(d.bCritical, 1);
    EXPECT_EQ(d.bDamageMin, 0);
    d.Reset();
    EXPECT_EQ(d.fAP, 0);
    EXPECT_EQ(d.pAttacker, nullptr);
}

TEST_F(RecordTest, RemovingTheZoomTargetHandsTheCameraToItsSavedObjectAndMovesItOnce) {
    CXPlayer* a = AddActor(106, 10, 2000);
    CXPlayer* saved = AddActor(106, 10, 500);
    ASSERT_EQ(a->m_pXRenderCamera, &m_camera);
    m_camera.m_pTarget = a;
    m_camera.m_bZoom = 1;
    m_camera.m_pCamSaved = saved;
    // A nonzero start value makes the reset to 0 visible.
    m_camera.m_iZoomTick = 5;
    a->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(m_camera.m_pTarget.Get(), saved);
    // The saved object is moved from 500 to the x of the removed unit, so the view does not jump.
    EXPECT_EQ(saved->m_vTransform.x, 2000);
    EXPECT_EQ(m_camera.m_iZoomTick, 0);
    // The move step ran with the new target: the camera aims at it.
    EXPECT_FLOAT_EQ(m_camera.m_vDesired.x, 2000 - m_camera.m_vScreenAnchor.x);
    // With an anchor of 0 the check above would also pass if the anchor were left out of the sum.
    EXPECT_NE(m_camera.m_vScreenAnchor.x, 0);
}
