// The creation defaults the factory writes: units by their tables, the costume roll, and the object
// cases of its second half.
#include "FactoryFixture.h"

#include "battle/core/CXBackGnd.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "render/CXSpriteLoading.h"
#include "render/XPartsModule.h"

#include <cstdlib>
#include <set>
#include <vector>

using namespace factory_test;

namespace {

// Objects are created straight from CXCreateObj::Set, and the defaults are read before any frame
// can change them. Costume pieces come from sheets held in m_playType, so those tests load the
// sheets first and then compare bitmap pointers. Random costumes are reached by seeding std::rand
// before each creation and going through seeds until the wanted outcomes have appeared. The box
// and item tests also check what creation leaves behind elsewhere, such as loading jobs, sprites
// and item counters. Unit returns null when the object is not a CXPlayer.
CXPlayer* Unit(int id) {
    return dynamic_cast<CXPlayer*>(CXCreateObj::Set(id));
}

// An absolute tolerance is used because expected tints such as 0.3 - 0.044 or 21 / 255 are
// themselves rounded float results.
void ExpectVec(const PVRTVec4& v, float x, float y, float z, float w) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
    EXPECT_NEAR(v.w, w, 1e-5f);
}

} // namespace

TEST_F(FactoryTest, UnitTintsAndTheirReleaseTints) {
    struct Case {
        int id;
        float r, g, b, a;
        int appear, unused;
        float add;
    };
    const Case cases[] = {
        {5, 0, 0, 0, 1, 2, 2, 0.46f},                                         // a hero
        {110, 0.3f, 0.17f, 0.17f, 1, 2, 2, 0.31f},                            // a plain enemy
        {150, 0.3f - 0.044f, 0.17f - 0.044f, 0.17f - 0.044f, 1, 2, 2, 0.31f}, // darkened by its id
        {20, 0, 0, 0, 0, 0, 0, 0.46f},                                        // no tint at all
        {19, 0, 0, 0, 1, 0, 2, 0.46f},                                        // no appear, tint mode kept
        {141, 0.33f, 0.17f, 0.17f, 1, 2, 2, 0.31f},
        {26, 21 / 255.0f, 26 / 255.0f, 2 / 255.0f, 1, 2, 2, 0.46f},
    };
    for (const Case& c : cases) {
        // The trace names the unit in every failure of this round, including those raised inside
        // ExpectVec.
        SCOPED_TRACE(c.id);
        CXPlayer* p = Unit(c.id);
        ASSERT_NE(p, nullptr);
        ExpectVec(p->m_vTintColour, c.r, c.g, c.b, c.a);
        EXPECT_EQ(p->m_iCreateAppear, c.appear);
        EXPECT_EQ(p->m_iAppearMode, c.appear);
        // The flag only says whether there is an appear mode: mode 2 gives 1 and mode 0 gives 0.
        EXPECT_EQ(p->m_bAppear, c.appear != 0 ? 1 : 0);
        EXPECT_EQ(p->m_iTintMode, 0); // the actor's tint pass stays off: units are not drawn as figures
        // The release tint is the creation tint plus one amount on all three colours, with alpha
        // left alone. For 110 that is 0.3 + 0.31 = 0.61 and 0.17 + 0.31 = 0.48 twice.
        ExpectVec(p->m_vTintColourRelease, c.r + c.add, c.g + c.add, c.b + c.add, c.a);
    }
    // 148's second tint vector and the two colour vectors of its draw descriptor.
    CXPlayer* p = Unit(148);
    ExpectVec(p->m_vTintColourWork, 0, 0, 0, 1);
    ExpectVec(p->m_XRenderDESC.vColor2, 0.3f, 0.3f, 0.3f, 1);
    ExpectVec(p->m_XRenderDESC.vColor3, 0, 0, 0, -1);
    EXPECT_EQ(p->m_iTintEffect, 95);
    EXPECT_EQ(p->m_iTintEffectNormal, 95);
}

