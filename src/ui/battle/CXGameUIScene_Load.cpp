// The battle's loading: the stage table and its load-time records, the background sheets, the battle
// sprites of every unit the battle can show, bosses, extra enemy sides with their buttons, and the
// particle sheets. Runs inside the view's loading frames; nothing here draws.
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/CXGameUIPlayType.h"

#include <algorithm>
#include <cstdio>

using Button = CXGameUIBattleCreateButton;
using namespace scene_buttons;

namespace {

// Fills a printf pattern that takes one int. "%02d" pads to two digits but does not cut longer
// numbers: 5 gives "05" and 101 gives "101". A result over 63 characters is truncated.
std::string Name(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Prefers the scene's own stage and falls back to the battle UI's. The result can still be null,
// so callers test it.
CXGameUIStage* Stage(CXGameUIScene& scene) {
    if (scene.m_pXGameUIStage) return scene.m_pXGameUIStage;
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetStage() : nullptr;
}

// Returns the first sprite whose iID or iKey matches. Null entries are allowed in the list and
// skipped.
VXSPRITE* FindID(const std::vector<VXSPRITE*>& list, int id) {
    for (VXSPRITE* s : list)
        if (s && (s->iID == id || s->iKey == id)) return s;
    return nullptr;
}

// A sprite over texture `texture` with frames read from file `frames`; null when the texture is missing.
VXSPRITE* LoadNow(const std::string& texture, const std::string& frames, int id, bool bFrames = true) {
    _MyBitmap* bitmap = CXTextureLoader::Load(texture, -1);
    if (!bitmap) return nullptr;
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(bitmap, id);
    sprite->iID = id;
    // A sprite is returned even when its frames could not be read; only bLoaded tells the two
    // apart. The caller takes over the new sprite.
    if (bFrames && CXTextureLoader::SDF(frames, sprite, 0, 0)) sprite->bLoaded = 1;
    return sprite;
}

bool BattleReloadRunning() {
    const CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui && ui->m_bReloadBattleTexture != 0;
}

// Load-or-queue of a UI sheet: queued (kind 10, batch 3) while the battle reload runs, else at once.
void LoadOrQueueUI(CXGameUIScene& scene, int slot, const std::string& name) {
    // A slot outside the table or already filled is left alone, so asking again for a sheet that
    // is present does nothing.
    if (slot < 0 || slot >= CXGameUIScene::c_iSpriteUICount || scene.m_pXSpriteUI[slot]) return;
    if (BattleReloadRunning()) {
        if (CXSprite* bank = CXGames::GetSprite()) {
            auto* job = new CXSpriteLoading;
            job->strName = name;
            job->iID = slot;
            job->iKind = 10;
            job->iCount = 3;
            bank->m_pvXSpriteLoading.push_back(job);
        }
        return;
    }
    scene.SetSpriteUI(slot, name);
}

// Side s's battle sprite of unit u: heroes through the player files, the rest through the enemy files.
void CreateFor(int side, int u, int force = 0) {
    // Unit 0 means no unit. Units 1 to 105 take the hero path, where force has no effect; 106 and
    // up take the enemy path, which passes it on.
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType || u == 0) return;
    if (u < 106)
        playType->CreateBattlePlayer(side, u, 0);
    else
        playType->CreateBattleEnemy(side, u, 0, force, 0);
}

// Unit 126 carries up to three units in its words 14-16.
void CreateWithCarried(int side, const XStageCreateInit& r, int u) {
    CreateFor(side, u);
    if (u != 126) return;
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    // The words are floats holding unit numbers, cut to int here. A zero word is an empty place,
    // and carried units go through the enemy files whatever their number.
    for (float w : {r.vBonus.x, r.vBonus.y, r.vBonus.z})
        if (const int v = static_cast<int>(w); v != 0 && playType) playType->CreateBattleEnemy(side, v, 0, 0, 0);
}

// The record's kind decides the side first, and the unit number counts only for kinds in neither
// list. Kind 41 with unit 5 gives side 1, while an unlisted kind gives side 0 for unit 105 and
// side 1 for unit 106.
int UnitRecordSide(int kind, int u) {
    static constexpr int kEnemyKinds[] = {41, 43, 45, 47, 49, 51, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 65};
    static constexpr int kPlayerKinds[] = {40, 42, 44, 46, 48, 50, 52, 54};
    if (std::find(std::begin(kEnemyKinds), std::end(kEnemyKinds), kind) != std::end(kEnemyKinds)) return 1;
    if (std::find(std::begin(kPlayerKinds), std::end(kPlayerKinds), kind) != std::end(kPlayerKinds)) return 0;
    return u <= 105 ? 0 : 1;
}

struct XZombieSource {
    int iType, iSource;
};
// Zombie types 725..743 take the frames of player file "player%02d" (source id); 724 those of "enemy%02d" (5).
constexpr XZombieSource kZombies[] = {{725, 1},  {726, 2},  {727, 3},  {728, 5},  {729, 6},  {730, 7},  {731, 8},
                                      {732, 9},  {733, 10}, {734, 11}, {735, 13}, {736, 14}, {737, 16}, {738, 17},
                                      {739, 19}, {740, 20}, {741, 21}, {742, 22}, {743, 23}};

// Hero n's zombie file number (0-based n).
int HeroZombieFile(int n) {
    // The table uses each of the files 2 to 24 once, so later heroes can simply continue from 25:
    // n = 3 gives 21, n = 22 gives 20 and n = 23 gives 25. A negative n gives -1, which
    // SetLoadSpriteSuitsZombies refuses.
    static constexpr int kFiles[23] = {2, 3, 4, 21, 5, 6, 7, 8, 9, 10, 11, 22, 12, 13, 23, 14, 15, 24, 16, 17, 18, 19, 20};
    return n < 0 ? -1 : n <= 22 ? kFiles[n] : n + 2;
}

} // namespace

