/*
 * Checks that making a singleton twice leaves one live instance, and that slot numbers with no
 * object behind them leave the checked pointers null.
 */
#include "shell/CXGames.h"
#include "shell/CXSingleton.h"
#include "shell/CXSystems.h"

#include <gtest/gtest.h>

namespace {

struct Counted : CXSingleton<Counted> {
    static int alive;
    int serial;
    explicit Counted() : serial(++alive) { ms_pSingleton = this; }
    // Leaves ms_pSingleton alone, so the null expected after the last delete has to come from the
    // base class.
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

} // namespace

TEST(SingletonTest, MakingASecondInstanceDeletesTheFirstBeforeRegisteringTheNew) {
    Counted* first = MakeSingleton<Counted>();
    EXPECT_EQ(Counted::ms_pSingleton, first);
    Counted* second = MakeSingleton<Counted>();
    EXPECT_EQ(Counted::ms_pSingleton, second);
    // Two constructions and one destruction: the second MakeSingleton call itself deleted the
    // first object.
    EXPECT_EQ(Counted::alive, 1);
    delete second;
    EXPECT_EQ(Counted::ms_pSingleton, nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SlotFactoryTest, SlotThreeAndUnknownSlotsCreateNothing) {
    CXSystems systems;
    systems.Create(3);
    systems.Create(9);
    systems.Create(-1);
    EXPECT_EQ(systems.m_pXGames, nullptr);
    EXPECT_EQ(systems.m_pXSurface, nullptr);
    EXPECT_EQ(systems.m_pXMouse, nullptr);
    EXPECT_EQ(systems.m_pXRenderBattleUI, nullptr);
    EXPECT_EQ(systems.m_pXRenderDebugTest, nullptr);
}