TEST_F(FactoryTest, FlyHeightsTakeTheRowsHeightExceptFor308And311) {
    // Read before this test loads its rows, so 240 is the height 113 has without the row's 99.
    EXPECT_FLOAT_EQ(Unit(113)->m_fAir, 240);
    // Row numbers are the unit type less 105: 113 uses row 8 and 308 uses row 203.
    formats::StatRow r113 = player_test::UnitRow(8), r308 = player_test::UnitRow(203);
    r113.row.fHeight = 99;
    r308.row.fHeight = 99;
    // The rows must be in place before the units are made, since creation copies the height from
    // them.
    LoadRows(1, {r113, r308});
    CXPlayer* p = Unit(113);
    EXPECT_FLOAT_EQ(p->m_fAir, 99);
    EXPECT_EQ(p->m_iAttackWaitMoveKind, 1);
    // Its row also says 99, so the 54 shows that the row's height is ignored for this unit.
    EXPECT_FLOAT_EQ(Unit(308)->m_fAir, 54);
    EXPECT_FLOAT_EQ(Unit(110)->m_fAir, 0);
}

TEST_F(FactoryTest, PerFieldRulesAttackTypesAndCopyKinds) {
    // The class and the damaged motion: the guard set-up gives class 1 its 20, which a damaged-motion row
    // replaces (132's 0.1); 21 is class 1 without such a row.
    EXPECT_FLOAT_EQ(Unit(39)->m_fDamagedMotion, 20);
    EXPECT_FLOAT_EQ(Unit(132)->m_fDamagedMotion, 0.1f);
    CXPlayer* p21 = Unit(21);
    EXPECT_EQ(p21->m_iPlayerType, 1);
    EXPECT_FLOAT_EQ(p21->m_fDamagedMotion, 20);
    EXPECT_EQ(p21->m_bBodyCollide, 0);
    EXPECT_EQ(p21->m_bBodyPass, 1);
    // Pass-through units: never pushed, of class 1 with their neighbours, unable to jump back.
    CXPlayer* p112 = Unit(112);
    EXPECT_EQ(p112->m_bGhost, 1);
    EXPECT_EQ(p112->m_bNoPushBack, 1);
    EXPECT_EQ(p112->m_iPlayerType, 1);
    EXPECT_EQ(p112->m_bNoJumpBack, 1);
    EXPECT_EQ(p112->m_bBodyCollide, 0);
    EXPECT_FLOAT_EQ(p112->m_fDamagedMotion, 20);
    // An ordinary unit for contrast: the pass-through set-up must not reach it.
    EXPECT_EQ(Unit(110)->m_bBodyCollide, 1);

    CXPlayer* p312 = Unit(312);
    // The next checks index this pointer, so a null one has to end the test here.
    ASSERT_NE(p312->m_pAttackType, nullptr);
    EXPECT_FLOAT_EQ(p312->m_pAttackType[0], 0.3f);
    EXPECT_FLOAT_EQ(p312->m_pAttackType[1], 0.2f);
    EXPECT_FLOAT_EQ(p312->m_pAttackType[2], -0.2f);
    EXPECT_EQ(p312->m_bHitDeadRule, 1);
    EXPECT_EQ(Unit(305 + 1)->m_pAttackType[0], 0.3f);
    // Units without attack types keep a null pointer, so it has to be tested before it is indexed.
    EXPECT_EQ(Unit(314)->m_pAttackType, nullptr);

    struct Copy {
        int id, type, index, kind;
    };
    // A copy takes over the type it imitates and keeps its own ID in m_iTypeOrigin: 743 becomes
    // type 23 with origin 743. The copy index is not a fixed step from the type, as 9 gives 8 but
    // 23 gives 19. Copies are flipped and have no appear mode.
    for (const Copy& c : {Copy{724, 110, 0, 1}, Copy{731, 8, 7, 1}, Copy{732, 9, 8, 2}, Copy{743, 23, 19, 3}}) {
        SCOPED_TRACE(c.id);
        CXPlayer* p = Unit(c.id);
        EXPECT_EQ(p->m_iType, c.type);
        EXPECT_EQ(p->m_iTypeCopy, c.index);
        EXPECT_EQ(p->m_iTypeOrigin, c.id);
        EXPECT_EQ(p->m_iCopyKind, c.kind);
        EXPECT_EQ(p->IsFlip(), 1);
        EXPECT_EQ(p->m_iCreateAppear, 0);
    }
    EXPECT_EQ(Unit(752)->m_bDeathFx, 1);
    EXPECT_EQ(Unit(752)->m_iCreateType, 9);
    // The spawner and the camera object.
    CXObj* s = CXCreateObj::Set(599);
    EXPECT_FLOAT_EQ(s->m_vCollide.z, 54);
    EXPECT_EQ(s->m_iCollideType, 3);
    // The camera object is a CXPlayer too, so Unit can return it; it starts disabled and does not
    // collide with the ground.
    auto* cam = Unit(600);
    EXPECT_FLOAT_EQ(cam->m_vCollide.x, 100);
    EXPECT_EQ(cam->m_bEnable, 0);
    EXPECT_EQ(cam->m_bGroundCollide, 0);
}