// Picks the background set and, in modes 0 and 3, the stage's record table. It has to run before
// OnLoadBattleObjects, which names its files from the set, and before the enemy loaders, which
// walk the table. Modes without a branch here get set 0 and keep the table they had.
void CXGameUIScene::SetLoadBattleStage() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIStage* stage = Stage(*this);
    if (!params || !stage) return;
    const int mode = params->m_iGameMode;
    int set = 0;
    // Cleared on each load because only a kind 34 record sets it; otherwise the last battle's
    // value would carry over.
    m_iBackGndStageSub = 0;
    if (mode == 1 || mode == 2) {
        ReleaseStageCreateInit();
        // The set chosen for the opponent's battle, which the versus lobby stores in the scene; the
        // arcade keeps its map point's set in the data singleton, which outlives the view rebuild.
        set = m_iBackGndStageID;
        if (const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton; data && mode == 2)
            set = data->m_iGameVSBackGroundID;
    } else if (mode == 3) {
        ReleaseStageCreateInit();
        m_pXStageCreateInit = stage->GetStageCreateInitZoruzirazov();
        // This set is a default: a kind 34 record in the table can still replace it below.
        set = 10;
    } else if (mode == 0) {
        const int64_t current = params->GetCurrentStage();
        // Stage type 10 reads table 0 whatever the current stage is. For the others the index
        // wraps: 437 becomes 337 and 512 becomes 312.
        int64_t index = params->m_iStageType == 10 ? 0 : current;
        // Stages past 400 replay 301-400.
        if (index >= 400) index = 300 + index % 100;
        if (index < 0) index = 0;
        m_iStageCreateIndex = index;
        ReleaseStageCreateInit();
        m_pXStageCreateInit = stage->SetStageCreateInit(index);
        const int d = stage->m_fScriptDefaultStage != 0 ? 6 : 5;
        // The background follows the real stage number, not the wrapped index, and changes every
        // 30 stages. Stage 95 gives set 3; stage 150 gives set 0 with five sets and set 5 with
        // six.
        set = static_cast<int>((std::max<int64_t>(current, 0) / 30) % d);
    }
    // This must come after the table is fetched and before the set is stored, since the records
    // can change the set.
    if (mode == 0 || mode == 3) set = ReadStageLoadRecords(mode, set);
    m_iBackGndStageID = set;
    plat::LogDebug("m_iBackGndStageID, %d %d", set, mode);
    stage->m_iBackGndStageID = set;
}

