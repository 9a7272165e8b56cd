// Box attack patterns: the defence object's passes by the length of its counting frame, the flying
// attacker's three runs, and the carrier's loading order.
#include "BoxFixture.h"

using namespace box_test;

namespace {

// Base fixture for scripted box attacks. It loads both base rows and box rows 55 and 62, and
// counts shots at the moment they are requested, so a test needs no search through the live
// objects.
class BoxPatternTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0), BaseRow(1)});
        LoadRows(3, {BoxRow(55, 3000, 100, 150), BoxRow(62, 3000, 0, 150)});
        // Types 425 and 426 are counted and then made like any other type, so the shells can still
        // be inspected afterwards.
        m_world.fnCreateObj = [this](int type, int group) {
            if (type == 425 || type == 426) ++m_iShots;
            return Make(type, group);
        };
    }
    // Only ever goes up; each test sets it to 0 just before the attack it measures.
    int m_iShots = 0;
};

// A pass yields 12 shots, so the expected totals are 4 x 12 = 48, 2 x 12 = 24 and 1 x 12 = 12.
TEST_F(BoxPatternTest, DefenceObject54PassesDependOnHowLongFrameFourLasts) {
    // Frame 4 of its attack lasting 1, 2 and 4 ticks: four, two and one passes of frames 4 to 8.
    struct Case {
        int iTicks;
        int iShots;
    } cases[] = {{1, 48}, {2, 24}, {4, 12}};
    BuildSprite(70, 12);
    AddBase(540, 1, 6000);
    for (const Case& c : cases) {
        // Index 16 is motion 1, frame 4 in a sheet of 12 frames per motion. The value is 100 per
        // tick, so the third case stores 400.
        m_frames[1 * 12 + 4].rcBoxLeft[7] = 100 * c.iTicks;
        CXBox* d = AddBox(494, 5000, 1728, 1);
        Frame();
        ASSERT_NE(d->m_pXStatePlayer, nullptr);
        d->m_bEnable = 1;
        CXPlayer* far = AddUnit(1, 10, 1000);
        far->m_fHP = 100;
        d->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = far;
        m_iShots = 0;
        // The object may still be in motion 0 before it attacks. Without this flag the loop could
        // end at once, with no shots counted.
        bool bStarted = false;
        for (int i = 0; i < 400; ++i) {
            Frame();
            if (d->GetMotion() == 1) bStarted = true;
            if (bStarted && d->GetMotion() == 0) break;
        }
        EXPECT_TRUE(bStarted);
        EXPECT_EQ(m_iShots, c.iShots) << "frame 4 of " << c.iTicks << " ticks";
        EXPECT_EQ(d->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr) << "dropped when its last frame ran out";
        // Both leave before the next case, and the frame carries out the removal; an object left
        // behind could add its shots to the next count.
        d->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        far->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxPatternTest, TheWarshipMakesThreeRunsTheFirstNoSoonerThan180TicksAfterArrivingThenLeaves) {
    AddBase(541, 0, 1000);
    AddBase(540, 1, 5000);
    Frame();
    auto* s = static_cast<CXBox*>(Make(481, 2));
    // Takes the new object into the manager's list without running a frame, so the test alone
    // decides when the attack script is called.
    m_manager.OBM_ListAddProc();
    s->m_iTypeInit = 481;
    s->SetMotion(2);
    s->m_vTransform = PVRTVec3(4000, 1000, 600);
    s->m_iArriveTick = 100;
    CXPlayer* u = AddUnit(1, 10, 3500); // beyond the middle of the bases (3000)
    u->m_fHP = 100;
    // 279 - 100 is 179 ticks since the arrival, one too few; 280 makes it exactly 180.
    s->m_iCurTick = 279;
    s->SetBoxAttack42();
    EXPECT_EQ(s->GetMotion(), 2) << "a run waits 180 ticks after the arrival";
    s->m_iCurTick = 280;
    s->SetBoxAttack42();
    EXPECT_EQ(s->GetMotion(), 3);
    EXPECT_EQ(s->m_iActionCount, 1);
    // The run takes its x from the unit at 3500.
    EXPECT_EQ(s->m_vCarry.x, 3500);
    // The next runs come when the 900-tick phase counter has run out.
    for (int run = 2; run <= 3; ++run) {
        // The run itself is not played here; going back to motion 2 by hand starts the next wait.
        // The current tick stands still in this loop, so the 900 is counted by the calls
        // themselves.
        s->SetMotion(2);
        int n = 0;
        while (s->GetMotion() == 2 && n < 2000) {
            s->SetBoxAttack42();
            ++n;
        }
        EXPECT_EQ(n, 900) << "run " << run;
        EXPECT_EQ(s->m_iActionCount, run);
    }
    s->SetMotion(2);
    for (int n = 0; n < 900 && s->m_vMoveDelta.x == 0; ++n)
        s->SetBoxAttack42();
    EXPECT_EQ(s->m_vMoveDelta.x, -3) << "after three runs it leaves";
    EXPECT_EQ(s->GetMotion(), 2);
    // The position is set by hand instead of being flown to; the next call must then deactivate
    // the warship.
    s->m_vTransform.x = -1001;
    s->SetBoxAttack42();
    EXPECT_TRUE(s->IsDeactive());
}

TEST_F(BoxPatternTest, TheWarshipFiresItsVolleysFourTimesOverFramesTwoToNine) {
    BuildSprite(70, 26);
    AddBase(541, 0, 1000);
    AddBase(540, 1, 5000);
    Frame();
    auto* s = static_cast<CXBox*>(Make(481, 2));
    m_manager.OBM_ListAddProc();
    s->m_iTypeInit = 481;
    s->SetMotion(3);
    m_iShots = 0;
    int volleys = 0;
    for (int i = 0; i < 200 && s->GetMotion() == 3 && s->GetFrame() < 11; ++i) {
        // Shells fired in one call count as a single volley: 4 frames x 4 passes give 16 volleys,
        // and two shells each give 32.
        const int before = m_iShots;
        s->SetBoxAttack42();
        s->IncCurTick();
        // The qualified call runs the base class animation step even if a derived class overrides
        // it.
        s->CXObj::OnAnimation();
        if (m_iShots > before) ++volleys;
    }
    EXPECT_EQ(volleys, 16) << "frames 2, 4, 6 and 8 in each of four passes";
    EXPECT_EQ(m_iShots, 32);
    for (CXShoot* sh : Made<CXShoot>(426)) {
        EXPECT_EQ(sh->m_iShooterGroup, 10) << "the shells are marked with the player side, as the game has them";
        EXPECT_EQ(sh->m_iHitType, 2);
    }
}

// Drives the loading script directly, one call per frame. The period checked after a load is a
// base of 90, or 180 for a hero loaded again, plus 10 times the list index after that load.
class CarrierTest : public BoxPatternTest {
protected:
    CXBox* Carrier(int iCapacity) {
        std::vector<formats::StatRow> heroes;
        for (int id = 18; id <= 23; ++id) {
            formats::StatRow r = player_test::UnitRow(id);
            r.row.fBuildMineral = 10;
            r.row.fBuildCoolDown = 0;
            heroes.push_back(r);
        }
        LoadRows(0, heroes);
        m_world.fnIsPlayTypeListed = [](int, int) { return true; };
        m_world.m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] = 100;
        auto* c = static_cast<CXBox*>(Make(501, 7));
        m_manager.OBM_ListAddProc();
        // No frame runs here, so the row that the carrier's first frame would take is set by hand.
        c->m_pXStatePlayer = m_loader.GetXState(3, 62);
        c->m_iTypeInit = 501;
        c->m_bEnable = 1;
        c->m_iSideIndex = 0;
        c->m_iActionCount = iCapacity;
        c->SetMotion(12);
        return c;
    }
    // Runs the script until the next hero is loaded; the frames it took.
    int NextLoad(CXBox* c) {
        const size_t n = c->m_vecDropUnits.size();
        int frames = 0;
        // The limit ends the loop when nothing gets loaded, so a test fails instead of hanging.
        while (c->m_vecDropUnits.size() == n && frames < 1000) {
            c->SetBoxAttack62();
            ++frames;
        }
        return frames;
    }
};

