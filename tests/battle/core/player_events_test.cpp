// Creation events: the effect objects made by id, their placement, links and gates.
#include "PlayerFixture.h"

#include "battle/objects/CXFx.h"

using namespace player_test;

namespace {

// Every unit is built from the same stat row, so the differences between the tests come from the
// type, the group and the fields each test sets.
class EventsTest : public PlayerTest {
protected:
    EventsTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    // The fixed values feed the expected numbers below: width 40 sizes the shadow, height 80 gives
    // the -80 offsets above the head. Every unit starts at x 1000, so a test that needs a distance
    // must move one itself.
    CXPlayer* Unit(int iType = 1, int iGroup = 10) {
        CXPlayer* p = AddUnit(iType, iGroup, 1000);
        p->m_vScale = PVRTVec3(1, 1, 1);
        p->m_vCollide = PVRTVec3(40, 80, 0);
        p->m_fHP = p->m_fHPMax = 1000;
        return p;
    }
    // The cast gives null for a null object and for one of another class, so a null check on the
    // result catches both an event that made nothing and one that made the wrong kind.
    static CXFx* Fx(CXObj* o) { return dynamic_cast<CXFx*>(o); }
};

} // namespace

TEST_F(EventsTest, ShadowIsSizedByTypeAndFollowsItsOwner) {
    CXPlayer* p = Unit();
    CXPlayer* s = Fx(p->OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_iType, 622);
    EXPECT_FLOAT_EQ(s->m_vTransform.y, 1728);
    // 40 wide x 0.0167 = 0.668.
    EXPECT_FLOAT_EQ(s->m_vScale.x, 40 * 0.0167f);
    EXPECT_EQ(s->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get(), p);
    EXPECT_EQ(s->m_szName, "Fx_Particle02");
    // A battleship type: 1.5 x 0.008 of its width, flattened to 0.8.
    CXPlayer* b = Unit(545, 7);
    CXPlayer* bs = Fx(b->OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr));
    ASSERT_NE(bs, nullptr);
    // 40 x 0.008 x 1.5 = 0.48 across; the height below is 0.8 of that, 0.384.
    EXPECT_FLOAT_EQ(bs->m_vScale.x, 40 * 0.008f * 1.5f);
    EXPECT_FLOAT_EQ(bs->m_vScale.y, 0.8f * 40 * 0.008f * 1.5f);
    // Nothing for an owner being removed.
    p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(p->OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr), nullptr);
}

TEST_F(EventsTest, DamageNumbersAreGatedAndFanOutAlternately) {
    CXPlayer* e = Unit(106, 9);
    XAttackDamage d;
    d.fAP = 1234;
    e->m_iHitCountTick = 1;
    e->m_iCurTick = 5; // first half of the 20-tick window: none
    EXPECT_EQ(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &d), nullptr);
    // Tick 12 is in the second half of the window, so the null for 0.2 comes from the amount
    // alone, and the later calls pass the same gate.
    e->m_iCurTick = 12;
    d.fAP = 0.2f; // rounds to 0
    EXPECT_EQ(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &d), nullptr);
    d.fAP = 1234;
    std::vector<float> vx;
    // Tick and amount stay fixed here, so only the counter kept in the scene, not in the unit,
    // changes the direction from one number to the next.
    for (int i = 0; i < 6; ++i) {
        CXFx* n = Fx(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &d));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->m_strFont, "1,234");
        vx.push_back(n->m_XMotionDamage.vJump.x);
    }
    // Steps of 3.5 in the order 1, 3, 2, each thrown right and then left, so numbers that follow
    // each other closely do not overlap.
    const std::vector<float> expect = {3.5f, -3.5f, 10.5f, -10.5f, 7.0f, -7.0f};
    for (size_t i = 0; i < vx.size(); ++i)
        EXPECT_NEAR(vx[i], expect[i], 1e-4) << i;
    // Six numbers bring the scene's counter round to 0: the seventh flies as the first did.
    EXPECT_EQ(m_world.iFontCount, 0);
    CXFx* seventh = Fx(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &d));
    ASSERT_NE(seventh, nullptr);
    EXPECT_NEAR(seventh->m_XMotionDamage.vJump.x, 3.5f, 1e-4);
    // Crowded battles show none.
    m_world.bBattleUnits = 1;
    EXPECT_EQ(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &d), nullptr);
}