// Applies the records that must take effect before the battle starts and returns the background
// set, which is the one passed in unless a kind 34 record names another. If several records of one
// kind exist, a later one overwrites the values of an earlier one.
int CXGameUIScene::ReadStageLoadRecords(int mode, int set) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIStage* stage = Stage(*this);
    if (m_pXStageCreateInit && stage && params) {
        CXGames* games = CXSystems::GetGames();
        for (int i = 0; i < stage->m_iStageCreateCount; ++i) {
            const XStageCreateInit& r = m_pXStageCreateInit[i];
            // Records with a unit are left to the sprite loaders. In the rest, the meaning of the
            // fields depends on the kind.
            if (r.iUnitID != 0) continue;
            switch (r.iKind) {
            case 30:
                // For kind 30 the start tick field holds a position: the right limit of the battle
                // area.
                params->m_fBattleAreaPosMaxX = static_cast<float>(r.iTickStart);
                if (mode == 3) plat::LogDebug("XParams->m_fBattleAreaPosMaxX, %.2f", params->m_fBattleAreaPosMaxX);
                break;
            case 33:
                stage->m_iRainStartFrame = r.iTickStart;
                stage->m_iRainEndFrame = r.iTickEnd;
                // A negative iCount leaves m_bRainDrops as it was, while the rain's frames and
                // tint are still set.
                if (r.iCount >= 0) stage->m_bRainDrops = 1;
                DecodeStageTintCode(r.vStep.z, stage->m_vBackGndTint);
                break;
            case 34:
                // The remainder keeps a positive number within sets 0 to 7, so 10 becomes 2.
                set = static_cast<int>(r.vParam.x) % 8;
                m_iBackGndStageSub = static_cast<int>(r.vParam.y);
                break;
            case 76:
                // The enemy side's base kind, which the map set-up makes the enemy base from.
                if (r.iTickStart) stage->m_XSideStat[1][0].iKind = r.iTickStart;
                // Zero means not given: the base then keeps the level it already has, and the same
                // holds for the kind above and the HP rate below.
                if (r.vParam.x != 0) {
                    stage->m_XSideStat[1][0].fLV = static_cast<int64_t>(r.vParam.x);
                    stage->m_iEnemyBaseLV = static_cast<int>(r.vParam.x);
                    // A level given to the enemy base also shows the map effect of base models 3 and 4.
                    if (games) games->m_XBattleWorld.iBaseEffect[1] = 1;
                }
                if (r.vParam.y != 0 && mode == 0) stage->m_fEnemyBaseHPRate = r.vParam.y;
                break;
            default: break;
            }
        }
    }
    return set;
}

// Queues the five background layers as loading jobs and loads nothing itself. The numbers in the
// names start at 1, so set 3 asks for "backgnd04_01" to "backgnd04_05".
void CXGameUIScene::OnLoadBattleObjects() {
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) return;
    const int set = m_iBackGndStageID;
    for (int i = 0; i < 5; ++i) {
        char name[32];
        // A sub number replaces only the first layer and is used without adding 1. With set 3 and
        // sub 12, layer 0 is "backgnd12_01" and the other four stay with "backgnd04".
        const bool bSub = i == 0 && m_iBackGndStageSub != 0;
        std::snprintf(name, sizeof name, "backgnd%02d_%02d", bSub ? m_iBackGndStageSub : set + 1, bSub ? 1 : i + 1);
        auto* job = new CXSpriteLoading;
        job->strName = name;
        job->iID = i;
        job->iKind = 5;
        job->iCount = 5;
        bank->m_pvXSpriteLoading.push_back(job);
    }
}

// Chooses the loader for the stage table's units. Mode 7 loads zombies and mode 5 nothing. In mode
// 0, stage types 3, 4, 5, 10 and 12 load their enemies whatever the number of bases; all else does
// so only when m_iBasesPerSide is 0.
void CXGameUIScene::OnLoadEnemies() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int mode = params->m_iGameMode;
    const int bases = params->m_iBasesPerSide;
    const int type = params->m_iStageType;
    if (mode == 7) {
        if (bases == 0) OnLoadSpriteZombies();
    } else if (mode == 5) {
    } else if (mode == 0 && (type == 3 || type == 4 || type == 5 || type == 10 || type == 12)) {
        OnLoadSpriteEnemies();
    } else if (bases == 0) {
        OnLoadSpriteEnemies();
    }
}

void CXGameUIScene::OnLoadSpriteEnemies() {
    const CXGameUIStage* stage = Stage(*this);
    if (!m_pXStageCreateInit || !stage) return;
    for (int i = 0; i < stage->m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = m_pXStageCreateInit[i];
        if (r.iUnitID != 0) {
            // The side comes from both the kind and the unit, so a stage table can also bring
            // units for side 0.
            CreateWithCarried(UnitRecordSide(r.iKind, r.iUnitID), r, r.iUnitID);
        } else if (r.iKind >= 24 && r.iKind <= 28 && r.iTickEnd != 0) {
            // Kinds 24 to 28 have no unit in iUnitID but name one in iTickEnd. Its sprite is
            // needed on side 1, and would be missed by a test of iUnitID alone.
            CreateWithCarried(1, r, r.iTickEnd);
        }
    }
}