TEST_F(FactoryTest, SeededCostumesOf106And107) {
    // The sheets have to be loaded before any unit is made, or the costume slots would have no
    // bitmap to take.
    for (int v : {1})
        m_playType.CreateBattleEnemyCostume(1, 0, 1, v);
    // Steps of 100 select the part, as in the pick 1 + 100 * part + r used further down, so this
    // loads one piece for each of parts 0 to 5.
    for (int v : {1, 101, 201, 301, 401, 501})
        m_playType.CreateBattleEnemyCostume(1, 1, 1, v);
    // Source positions of the first six slots of 107, in slot order.
    const std::pair<float, float> k107[] = {{413, 13}, {188, 359}, {3, 300}, {89, 312}, {3, 403}, {76, 402}};
    int worn = 0, plain = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        CXPlayer* p = Unit(106);
        // No modules means that the roll left the unit plain; the costume flag has to agree with
        // it.
        if (p->m_iModuleCount == 0) {
            EXPECT_EQ(p->m_bCostume, 0);
            ++plain;
            continue;
        }
        ++worn;
        EXPECT_EQ(p->m_bCostume, 1);
        EXPECT_EQ(p->m_iModuleCount, 1);
        EXPECT_FLOAT_EQ(p->m_pXModule[0].vSrcPos.x, 413);
        EXPECT_NE(p->m_pXModule[0].pBitmap, nullptr);
    }
    // Both outcomes must have come up within the twelve seeds, otherwise one of the branches above
    // was never checked.
    EXPECT_GT(worn, 0);
    EXPECT_GT(plain, 0);
    for (unsigned seed = 1;; ++seed) {
        // The loop has no end condition of its own; this limit turns a costume that never appears
        // into a failure and not an endless run.
        ASSERT_LT(seed, 50u);
        std::srand(seed);
        CXPlayer* p = Unit(107);
        if (p->m_iModuleCount == 0) continue;
        ASSERT_EQ(p->m_iModuleCount, 10);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(p->m_pXModule[i].vSrcPos.x, k107[i].first);
            EXPECT_FLOAT_EQ(p->m_pXModule[i].vSrcPos.y, k107[i].second);
            EXPECT_NE(p->m_pXModule[i].pBitmap, nullptr);
        }
        // The unit has ten slots, but only the six loaded parts fill theirs; slot 6 stays empty.
        EXPECT_EQ(p->m_pXModule[6].pBitmap, nullptr);
        // One dressed unit is enough, because the loop looks only for the first seed that gives a
        // costume.
        break;
    }
}

