// The UI host's load lists and its load jobs: set-up steps and battle sprites.
#include "shell/CXRenderBattleUI.h"

#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"
#include "render/CXMapLoader.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdio>

namespace {

std::string Numbered(const char* format, int a, int b = 0) {
    // snprintf cuts the name at 63 characters. %02d is a minimum width, so 7 gives "07" and 104
    // gives "104"; a format with one number ignores b.
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// A sheet job of the bank; a sheet already queued gives no job and keeps its count.
void QueueSheet(CXSprite& bank, const std::string& name, int id, int count) {
    if (CXSpriteLoading* job = bank.Loading(name, id, nullptr, "", 0, 0)) job->iCount = count;
}

// A job of another kind. Its id is the target slot, so it takes no sprite id.
void QueueJob(CXSprite& bank, int kind, const std::string& name, int id, int count) {
    // Pushed straight into the queue, without the already-queued check that sheets get, so
    // queueing the same step twice gives two jobs.
    auto* job = new CXSpriteLoading;
    job->strName = name;
    job->iID = id;
    job->iKind = kind;
    job->iCount = count;
    bank.m_pvXSpriteLoading.push_back(job);
}

// OnLoadingStep gets these strings back and LoadRecordStep compares them whole, so they must match
// its member names exactly; a name that matches none loads nothing, and the step still counts as
// done.
const char* const kRecordSteps[] = {
    "m_pXFileIOGameExt->OnLoad",    "m_pXFileIOGameEquip->OnLoad",      "m_pXFileIOOptions->OnLoad",
    "m_pXFileIOOptionsExt->OnLoad", "m_pXFileIOGameGiftServer->OnLoad", "m_pXFileIOGameParamsUint64->OnLoad",
    "m_pXFileIODeviceID->OnLoad",   "m_pXFileIOGameGift->OnLoad",       "m_pXFileIOGameMenuQuest->OnLoad",
};
// SetFileGameID stands ahead of SetNetworkID because the latter looks at the stored id.
const char* const kSetUpSteps[] = {"SetFileGameID", "SetNetworkID", "SetMap", "OnLoadBattleObjectsSub",
                                   "OnLoadObjects"};

// Runs the map set-up with the preload flag raised: the bases' pictures load, nothing is placed.
void PreloadMap(CXGameUIScene* scene) {
    // Both flags are raised for this one SetMap call and lowered before returning, so the later
    // "SetMap" step from the queue runs with the preload flag down.
    CXMapLoader* map = CXGames::GetMapLoader();
    if (scene) scene->m_bReloadBattle = 1;
    if (map && map->m_pXWorld) map->m_pXWorld->bPreload = 1;
    if (map) map->SetMap();
    if (map && map->m_pXWorld) map->m_pXWorld->bPreload = 0;
    if (scene) scene->m_bReloadBattle = 0;
}

// Reloads the record when the step names this holder ("<member>->OnLoad").
template <class T> bool LoadIfNamed(const std::string& name, const char* member, CXFileIOBase<T>* holder) {
    // The whole string is compared, so "m_pXFileIOGameExt->OnLoad" does not match m_pXFileIOGame
    // even though it starts with that name. A missing holder counts as no match.
    if (!holder || name != std::string(member) + "->OnLoad") return false;
    holder->OnLoad();
    return true;
}

bool LoadRecordStep(const std::string& name) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io) return false;
    return LoadIfNamed(name, "m_pXFileIOGame", io->m_pXFileIOGame) ||
           LoadIfNamed(name, "m_pXFileIOGameExt", io->m_pXFileIOGameExt) ||
           LoadIfNamed(name, "m_pXFileIOGameEquip", io->m_pXFileIOGameEquip) ||
           LoadIfNamed(name, "m_pXFileIOOptions", io->m_pXFileIOOptions) ||
           LoadIfNamed(name, "m_pXFileIOOptionsExt", io->m_pXFileIOOptionsExt) ||
           LoadIfNamed(name, "m_pXFileIOGameGiftServer", io->m_pXFileIOGameGiftServer) ||
           LoadIfNamed(name, "m_pXFileIOGameParamsUint64", io->m_pXFileIOGameParamsUint64) ||
           LoadIfNamed(name, "m_pXFileIODeviceID", io->m_pXFileIODeviceID) ||
           LoadIfNamed(name, "m_pXFileIOGameGift", io->m_pXFileIOGameGift) ||
           LoadIfNamed(name, "m_pXFileIOBattleShip", io->m_pXFileIOBattleShip) ||
           LoadIfNamed(name, "m_pXFileIOGameMenuQuest", io->m_pXFileIOGameMenuQuest);
}