// Turns a zombie type into the sprite ID and the frames file it borrows. Type 728 gives ID 5 and
// "player05"; 724 is the one type that uses an enemy file. On false, id and file are left
// untouched.
bool CXGameUIScene::GetLoadZombieFile(int type, int& id, std::string& file) {
    if (type == 724) {
        id = 110;
        file = Name("enemy%02d", 5);
        return true;
    }
    for (const XZombieSource& z : kZombies)
        if (z.iType == type) {
            id = z.iSource;
            file = Name("player%02d", z.iSource);
            return true;
        }
    return false;
}

void CXGameUIScene::OnLoadSpriteZombies() {
    const CXGameUIStage* stage = Stage(*this);
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!m_pXStageCreateInit || !stage || !playType) return;
    for (int i = 0; i < stage->m_iStageCreateCount; ++i) {
        const int z = m_pXStageCreateInit[i].iUnitID;
        if (z == 0) continue;
        int id = 0;
        std::string frames;
        if (!GetLoadZombieFile(z, id, frames)) continue; // no zombie of this type
        // The picture is the zombie's own but the frames are the source unit's. Type 728 draws
        // "zombie05" with the frames of "player05", under ID 5.
        VXSPRITE* s = LoadNow(Name("zombie%02d", z - 723), frames, id);
        if (s) playType->m_pvBattlePlayer[1].push_back(s);
    }
}

// Loads the boxes of stage types 7 and 8 and, for type 10, the boss with its sprite, objects and
// shots. The bosses are placed from the enemy base, so that base must exist by then; without it
// only the sprites are loaded.
void CXGameUIScene::OnLoadBattleObjectsSub() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || (params->m_iGameMode != 0 && params->m_iGameMode != 6)) return;
    const int mode = params->m_iGameMode;
    // The lookup comes first so that a box already in the list is not loaded a second time.
    auto Box = [this](int id, int file) {
        if (FindID(m_vSpriteObjects, id)) return;
        if (VXSPRITE* s = LoadNow(Name("box%02d", file), Name("box%02d", file), id)) m_vSpriteObjects.push_back(s);
    };
    if (params->m_iStageType == 7) Box(440, 1);
    if (params->m_iStageType == 8) Box(442, 3);
    if (params->m_iStageType != 10 || params->m_iBossID == 0) return;
    const int b = params->m_iBossID;
    float level = 0, strength = 0.5f;
    if (mode == 0) {
        const int64_t stage = params->GetCurrentStage();
        // Stage 250 gives wave level 25 and boss level 7.5, which is cut to 7 when it is stored in
        // m_fLV. Early stages are lifted to 0.1 and so end up at 0.
        params->m_iWaveLV = static_cast<int64_t>(static_cast<double>(stage) * 0.1);
        level = std::clamp(static_cast<float>(stage) * 0.03f, 0.1f, 50.0f);
        strength = params->m_fBossParam != 0 ? params->m_fBossParam : 0.5f;
    } else {
        // Outside mode 0 the boss keeps level 0 and strength 0.5 from the declarations above.
        params->m_iWaveLV = 0;
    }
    // One run of boss IDs. Adding iFileAdd to the ID gives the file number, and adding iRowAdd
    // gives the row in stat table iTable.
    struct XBossRange {
        int iFirst, iLast;
        const char* format;
        int iFileAdd, iTable, iRowAdd;
    };
    // Boss 772 falls in the first range: file 772 - 469 = "enemy303", row 772 + 9531 = 10303. Boss
    // 40 falls in the last: "player40", row 40 of table 0. The ranges do not overlap, so their
    // order does not matter.
    static constexpr XBossRange kRanges[] = {{770, 784, "enemy%02d", -469, 1, 9531}, {758, 759, "enemy%02d", -649, 1, 9252},
                                             {768, 769, "enemy%02d", -559, 1, 9441}, {406, 420, "enemy%02d", -105, 1, -105},
                                             {37, 50, "player%02d", 0, 0, 0}};
    const XBossRange* range = nullptr;
    for (const XBossRange& r : kRanges)
        if (b >= r.iFirst && b <= r.iLast) range = &r;
    // A boss without a range or a stat row ends the method here, so the shot sheets further down
    // are skipped as well.
    if (!range || !StatRow(range->iTable, b + range->iRowAdd)) return;
    const std::string file = Name(range->format, b + range->iFileAdd);
    plat::LogDebug("Boss png Name, %s", file.c_str());
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (VXSPRITE* s = LoadNow(file, file, b); s && playType) playType->m_pvBattlePlayer[1].push_back(s);
    XBattleWorld* w = m_pXBattleWorld ? m_pXBattleWorld : (CXSystems::GetGames() ? &CXSystems::GetGames()->m_XBattleWorld : nullptr);
    CXObj* base = w ? w->pEnemyBase.Get() : nullptr;
    if (base && w->fnCreateObj) {
        const int count = params->m_iBossCount;
        if (count > 8) plat::LogWarning("boss stage: %d bosses asked, 8 made", count);
        // The limit of 8 matches the warning above. The z spread below still uses the full count
        // asked for.
        for (int k = 0; k < std::min(count, 8); ++k) {
            auto* boss = ObjCast<CXPlayer>(w->fnCreateObj(b, 9));
            // The slot is written even when the cast fails, so it holds null rather than a boss
            // from an earlier battle.
            params->m_pBossObjects[k] = boss;
            if (!boss) continue;
            boss->SetMotion(1);
            boss->m_vTransform = base->m_vTransform;
            boss->m_vTransform.x -= 1000;
            // Spreads the bosses in depth around the base. One boss gets only the -0.01, as the
            // factor count - 1 is 0; three get about -60, 60 and 180.
            boss->m_vTransform.z += static_cast<float>(k * 60 - 30) * static_cast<float>(count - 1) - 0.01f;
            boss->m_fLV = static_cast<int64_t>(level);
            boss->m_fAttackRate = strength;
            boss->m_vRotate.y = 180;
            boss->m_bBoss = boss->m_bBoss2 = 1;
            // No target yet; the boss shares the link of the base it guards.
            boss->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
            if (const auto* from = ObjCast<const CXPlayer>(base)) boss->m_pBossLink = from->m_pBossLink.Get();
            // Bosses on floor 1 are turned back to face 0 and their height is set from 1728 and
            // their own m_fAir instead of the base's height.
            if (boss->m_iFloor == 1) {
                boss->m_vRotate.y = 0;
                boss->m_vTransform.y = 1728 - boss->m_fAir;
            }
        }
    }
    struct XBossShot {
        int iShoot, iSlot, iFile;
    };
    static constexpr XBossShot kShots[] = {{273, 1, 3}, {274, 3, 5}, {276, 5, 7}};
    // An occupied slot is kept. For m_iBossShoot 273, slot 1 gets "shoot03".
    for (const XBossShot& shot : kShots)
        if (params->m_iBossShoot == shot.iShoot && !m_pXSpriteUI[shot.iSlot]) SetSpriteUI(shot.iSlot, Name("shoot%02d", shot.iFile));
}

