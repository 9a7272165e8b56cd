// The scene and the battle world record: the words both keep live in one place, and the set-up fills
// the battle words the world objects read.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXMapLoader.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptions.h"
#include "state/CXGameUIParams.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <cstring>

CXObjLink& CXGameUIScene::XBattleBaseLinks::operator[](int side) {
    if (pWorld)
        if (CXObjLink* slot = pWorld->GetBaseSlot(side)) return *slot;
    static CXObjLink none;
    none.Reset();
    return side >= 0 && side < ID_GROUP_BASE_COUNT ? own[side] : none;
}

CXObj* CXGameUIScene::XBattleBaseLinks::Get(int side) const {
    if (pWorld)
        if (const CXObjLink* slot = pWorld->GetBaseSlot(side)) return slot->Get();
    return side >= 0 && side < ID_GROUP_BASE_COUNT ? own[side].Get() : nullptr;
}

void CXGameUIScene::SetBattleWorld(XBattleWorld* world) {
    SetBattleWorldItems(world);
    if (m_pXBattleWorld) {
        XBattleWorld& w = *m_pXBattleWorld;
        w.fAreaLeft.Detach(&m_fBattleAreaMinX);
        w.fAreaRight.Detach(&m_fBattleAreaMaxX);
        w.iPlayerUnitLimit.Detach(&m_XBattleGAS[0].m_iUnitMax);
        w.iEnemyUnitLimit.Detach(&m_XBattleGAS[1].m_iUnitMax);
        w.iBattleFrame.Detach(&m_iGameStartTick);
        w.fnBattleUnitTotal = nullptr;
        w.fnIsNotDrawStatus = nullptr;
        w.fnAddTotalKill = nullptr;
    }
    m_pXBattleWorld = world;
    m_pBattleBase.pWorld = world;
    if (!world) return;
    // The bases and the map set-up write the world's words: the scene's values go there first.
    world->fAreaLeft.Attach(&m_fBattleAreaMinX);
    world->fAreaRight.Attach(&m_fBattleAreaMaxX);
    world->iPlayerUnitLimit.Attach(&m_XBattleGAS[0].m_iUnitMax);
    world->iEnemyUnitLimit.Attach(&m_XBattleGAS[1].m_iUnitMax);
    world->iBattleFrame.Attach(&m_iGameStartTick);
    world->fnBattleUnitTotal = [this] { return GetBattleUnitTotal(); };
    world->fnIsNotDrawStatus = [this](int limit) { return IsNotDrawStatus(limit); };
    // The game record's total (byte 40) the achievements read; saved with the record at the battle's end.
    world->fnAddTotalKill = [] {
        CXFileIO* io = CXSystemBasic::GetFileIO();
        if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGame->m_pClass) return;
        int64_t& total = io->m_pXFileIOGame->m_pClass->m_XGameIO.iValue32[1];
        total = SaturatingAdd(total, 1);
    };
    world->fnGetSpriteGameBattle = [this](int n) -> VXSPRITE* {
        return n >= 0 && n < c_iSpriteUICount ? m_pXSpriteUI[n] : nullptr;
    };
}