// The miss word rises from above the actor it follows; crowded battles and a removed actor show none.
TEST_F(EventsTest, MissWordFollowsTheActorAboveItsHead) {
    CXPlayer* e = Unit(106, 9);
    CXFx* m = Fx(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_MISS, nullptr));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_iType, 619);
    EXPECT_EQ(m->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get(), e);
    EXPECT_FLOAT_EQ(m->m_vLinkOffset.y, -80);
    EXPECT_FLOAT_EQ(m->m_vLinkOffset.z, -0.5f);
    EXPECT_FLOAT_EQ(m->m_vMoveDelta.y, -0.5f);
    EXPECT_EQ(m->m_iDeleteTick, 20);
    EXPECT_EQ(m->m_iFontID, -1000);
    EXPECT_EQ(m->m_iFontType, 1);
    EXPECT_FLOAT_EQ(m->m_vFontColor.y, 232 / 255.0f);
    m_world.bBattleUnits = 1;
    EXPECT_EQ(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_MISS, nullptr), nullptr);
    // The crowd flag is cleared first, so the last null can only come from the removal.
    m_world.bBattleUnits = 0;
    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_MISS, nullptr), nullptr);
}

// The missile-target sign takes the scene's battle sheet, asked for as set 0.
TEST_F(EventsTest, TargetSignDrawsFromTheBattleSheet) {
    CXPlayer* e = Unit(106, 9);
    // -1 is no set the test expects, so reading 0 afterwards proves the loader was called.
    int asked = -1;
    m_world.fnLoadSpriteGameBattle = [&](int n) {
        asked = n;
        return &m_sprite;
    };
    CXFx* sign = Fx(e->OnCreateID(CXPlayer::ID_CREATE_UI_SHOOT02_BAT, nullptr));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(sign->m_pXSprite, &m_sprite);
    EXPECT_EQ(sign->GetMotion(), 3);
    EXPECT_EQ(sign->m_szName, "FX-UI_SHOOT02_BAT");
    // The loader holds a reference to the local variable above, while the scene outlives this test
    // body, so it must not stay installed.
    m_world.fnLoadSpriteGameBattle = nullptr;
}

TEST_F(EventsTest, HitSparksBloodAndFlashFromTheAttackersBox) {
    CXPlayer* a = Unit(1, 10);
    CXPlayer* v = Unit(106, 9);
    v->m_vTransform.x = 1060;
    // The expected hit point agrees with the box's far edge, 20 + 40 = 60, and its middle height,
    // -60 + 40 / 2 = -40.
    a->m_vAttackBox[0] = PVRTVec4(20, -60, 40, 40);
    v->m_iBoxCollideType = 2;
    XAttackDamage d;
    d.pAttacker = a;
    const int made = m_iCreated;
    CXPlayer* last = Fx(v->OnCreateID(CXPlayer::ID_CREATE_FX_HIT, &d));
    ASSERT_NE(last, nullptr);
    // Three objects are made but only the last is returned, so the spark has to be reached through
    // the victim's slave link.
    EXPECT_EQ(m_iCreated, made + 3);
    CXPlayer* spark = v->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].As<CXPlayer>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetMotion(), 9);
    EXPECT_EQ(spark->m_szName, "Fx_ID_CREATE_FX_PARTICLE04");
    // Hit point: attacker x + 60 = 1060 is the victim's x; y = 1728 - 40.
    EXPECT_FLOAT_EQ(spark->m_vLinkOffset.x, 0);
    // Link offsets are relative to the victim: 1688 - 1728 = -40.
    EXPECT_FLOAT_EQ(spark->m_vLinkOffset.y, -40);
    EXPECT_EQ(last->GetMotion(), 4);
    // Odd hit counters thin the sparks out.
    v->m_iHitCountTick = 1;
    EXPECT_EQ(v->OnCreateID(CXPlayer::ID_CREATE_FX_HIT, &d), nullptr);
}