// Loads the unit sprites of each taking-part group from its unit records and its two decks, then
// those the open shop buttons offer. A record with iLV 0 is an empty place.
void CXGameUIScene::OnLoadBattlePlayer() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!params || !playType) return;
    const int bases = params->m_iBasesPerSide;
    // With 1 to 3 bases a side there are 2, 4 or 6 groups; any other number gives a single group.
    const int groups = bases >= 1 && bases <= 3 ? 2 * bases : 1;
    for (int g = 0; g < groups; ++g) {
        for (int i = 0; i < 62; ++i)
            if (const XGameVSPlayer& r = params->m_XGameVSPlayer[g][i]; r.iLV != 0) {
                // A record without a unit number stands for the unit of its place, counted from 1:
                // index 4 means unit 5. The deck records below have no such fallback.
                playType->CreateBattlePlayer(g, r.UnitID() != 0 ? r.UnitID() : i + 1, 0);
                plat::LogDebug("1. XParams->m_XGameVSPlayer, %lld, %d", static_cast<long long>(r.iLV), r.iFamily);
            }
        for (int i = 0; i < 8; ++i) {
            if (const XGameVSPlayer& r = params->m_XGameNewDeck[g][i]; r.iLV != 0) {
                playType->CreateBattlePlayer(g, r.UnitID(), 0);
                plat::LogDebug("2. XParams->m_XGameNewDeck, %lld, %d", static_cast<long long>(r.iLV), r.iFamily);
            }
            if (const XGameVSPlayer& r = params->m_XGameNewDeck02[g][i]; r.iLV != 0) {
                playType->CreateBattlePlayer(g, r.UnitID(), 0);
                plat::LogDebug("2. XParams->m_XGameNewDeck02, %lld, %d", static_cast<long long>(r.iLV), r.iFamily);
            }
        }
    }
    // Turns a shop button's ID into a unit number, by ranges: 45 gives 1, 106 gives 62, 10009
    // gives 759 and 30014 gives 784. IDs in the gaps come out at zero or below, such as 10010 with
    // -9230, and LoadPage skips those.
    auto SpriteOf = [](int u) {
        return u <= 106 ? u - 44 : u <= 10009 ? u - 9250 : u <= 20009 ? u - 19240 : u < 30015 ? u - 29230 : 0;
    };
    auto LoadPage = [&](const std::vector<CXGameUIBattleMiniShop*>& page) {
        for (const CXGameUIBattleMiniShop* b : page)
            if (b && b->m_bOpen && b->m_iPlayerID >= 1)
                if (const int id = SpriteOf(b->m_iPlayerID); id > 0) playType->CreateBattlePlayer(0, id, 0);
    };
    LoadPage(m_vMiniShopDeck);
    LoadPage(m_vMiniShopNewDeck);
    LoadPage(m_vMiniShopNewDeck02);
}