// A new free-standing battle sprite: no motions, the texture, the key.
VXSPRITE* NewSprite(_MyBitmap* texture, int key) {
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->pBitmap = texture;
    sprite->iKey = key;
    return sprite;
}

void LoadFrames(const std::string& name, VXSPRITE* sprite, int option, _MyBitmap* texture) {
    // On failure the sprite keeps the picture NewSprite gave it and bLoaded is not raised here;
    // the callers add it to their list all the same.
    if (CXTextureLoader::SDF(name, sprite, option, 0)) {
        sprite->pBitmap = texture;
        sprite->bLoaded = 1;
    }
}

VXSPRITE* FindKey(const std::vector<VXSPRITE*>& list, int key) {
    for (VXSPRITE* s : list)
        if (s && s->iKey == key) return s;
    return nullptr;
}

} // namespace

int CXRenderBattleUI::OnLoadTexture() {
    CXSprite* bank = CXGames::GetSprite();
    // OnReloadTexture raises m_bLoadQueued, so these sheets have to be queued before it runs;
    // afterwards this call adds nothing.
    if (m_bLoadQueued || !bank || bank->m_bMakeIndex) return 1;
    static const int kSheets[] = {12, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32};
    for (int n : kSheets) {
        plat::LogDebug("ID_SPRITE_UI_BATTLE01 %d", n);
        QueueSheet(*bank, Numbered("ui_battle%02d", n), n + 737, 3);
    }
    // The three families from here on take neighbouring ids: 772 to 779, 781 to 782 and 783 to
    // 789. A third ui_battle09 sheet would get 783, which ui_battle12_01 already has.
    for (int i = 1; i <= 8; ++i)
        QueueSheet(*bank, Numbered("ui_battle01_%02d", i), 771 + i, 5);
    for (int i = 1; i <= 2; ++i)
        QueueSheet(*bank, Numbered("ui_battle09_%02d", i), 780 + i, 1);
    for (int i = 1; i <= 7; ++i)
        QueueSheet(*bank, Numbered("ui_battle12_%02d", i), 782 + i, 5);
    OnLoadTileObj(0);
    static const int kParticles[] = {2, 3, 4, 5, 6, 23, 28, 30};
    for (int n : kParticles) {
        plat::LogDebug("ID_SPRITE_FX_PARTICLE01 %d", n);
        QueueSheet(*bank, Numbered("fx_particle%02d", n), n + 598, 2);
    }
    CXEngine* engine = CXEngine::ms_pSingleton;
    // Sounds, texts and state tables are queued only until the first loading is done; later hosts
    // queue just the sheets above.
    if (engine && engine->m_bLoadingDone) return 1;
    // The wave files count from 1 and IsRemoveWaveID from 0, so wave05 is asked about as 4.
    if (CXMusic::ms_pSingleton)
        for (int n = 1; n <= 104; ++n)
            if (!CXMusic::IsRemoveWaveID(n - 1)) QueueJob(*bank, 1, Numbered("wave%02d", n), -1, 20);
    if (CXSystemBasic::GetSystemFiles()) {
        for (int n = 1; n <= 22; ++n)
            QueueJob(*bank, 2, Numbered("context%02d", n), n - 1, 15);
        QueueJob(*bank, 2, Numbered("context_wave%02d", 1), 23, 1);
    }
    if (CXStateLoader::ms_pSingleton) {
        // Kind 5 holds the mechanics' rows (row = mechanic id - 139999).
        static const char* const kStats[] = {"state_player", "state_enemy", "state_base",
                                             "state_box",    "state_shoot", "state_mechanic"};
        // The index becomes the job's id, so the order of kStats decides which target a file is
        // loaded for.
        for (int kind = 0; kind < 6; ++kind)
            QueueJob(*bank, 3, kStats[kind], kind, 2);
    }
    return 1;
}

