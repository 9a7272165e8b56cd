// The type sweep: every fighting type id (and the bases) plays every motion 1 to 62 on both sides for 40
// ticks on the bench, a pair of opponents a motion. Nothing may crash or trip the sanitizers, and a type
// without an attack pattern makes no shot.
#include "battle/attacks/ScriptBench.h"

#include <set>

using script_bench::ScriptBench;

namespace {

struct XTypeBlock {
    int iFirst, iLast;
};

// Types that reach no pattern: no dispatch row, or a script that rejects them.
bool HasNoPattern(int iType) {
    if (iType == 26 || iType == 140 || iType == 150) return true;
    return iType <= 247 && CXPlayer::GetAttackScriptRow(iType).iFamily == CXPlayer::SCRIPT_NONE;
}

// Ids the factory makes no unit of: between the last hero (62) and the first enemy (101), and 229.
bool HasNoUnit(int iType) {
    return (iType >= 63 && iType <= 100) || iType == 229;
}

} // namespace

class ScriptSweepTest : public ScriptBench, public ::testing::WithParamInterface<XTypeBlock> {};

TEST_P(ScriptSweepTest, EveryMotionOnBothSidesRunsAndPatternlessTypesShootNothing) {
    const XTypeBlock b = GetParam();
    for (int iType = b.iFirst; iType <= b.iLast; ++iType) {
        SCOPED_TRACE(iType);
        std::vector<CXObjLink> units;
        std::set<const CXObj*> own;
        for (int m = 1; m <= 62; ++m) {
            const float x = 1200 + 55.0f * m;
            CXPlayer* a = AddUnit(iType, 10, x);
            CXPlayer* e = AddUnit(iType, 9, x + 200);
            if (HasNoUnit(iType)) {
                EXPECT_TRUE(!a && !e) << "a unit of id " << iType;
                continue;
            }
            ASSERT_TRUE(a && e) << "the factory makes no unit of id " << iType;
            a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
            e->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
            units.push_back(CXObjLink(a));
            units.push_back(CXObjLink(e));
            own.insert(a);
            own.insert(e);
        }
        Frame(); // they join the world and take their sprites and stat rows
        for (size_t i = 0; i < units.size(); ++i)
            if (auto* p = units[i].As<CXPlayer>()) {
                p->m_fHP = p->m_fHPMax = 1 << 24;
                p->SetMotion(1 + static_cast<int>(i / 2));
                p->SetFrame(0);
                p->ResetAnimationTick();
            }
        m_made.clear();
        for (int t = 0; t < 40; ++t)
            Frame();
        if (HasNoPattern(iType)) {
            for (const script_bench::XMade& m : m_made)
                EXPECT_FALSE(m.strClass == "shot" && own.count(m.pOwner)) << m.strName;
        }
        for (CXObjLink& l : units)
            if (CXObj* o = l.Get()) o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ScriptSweepTest,
                         ::testing::Values(XTypeBlock{1, 12}, XTypeBlock{13, 25}, XTypeBlock{26, 37},
                                           XTypeBlock{38, 50}, XTypeBlock{51, 75}, XTypeBlock{76, 105},
                                           XTypeBlock{106, 118}, XTypeBlock{119, 130}, XTypeBlock{131, 143},
                                           XTypeBlock{144, 155}, XTypeBlock{156, 168}, XTypeBlock{169, 180},
                                           XTypeBlock{181, 193}, XTypeBlock{194, 205}, XTypeBlock{206, 218},
                                           XTypeBlock{219, 230}, XTypeBlock{231, 247}, XTypeBlock{541, 552}),
                         [](const ::testing::TestParamInfo<XTypeBlock>& i) {
                             return std::to_string(i.param.iFirst) + "_" + std::to_string(i.param.iLast);
                         });