// Does two jobs: in mode 0 it sets up the extra enemy sides with their sprites, gas and buttons,
// and in modes 0 and 3 it loads what the start units and supports need. Side 1's sprites and gas
// must be ready first, because the extra sides copy them.
void CXGameUIScene::OnLoadBattleEnemies() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    CXGameUIStage* stage = Stage(*this);
    if (!params) return;
    const int mode = params->m_iGameMode;
    const int type = params->m_iStageType;
    int extra = 0;
    if (mode == 0) {
        if (type == 3) extra = 1;
        else if (type == 4) extra = 2;
        else if ((type == 5 || type == 10 || type == 12) && (params->m_iExtraEnemySides == 1 || params->m_iExtraEnemySides == 2))
            extra = params->m_iExtraEnemySides;
    }
    if (extra > 0) {
        // Side 1's sprites, shared, for the last extra side.
        if (playType) {
            // Extra sides have the odd numbers 3 and 5, so one extra side fills list 3 and two
            // fill list 5.
            std::vector<VXSPRITE*>& into = playType->m_pvBattlePlayer[extra == 1 ? 3 : 5];
            for (const VXSPRITE* s : playType->m_pvBattlePlayer[1]) {
                if (!s || !s->pMotion) continue;
                auto* copy = new VXSPRITE(*s);
                // The copy gives up its unit number and is marked as shared, which sets it apart
                // from the side 1 sprite it was made from.
                copy->iID = -10000;
                copy->iShare = 1;
                into.push_back(copy);
            }
        }
        const int records = stage ? stage->m_iStageCreateCount : 0;
        for (int i = 0; i < extra; ++i) {
            const int s = 2 * i + 3;
            XBattleGAS& gas = m_XBattleGAS[s];
            // Copies side 1's values as they are at this moment; later changes to side 1 do not
            // reach this side.
            gas.m_fGAS = m_XBattleGAS[1].m_fGAS;
            gas.m_fGASMax = m_XBattleGAS[1].m_fGASMax;
            gas.m_fGASRate = m_XBattleGAS[1].m_fGASRate;
            gas.m_iUnitMax = m_XBattleGAS[1].m_iUnitMax;
            auto* base = new Button();
            base->m_iType = Button::ID_TYPE_BASE;
            base->m_iTypeBase = s;
            base->m_iSpriteID = 749;
            base->m_fBattleGAS = 100;
            base->m_iBaseLVMax = 4;
            base->m_XCoolTime.fFullHP = 100;
            base->m_XCoolTime.fRate = 1.0f;
            base->m_fCapacityStep = 100;
            base->m_fPriceStep = 80;
            base->m_fRateAdd = 0.2f;
            SaveCoolTime(*base);
            // Each level adds 1 percent to the step: level 20 turns 100 into 120.
            if (mode == 0 && stage) base->m_fCapacityStep *= 1.0f + 0.01f * static_cast<float>(stage->m_XSideStat[s][3].fLV);
            m_vBattleCreateEnemy.push_back(base);
            if (mode != 2) {
                // Default cool-downs for the three skills. They stay when the base's stat row is
                // missing, has fewer attacks, or gives the attack a cool-down of 0.
                static constexpr float kFull[3] = {2400, 800, 3200};
                const XStatePlayer* row = StatRow(2, StageBaseType(stage, s) + 1);
                for (int k = 0; k < 3; ++k) {
                    auto* b = new Button();
                    b->m_iType = Button::ID_TYPE_SKILL;
                    b->m_iTypeBase = s;
                    b->m_iID = k;
                    b->m_iSpriteID = 749;
                    b->m_XCoolTime.fFullHP = kFull[k];
                    b->m_XCoolTime.fRate = 1.0f;
                    const XAttack* a = row && k < row->iAttackMax ? row->GetAttack(k) : nullptr;
                    if (a && SkillCoolDown(*a) != 0) {
                        b->m_XCoolTime.fFullHP = static_cast<float>(SkillCoolDown(*a));
                        plat::LogDebug("ID_GROUP_SKILL, %d, %.2f", k + 1, b->m_XCoolTime.fFullHP);
                    }
                    m_vBattleCreateEnemy.push_back(b);
                }
            }
            float best = 0;
            for (int n = 0; m_pXStageCreateInit && n < records; ++n) {
                const XStageCreateInit& r = m_pXStageCreateInit[n];
                // One button is made for each record with a unit, so a unit listed twice gets two
                // buttons, each with its own ticks and count.
                if (r.iUnitID == 0) continue;
                const int u = r.iUnitID;
                auto* b = new Button();
                b->m_iType = Button::ID_TYPE_STAGE;
                b->m_iTypeBase = s;
                b->m_iSpriteID = 749;
                b->m_iID = u;
                b->m_iKind = r.iKind;
                b->m_iStartTick = r.iTickStart;
                b->m_iEndTick = r.iTickEnd;
                b->m_iCount = r.iCount;
                b->m_XCoolTime.fRate = 1.0f;
                b->m_fCoolTimeLV = 0.01f;
                // Two numberings lead into table 1: unit 301 uses row 196, and from 724 on the
                // count starts again, so unit 726 uses row 3.
                const int rowID = u < 724 ? u - 105 : u - 723;
                if (const XStatePlayer* stat = StatRow(1, rowID)) {
                    // Both values are set, so the cool-down starts at its full amount. Without a
                    // row the button is still added, with the cost and cool-down it was created
                    // with.
                    b->m_XCoolTime.fFullHP = b->m_XCoolTime.fHP = stat->fBuildCoolDown;
                    b->m_fBattleGAS = stat->fBuildMineral;
                } else {
                    LogMissingRow(1, rowID, *b);
                }
                // Both lists hold the same pointer, so the button may be freed through only one of
                // them.
                m_vBattleCreateEnemy.push_back(b);
                m_vBattleUnitEnemy.push_back(b);
                best = std::max(best, b->m_fBattleGAS);
                // Holds the dearest unit found so far, and so the side's highest cost once the
                // records are done. A side without unit records leaves the entry as it was.
                m_fUnitGASMax[s] = best;
                plat::LogDebug("2. pBattleCreateButton->m_iID, %d, %d", n + 1, u);
            }
        }
        // Runs once, after the buttons of every extra side are in the lists.
        ResetBattleCreateButtons();
    }
    // Start units and supports.
    if ((mode != 0 && mode != 3) || !m_pXStageCreateInit || !stage) return;
    for (int n = 0; n < stage->m_iStageCreateCount; ++n) {
        const XStageCreateInit& r = m_pXStageCreateInit[n];
        const int u = r.iUnitID;
        if (u == 0) {
            // Kinds 66 and 67 have no unit; vStep.x carries the number of the sheet to load before
            // the battle begins.
            if (r.iKind == 66 || r.iKind == 67) LoadSpriteGameBattle(static_cast<int>(r.vStep.x));
            continue;
        }
        // These kinds choose the side by unit number alone and skip the tests for remade units and
        // costumes below.
        if (r.iKind == 40 || r.iKind == 42 || r.iKind == 44 || r.iKind == 46 || r.iKind == 48) {
            CreateFor(u < 106 ? 0 : 1, u);
            continue;
        }
        const bool bRemade = u == 106 || u == 107 || u == 108 || u == 132 || u == 133 || u == 134 || u == 142 ||
                             u == 144 || u == 145 || u == 146 || u == 156 || u == 157 || u == 158 ||
                             (u >= 231 && u <= 242 && u != 235);
        if (bRemade && playType) {
            // The 1 is the force argument, which CreateFor leaves at 0 by default.
            playType->CreateBattleEnemy(1, u, 0, 1, 0);
        } else if (r.vBonus.z > 9999) {
            // Above 9999 the last digit of vBonus.z is passed as the costume: 10003 gives 3.
            stage->SetEnemyBattleCostumeStage(nullptr, u, static_cast<int>(r.vBonus.z) % 10);
        }
    }
}