void CXRenderBattleUI::OnLoadTileObj(int) {
    CXMapLoader* map = CXGames::GetMapLoader();
    CXSprite* bank = CXGames::GetSprite();
    if (!map || !bank) return;
    const CXMapLoader& tiles = *map; // read only: layer 1 first, then layer 2
    for (const CXMapLoader::Layer* layer : {&tiles.m_pLayer1, &tiles.m_pLayer2}) {
        for (const std::vector<int>& row : *layer) {
            for (int index : row) {
                if (index <= 0 || index >= static_cast<int>(map->m_pObject.size())) continue;
                const CXMapLoader::XMapObject& tile = map->m_pObject[index];
                if (tile.bSkip) continue;
                const int c = tile.iCreateID, t = tile.iItemID;
                // A create id takes precedence: the item id then picks no sheet, and of the create
                // ids only 1 to 499 queue one. 7 gives enemy07 with id 122, the same pair
                // OnLoadEnemy(6) asks for.
                if (c != 0) {
                    if (c >= 1 && c < 500) {
                        plat::LogDebug("1. iCreateID < c_iPlayerID: %d", c);
                        QueueSheet(*bank, Numbered("enemy%02d", c), c + 115, 1);
                    } else if (c >= 500 && c < 1000) {
                        plat::LogDebug("1. iCreateID < c_iObjectID: %d", c);
                    } else if (c >= 1000 && c < 1500) {
                        plat::LogDebug("Error %d %d %d (%d) \n", c, t, index, tile.iID);
                    }
                    continue;
                }
                std::string name;
                int id = 0;
                // Each range of 500 has its own name and id base: 5 gives item05 with id 679, 501
                // gives item_effective01 with id 0, and 1001 gives boxobj01 with id 540.
                if (t >= 1 && t < 500) {
                    name = Numbered("item%02d", t);
                    id = t + 674;
                } else if (t >= 500 && t < 1000) {
                    name = Numbered("item_effective%02d", t - 500);
                    id = t - 501;
                } else if (t >= 1000 && t < 1500) {
                    name = Numbered("boxobj%02d", t - 1000);
                    id = t - 461;
                } else if (t >= 1500) {
                    if (t < 2000) plat::LogDebug("1. iItemID < c_iFxObjID+c_iTileUnitID: %d", t);
                    plat::LogDebug("Error %d %d %d (%d) \n", c, t, index, tile.iID);
                    continue;
                } else {
                    continue;
                }
                plat::LogDebug("3. %s (%02d) \n", name.c_str(), id);
                QueueSheet(*bank, name, id, 1);
            }
        }
    }
}

int CXRenderBattleUI::OnReloadTexture() {
    if (m_bLoadQueued) return 1;
    // Raised before any work, so a second call returns at once.
    m_bLoadQueued = 1;
    CXGameUIScene* scene = GetScene();
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    // The sprite lists are released ahead of the texture clean-up below, as their sprites point at
    // loaded pictures.
    if (playType) playType->ReleaseBattleCostume();
    if (scene) scene->ReleasePVPCostumeList();
    if (playType) playType->ReleaseBattlePlayer();
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (engine && engine->m_bLoadingDone) {
        plat::LogDebug("BEFORE CLEANUP %s", plat::TextureCache::Get().GetDescription().c_str());
        CXTextureLoader::Remove();
        if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->StopAll();
        plat::LogDebug("AFTER CLEANUP %s", plat::TextureCache::Get().GetDescription().c_str());
    }
    m_bReloadTexture = 1;
    if (CXGameUISingletons::ms_pSingleton) CXGameUISingletons::ms_pSingleton->m_bGameReloadTexture = 0;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iBattleMode == 0) SetGameModeSeasonStage();
    if (scene) {
        scene->SetLoadBattleStage();
        scene->OnLoadBattleObjects();
    }
    PreloadMap(scene);
    if (scene) scene->OnLoadEnemies();
    // The stage, objects, map and enemies above were handled at once; the records and set-up steps
    // are only queued here and run later through OnLoadingStep, records first in the queue.
    if (CXSprite* bank = CXGames::GetSprite()) {
        for (const char* step : kRecordSteps)
            QueueJob(*bank, 4, step, 0, 2);
        for (const char* step : kSetUpSteps)
            QueueJob(*bank, 4, step, 0, 1);
    }
    m_bReloadTexture = 0;
    return 1;
}

