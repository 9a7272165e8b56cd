// The small PVP operations: asking for opponents, flagging the set-up as due, handing a friend over,
// level caps of the base records and of the new-deck entries.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "shell/CXEngine.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kRequestPlayerList = 25;
// Side 0 is not an opponent here: clearing and single requests cover sides 1 to 5.
constexpr int kSides = 6;
// The base records' level headroom (record 0..13); a cap is this - 1 plus the side's bonus.
constexpr int kBaseLVAdd[14] = {0, 0, 0, 20, 30, 30, 30, 0, 0, 0, 0, 30, 30, 20};

// Puts default records over both the players and the base levels of one side. The side is used as
// an index unchecked, so callers keep it within 1 to 5.
void ClearSide(int side) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    std::fill(std::begin(params->m_XGameVSPlayer[side]), std::end(params->m_XGameVSPlayer[side]), XGameVSPlayer{});
    std::fill(std::begin(params->m_XGameBaseLV[side]), std::end(params->m_XGameBaseLV[side]), XGameVSPlayer{});
}

} // namespace

void CXGameUIScene::SetBattleVSmodeMatch() {
    m_iBattleVSmodeMatch = 1;
    // The wait is only started, not restarted: a value already counting is kept.
    if (m_iBattleVSmodeWait == 0) m_iBattleVSmodeWait = 1;
}

// Writes v to the slots of all sides, side 0 included. Zero stops there; any other value also
// empties the opponents and asks for a new list.
void CXGameUIScene::SetBattleVSmodeSwitch(int v) {
    std::fill(std::begin(m_iBattleVSmodeSlot), std::end(m_iBattleVSmodeSlot), v);
    if (v == 0) return;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    for (int side = 1; side < kSides; ++side) {
        ClearSide(side);
        // Unlike SetBattleVSmodeEach, this leaves m_tGamePVPSavedID alone.
        if (data) data->m_tGamePVPPlayer[side].Reset();
    }
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        // Set before sending, so the id already stands when the request goes out; a single-side
        // request stores its own number here instead.
        net->m_iVSRequestID = 0;
        net->OnSend(kRequestPlayerList, nullptr);
    }
}

// Renews one opponent and leaves the others as they are. The slot is flagged and its old data,
// saved id included, is removed before the request is sent.
void CXGameUIScene::SetBattleVSmodeEach(int side, int request) {
    if (side < 1 || side >= kSides) {
        plat::Log("SetBattleVSmodeEach, %d: no such side", side);
        return;
    }
    m_iBattleVSmodeSlot[side] = 1;
    ClearSide(side);
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
        data->m_tGamePVPPlayer[side].Reset();
        data->m_tGamePVPSavedID[side].Reset();
    }
    // A negative request only empties the side, without asking for a replacement.
    if (request < 0) return;
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        net->m_iVSRequestID = request;
        net->OnSend(request, nullptr);
    }
}

// Returns 1 when a friend was handed over. Clearing the focus makes a second call return 0, and
// the data is read before ReleaseRanking runs.
int CXGameUIScene::SetBattlePVPLoadInfo() {
    if (!m_pPVPFriendsFocus) return 0;
    SetBattlePVPLoadData(m_iPVPFriendsSlot, m_pPVPFriendsFocus);
    m_pPVPFriendsFocus = nullptr;
    ReleaseRanking(4);
    return 1;
}

// Side and type count from 0, while the record is written at side + 1 and the type is tested as
// type + 1. The level is only a gate: 0 means there is nothing to do, and its size is not used.
void CXGameUIScene::SetNewDeckPVPPlayers(int side, int type, float level) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || level == 0 || side < 0 || side + 1 >= XGAME_PLAYER_SLOTS || type < 0 || type >= XGAME_PLAYER_UNITS)
        return;
    if (CXGameUIStage::IsPlayerTypeHasNot(type + 1)) params->m_XGameVSPlayer[side + 1][type].iLV = 0;
}

void CXGameUIScene::SetNewDeckPVPPlayer(int side, int entry, float level) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || side < 0 || side >= XGAME_PLAYER_SLOTS || entry < 0 || entry >= 8) return;
    // The cast drops the fraction, so 12.9 is stored as 12.
    params->m_XGameNewDeck[side][entry].iLV = static_cast<int64_t>(level);
}

// Lowers level in place and returns 1 only if it was above the cap. Record 4 with bonus 5 has the
// cap 30 - 1 + 5 = 34, so 40 becomes 34 and 34 stays. A level of 0 is left alone, and logIndex
// matters only for the log line.
int CXGameUIScene::SetBattleBaseLVMax(float& level, int record, int bonus, int logIndex) {
    if (level == 0) return 0;
    // A record outside 0 to 13 uses the nearest end of the table.
    const float cap = static_cast<float>(kBaseLVAdd[std::clamp(record, 0, 13)] - 1 + bonus);
    if (level <= cap) return 0;
    level = cap;
    plat::LogDebug("SetBattleBaseLVMax, (%d), %.2f", logIndex + 1, static_cast<double>(cap));
    return 1;
}