// Loads effect sheets that depend on which sprites are present, so it must run after the ship and
// unit sprites are in their lists.
void CXGameUIScene::OnLoadBackGndFX() {
    VXSPRITE* s = SetLoadSpriteBackGnd(602);
    // The debris take frames 0..4 of motion 6: a sheet without them raises none.
    if (s && s->pMotion && s->nSprCount >= 7 && s->pMotion[6].nFrameCount >= 5) m_pXSpriteUI[c_iBackGndFxSlot] = s;
    // Ship 543 brings sheet 85; in the loop over the unit lists, unit 59 brings 89 and unit 53
    // brings 88.
    for (const VXSPRITE* ship : m_vSpriteBattleShip)
        if (ship && (ship->iID == 543 || ship->iKey == 543)) LoadOrQueueUI(*this, 85, GetSpriteGameBattleFxName(85));
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType) return;
    // Goes through the lists of all sides. Several matching sprites are harmless once the slot is
    // filled, as LoadOrQueueUI then returns at once.
    for (const auto& list : playType->m_pvBattlePlayer)
        for (const VXSPRITE* sprite : list) {
            if (!sprite) continue;
            if (sprite->iID == 59 || sprite->iKey == 59) LoadOrQueueUI(*this, 89, GetSpriteGameBattleFxName(89));
            if (sprite->iID == 53 || sprite->iKey == 53) LoadOrQueueUI(*this, 88, GetSpriteGameBattleFxName(88));
        }
}