// The enemies whose costume sets are other enemies' part sheets: the sheets their creation loads give the
// pieces, and each slot takes the piece its pick names.
TEST_F(FactoryTest, CostumeSetsVariantsAndPerSlotRolls) {
    // The costume pieces are cut from these enemies' sheets, so both the units created below and
    // the piece lookup depend on this step.
    for (int type : {142, 145, 237, 238, 239, 240, 241, 242})
        m_playType.CreateBattleEnemy(1, type, 0, 0, 1);
    // Looks up the bitmap that a set and variant stand for, and gives null when there is no such
    // piece. Two missing pieces therefore compare equal, which the check of 145 below makes use
    // of.
    auto piece = [this](int set, int variant) {
        XRenderDESC desc;
        VXSPRITE* s = nullptr;
        m_playType.GetBattleEnemyCostume(desc, 1, set, 1, variant, s);
        return s ? s->pBitmap : nullptr;
    };
    // 158: a 40 % roll leaves only the source positions; otherwise its three variant slots follow j.
    int bare = 0, dressed = 0;
    // Stops as soon as both a bare and a dressed unit have been seen, with 40 seeds as the limit.
    for (unsigned seed = 1; seed <= 40 && (bare == 0 || dressed == 0); ++seed) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        CXPlayer* p = Unit(158);
        // The slot count is 13 for either outcome, so it cannot tell bare from dressed; slot 0's
        // bitmap does that.
        ASSERT_EQ(p->m_iModuleCount, 13);
        const int j = p->m_iCostumeVariant;
        ASSERT_TRUE(j >= 0 && j < 4);
        // The source position is set before or regardless of the roll, so it is checked ahead of
        // the split.
        EXPECT_FLOAT_EQ(p->m_pXModule[4].vSrcPos.x, 3);
        EXPECT_FLOAT_EQ(p->m_pXModule[4].vSrcPos.y, 403);
        if (p->m_pXModule[0].pBitmap == nullptr) {
            ++bare;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(p->m_pXModule[i].pBitmap, nullptr);
            continue;
        }
        ++dressed;
        EXPECT_EQ(p->m_pXModule[0].pBitmap, piece(36, 1 + p->m_iCostumeIndex));
        for (int i = 0; i < 3; ++i) {
            // Slots 2 to 4 share one variant j and take it from parts 5, 6 and 7: with j = 3 they
            // are pieces 504, 604 and 704.
            EXPECT_EQ(p->m_pXModule[2 + i].pBitmap, piece(36, 501 + 100 * i + j));
            // Needed beside the comparison above, which would also hold if both bitmaps were null.
            EXPECT_NE(p->m_pXModule[2 + i].pBitmap, nullptr);
        }
    }
    EXPECT_GT(bare, 0);
    EXPECT_GT(dressed, 0);
    // 145: its second slot is from set 39, whose part 6 has six pieces; beyond them the slot stays empty.
    int inSet = 0, past = 0;
    for (unsigned seed = 1; seed <= 200 && (inSet == 0 || past == 0); ++seed) {
        std::srand(seed);
        CXPlayer* p = Unit(145);
        if (p->m_iModuleCount == 0) continue;
        const int k = p->m_iCostumeIndex;
        EXPECT_EQ(p->m_pXModule[0].pBitmap, piece(36, 1 + k));
        // For k = 5 this is piece 606, the last of part 6. For k = 6 the lookup of 607 gives null,
        // and the slot must be null as well.
        EXPECT_EQ(p->m_pXModule[1].pBitmap, piece(39, 601 + k));
        // Counts both sides of the limit so that the checks after the loop can prove each was
        // reached.
        ++(k < 6 ? inSet : past);
    }
    EXPECT_GT(inSet, 0);
    EXPECT_GT(past, 0);
    // 237-243: each slot rolls among the pieces of its own set's part; over seeds every piece turns up.
    struct Slot {
        // A slot may hold any piece from 1 + 100 * part up to choices - 1 beyond it: part 2 with
        // six choices covers variants 201 to 206.
        int set, part, choices;
    };
    struct Case {
        int type;
        std::vector<Slot> slots;
    };
    const Case cases[] = {
        {237, {{131, 0, 1}, {131, 3, 3}}},
        {240, {{131, 0, 1}, {133, 2, 6}, {134, 2, 4}}},
        {241, {{131, 0, 1}, {132, 1, 4}, {133, 3, 5}, {135, 2, 2}}},
        {242, {{131, 0, 1}, {133, 2, 6}, {134, 1, 3}, {136, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // One set of picks for each slot, kept over all seeds; repeated picks do not add to its
        // size.
        std::vector<std::set<int>> seen(c.slots.size());
        for (unsigned seed = 1; seed <= 300; ++seed) {
            std::srand(seed);
            CXPlayer* p = Unit(c.type);
            // A plain roll has no slots to look at and must be passed over before the modules are
            // indexed.
            if (p->m_iModuleCount == 0) continue;
            for (size_t i = 0; i < c.slots.size(); ++i) {
                const Slot& s = c.slots[i];
                // Stays at -1 unless the slot's bitmap is one of the allowed pieces, so a piece
                // from another set or part fails the check after the search.
                int found = -1;
                for (int r = 0; r < s.choices; ++r)
                    if (p->m_pXModule[i].pBitmap == piece(s.set, 1 + 100 * s.part + r)) found = r;
                ASSERT_GE(found, 0) << "slot " << i;
                seen[i].insert(found);
            }
        }
        // The sizes are compared only after all seeds have run; equality means that every allowed
        // piece came up at least once.
        for (size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(static_cast<int>(seen[i].size()), c.slots[i].choices) << "slot " << i;
    }
}

TEST_F(FactoryTest, HittableEffect439AndBackgroundLayers) {
    auto* fx = dynamic_cast<CXFx*>(CXCreateObj::Set(439));
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1728);
    EXPECT_FLOAT_EQ(fx->m_vTransform.z, 599);
    EXPECT_EQ(fx->m_szName, "Fx_ID_SPRITE_SHOOT12");
    EXPECT_EQ(fx->m_fHP, 10000000);
    EXPECT_EQ(fx->m_fHPMax, 10000000);
    EXPECT_EQ(fx->m_bDeleteAnimationEnd, 0);
    EXPECT_EQ(fx->m_iCollideGroup, 9);
    EXPECT_FLOAT_EQ(fx->m_vCollide.x, 700);
    // The loop reads two modules, so a wrong count has to stop the test first.
    ASSERT_EQ(fx->m_iModuleCount, 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NE(fx->m_pXModule[k].pBitmap, nullptr);
        EXPECT_FLOAT_EQ(fx->m_pXModule[k].vSrcPos.y, 2);
    }
    EXPECT_NE(fx->m_pXSprite, nullptr);
    EXPECT_EQ(fx->GetMotion(), 4);

    // The two layers differ in parallax, 0.25 against 1, and by one unit in collide width, 1022
    // against 1023.
    auto* far = dynamic_cast<CXBackGnd*>(CXCreateObj::Set(601));
    EXPECT_FLOAT_EQ(far->m_vParallax.x, 0.25f);
    EXPECT_FLOAT_EQ(far->m_vCollide.x, 1022);
    EXPECT_EQ(far->m_bSortDepth, 0);
    auto* near = dynamic_cast<CXBackGnd*>(CXCreateObj::Set(604));
    EXPECT_FLOAT_EQ(near->m_vParallax.x, 1);
    EXPECT_FLOAT_EQ(near->m_vCollide.x, 1023);
    EXPECT_FLOAT_EQ(near->m_vCollide.y, 1024);
}

TEST_F(FactoryTest, BattleshipBasesInTheTextureReloadMode) {
    // With this flag on, asking for base 541 only queues sprite loading: the call returns null and
    // nothing enters the manager's add list.
    Scene().m_bReloadBattle = 1;
    EXPECT_EQ(CXCreateObj::Set(541), nullptr);
    EXPECT_TRUE(m_manager.m_listAddObj.empty());
    std::vector<int> ids, frames;
    // The jobs are collected before the next object is created, so that its loading cannot mix
    // with those of 541.
    for (CXSpriteLoading* job : m_host.m_bank.m_pvXSpriteLoading) {
        EXPECT_EQ(job->iKind, 11);
        ids.push_back(job->iID);
        frames.push_back(job->bNullBmp);
    }
    // Both lists are in queue order and must be read together: the eighth job, 1008, is the one
    // with the null-bitmap flag, and the last job has ID 0.
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 0}));
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 0}));
    // 548 is made whatever the flag says: an enemy-side base.
    auto* enemy = dynamic_cast<CXBox*>(CXCreateObj::Set(548));
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->m_iTargetGroup, 10);
    EXPECT_EQ(enemy->m_iHitShootGroup, 12);
    // The factory gives this base index 1 with target 10 and shot group 12, the same values the
    // index table holds for the enemy side.
    EXPECT_EQ(enemy->m_iBoxIndex, 1);

    // The same ID now has to yield a real base, which shows that the flag alone made the earlier
    // call return null.
    Scene().m_bReloadBattle = 0;
    auto* base = dynamic_cast<CXBox*>(CXCreateObj::Set(541));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_iBoxType, CXBox::ID_TYPE_BOX_BASE);
    EXPECT_EQ(base->m_iBoxIndex, 0);
    EXPECT_EQ(base->m_iTargetGroup, 9);
    EXPECT_NE(base->m_pXSprite, nullptr);
    EXPECT_FLOAT_EQ(base->m_vCollide.z, 200);
    // Guards the loop over eight modules below.
    ASSERT_EQ(base->m_iModuleCount, 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_NE(base->m_pXModule[k].pBitmap, nullptr) << k;
    EXPECT_FLOAT_EQ(base->m_pXModule[1].vSrcPos.y, 292);
}