void CXGameUIScene::FillBattleWorld() {
    XBattleWorld* w = m_pXBattleWorld;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!w || !params) return;
    w->iGameMode = params->m_iGameMode;
    w->iStageType = params->m_iStageType;
    w->iStageIndex = params->GetCurrentStage();
    w->iEnemyItemType = params->m_iBossShoot;
    w->iMode3LV = params->m_iWaveZoruzirazovLV;
    w->iMode4LV = params->m_iWaveLV;
    w->iMode7LV = params->m_iZombiesLV;
    w->iBasesPerSide = params->m_iBasesPerSide;
    w->fBattleAreaPosMaxX = params->m_fBattleAreaPosMaxX;
    w->fBattleAreaPosMaxX2 = params->m_fBattleAreaPosMaxX02;
    w->m_iBattleSelectedStage = params->m_iBattleSelectedStage;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOOptions* options = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr;
    w->bVibrateOff = options && options->bVibrateOff != 0 ? 1 : 0;
    w->bLowModulesOff = IsLowDisplayOption();
    w->bReducedEffects = IsLowDisplayOption();
    w->fnGetBattleSprite = [this](int side, int id) { return SetLoadSpriteBattlePlayer(side, id); };
    w->fnSaveHeroLevel = [](int type, int64_t level) {
        CXFileIO* fileIO = CXSystemBasic::GetFileIO();
        CXFileIOGameExt* ext = fileIO && fileIO->m_pXFileIOGameExt ? fileIO->m_pXFileIOGameExt->m_pClass : nullptr;
        const int index = type - 1;
        if (!ext || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK) return;
        ext->m_XUnits[0][index].fUnitLV = level;
        fileIO->m_pXFileIOGameExt->OnSave();
    };
    w->fnBattleshipHasNot = [](int type) { return CXGameUIStage::IsBattleshipTypeHasNot(type) != 0; };
    w->bAutoToggle = ReadAutoPlayOption();
    // Suits and mechanics of the actors: the parameter block's suit tables, the saved heroes and their
    // equipped mechanic (slot 4 of the hero's equipment row), and the loaded mechanic sheets.
    w->pPlayerSuits = params->m_XPlayerSuits;
    w->pEnemySuits = params->m_XEnemySuits;
    if (const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr)
        w->pHeroSaved = ext->m_XUnits[0];
    w->fnGetHeroMechanic = [](int hero) { return CXGameUIStage::GetHeroMechanicID(hero); };
    w->fnGetMechanicSprite = [this](int i) { return GetSpriteMechanic(i); };
}

void CXGameUIScene::PullBattleGAS() {
    XBattleWorld* w = m_pXBattleWorld;
    if (!w) return;
    for (int s = 0; s < ID_GROUP_BASE_COUNT; ++s) {
        XBattleGAS& g = m_XBattleGAS[s];
        const auto& words = w->m_XBattleGAS[s];
        g.m_fGAS = words[XBattleWorld::GAS_AMOUNT];
        g.m_iHalt = static_cast<int32_t>(words[8]);
        g.m_iStunTick = static_cast<int32_t>(words[9]);
        g.m_iNotReady = static_cast<int32_t>(words[10]);
    }
    m_XBattleGAS[0].iUnitTotal = w->iPlayerUnitCount;
    m_XBattleGAS[1].iUnitTotal = w->iEnemyUnitCount;
    m_XBattleGAS[0].m_bUnitAdvance = w->bFrontPassed;
    // The stun length the stunned base counts to; the item timer icon and the button covers count down to it.
    m_iStunDuration = w->iStunLength;
}

void CXGameUIScene::PushBattleGAS() {
    XBattleWorld* w = m_pXBattleWorld;
    if (!w) return;
    for (int s = 0; s < ID_GROUP_BASE_COUNT; ++s) {
        const XBattleGAS& g = m_XBattleGAS[s];
        float* words = w->m_XBattleGAS[s];
        words[0] = g.m_fGAS;
        words[1] = g.m_fGASMax;
        words[2] = g.m_fGASRate;
        const int32_t* ints = &g.m_iUnitMax;
        for (int k = 3; k < XBattleWorld::GAS_WORDS; ++k)
            words[k] = static_cast<float>(ints[k - 3]);
    }
}

void CXGameUIScene::OnStartBattleRequest() {
    XBattleWorld* w = m_pXBattleWorld;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!w || !params) return;
    m_bBattleStarted = 1;
    FillBattleWorld();
    w->bBattleUI = 1;
    w->bBattleUnits = 1;
    // The map set-up placed both bases while the view loaded; once more only when it did not.
    if (!w->pPlayerBase.Get() || !w->pEnemyBase.Get())
        if (CXMapLoader* map = CXGames::GetMapLoader()) map->SetMap();
    for (CXObj* base : {w->pPlayerBase.Get(), w->pEnemyBase.Get()})
        if (auto* b = ObjCast<CXPlayer>(base)) b->m_vCheckAreaPos = b->m_vTransform.x;
    // The start units draw from the sheets of the table's unit types.
    if (m_pXGameUIStage) LoadStageUnitSprites(*m_pXGameUIStage);
    m_bBattleRunning = 1;
}