TEST_F(EventsTest, StunLandingAndSilentIds) {
    CXPlayer* p = Unit();
    CXFx* stun = Fx(p->OnCreateID(CXPlayer::ID_CREATE_FX_STUN, nullptr));
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->m_iDeleteTick, 90);
    EXPECT_FLOAT_EQ(stun->m_vLinkOffset.y, -80);
    EXPECT_EQ(stun->m_szName, "Fx_Particle_Stun");
    CXPlayer* dust = Fx(p->OnCreateID(CXPlayer::ID_CREATE_FX_LANDING, nullptr));
    ASSERT_NE(dust, nullptr);
    EXPECT_FLOAT_EQ(dust->m_vTransform.y, 1728);
    // y grows downward, so a positive delta is a fall.
    p->m_vMoveDelta.y = 3; // falling: no dust
    EXPECT_EQ(p->OnCreateID(CXPlayer::ID_CREATE_FX_LANDING, nullptr), nullptr);
    // Counted after the stun and the dust, so the check below also catches an object that a silent
    // id makes without returning it.
    const int made = m_iCreated;
    for (int id : {27, 28, 29, 36, 67, 69, 70, 71, 73, 76})
        EXPECT_EQ(p->OnCreateID(id, nullptr), nullptr) << id;
    EXPECT_EQ(m_iCreated, made);
}

TEST_F(EventsTest, CarriedObjectOfKindTenIsRemovedWithoutADrop) {
    CXPlayer* p = Unit();
    p->CreateParts(1003);
    // The kind is the id less 1000, here 3; -1 below means nothing is carried.
    EXPECT_EQ(p->m_iPartsKind, 3);
    EXPECT_FLOAT_EQ(p->m_fPartsHP, 20);
    XAttackDamage d;
    d.iParam = 10;
    const int made = m_iCreated;
    EXPECT_EQ(p->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS_DROP, &d), nullptr);
    EXPECT_EQ(m_iCreated, made);
    EXPECT_EQ(p->m_iPartsKind, -1);
    // Kind 2 throws the object the other way.
    p->CreateParts(1000);
    // This 2 selects the way of dropping, not the carried kind, which is 0 for id 1000. The object
    // had to be created again because the first drop cleared it.
    d.iParam = 2;
    auto* box = dynamic_cast<CXPlayer*>(p->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS_DROP, &d));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_iType, 440);
    EXPECT_FLOAT_EQ(box->m_vMoveDelta.x, -10);
}

TEST_F(EventsTest, BodyPartsFlyOffExceptTheHeadOfType43) {
    CXPlayer* p = Unit(43, 10);
    // The head event marks module 0 as disabled, so the modules must exist before it runs.
    p->CreateModule(2);
    XAttackDamage d;
    d.iParam = 71;
    const int made = m_iCreated;
    // Null does not mean nothing happened: the head is still hidden on the unit, only no flying
    // part is made.
    EXPECT_EQ(p->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS01, &d), nullptr);
    EXPECT_EQ(m_iCreated, made);
    EXPECT_EQ(p->m_pXModule[0].bDisable, 1);
    EXPECT_EQ(p->m_bHeadShown, 0);
    CXPlayer* q = Unit(1, 10); // facing +x: parts fly to the left
    d.iParam = 73;
    CXFx* part = Fx(q->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS01, &d));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->m_szName, "ID_CREATE_FX_PARTS01-ARMS");
    EXPECT_FLOAT_EQ(part->m_fJumpAngle, 45);
    EXPECT_LT(part->m_vMoveDelta.x, 0);
    EXPECT_LT(part->m_vRotateDelta.z, 0);
    EXPECT_GE(part->m_vCollide.x, 54);
    // The part to throw is read from the damage record, so unlike stun or landing this event makes
    // nothing without one.
    EXPECT_EQ(q->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS01, nullptr), nullptr);
}
