// The unit and support events on fixture stage records: buffs and super armour of new units,
// reinforcements, the guard release, the squad, the strikes and their banner.
#include "GamePlayFixture.h"

#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "state/CXGameUIPlayType.h"

using gameplay_test::GamePlayTest;
using gameplay_test::Rec;
using Button = CXGameUIBattleCreateButton;

namespace {

using GamePlayUnitsTest = GamePlayTest;

// Runs unit and support events on the fixture stage and checks the units they change or create,
// the effects they launch and the banner they show. Tests place units in object list 9 with Unit
// or let an event fill it, then advance the events with Frame, Frames or RunTo. The units are
// stepped by the tests themselves, through m_iCurTick, OnCheck and OnMoveAI, so a unit's age and
// an event's tick move separately. The support tests add banner texts and look for effects by name
// among the objects the fixture has made.
TEST_F(GamePlayUnitsTest, NewUnitBuffOnlyAtAgeThree) {
    CXPlayer* fresh = Unit(9, 124, 3000, 3);
    CXPlayer* old = Unit(9, 124, 3000, 4);
    CXPlayer* guard = Unit(9, 124, 3000, 3);
    guard->m_iProduceKind = 55;
    fresh->m_fHPMax = fresh->m_fHP = int64_t(1) << 40; // doubles keep 64-bit HP exact
    // The buff acts from tick 2, when the first unit is of age 3. It gives 3 levels and 20
    // percent, 0.2, to both rates, and a further 0.5 to attack only, which makes 0.7. HP doubles
    // from 2^40 to 2^41, and the current HP must rise together with the maximum.
    Button* buff = Event(Rec(7, 0, 2, 5, {}, {}, {0, 1, 0.5f}, {3, 20, 0}));
    Frames(3);
    EXPECT_EQ(fresh->m_fLV, 3);
    EXPECT_FLOAT_EQ(fresh->m_fHPRate, 0.2f);
    EXPECT_FLOAT_EQ(fresh->m_fAPRate, 0.2f + 0.5f);
    EXPECT_EQ(fresh->m_fHPMax, int64_t(1) << 41);
    EXPECT_EQ(fresh->m_fHP, fresh->m_fHPMax);
    EXPECT_EQ(old->m_fLV, 0);
    EXPECT_EQ(guard->m_fLV, 0);
    // The units are aged by hand: the first goes from 3 to 4 and the event, though still running,
    // must not buff it again.
    for (CXPlayer* u : {fresh, old, guard}) ++u->m_iCurTick;
    Frames(5);
    EXPECT_EQ(fresh->m_fLV, 3) << "once: only at age 3";
    EXPECT_EQ(buff->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayUnitsTest, SuperArmorGivenAndTakenBack) {
    // With w5 = 0 the armour is taken back wherever the unit stands. With 1000 it depends on the
    // place: at x 3000 the unit keeps it and the event waits, at 1000 it loses it and the event
    // finishes.
    struct {
        float w5;
        float unitX; // where the armoured unit stands
        int taken;
    } const cases[] = {{0, 3000, 1}, {1000, 3000, 0}, {1000, 1000, 1}};
    for (const auto& c : cases) {
        Objects().m_listObj[9].clear();
        CXPlayer* u = Unit(9, 124, c.unitX, 3);
        Button* e = Event(Rec(8, 0, 1, 4, {c.w5, 0, 0}, {}, {2, 0, 0}));
        Frames(2);
        EXPECT_EQ(u->m_iInvincible, 4);
        EXPECT_EQ(u->m_bNoHitMotion, 1);
        EXPECT_EQ(u->IsDisableHitMotion(nullptr), 1);
        Frames(5);
        EXPECT_EQ(u->m_bNoHitMotion, c.taken ? 0 : 1) << "w5 " << c.w5 << " x " << c.unitX;
        EXPECT_EQ(e->m_iState, c.taken ? Button::ID_STATE_FINISHED : Button::ID_STATE_LIVE);
        // In the second case the event is still live and would otherwise act on the unit of the
        // next case.
        e->m_iState = Button::ID_STATE_FINISHED;
    }
}

TEST_F(GamePlayUnitsTest, ReinforcementsComeInTurn) {
    // The kind alone chooses the strength: 24 gives full extra rates and a freeze of 180, 25 none
    // and 90, 26 half and 270. The same freeze value also goes into the reflect hold.
    struct {
        int kind;
        float rate;
        int freeze;
    } const cases[] = {{24, 1.0f, 180}, {25, 0.0f, 90}, {26, 0.5f, 270}};
    for (const auto& c : cases) {
        Objects().m_listObj[9].clear();
        // Back above the 50 percent line, since the case before left the base at 400 and the new
        // event would fire at once.
        m_enemy->m_fHP = 1000;
        Button* e = Event(Rec(c.kind, 3, 50, 130, {}, {}, {}, {}));
        Frames(3);
        EXPECT_TRUE(Objects().m_listObj[9].empty()) << "nothing above the health line";
        m_enemy->m_fHP = 400;
        Frame();
        ASSERT_EQ(Objects().m_listObj[9].size(), 3u) << "kind " << c.kind;
        for (int i = 0; i < 3; ++i) {
            auto* u = dynamic_cast<CXPlayer*>(Objects().m_listObj[9][i]);
            EXPECT_EQ(u->m_iType, 130);
            EXPECT_FLOAT_EQ(u->m_vTransform.x, m_enemy->m_vTransform.x);
            EXPECT_FLOAT_EQ(u->m_vTransform.y, 1728.0f);
            EXPECT_GE(u->m_vTransform.z, 550.0f);
            EXPECT_LT(u->m_vTransform.z, 650.0f);
            EXPECT_FLOAT_EQ(u->m_fHPRate, c.rate);
            EXPECT_FLOAT_EQ(u->m_fAPRate, c.rate);
            EXPECT_EQ(u->m_iFreezeTickMax, c.freeze);
            EXPECT_EQ(u->m_iReflectHoldTicks, c.freeze);
            // All three units are created in one frame but come into play 5 frames apart, with
            // delays 0, 5 and 10. Only the first is active from the start.
            EXPECT_EQ(u->m_iAppearDelay, 5 * i);
            EXPECT_EQ(u->m_bActive, i == 0 ? 1 : 0);
            EXPECT_EQ(u->m_bEmotion, 1);
        }
        // The unit's check brings each one into play at the age of its delay.
        for (int64_t age = 0; age <= 10; ++age)
            for (int i = 0; i < 3; ++i) {
                auto* u = dynamic_cast<CXPlayer*>(Objects().m_listObj[9][i]);
                // The age is set before the check, because the check compares it with the delay:
                // unit 1 appears at age 5 and unit 2 at age 10, not a frame sooner.
                u->m_iCurTick = age;
                u->OnCheck();
                const int on = age >= 5 * i ? 1 : 0;
                ASSERT_EQ(u->m_bVisible, on) << "unit " << i << " at age " << age;
                ASSERT_EQ(u->m_bActive, on);
                if (i > 0) {
                    ASSERT_EQ(u->m_bArrived, on);
                }
            }
        EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
    }
}

TEST_F(GamePlayUnitsTest, GuardReinforcementsRangeAndHold) {
    // The sign of w5 decides its meaning. A negative value is a hold time, so -900 gives 900 and
    // leaves the range at 700; 0 keeps the range of 700 with no hold; a positive value is the
    // range itself, here 400.
    struct {
        float w5;
        float range;
        int hold;
    } const cases[] = {{-900, 700, 900}, {0, 700, 0}, {400, 400, 0}};
    for (const auto& c : cases) {
        Objects().m_listObj[9].clear();
        m_enemy->m_fHP = 100;
        // The 50 is a health line and not a start tick, so with the base at 100 HP the unit comes
        // in the very first frame. The -60 is kept as the spawn tag and also gives 60 ticks of
        // holding its position, and the 40 moves the unit to z 640.
        Button* e = Event(Rec(27, 1, 50, 130, {c.w5, -60, 40}));
        Frame();
        ASSERT_EQ(Objects().m_listObj[9].size(), 1u);
        auto* u = dynamic_cast<CXPlayer*>(Objects().m_listObj[9][0]);
        EXPECT_FLOAT_EQ(u->m_fGuardRange, c.range) << "w5 " << c.w5;
        EXPECT_EQ(u->m_iGuardHold, c.hold);
        EXPECT_EQ(u->m_iProduceKind, 56);
        // Firing rewrites the kind of the event itself from 27 to 56, the same value its unit
        // carries, so code that looks for 27 no longer finds it afterwards.
        EXPECT_EQ(e->m_iKind, 56);
        EXPECT_EQ(u->m_iSpawnTag, -60);
        EXPECT_EQ(u->m_bHoldPosition, 1);
        EXPECT_EQ(u->m_iHoldPositionTick, 60);
        EXPECT_FLOAT_EQ(u->m_vTransform.z, 640.0f);
        EXPECT_EQ(u->m_bGuardUnit, 1);
    }
}

TEST_F(GamePlayUnitsTest, AHeldGuardWaitsItsFramesThenWalksAndTheBubblesRunOut) {
    m_enemy->m_fHP = m_player->m_fHP = 100;
    m_player->m_iGroup = 7; // a base, as the AI takes one for a target
    Event(Rec(27, 1, 50, 130, {0, -60, 40}));
    Frame();
    ASSERT_EQ(Objects().m_listObj[9].size(), 1u);
    auto* u = dynamic_cast<CXPlayer*>(Objects().m_listObj[9][0]);
    static XStatePlayer row{}; // the unit's stat row: the AI steps only a unit that has one
    row.iMoveID = 1;           // it walks toward its target
    u->m_pXStatePlayer = &row;
    u->m_fSpeedWalk = 5;
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_player;
    ASSERT_EQ(u->m_bHoldPosition, 1);
    u->m_iFreezeTick = 0;  // the guard's own freeze is not what is under test
    u->m_iBattleTick = 10; // nor its squad's start (this bench runs no battle clock)
    // Its countdown runs in the unit's check; while it is above 1 the AI does not walk the unit.
    int f = 0;
    for (; u->IsHoldingPosition() && f < 100; ++f) {
        // Cleared before each AI step, so a movement read afterwards was made by this step and is
        // not left over from an earlier one.
        u->m_vMoveDelta.x = 0;
        u->OnMoveAI();
        ASSERT_FLOAT_EQ(u->m_vMoveDelta.x, 0.0f) << "held at frame " << f;
        u->OnCheck();
    }
    // The hold starts at 60 and is over when it reaches 1, so 59 checks are enough.
    EXPECT_EQ(f, 59) << "held for its 60 frames";
    u->OnMoveAI();
    // Walking speed 5 with a minus sign, since the player's base lies at the smaller x.
    EXPECT_FLOAT_EQ(u->m_vMoveDelta.x, -5.0f) << "released, it walks at the player's base";

    // Reinforcements in turn: each bubble lasts its 5 x i frames, then a new one may show.
    Objects().m_listObj[9].clear();
    m_enemy->m_fHP = 1000;
    Event(Rec(24, 3, 50, 130));
    Frame();
    m_enemy->m_fHP = 400;
    Frame();
    ASSERT_EQ(Objects().m_listObj[9].size(), 3u);
    for (int f = 0; f <= 10; ++f)
        for (int i = 0; i < 3; ++i) {
            auto* r = dynamic_cast<CXPlayer*>(Objects().m_listObj[9][i]);
            r->OnCheck();
            // The bubble is counted in checks here, not by the age the test could set: unit 0
            // loses it on the first check, unit 1 on the fifth and unit 2 on the tenth.
            ASSERT_EQ(r->m_bEmotion, f + 1 < 5 * i ? 1 : 0) << "unit " << i << " after " << f + 1 << " checks";
        }
}

TEST_F(GamePlayUnitsTest, ReinforcementsWaitForTheirSideAndDependency) {
    m_enemy->m_fHP = 100;
    Scene().m_XBattleGAS[1].m_iHalt = 1;
    Button* e = Event(Rec(24, 2, 50, 130));
    Frames(3);
    EXPECT_TRUE(Objects().m_listObj[9].empty()) << "a halted side waits";
    Scene().m_XBattleGAS[1].m_iHalt = 0;
    // The two obstacles end differently. A halted side only delays the event, which stays ready to
    // fire, but a missing producer ends it for good: no unit comes, the event finishes and its id
    // is cleared.
    e->m_vTickSaved.x = 150; // depends on a producer of unit 150 that does not exist
    Frame();
    EXPECT_TRUE(Objects().m_listObj[9].empty());
    EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(e->m_iID, 0);
}

TEST_F(GamePlayUnitsTest, GuardReleaseOfOneRearGuard) {
    CXPlayer* a = Unit(9, 124, 3000);
    CXPlayer* b = Unit(9, 124, 3000);
    CXPlayer* front = Unit(9, 124, 3000);
    CXPlayer* placed = Unit(9, 124, 3000);
    a->m_iProduceKind = b->m_iProduceKind = 55;
    a->m_iSpawnTag = 4;
    front->m_iProduceKind2 = 53;
    placed->m_iProduceKind = 55;
    placed->m_vStageParams.x = 5; // units with stage words are left alone
    // Two units qualify, and only the first in the list is released: its kind and its spawn tag
    // both go to 0. The event then finishes at once, long before its end of 100.
    Button* e = Event(Rec(74, 0, 1, 100, {1, 1, 0}));
    Frames(3);
    EXPECT_EQ(a->m_iProduceKind, 0);
    EXPECT_EQ(a->m_iSpawnTag, 0);
    EXPECT_EQ(b->m_iProduceKind, 55);
    EXPECT_EQ(front->m_iProduceKind2, 53);
    EXPECT_EQ(placed->m_iProduceKind, 55);
    EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
}

class GamePlaySupportTest : public GamePlayTest {
protected:
    GamePlaySupportTest() {
        CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        // The title and the body of the banner checked in the squad test come from this text.
        files->LoadFileTXTData("{\nSupport\nSquad\nSquad two\n}\n#\n", 44);
    }
    int CountEffects(const char* name) {
        int n = 0;
        // Goes through everything the fixture has made, not the list of effects in play, and the
        // cast passes over the units among them.
        for (auto& p : made)
            if (auto* fx = dynamic_cast<CXFx*>(p.get()); fx && fx->GetNameText(fx->GetNameID()) == std::string(name)) ++n;
        return n;
    }
};

TEST_F(GamePlaySupportTest, SquadBannerThenSupporter) {
    Button* e = Event(Rec(66, 0, 10, 0, {0, 7, 0}, {8, 0, 0}, {1, 0, 0}), 0);
    RunTo(e, 10);
    EXPECT_EQ(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0);
    Frame();
    const XGameDrawUIBattleInformation& b = Scene().m_XGameDrawUIBattleInformation;
    EXPECT_EQ(b.iSpriteSlot, 20);
    EXPECT_EQ(b.iShowTick, 90);
    EXPECT_FLOAT_EQ(b.fScale, 0.6f);
    EXPECT_EQ(b.strTitle, "Support");
    EXPECT_EQ(b.strBody, "Squad");
    // Showing the banner moves the event's own start from 10 to 10 + 30 = 40. The supporter is
    // launched when the tick reaches this new start, so the event has to stay live in between.
    EXPECT_EQ(e->m_iStartTick, 40);
    RunTo(e, 40);
    EXPECT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT10"), 0);
    Frame();
    ASSERT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT10"), 1) << "the supporter comes 30 frames after the banner";
    EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
    for (auto& p : made) {
        auto* fx = dynamic_cast<CXFx*>(p.get());
        // Type 619 picks out the support effects; the speeds, the height and the drop tick below
        // are only checked on those.
        if (!fx || fx->m_iType != 619) continue;
        EXPECT_FLOAT_EQ(fx->m_vJumpSpeed.x, 22.0f);
        EXPECT_FLOAT_EQ(fx->m_vJumpSpeed.y, 20.0f);
        EXPECT_FLOAT_EQ(fx->m_vJumpSpeed.z, 23.0f);
        EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1228.0f);
        EXPECT_FLOAT_EQ(fx->m_vTransform.z, 620.0f);
        EXPECT_EQ(fx->m_iSpriteID, 7) << "w6: the troop drop's start tick";
    }
}

TEST_F(GamePlaySupportTest, StrikesByKind) {
    // The missile flies at once from the enemy base, the bomb falls 60 frames after its banner.
    Button* missile = Event(Rec(67, 0, 5, 0, {300, 0, 0}, {9, 0, 0}), 1);
    RunTo(missile, 6);
    ASSERT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT11"), 1);
    EXPECT_EQ(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0) << "no banner for the missile";
    EXPECT_EQ(missile->m_iState, Button::ID_STATE_FINISHED);
    // What is launched depends on w8 and not on the kind: 9 is the missile, 10 the bomb and 8 the
    // squad. The bomb's banner shows at tick 5 and moves the start to 5 + 60 = 65, so nothing
    // falls until tick 65 is handled.
    Button* bomb = Event(Rec(66, 0, 5, 0, {200, 0, 0}, {10, 0, 0}), 0);
    RunTo(bomb, 6);
    EXPECT_EQ(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 20);
    EXPECT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT12"), 0);
    RunTo(bomb, 65);
    EXPECT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT12"), 0);
    Frame();
    ASSERT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT12"), 1);
    for (auto& p : made) {
        auto* fx = dynamic_cast<CXFx*>(p.get());
        if (!fx || fx->m_iType != 619) continue;
        const bool bBomb = fx->GetNameText(fx->GetNameID()) == std::string("Fx_ID_SPRITE_SHOOT12");
        // The offset w5 is counted from the base of the event's own side toward the other one: the
        // player's bomb comes in at 400 + 200 = 600, the enemy's missile at 4000 - 300 = 3700.
        EXPECT_FLOAT_EQ(fx->m_vTransform.x, bBomb ? 400.0f + 200 : 4000.0f - 300);
        EXPECT_FLOAT_EQ(fx->m_fMoveSpeed, bBomb ? 10.0f : 5.0f);
        EXPECT_EQ(fx->m_iCollideGroup, bBomb ? 9 : 10);
        EXPECT_EQ(fx->m_iInvincible, bBomb ? 5 : 1);
        EXPECT_EQ(fx->m_fHP, 10000000);
    }
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->m_iHoldTick, 1);
}

TEST_F(GamePlaySupportTest, SupportWaitsForThePlayerBase) {
    m_player->m_fHP = 0;
    // The event belongs to the enemy side, yet it is the player's base at 0 HP that holds it back.
    // It stays live and waits instead of finishing.
    Button* e = Event(Rec(67, 0, 1, 0, {}, {9, 0, 0}), 1);
    Frames(5);
    EXPECT_EQ(CountEffects("Fx_ID_SPRITE_SHOOT11"), 0);
    EXPECT_EQ(e->m_iState, Button::ID_STATE_LIVE);
}

} // namespace
