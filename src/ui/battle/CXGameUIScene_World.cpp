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
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptions.h"
#include "state/CXGameUIParams.h"
#include "render/XRenderDESC.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/combat/CombatTables.h"

#include <algorithm>
#include <cstring>

namespace {

// The parameter block's score of a game mode that the kills raise: the Zoruzirazov, wave, combat and
// zombie scores.
int64_t* ModeCounter(CXGameUIParams& params, int mode) {
    switch (mode) {
    case 3: return &params.m_iDamagedZoruzirazov;
    case 4: return &params.m_iDamagedWave;
    case 5: return &params.m_iCombatScore;
    case 7: return &params.m_iDamagedZombies;
    default: return nullptr;
    }
}

// The player's level: the level of the player's own unit record in the extension record.
int64_t SavedPlayerLevel(const CXFileIO* io) {
    const CXFileIOGame* game = io && io->m_pXFileIOGame ? io->m_pXFileIOGame->m_pClass : nullptr;
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!game || !ext) return 0;
    const int unit = game->m_XGameIO.iPlayerUnit;
    if (unit < 0 || unit >= CXFileIOGameExt::UNITS_PER_BLOCK) return 0;
    return std::max<int64_t>(ext->m_XUnits[0][unit].fUnitLV, 0);
}

