// Support events: the squad that a transport brings in, and the missile and bomb strikes with their banner.
#include "ui/battle/GamePlayEvents.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"

namespace gameplay {

namespace {

using Button = CXGameUIBattleCreateButton;

constexpr int c_iEffectType = 619;
constexpr int c_iSupporterType = 644;

// One strike effect as data: its sheet, look, box, start and attack.
struct XStrikeRow {
    int iSheet;
    int iMotion;
    float fScale;
    float fScaleW;
    PVRTVec3 vCollide;
    int bFromEnemyBase; // start at the enemy's first base less w5, else the player's plus w5
    float fY, fZ;
    int iFacing;
    const char* pName;
    float fSpeed;
    float fHPRate; // 0: left as made
    float fAPRate;
    int iFxAttack[2]; // the side it spares and the group it hits
    int iSuperArmor;
    int bShadow; // its creation event 0 yields a shadow scaled with it
};

constexpr XStrikeRow c_XMissile = {9, 1, 0.6f, -5.0f, {840.00006f, 420.00003f, 0}, 1, 1228, 600, 1,
                                   "Fx_ID_SPRITE_SHOOT11", 5.0f, 0, 0.2f, {1, 10}, 1, 0};
constexpr XStrikeRow c_XBomb = {10, 4, 1.0f, 0, {700, 240, 0}, 0, 1728, 599, 0,
                                "Fx_ID_SPRITE_SHOOT12", 10.0f, 0.1f, 0.2f, {0, 9}, 5, 1};

// The camera follows a strike from its start.
void FollowStrike(CXObj* fx) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    if (!camera) return;
    camera->SetCamera(fx);
    camera->m_pMainCamera[0] = fx;
    camera->ResetCamZoom();
    camera->OnMoveCamera();
    camera->m_iHoldTick = 1;
}

void CreateStrike(XGamePlayContext& c, const XStrikeRow& row) {
    auto* fx = ObjCast<CXFx>(c.Create(c_iEffectType));
    if (!fx) return;
    if (VXSPRITE* sheet = c.scene.LoadSpriteGameBattle(row.iSheet)) fx->Create2D(sheet);
    fx->SetMotion(row.iMotion);
    fx->m_vScale = PVRTVec3(row.fScale, row.fScale, row.fScale);
    fx->m_fScaleW = row.fScaleW;
    fx->m_vCollide = row.vCollide;
    const auto* from = ObjCast<const CXPlayer>(row.bFromEnemyBase ? c.EnemyBase() : c.PlayerBase());
    const float x0 = from ? from->m_vTransformInit.x : 0;
    fx->m_vTransform = PVRTVec3(row.bFromEnemyBase ? x0 - c.W5() : x0 + c.W5(), row.fY, row.fZ);
    fx->SetFlip(row.iFacing);
    fx->m_iMoveTargetValue = 0;
    fx->m_fMoveTargetRange = 0;
    fx->SetName(row.pName);
    fx->m_fMoveSpeed = row.fSpeed;
    fx->m_fHPMax = fx->m_fHP = 10000000;
    if (row.fHPRate != 0) fx->m_fDamageRate = row.fHPRate;
    fx->m_fAttackRate = row.fAPRate;
    fx->m_bAttackRush = fx->m_bHitDown = 1;
    fx->m_iAttackOverride = 1;
    fx->m_bCollideEffect = 1;
    fx->m_bActive = 1;
    fx->m_iPlayerIndex = row.iFxAttack[0];
    fx->m_iCollideGroup = row.iFxAttack[1];
    fx->m_iInvincible = row.iSuperArmor;
    FollowStrike(fx);
    if (!row.bShadow) return;
    if (auto* shadow = ObjCast<CXPlayer>(fx->OnCreateID(0, nullptr))) {
        shadow->m_vScale = shadow->m_vScale * 0.4f;
        shadow->m_vScaleKeep = shadow->m_vScale;
    }
}

// Heroes a squad brings, by squad 0 and 1.
constexpr int c_iSquadHeroes[2][3] = {{18, 19, 22}, {22, 20, 23}};

void OnMoveSquad(XGamePlayContext& c) {
    Button& e = c.e;
    const int squad = static_cast<int>(c.W11());
    if (squad < 0 || squad > 2) {
        End(e);
        return;
    }
    if (c.FirstRun() == 0) {
        c.scene.SetBattleInformation(squad == 2 ? 2 : 1);
        if (squad < 2)
            if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton)
                for (int hero : c_iSquadHeroes[squad]) play->CreateBattlePlayer(0, hero, 0);
        e.m_iStartTick += 30;
        c.FirstRun() = 1;
        return;
    }
    auto* fx = c.stage ? ObjCast<CXFx>(c.stage->GameBattleCreateSupporter(c_iSupporterType, 0)) : nullptr;
    if (fx) {
        if (squad == 2) {
            // No troops: the transport's supply box falls this far before the middle of the field.
            fx->m_vFontColor.x = -1000.0f;
            fx->m_vTransform.y = 1098.0f;
        } else {
            const int* heroes = c_iSquadHeroes[squad];
            // The transport drops its troops by these three unit types, from its own tick w6 on.
            fx->m_vJumpSpeed = PVRTVec3(static_cast<float>(heroes[0]), static_cast<float>(heroes[1]),
                                        static_cast<float>(heroes[2]));
            fx->m_vTransform.y = 1228.0f;
            fx->m_iSpriteID = static_cast<int>(c.W6());
        }
        fx->m_vTransform.z = 620.0f;
    }
    EndFully(e);
}

} // namespace

void OnMoveSupport(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive() || !IsLive(c.PlayerBase())) return;
    switch (static_cast<int>(c.W8())) {
    case 8: OnMoveSquad(c); break;
    case 9:
        CreateStrike(c, c_XMissile);
        EndFully(e);
        break;
    case 10:
        if (c.FirstRun() == 0) {
            c.scene.SetBattleInformation(34);
            e.m_iStartTick += 60;
            c.FirstRun() = 1;
            break;
        }
        CreateStrike(c, c_XBomb);
        EndFully(e);
        break;
    default: EndFully(e); break;
    }
}

} // namespace gameplay