TEST_F(FactoryTest, BoxCasesDefenceMovingAndMechanic) {
    auto* turret = dynamic_cast<CXBox*>(CXCreateObj::Set(500));
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->m_iBoxType, CXBox::ID_TYPE_BOX_DEFENCE);
    // The turret stands on side 10 with shot group 11, the pair that the player's bases have.
    EXPECT_EQ(turret->m_iSideGroup, 10);
    EXPECT_EQ(turret->m_iHitShootGroup, 11);
    EXPECT_EQ(turret->m_bFollowMaster, 0);
    EXPECT_FLOAT_EQ(turret->m_vFollowTarget.x, 0);
    EXPECT_EQ(turret->m_bHitShake, 0);
    EXPECT_EQ(turret->m_bThrowDebris, 0);
    ASSERT_EQ(turret->m_iModuleCount, 2);
    EXPECT_NE(turret->m_pXModule[0].pBitmap, nullptr);
    EXPECT_NE(turret->m_pXModule[1].pBitmap, nullptr);

    auto* moving = dynamic_cast<CXBox*>(CXCreateObj::Set(505));
    EXPECT_EQ(moving->m_fHP, 300);
    EXPECT_EQ(moving->m_fHPMax, 300);
    EXPECT_EQ(moving->m_fAP, 0);
    EXPECT_EQ(moving->m_iBoxType, CXBox::ID_TYPE_BOX_MOVING);
    EXPECT_EQ(moving->m_iTargetGroup, 10);
    EXPECT_EQ(moving->m_bReleaseFX, 0);
    EXPECT_FLOAT_EQ(moving->m_vCollide.x, 756);

    auto* mech = dynamic_cast<CXBox*>(CXCreateObj::Set(597));
    EXPECT_EQ(mech->m_iBoxType, CXBox::ID_TYPE_BOX_MECHANIC);
    EXPECT_EQ(mech->m_fHP, 300);
    EXPECT_EQ(mech->m_fAP, 1);
    EXPECT_FLOAT_EQ(mech->m_vCollide.y, 150);
    EXPECT_FLOAT_EQ(mech->m_vCollide.z, 100);
    EXPECT_FLOAT_EQ(mech->m_fAir, 97.2f);
    // Of the two mechanics only 597 is raised; 596 has no air height.
    EXPECT_FLOAT_EQ(dynamic_cast<CXBox*>(CXCreateObj::Set(596))->m_fAir, 0);

    // 491 makes sure of enemy 191's battle sprite before it takes it.
    auto* sheet = dynamic_cast<CXBox*>(CXCreateObj::Set(491));
    // Must come before the comparison: with no sprite found, two null pointers would count as
    // equal. The box then has to hold the very sprite in the list, not one of its own.
    ASSERT_NE(CXGameUIPlayType::FindSprite(m_playType.m_pvBattlePlayer[1], 191), nullptr);
    EXPECT_EQ(sheet->m_pXSprite, CXGameUIPlayType::FindSprite(m_playType.m_pvBattlePlayer[1], 191));
    EXPECT_EQ(sheet->GetMotion(), 2);
    EXPECT_EQ(sheet->m_bClipping, 0);
}