// The save's battleship record; null before the records exist.
CXFileIOBattleShip* BattleshipRecord() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOBattleShip ? io->m_pXFileIOBattleShip->GetClass() : nullptr;
}

} // namespace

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
        w.m_iBattleStart.Detach(&m_iBattleStart);
        w.bBattleRun.Detach(&m_bBattleRunning);
        w.iPause[0].Detach(&m_bUIPause);
        w.iPause[1].Detach(&m_bUIPauseBackground);
        w.m_iBaseHitTick.Detach(&m_iBaseHitTick);
        w.m_iEnemyBaseHitTick.Detach(&m_iEnemyBaseHitTick);
        w.m_iHintKind.Detach(&m_iHintKind);
        w.m_iTipTick.Detach(&m_iTipTick);
        w.m_iTipClose.Detach(&m_iTipClose);
        w.m_iMapCameraDrag.Detach(&m_iMapCameraDrag);
        w.m_bBattleReady.Detach(&m_bBattleReady);
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
            w.bBattleHold.Detach(&data->m_bBattleHold);
            w.bReplayStop.Detach(&data->m_bBattleHold);
            w.bSavedWave.Detach(&data->m_bGameSavedWave);
            w.iArcadePlayCount.Detach(&data->m_iGameArcadePlayCount);
        }
        w.pSideDatas = nullptr;
        w.iTutorialStep.Detach(&m_iTutorialStep);
        if (CXFileIOBattleShip* ships = BattleshipRecord()) w.iBattleship.Detach(&ships->iBattleShip);
        if (CXGameUIParams* params = CXGameUIParams::ms_pSingleton) {
            w.m_iWave.Detach(&params->m_iWaveZoruzirazov);
            for (int m = 0; m < 8; ++m)
                if (int64_t* counter = ModeCounter(*params, m)) w.m_iModeCounter[m].Detach(counter);
            w.iGameModeSub.Detach(&params->m_iGameModeSub);
            w.bWideFrame.Detach(&params->m_iWideFrame);
            w.fBattleAreaPosMaxX.Detach(&params->m_fBattleAreaPosMaxX);
            w.fBattleAreaPosMaxX2.Detach(&params->m_fBattleAreaPosMaxX02);
        }
        w.pBaseTables = nullptr;
        w.pDefenseItems = nullptr;
        w.pMechanicTables = nullptr;
        w.fnBattleUnitTotal = nullptr;
        w.fnIsNotDrawStatus = nullptr;
        w.fnAddTotalKill = nullptr;
        w.fnFindItemSprite = nullptr;
        w.fnPlayGameVersion = nullptr;
        w.fnIsPlayTypeListed = nullptr;
        w.fnGetSpriteGameBattle = nullptr;
        w.fnBattleshipHasNot = nullptr;
    }
    m_pXBattleWorld = world;
    m_pBattleBase.pWorld = world;
    if (!world) return;
    SetBattleWorldChoice();
    world->fnBattleshipHasNot = [](int type) { return CXGameUIStage::IsBattleshipTypeHasNot(type) != 0; };
    // The bases and the map set-up write the world's words: the scene's values go there first.
    world->fAreaLeft.Attach(&m_fBattleAreaMinX);
    world->fAreaRight.Attach(&m_fBattleAreaMaxX);
    world->iPlayerUnitLimit.Attach(&m_XBattleGAS[0].m_iUnitMax);
    world->iEnemyUnitLimit.Attach(&m_XBattleGAS[1].m_iUnitMax);
    world->iBattleFrame.Attach(&m_iGameStartTick);
    world->m_iBattleStart.Attach(&m_iBattleStart);
    // The battle clock and the two pauses are the scene's; the attack hold and the arcade run count the
    // data singleton's.
    world->bBattleRun.Attach(&m_bBattleRunning);
    world->iPause[0].Attach(&m_bUIPause);
    world->iPause[1].Attach(&m_bUIPauseBackground);
    // A hit base starts its side's hit window; the scene runs it out.
    world->m_iBaseHitTick.Attach(&m_iBaseHitTick);
    world->m_iEnemyBaseHitTick.Attach(&m_iEnemyBaseHitTick);
    // The boxes and the install buttons raise their hints on the scene's tip panel.
    world->m_iHintKind.Attach(&m_iHintKind);
    world->m_iTipTick.Attach(&m_iTipTick);
    world->m_iTipClose.Attach(&m_iTipClose);
    // The render camera's zoom reset stops the map camera's drag momentum.
    world->m_iMapCameraDrag.Attach(&m_iMapCameraDrag);
    // The production input and the mineral income wait for the scene's battle-ready word.
    world->m_bBattleReady.Attach(&m_bBattleReady);
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
        world->bBattleHold.Attach(&data->m_bBattleHold);
        // The stage's item accounting takes the hold flag as the data singleton's stop flag; so do the boxes
        // and the in-battle buttons.
        world->bReplayStop.Attach(&data->m_bBattleHold);
        world->bSavedWave.Attach(&data->m_bGameSavedWave);
        world->iArcadePlayCount.Attach(&data->m_iGameArcadePlayCount);
        // The PVP bases fly their side's nation flag under its commander's name.
        world->pSideDatas = data->m_tGamePVPPlayer;
    }
    // The map set-up makes the player base from the battleship the lobby chose.
    if (CXFileIOBattleShip* ships = BattleshipRecord()) world->iBattleship.Attach(&ships->iBattleShip);
    // The kill counters and the wave are the parameter block's, which the result screens read.
    if (CXGameUIParams* params = CXGameUIParams::ms_pSingleton) {
        world->m_iWave.Attach(&params->m_iWaveZoruzirazov);
        for (int m = 0; m < 8; ++m)
            if (int64_t* counter = ModeCounter(*params, m)) world->m_iModeCounter[m].Attach(counter);
        world->iGameModeSub.Attach(&params->m_iGameModeSub);
        world->bWideFrame.Attach(&params->m_iWideFrame);
        // The stage loading writes the battle area before the map set-up places the enemy base by it.
        world->fBattleAreaPosMaxX.Attach(&params->m_fBattleAreaPosMaxX);
        world->fBattleAreaPosMaxX2.Attach(&params->m_fBattleAreaPosMaxX02);
        // The bases, defence objects and mechanics take their levels from the parameter block's side tables.
        world->pBaseTables = params->m_XGameBaseLV;
        world->pDefenseItems = params->m_XDefenseItems;
        world->pMechanicTables = params->m_XGameMechanicLV;
    }
    world->iTutorialStep.Attach(&m_iTutorialStep);
    world->fnBattleUnitTotal = [this] { return GetBattleUnitTotal(); };
    world->fnIsNotDrawStatus = [this](int limit) { return IsNotDrawStatus(limit); };
    // The game record's total (byte 40) the achievements read; saved with the record at the battle's end.
    world->fnAddTotalKill = [] {
        CXFileIO* io = CXSystemBasic::GetFileIO();
        if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGame->m_pClass) return;
        int64_t& total = io->m_pXFileIOGame->m_pClass->m_XGameIO.iValue32[1];
        total = SaturatingAdd(total, 1);
    };
    world->fnFindItemSprite = [this](int id) { return FindSpriteObject(id); };
    world->fnPlayGameVersion = [] { return CXGameUIShop::IsPlayGameVersion(); };
    // A side's play list holds the unit types whose battle sheets the play types prepared for it.
    world->fnIsPlayTypeListed = [this](int side, int type) { return SetLoadSpriteBattlePlayer(side, type) != nullptr; };
    world->fnGetSpriteGameBattle = [this](int n) -> VXSPRITE* {
        return n >= 0 && n < c_iSpriteUICount ? m_pXSpriteUI[n] : nullptr;
    };
}

