/*
 * Drives the scene panel's frame steps and holds a few helpers over save records, state tables and
 * sprites. OnTransform moves the boss script and then the counters; OnRender2D draws the scenes in
 * a fixed order and counts the frame. The boss and sign ticks are switch and counter in one: 0 is
 * off, and a non-zero value grows by one per update.
 */
#include "stage/CXGameUIScript.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "shell/CXButton.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"

#include "render/CXStateLoader.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cstdio>

std::string CXGameUIScript::GetRankingsScoreMillisUUID(int64_t score, const std::string& userID) {
    char buffer[256];
    // Padding to nine digits makes names sort by score for values from 0 to 999999999: 4200
    // becomes 000004200. The buffer limits the name to 255 characters.
    std::snprintf(buffer, sizeof buffer, "%09lld_%lld_%s.txt", static_cast<long long>(score),
                  static_cast<long long>(CXSystemFilesText::GetCurrentTimeMillis()), userID.c_str());
    return buffer;
}

void CXGameUIScript::GetBattleHeroLvMax(int& heroIndex, int& level) {
    int64_t bestValue = 0, bestLevel = 0;
    int best = 0;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    const CXStateLoader* states = CXStateLoader::ms_pSingleton;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    for (int i = 0; ext && i < 62; ++i) {
        const XPlayerLevelIO& hero = ext->m_XUnits[0][i];
        if (hero.bOpen == 0) continue;
        // The save record counts heroes from 0 and the state table from 1, so hero 0 reads row 1.
        const XStatePlayer* row = states ? states->GetXState(0, i + 1) : nullptr;
        XStateAbilities a;
        a.fLV = hero.fUnitLV;
        a.pXStatePlayer = row;
        if (row) {
            const XAttack* attack = row->GetAttack(0);
            a.fAP = attack ? static_cast<int64_t>(attack->fAP) : 0;
            a.fHP = static_cast<int64_t>(row->fHP);
        }
        // The level and base values must be in the struct before these two calls, because the HP
        // is read back from it right after.
        CXGameUIPlayer::SetStrength(a);
        CXGameUIPlayer::SetAbilities(a);
        // Slot 2 carries the HP and is the only one read back; the others are there because the
        // equipment calls take eight values.
        float w[8] = {0, 0, static_cast<float>(a.fHP), 0, 0, 0, 0, 0};
        if (params) {
            params->SetEquipSuits(0, i, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
            const int costume = record::Get32(hero, 344);
            params->SetEquipCostumeID(i, costume, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
            params->SetEquipCostumeExp(0, i, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        }
        const int64_t value = static_cast<int64_t>(w[2]);
        // Strictly greater, so HP values of 500, 700 and 700 choose index 1. A hero whose HP comes
        // out as 0 is not chosen, and index 0 with level 0 stays.
        if (value > bestValue) {
            bestValue = value;
            best = i;
            bestLevel = hero.fUnitLV;
        }
    }
    heroIndex = std::clamp(best, 0, 61);
    // The level is kept in 64 bits, and the clamp stops an oversized one from wrapping when
    // narrowed.
    level = static_cast<int>(std::clamp<int64_t>(bestLevel, INT32_MIN, INT32_MAX));
}

// Only objects that cast to CXPlayer and have a state row take the value; others in the two lists
// are passed over.
void CXGameUIScript::SetMoveStopPlayers(int stop) {
    CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return;
    // Copies: a unit's reaction may change the lists.
    for (const std::vector<CXObj*>& list : {objects->m_listObj[10], objects->m_listObj[9]})
        for (CXObj* o : list)
            if (auto* p = ObjCast<CXPlayer>(o); p && p->m_pXStatePlayer) p->m_bMoveStop = stop;
}

void CXGameUIScript::SetHitPosFromTools(PVRTVec3& out, VXSPRITE* sprite, XRenderDESC desc, PVRTVec3 scale) {
    if (!sprite || !sprite->pMotion || desc.iCurMotion < 0 || desc.iCurMotion >= sprite->nSprCount) return;
    const VXSPRITEMOTION& motion = sprite->pMotion[desc.iCurMotion];
    if (!motion.pFrame || desc.iCurFrame < 0 || desc.iCurFrame >= motion.nFrameCount) return;
    const VXSPRITEFRAME& first = motion.pFrame[0];
    const VXSPRITEFRAME& cur = motion.pFrame[desc.iCurFrame];
    float sign = desc.bFlip ? -1.0f : 1.0f;
    // The descriptor's flip and the frame's own mirror cancel out: with both set the sign is
    // positive again.
    if (cur.iMirror) sign = -sign;
    // With a first pivot of 10, a current one of 14 and scale 2 this gives 8, or -8 when mirrored
    // once. The z part is not written.
    out.x = scale.x * sign * static_cast<float>(cur.iPivotX - first.iPivotX);
    out.y = scale.y * static_cast<float>(cur.iPivotY - first.iPivotY);
}

CXGameUIScript::CXGameUIScript() : m_pSceneButtons(new CXButton[2]) {}

CXGameUIScript::~CXGameUIScript() {
    delete[] m_pSceneButtons;
    // The panel owns the path, so whoever sets it must allocate it with new[] or leave it null.
    delete[] m_pMapPath;
}

void CXGameUIScript::OnCheck() {
    if (m_iBossScriptTick != 0) {
        // The increment follows at once, so a single update sees tick 1 and the units are stopped
        // once, not in every frame.
        if (m_iBossScriptTick == 1) SetMoveStopPlayers(1);
        ++m_iBossScriptTick;
    }
    if (m_iSignFadeIn != 0) ++m_iSignFadeIn;
    if (m_iSignFadeOut != 0) ++m_iSignFadeOut;
}

void CXGameUIScript::OnTransform() {
    // The script moves before the counters, so it meets tick 1 before the units are stopped.
    OnMoveBossScript();
    OnCheck();
}

void CXGameUIScript::OnDraw() {
    OnDrawBossScript();
    OnDrawGameSignScript();
    OnDrawSceneStory();
    OnDrawSceneGameMap();
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIManager* m = host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
    // Drawn last so that the battle scene's fade lies over the scenes above, and only by the panel
    // the manager currently holds.
    if (m && m->m_pXGameUIScript == this && m->m_pXGameUIBattleScene) m->m_pXGameUIBattleScene->DrawFade();
}

void CXGameUIScript::OnRender2D() {
    OnDraw();
    // Raised after the drawing, so the first frame's scenes see 0.
    ++m_fDrawCount;
}