TEST_F(FactoryTest, ItemCasesAndTheItemManagersCounter) {
    auto* bullets = dynamic_cast<CXItem*>(CXCreateObj::Set(652));
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->m_iBoxType, CXItem::ID_TYPE_BULLETBOX);
    EXPECT_EQ(bullets->m_szName, "Item_BulletCount");
    EXPECT_EQ(bullets->m_strFontFront, "Item_BulletCount");
    EXPECT_FLOAT_EQ(bullets->m_vLinkOffset.y, -80);
    EXPECT_FLOAT_EQ(bullets->m_vScale.x, 0.6f);

    // Two items are made and the first is kept, so the counter can be seen to reach 2 while the
    // first one's fields are still at hand.
    CXItem* first = dynamic_cast<CXItem*>(CXCreateObj::Set(654));
    CXCreateObj::Set(654);
    EXPECT_EQ(Items().m_iCountItemPlayer[0], 2);
    EXPECT_FLOAT_EQ(first->m_vLinkOffset.y, 27);
    EXPECT_EQ(first->m_bAutoEat, 1);
    EXPECT_EQ(first->m_fHP, 50);
    auto* rocket = dynamic_cast<CXItem*>(CXCreateObj::Set(657));
    EXPECT_EQ(rocket->m_iBoxType, 2);
    EXPECT_EQ(Items().m_iCountItemPlayer[1], 0); // 657 is not counted
    EXPECT_FLOAT_EQ(rocket->m_vDrawOffset.y, -70);
    EXPECT_EQ(rocket->m_iCollideType, 2);

    // The spirit item chooses the battle's spirit once and loads its battle sprite.
    CXCreateObj::Set(662);
    EXPECT_EQ(Items().m_iSpiritID, 1);
    // This item is counted in slot 8, apart from the slot 0 count made above.
    EXPECT_EQ(Items().m_iCountItemPlayer[8], 1);
    // The spirit's sprite is looked for in list 0, whereas enemy 191's was found in list 1.
    EXPECT_NE(CXGameUIPlayType::FindSprite(m_playType.m_pvBattlePlayer[0], 1), nullptr);

    auto* coins = dynamic_cast<CXItem*>(CXCreateObj::Set(646));
    EXPECT_EQ(coins->m_iBoxType, CXItem::ID_TYPE_GOLD);
    EXPECT_EQ(coins->m_fHP, 10);
    EXPECT_FLOAT_EQ(coins->m_vEatSize.x, 30);
    EXPECT_NE(coins->m_pXSprite, nullptr);
    EXPECT_EQ(coins->GetMotion(), 1);
}
