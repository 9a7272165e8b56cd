// The play-type singleton: automatic-play types per side, the battle sprite lists, the game speed and
// PVP counters. It survives every view rebuild.
#pragma once

#include "shell/CXSingleton.h"
#include "state/XBattlePlayType.h"

#include <vector>

struct VXSPRITE;

class CXGameUIPlayType : public CXSingleton<CXGameUIPlayType> {
public:
    enum { ID_PLAY_SLOTS = 8, ID_BATTLE_SIDES = 6, ID_SHOP_LISTS = 4 };

    CXGameUIPlayType() { ms_pSingleton = this; }
    // Frees only the lists' arrays; the records are released by the Release operations before.
    ~CXGameUIPlayType() override = default;

    // Play types (0, 1, 2) per side; stored unchecked, the readers clamp.
    void SetPlayType(int side, int type);
    int GetPlayType(int side) const;
    int GetPlayBias(int side) const;
    // 1 with 50 %, 2 with 25 %, 0 with 25 %.
    static int GetRandomPlayType();
    // Fills side's team profile (sides 0..5) and the common block with fresh random values.
    void OnSetPlayType(int side, XBattlePlayType& record) const;

    // Game speed: 0, 1 or 2 at once; a ramp from the saved speed; one ramp step per frame.
    void SetGameSpeed(int speed);
    void SetGameSpeedEx(int speed);
    void OnGameSpeedChange();

    // Battle sprite lists: frees the costume sprites of all sides or of one side, and the unit sprites.
    void ReleaseBattleCostume();
    void ReleaseBattleCostume(int side);
    void ReleaseBattlePlayer();

    struct XPlaySlot {
        int iPlayType;
        int iPlayBias;
    };
    XPlaySlot m_XPlaySlot[ID_PLAY_SLOTS] = {};
    std::vector<VXSPRITE*> m_pvBattleCostume[ID_BATTLE_SIDES];
    std::vector<VXSPRITE*> m_pvBattlePlayer[ID_BATTLE_SIDES];
    std::vector<VXSPRITE*> m_pvShopPlayer[ID_SHOP_LISTS];
    int m_bGameSpeedChange = 0;
    float m_fGameSpeedFrom = 0;
    float m_fGameSpeedTo = 0;
    float m_fGameSpeedRate = 0;
    int m_iGamePvPWinCount = 0;
    int m_iGamePvPLoseCount = 0;
    int m_iGamePvPSupply = 0;
    int m_iGamePvPSupplyEx = 0;
    int m_iGamePvPPointsAdjust = 0;

private:
    static bool IsSlot(int side) { return side >= 0 && side < ID_PLAY_SLOTS; }
};