void CXGameUIScene::SetBattleWorldChoice() {
    XBattleWorld* w = m_pXBattleWorld;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!w || !params) return;
    w->iGameMode = params->m_iGameMode;
    w->iStageType = params->m_iStageType;
    w->iStageIndex = params->GetCurrentStage();
    w->iBasesPerSide = params->m_iBasesPerSide;
    w->bLowModulesOff = IsLowDisplayOption();
    w->bReducedEffects = IsLowDisplayOption();
}

void CXGameUIScene::FillBattleWorld() {
    XBattleWorld* w = m_pXBattleWorld;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!w || !params) return;
    // Once more at the start: a first view opened straight in a battle may attach its world before the
    // options record is read.
    SetBattleWorldChoice();
    w->iEnemyItemType = params->m_iBossShoot;
    w->iMode3LV = params->m_iWaveZoruzirazovLV;
    w->iMode4LV = params->m_iWaveLV;
    w->iMode7LV = params->m_iZombiesLV;
    w->m_iBattleSelectedStage = params->m_iBattleSelectedStage;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOOptions* options = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr;
    w->bVibrateOff = options && options->bVibrateOff != 0 ? 1 : 0;
    w->fnGetBattleSprite = [this](int side, int id) { return SetLoadSpriteBattlePlayer(side, id); };
    w->fnSaveHeroLevel = [](int type, int64_t level) {
        CXFileIO* fileIO = CXSystemBasic::GetFileIO();
        CXFileIOGameExt* ext = fileIO && fileIO->m_pXFileIOGameExt ? fileIO->m_pXFileIOGameExt->m_pClass : nullptr;
        const int index = type - 1;
        if (!ext || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK) return;
        ext->m_XUnits[0][index].fUnitLV = level;
        fileIO->m_pXFileIOGameExt->OnSave();
    };
    w->bAutoToggle = ReadAutoPlayOption();
    // Rewards: the saved progress (stages below it are replays), the player's level (gold scales by it),
    // the combat difficulty.
    w->m_iCampaignProgress = w->iCampaignProgress = scene_records::GetCampaignProgress();
    // The campaign runs in order: a stage below the saved progress was cleared once.
    w->bCurrentStageCleared = w->iStageIndex < w->m_iCampaignProgress ? 1 : 0;
    w->m_iGoldLevel = w->iPlayerLV = SavedPlayerLevel(io);
    // The tutorial word of the current slot is that same record's level, the one the battle tutorial reads:
    // the help labels of landed crates show while it is 39 or less.
    w->iTutorialSaved = w->iPlayerLV;
    w->m_iDifficulty =
        static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(combat_tables::OFS_COMBAT_DIFFICULTY), 0, 2));
    // Suits and mechanics of the actors: the parameter block's suit tables, the saved heroes and their
    // equipped mechanic (slot 4 of the hero's equipment row), and the loaded mechanic sheets.
    w->pPlayerSuits = params->m_XPlayerSuits;
    w->pEnemySuits = params->m_XEnemySuits;
    if (const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr) {
        w->pHeroSaved = ext->m_XUnits[0];
        // The droid, bug and devil family blocks of the extension record.
        for (int b = 0; b < 3; ++b)
            w->pSpecialSaved[b] = ext->m_XUnits[3 + b];
    }
    // The per-player unit tables and battle items as the lobby and the battle set-up left them.
    w->pVSPlayer = CXGameUIParams::ms_pSingleton->m_XGameVSPlayer;
    w->pBattleItems = params->m_XFactoryItems;
    w->fnGetCostumeSprite = [](int side, int type) -> VXSPRITE* {
        const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
        if (!playType || !p || side < 0 || side >= XGAME_PLAYER_SLOTS || type < 1 || type > XGAME_PLAYER_UNITS)
            return nullptr;
        XRenderDESC desc;
        VXSPRITE* sprite = nullptr;
        playType->GetBattleCostume(desc, side, type - 1, static_cast<int>(p->m_XGameVSPlayer[side][type - 1].iCostume),
                                   sprite);
        return sprite;
    };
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
    m_XBattleGAS[0].m_bUnitAdvance = static_cast<int32_t>(w->m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE]);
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
        // The field mode's finite pool of the side's camp: the stage ends the battle once both are spent.
        w->fCombatBudget[s] = m_XBattleGASPool[s % 2].m_fGAS;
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
