// The battle area, projection and world offsets by game mode, chosen when the scene is built.
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

namespace {

// Projection and world offsets by game mode (projection Y is 250 in every mode).
struct XModeProjection {
    float fProjectionZ;
    float fWorldX;
    float fWorldY;
};
// Indexed by m_iGameMode, so row order is the mode number. SetModeStageArea checks the mode
// against the table size first.
constexpr XModeProjection kModeProjection[] = {
    {400, 0, 0},       // 0 campaign
    {400, 0, 0},       // 1 versus
    {430, 0, 30},      // 2 arcade
    {400, 2000, 0},    // 3 Zoruzirazov
    {340, 1050, -130}, // 4 waves
    {400, 0, 0},       // 5 field
    {400, 0, 0},       // 6 stage-like
    {340, 2000, -130}, // 7 zombies
    {400, 0, 0},       // 8 ranking duel
};

// The versus extent of selected stage t, and the stage number the log shows.
float VersusExtent(int t, int& logged) {
    // Covers the stages that log their own number; 5 and 6 replace it below.
    logged = t;
    switch (t) {
    // 2052 is what the default formula gives for 6 (2592 - 540), and the 3348 below is what it
    // gives for 9 (3888 - 540), so the logged number fits the extent.
    case 5: logged = 6; return 2052;
    case 6: logged = 9; return 3348;
    case 8:
    // No 540 is taken off here: stage 8 gives 3456 and stage 9 gives 3888.
    case 9: return 54.0f * 8 * static_cast<float>(t);
    case 10: return 54.0f * 88;
    default: return 54.0f * 8 * static_cast<float>(t) - 540;
    }
}

} // namespace

void CXGameUIScene::SetModeStageArea() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    // Kept from before the reset, which sets the mode to 0: the start branch below still needs the
    // mode the player chose.
    const int remembered = params->m_iGameMode;
    if (params->m_iResetBattleRequest) {
        params->m_iGameMode = 0;
        params->m_iResetBattleRequest = 0;
        params->ResetBattleGameParams();
    }
    const int mode = params->m_iGameMode;
    // Zero means not yet set. An edge that already has a value stays, so the relative changes
    // below build on it.
    if (m_fBattleAreaMinX == 0) m_fBattleAreaMinX = 400;
    if (m_fBattleAreaMaxX == 0) m_fBattleAreaMaxX = 5020;
    // A reference into the parameter block: each assignment to extent below changes the shared
    // value at once.
    float& extent = params->m_fBattleAreaPosMaxX;
    extent = 0;
    params->m_fBattleAreaPosMaxX02 = 0;
    if (params->m_iBattleStartRequest) {
        params->m_iBattleStartRequest = 0;
        m_iGameStartTick = 1;
        const int t = params->m_iBattleSelectedStage;
        if (remembered == 5) {
            params->m_iCurrentStage = 0;
            // A size word of 2 gives -756, which moves a right edge of 5020 to 4264.
            extent = -54.0f * 7 * static_cast<float>(scene_records::OptionsExtWord(scene_records::OFS_FIELD_SIZE));
            m_fBattleAreaMaxX += extent;
        } else if (remembered == 2) {
            params->m_iCurrentStage = 0;
            // Stage 3 gives 1296, which moves a right edge of 5020 to 6316. The versus branch
            // below sets the extent but leaves the edge alone.
            extent = 54.0f * 8 * static_cast<float>(t);
            m_fBattleAreaMaxX += extent;
            plat::LogDebug("XParams->m_fBattleAreaPosMaxX, %.2f, %d", extent, t);
        } else if (remembered == 1) {
            params->m_iCurrentStage = 0;
            int logged = t;
            extent = VersusExtent(t, logged);
            plat::LogDebug("XParams->m_fBattleAreaPosMaxX, %.2f, %d", extent, logged);
        }
    } else {
        if (mode == 0) params->m_iCurrentStage = scene_records::GetCampaignProgress();
        params->m_iCurrentShark = scene_records::OptionsExtWord(scene_records::OFS_SHARK) +
                                  static_cast<int64_t>(params->m_fPlayParams[0]);
        plat::LogDebug("XParams->m_iCurrentShark, %lld", static_cast<long long>(params->m_iCurrentShark));
    }
    CXGeometry::m_fWorldProjectionY = 250;
    // A mode outside the table keeps the former projection Z and world offsets; projection Y is
    // already set by then.
    if (mode < 0 || mode >= static_cast<int>(std::size(kModeProjection))) return;
    const XModeProjection& row = kModeProjection[mode];
    CXGeometry::m_fWorldProjectionZ = row.fProjectionZ;
    CXGeometry::m_fWorldPosX = row.fWorldX;
    CXGeometry::m_fWorldPosY = row.fWorldY;
    const int type = params->m_iStageType;
    switch (mode) {
    case 0:
        if (type == 1 || type == 5 || type == 10) {
            CXGeometry::m_fWorldPosX = 2800;
            // An absolute value, which drops what the start branch added to the edge.
            m_fBattleAreaMaxX = 5020;
            extent = 0;
            params->m_fBattleAreaPosMaxX02 = 0;
        } else if (type == 6) {
            extent = -810;
            m_fBattleAreaMaxX = 5020;
        } else if (type == 12) {
            CXGeometry::m_fWorldProjectionZ = 370;
            CXGeometry::m_fWorldPosY = -60;
        }
        break;
    case 3:
    case 7: extent = 0; break;
    case 4: extent = -1620; break;
    case 5:
        params->m_iCurrentStage = 0;
        extent = -540;
        break;
    case 6:
        params->m_iCurrentStage = 0;
        extent = -918;
        // The general case comes first, 5020 becoming 4102; the stage types below then replace
        // both edge and extent, so this order matters.
        m_fBattleAreaMaxX -= 918;
        if (type == 5 || type == 10) {
            CXGeometry::m_fWorldPosX = 2800;
            m_fBattleAreaMaxX = 5020;
            extent = 0;
        } else if (type == 6) {
            extent = -2052;
            m_fBattleAreaMaxX = 5020;
        } else if (type == 7 || type == 8) {
            m_fBattleAreaMaxX = 5020;
            extent = 0;
        }
        break;
    default: break;
    }
}
