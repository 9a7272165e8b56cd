// The attack-script dispatch table: type ids to script family, number and id check.
#include "battle/core/CXPlayer.h"

#include <gtest/gtest.h>

namespace {

using Row = CXPlayer::XAttackScriptRow;
constexpr int P = CXPlayer::SCRIPT_PLAYER, E = CXPlayer::SCRIPT_ENEMY, N = CXPlayer::SCRIPT_NONE;

} // namespace

// Several types can share one script and still differ in the id check: 13 and 45 both run player
// script 13, but 13 has the check on and 45 has it off. The family does not follow from the size
// of the id either, as 26 is an enemy script and 197 a player one. A new type needs its own row
// here.
TEST(ScriptDispatchTest, TypesMapToTheirScripts) {
    struct Case {
        int iType;
        Row row;
    };
    const Case cases[] = {
        {1, {P, 1, 1}},     {13, {P, 13, 1}},   {14, {P, 14, 0}},   {25, {P, 25, 0}},   {26, {E, 24, 0}},
        {27, {E, 25, 0}},   {34, {E, 9, 0}},    {42, {E, 30, 0}},   {43, {P, 43, 0}},   {58, {P, 43, 0}},
        {44, {E, 105, 0}},  {45, {P, 13, 0}},   {46, {P, 46, 1}},   {62, {P, 62, 1}},   {106, {E, 1, 0}},
        {111, {E, 6, 1}},   {112, {E, 7, 1}},   {113, {E, 8, 0}},   {125, {E, 20, 1}},  {139, {E, 33, 0}},
        {140, {E, 15, 1}},  {141, {E, 4, 0}},   {150, {E, 14, 0}},  {151, {E, 37, 1}},  {152, {P, 15, 0}},
        {153, {E, 13, 0}},  {164, {E, 2, 0}},   {178, {E, 27, 1}},  {193, {E, 32, 1}},  {192, {E, 87, 0}},
        {197, {P, 1, 0}},   {200, {P, 2, 0}},   {209, {P, 4, 0}},   {206, {P, 6, 0}},   {208, {P, 7, 0}},
        {210, {E, 105, 1}}, {213, {E, 108, 1}}, {220, {E, 110, 1}}, {230, {E, 125, 1}}, {236, {E, 126, 1}},
        {243, {E, 132, 1}}, {242, {E, 137, 1}}, {247, {E, 139, 1}},
    };
    for (const Case& c : cases) {
        const Row r = CXPlayer::GetAttackScriptRow(c.iType);
        EXPECT_EQ(r.iFamily, c.row.iFamily) << c.iType;
        EXPECT_EQ(r.iNumber, c.row.iNumber) << c.iType;
        EXPECT_EQ(r.iCheck, c.row.iCheck) << c.iType;
    }
}

TEST(ScriptDispatchTest, TypesWithoutAScriptAreRejected) {
    // Covers ids below the first type, gaps between listed types and ids past 247, the last listed
    // one.
    for (int t : {-1, 0, 63, 80, 105, 181, 184, 194, 214, 229, 248, 1000})
        EXPECT_EQ(CXPlayer::GetAttackScriptRow(t).iFamily, N) << t;
    // Every listed row names a script inside its family's numbering.
    for (int t = 1; t <= 247; ++t) {
        const Row r = CXPlayer::GetAttackScriptRow(t);
        if (r.iFamily == P) {
            // Number 58 is left out because type 58 runs player script 43. Types without a script
            // match neither branch and pass unchecked.
            EXPECT_TRUE(r.iNumber >= 1 && r.iNumber <= 62 && r.iNumber != 58) << t;
        } else if (r.iFamily == E) {
            EXPECT_TRUE(r.iNumber >= 1 && r.iNumber <= 139) << t;
        }
    }
    // Both numbers lie one step outside their family's range, 0 below the first and 140 above the
    // last enemy script; the lookup must answer null for them.
    EXPECT_EQ(CXPlayer::GetAttackScript(P, 0), nullptr);
    EXPECT_EQ(CXPlayer::GetAttackScript(E, 140), nullptr);
}

// The actor is built directly and never initialized, so it has no stat row. Type 1 does have a
// dispatch row, which leaves the missing stat row as the reason the counter stays 0.
TEST(ScriptDispatchTest, AnActorWithoutItsScriptRunsOnlyTheSharedSteps) {
    CXPlayer p;
    p.m_iGroup = 10;
    p.m_iType = 1;
    p.OnMoveAnimation(); // no stat row: no script
    EXPECT_EQ(p.m_iScriptCalls, 0);
    p.m_iGroup = 13;
    p.OnMoveAnimation();
    EXPECT_EQ(p.m_iScriptCalls, 0);
}