// Works out the file number a and the sprite ID e from the family and the index n. Family 0 with n
// = 3 gives "zombie21" under ID 4, family 1 with n = 3 gives "zombie01" under 753, and family 2
// with n = 1 gives "zombie202" under 761. An unknown family leaves a at -1 and loads nothing.
void CXGameUIScene::SetLoadSpriteSuitsZombies(int /*group*/, int family, int n) {
    int a = -1, e = 0;
    if (family == 0) {
        a = HeroZombieFile(n);
        e = n + 1;
    } else if (family == 1) {
        static constexpr int kFiles[4] = {101, 102, 103, 1};
        a = n >= 0 && n < 4 ? kFiles[n] : n + 100;
        e = n + 750;
    } else if (family == 2) {
        a = n + 201;
        e = n + 760;
    } else if (family == 3) {
        a = n + 301;
        e = n + 770;
    }
    if (a < 0 || FindID(m_vSpriteZombies, e)) return;
    // The last argument is false: only the picture is loaded, no frames are read and bLoaded is
    // not set here.
    if (VXSPRITE* s = LoadNow(Name("zombie%02d", a), "", e, false)) {
        plat::LogDebug("2. SetLoadSpriteSuitsZombies %d, %d, %d \n", e, 1, a);
        m_vSpriteZombies.push_back(s);
    }
}

void CXGameUIScene::SetLoadSpriteSuits(int count) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    int k = 62;
    // The count is capped at the number of groups, so a larger one cannot run past the arrays.
    for (int i = 0; i < std::min<int>(count, ID_GROUP_BASE_COUNT); ++i) {
        // The family of a group's first record stands for the whole group and sets how many suits
        // are looked at: 62 for family 0, two for families 1 to 3. Another family keeps the
        // previous k, but SetLoadSpriteSuitsZombies loads nothing for it.
        const int family = params->m_XGameVSPlayer[i][0].iFamily;
        if (family == 0) k = 62;
        else if (family >= 1 && family <= 3) k = 2;
        for (int n = 0; n < k; ++n)
            if (params->m_XEnemySuits[i][n].XFactors.k[0] != 0) SetLoadSpriteSuitsZombies(i, family, n);
    }
}

// Loads the zombie picture for the unit of one stage record. Units 107 to 110 have files of their
// own and the two ranges are shifted: 113 gives "zombie106" and 306 gives "zombie201". Any other
// unit, or a record outside the table, is ignored.
void CXGameUIScene::SetLoadSpriteStageZombies(int record) {
    const CXGameUIStage* stage = Stage(*this);
    if (!m_pXStageCreateInit || !stage || record < 0 || record >= stage->m_iStageCreateCount) return;
    const int t = m_pXStageCreateInit[record].iUnitID;
    int file = 0;
    if (t == 107) file = 101;
    else if (t == 108) file = 102;
    else if (t == 109) file = 103;
    else if (t == 110) file = 1;
    else if (t >= 111 && t <= 114) file = t - 7;
    else if (t >= 306 && t <= 314) file = t - 105;
    else return;
    // The sprite is kept under the unit number, so a second record with the same unit finds it
    // here.
    if (FindID(m_vSpriteZombies, t)) return;
    if (VXSPRITE* s = LoadNow(Name("zombie%02d", file), "", t, false)) {
        plat::LogDebug("SetLoadSpriteStageZombies %d, %d", t, file);
        m_vSpriteZombies.push_back(s);
    }
}