int CXRenderBattleUI::OnReloadBattleTexture() {
    // The flag is the request. It is lowered at the end even without a scene, so one request gives
    // one reload at most.
    if (!m_bReloadBattleTexture) return 1;
    if (CXGameUIScene* scene = GetScene()) {
        scene->SetDeckChanged();
        scene->ResetNewDeckPosition();
        scene->CreateSpritePlayerFaceID();
        // The deck's sheets are read on workers side by side, then made in the order asked.
        CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        if (playType) playType->BeginLoadBatch();
        scene->OnLoadBattlePlayer();
        if (playType) playType->EndLoadBatch();
        scene->OnLoadBattleEnemies();
        scene->OnLoadBackGndFX();
    }
    m_bReloadBattleTexture = 0;
    return 1;
}

// Runs at once, without the queue: texts, stage, map, battle objects, then the UI's own objects.
// As in OnReloadTexture, the stage is set before the map.
int CXRenderBattleUI::OnLoadObjects() {
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT();
    CXGameUIScene* scene = GetScene();
    // The scene script's load pass: it only marks the stage while the loading flag is raised.
    if (CXGameUIParams::ms_pSingleton && CXGameUIParams::ms_pSingleton->m_iBattleMode == 0) SetGameModeSeasonStage();
    if (scene) scene->SetLoadBattleStage();
    if (CXMapLoader* map = CXGames::GetMapLoader()) map->SetMap();
    if (scene) scene->OnLoadBattleObjectsSub();
    if (m_pXGameUI) m_pXGameUI->OnLoadObjects();
    return 1;
}

void CXRenderBattleUI::OnLoadingFinished() {
    CXGameUIScene* scene = GetScene();
    // Only step 1 moves on to 2, so a repeated call, or one made at another step, changes nothing.
    if (scene && scene->m_iBattleLoadStep == 1) scene->m_iBattleLoadStep = 2;
}

// Only SetFileGameID can ask for another try. Every other name, known or not, ends as Done, since
// the result of LoadRecordStep is not looked at.
CXRenderBaseUI::LoadResult CXRenderBattleUI::OnLoadingStep(const std::string& name) {
    if (name == "SetMap") {
        if (CXMapLoader* map = CXGames::GetMapLoader()) map->SetMap();
    } else if (name == "OnLoadEnemies") {
        if (CXGameUIScene* scene = GetScene()) scene->OnLoadEnemies();
    } else if (name == "OnLoadObjects") {
        if (m_pXGameUI) m_pXGameUI->OnLoadObjects();
    } else if (name == "OnLoadBattleObjectsSub") {
        if (CXGameUIScene* scene = GetScene()) scene->OnLoadBattleObjectsSub();
    } else if (name == "SetFileGameID") {
        if (!SetFileGameID()) return LoadResult::Again;
    } else if (name == "SetNetworkID") {
        SetNetworkID();
    } else {
        LoadRecordStep(name);
    }
    return LoadResult::Done;
}

CXRenderBaseUI::LoadResult CXRenderBattleUI::OnLoadingJob(CXSpriteLoading& job, CXSprite& bank) {
    if (job.iKind == 4) return OnLoadingStep(job.strName);
    // Kinds 1 to 3, queued by OnLoadTexture, are not handled here and go on to the base class.
    if (job.iKind >= 5 && job.iKind <= 11) return OnLoadingSprite(job);
    return CXRenderBaseUI::OnLoadingJob(job, bank);
}