// The game's factory makes the carrier, whose first frame takes its row (box row 62, speed 3): it travels
// at the row's speed toward the enemy base and, near it, no slower than 1 a tick.
TEST_F(BoxPatternTest, ACarrierTravelsAtItsRowsSpeed) {
    AddBase(540, 0, 1000);
    AddBase(541, 1, 6000);
    // Goes through the real factory rather than the fixture's Make, so the sprite has to be
    // supplied below.
    auto* c = dynamic_cast<CXBox*>(CXCreateObj::SetGroup(501, 7));
    ASSERT_NE(c, nullptr);
    m_manager.OBM_ListAddProc();
    c->m_pXSprite = &m_sprite;
    c->m_vTransform = PVRTVec3(2000, 1400, 600);
    Frame();
    ASSERT_NE(c->m_pXStatePlayer, nullptr);
    ASSERT_EQ(c->m_iSideGroup, 10);
    c->m_bEnable = 1; // as its tower gives it
    c->SetMotion(8);
    Frame();
    EXPECT_FLOAT_EQ(c->m_vMoveDelta.x, 3);
    c->m_vTransform.x = 4998; // 2 short of the point 1000 before the enemy base
    Frame();
    EXPECT_FLOAT_EQ(c->m_vMoveDelta.x, 1);
}