void CXRenderBattleUI::OnPrefetchJob(const CXSpriteLoading& job) {
    // The sprite kinds read the picture and sprite file of the job's name.
    if (job.iKind < 5 || job.iKind > 11) return CXRenderBaseUI::OnPrefetchJob(job);
    if (job.strName.empty()) return;
    // A sprite file is read ahead only for a job that reads it (see OnLoadingSprite): one whose picture is
    // loaded already borrows it and reads none, a costume sheet and a large ship's none. A read nobody takes
    // holds one of the few places for reads ahead until the queue ends.
    plat::Texture* loaded = nullptr;
    CXTextureLoader::LoadExist(job.strName, loaded, 0);
    if (loaded) return;
    CXTextureLoader::PrefetchTexture(job.strName);
    // Must agree with the frame loads in OnLoadingSprite: for kind 11, id 300 reads both files,
    // while id 1200 without bNullBmp reads the picture alone.
    const bool readsFrames = job.iKind != 9 && (job.iKind != 11 || job.iID < 1000 || job.bNullBmp);
    if (readsFrames) CXTextureLoader::PrefetchSDF(job.strName);
}

// The job's fields change meaning with its kind: bPassPNG is the share flag for kinds 6 and 7 but
// the source sheet's key for kind 8, and bNullBmp is the frame option for 6 to 8 but for 11 makes
// a large id read its frames too. In the switch, success returns from within its case and break
// means failure.
CXRenderBaseUI::LoadResult CXRenderBattleUI::OnLoadingSprite(CXSpriteLoading& job) {
    CXGameUIScene* scene = GetScene();
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    const int list = job.iSubID;
    const bool listOk = list >= 0 && list < CXGameUIPlayType::ID_BATTLE_SIDES;
    // Kind 10 is settled ahead of the Load below, as SetSpriteUI takes the name and fills the slot
    // itself.
    if (job.iKind == 10) {
        if (!scene || job.iID < 0 || job.iID >= CXGameUIScene::c_iSpriteUICount) return LoadResult::Failed;
        // A failed load leaves the sheet in the slot; a new one replaces it, and the slot was the old
        // one's only owner.
        VXSPRITE* old = scene->m_pXSpriteUI[job.iID];
        if (!scene->SetSpriteUI(job.iID, job.strName)) return LoadResult::Failed;
        if (old) {
            CXTextureLoader::FreeMyBitmap(old);
            CXSprite::ReleaseSDF(old);
        }
        return LoadResult::Done;
    }
    // Null is not the end for kinds 6 to 8: the picture may already be loaded for another sprite,
    // and those cases then look for one to borrow it from.
    _MyBitmap* texture = CXTextureLoader::Load(job.strName, -1);
    switch (job.iKind) {
    case 5: {
        if (!texture || !scene) break;
        const int set = GetStage() ? GetStage()->m_iBackGndStageID : 0;
        // Stage sets are 10000 apart: id 3 of set 2 gets key 20604, and id 3 of set 0, also used
        // without a stage, gets 604.
        VXSPRITE* sprite = NewSprite(texture, job.iID + 10000 * set + 601);
        LoadFrames(job.strName, sprite, 0, texture);
        scene->m_vSpriteBackGnd.push_back(sprite);
        return LoadResult::Done;
    }
    case 6:
    case 7: {
        if (!playType || !listOk) break;
        auto& family = job.iKind == 6 ? playType->m_pvBattlePlayer : playType->m_pvBattleCostume;
        const int share = job.bPassPNG;
        VXSPRITE* sprite = nullptr;
        if (texture) {
            sprite = NewSprite(texture, job.iID);
            LoadFrames(job.strName, sprite, job.bNullBmp, texture);
        } else {
            // Already loaded for another list: borrow it from the first list that has the key.
            VXSPRITE* match = nullptr;
            for (int i = 0; i < CXGameUIPlayType::ID_BATTLE_SIDES && !match; ++i)
                if (i != list) match = FindKey(family[i], job.iID);
            if (!match || !match->pBitmap) break;
            // Share 0 copies the matched sprite member by member and marks the copy with iShare.
            // Otherwise only the picture is borrowed, and the frames are read anew from the job's
            // own file.
            if (share == 0) {
                sprite = new VXSPRITE(*match);
                sprite->iKey = job.iID;
                sprite->iShare = 1;
            } else {
                sprite = NewSprite(match->pBitmap, job.iID);
                LoadFrames(job.strName, sprite, job.bNullBmp, match->pBitmap);
            }
        }
        // Only a borrowed texture is kept: one of its own would never be freed.
        if (share && !texture) sprite->bKeepBitmap = 1;
        family[list].push_back(sprite);
        return LoadResult::Done;
    }
    case 8: {
        if (!playType || !listOk) break;
        const int sourceKey = job.bPassPNG;
        if (!texture && sourceKey == 0) break;
        bool borrowed = false;
        if (sourceKey != 0) {
            // The source sheet is made at once when it is not there yet; its texture serves both.
            playType->CreateBattleEnemy(list, sourceKey, job.bNullBmp, job.bPassSDF, 1);
            // Looked up again in the same list, as the source sheet may not have been made; the
            // job then keeps its own picture, if it has one.
            if (VXSPRITE* source = FindKey(playType->m_pvBattlePlayer[list], sourceKey)) {
                // The job's own picture gives way to the source's and is freed first, since the
                // pointer to it is about to be overwritten.
                if (texture) CXTextureLoader::FreeMyBitmap(texture);
                texture = source->pBitmap;
                borrowed = texture != nullptr;
            }
        }
        if (!texture) break;
        VXSPRITE* sprite = NewSprite(texture, job.iID);
        // Only a borrowed texture is kept: one of its own would never be freed.
        if (borrowed) sprite->bKeepBitmap = 1;
        LoadFrames(job.strName, sprite, job.bNullBmp, texture);
        playType->m_pvBattlePlayer[list].push_back(sprite);
        return LoadResult::Done;
    }
    case 9:
        if (!playType || !listOk || !texture) break;
        playType->m_pvBattleCostume[list].push_back(NewSprite(texture, job.iID));
        return LoadResult::Done;
    case 11: {
        if (!texture || !scene) break;
        // The key is the id plus 541, so ship 1000 gets 1541; from that id on, frames are read
        // only with bNullBmp.
        VXSPRITE* sprite = NewSprite(texture, job.iID + 541);
        if (job.iID < 1000 || job.bNullBmp) LoadFrames(job.strName, sprite, 0, texture);
        scene->m_vSpriteBattleShip.push_back(sprite);
        return LoadResult::Done;
    }
    default: break;
    }
    // Only failed cases arrive here, and a picture still held is the job's own: each case breaks
    // before a sprite has taken it, so freeing it leaves no sprite pointing at it.
    if (texture) CXTextureLoader::FreeMyBitmap(texture);
    return LoadResult::Failed;
}

void CXRenderBattleUI::SetGameModeSeasonStage() {
    CXGameUIStage* stage = GetStage();
    if (!stage) return;
    // Raised only around this call: left up, later script runs would also do no more than mark the
    // stage.
    stage->m_bSceneScriptLoading = 1;
    stage->SetSceneScript();
    stage->m_bSceneScriptLoading = 0;
}

void CXRenderBattleUI::OnLoadPlayer(int n) {
    // n counts from 0 and the files from 1: 0 gives player01 with id 6. Player ids would run into
    // the enemy ids, which start at 116, once n reaches 110.
    if (CXSprite* bank = CXGames::GetSprite()) bank->Loading(Numbered("player%02d", n + 1), n + 6, nullptr, "", 0, 0);
}

void CXRenderBattleUI::OnLoadPlayer_iOS(int n) {
    // The first 24 players use other files under the same ids: 0 gives player1001 with id 6, and
    // player01 is passed along as the fourth argument. From 24 on the plain sheet is used.
    if (n >= 24) return OnLoadPlayer(n);
    if (CXSprite* bank = CXGames::GetSprite())
        bank->Loading(Numbered("player%02d", n + 1001), n + 6, nullptr, Numbered("player%02d", n + 1), 0, 0);
}

void CXRenderBattleUI::OnLoadPlayerShoot(int n) {
    if (CXSprite* bank = CXGames::GetSprite()) bank->Loading(Numbered("shoot%03d", n + 1), n + 584, nullptr, "", 0, 0);
}

void CXRenderBattleUI::OnLoadEnemy(int n) {
    if (CXSprite* bank = CXGames::GetSprite()) bank->Loading(Numbered("enemy%02d", n + 1), n + 116, nullptr, "", 0, 0);
}

void CXRenderBattleUI::OnLoadPlayerScene() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // No sprite is loaded here: the options extension record is read again, if there is a holder
    // for it.
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnLoad();
}