TEST_F(CarrierTest, TheFirstLoadFollowsTheTypeIdAndARefitStartsTheListOver) {
    CXBox* c = Carrier(3);
    NextLoad(c);
    ASSERT_EQ(c->m_vecDropUnits.size(), 1u);
    EXPECT_EQ(c->m_vecDropUnits[0].iType, 23) << "501 modulo 6 is 3";
    // Hero 23 was at index 3; the index then moved to 4, which gives 130.
    EXPECT_EQ(c->m_iAttackPeriod, 90 + 10 * 4);
    NextLoad(c);
    EXPECT_EQ(c->m_vecDropUnits[1].iType, 20);
    // The refit: half the HP back, the load emptied, the list from the start.
    c->SetMotion(16);
    c->m_iActionTick = 0;
    c->m_fHPMax = 1000;
    c->m_fHP = 100;
    for (int i = 0; i < 40 && c->GetMotion() == 16; ++i)
        c->SetBoxAttack62();
    EXPECT_EQ(c->GetMotion(), 11);
    EXPECT_TRUE(c->m_vecDropUnits.empty());
    // 100 + 1000 / 2 = 600.
    EXPECT_EQ(c->m_fHP, 600);
    c->SetMotion(12);
    c->m_iAnimTick = 0;
    NextLoad(c);
    EXPECT_EQ(c->m_vecDropUnits[0].iType, 18);
}

TEST_F(CarrierTest, AHeroLoadedAgainWaitsTheLongerPause) {
    // Room for 12 covers the eight loads made here, so no refit comes in between.
    CXBox* c = Carrier(12);
    c->m_iLoadIndex = 0;
    for (int i = 0; i < 6; ++i)
        NextLoad(c);
    EXPECT_EQ(c->m_iAttackPeriod, 90 + 10 * 0) << "the sixth, hero 21, moved the index back to 0";
    const int frames = NextLoad(c);
    EXPECT_EQ(c->m_vecDropUnits.back().iType, 18);
    EXPECT_EQ(frames, 90) << "the pause after the sixth load";
    EXPECT_EQ(c->m_iAttackPeriod, 180 + 10 * 1);
    // 180 + 10 x 1: the period set by the repeated load is the wait before the following one.
    EXPECT_EQ(NextLoad(c), 190);
}

} // namespace
