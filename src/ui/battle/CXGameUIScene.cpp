/*
 * Builds and tears down the screen object shared by lobby and battle, and finds its UI sheets by
 * number. A request for a sheet goes from slot number to file name and then either onto the menu
 * load queue or through the texture loader into the slot array, which answers later requests. Null
 * can therefore mean "not yet" as well as "no such sheet". The append sprites 738 to 743 fall back
 * on the same slots. The scene frees the sheets it owns, but slot 95 only borrows its sprite from
 * the background list, and both release paths have to respect that.
 */
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneSprites.h"

#include "platform/Log.h"
#include "render/CXFontManager.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXSystems.h"
#include "shell/CXMusic.h"
#include "shell/CXViewEntry.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "shell/CXSystemBasic.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "render/CXSpriteLoading.h"
#include "state/XGameUISharing.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <cstdio>
#include <utility>

using scene_sprites::FreeList;
using scene_sprites::FreeSprite;

CXGameUIScene::CXGameUIScene() {
    m_pHUDTouch = new CXButton[c_iHUDTouchCount];
    static constexpr int kSelectRectBytes[3] = {32, 48, 16};
    // The trailing parentheses zero the bytes, so the records start out cleared.
    for (int i = 0; i < 3; ++i)
        m_pSelectRect[i] = new unsigned char[kSelectRectBytes[i]]();
    // One starting id per selection slot, in slot order; the list has to keep pace with
    // c_iSelectionSlots, since missing entries would silently become 0.
    static constexpr int kSelectionDefaults[c_iSelectionSlots] = {108, 393, 406, 419, 187, 223, 241, 259, 0, 100145, 120000, 0};
    for (int i = 0; i < c_iSelectionSlots; ++i)
        m_XSelection[i].iSelectedID = kSelectionDefaults[i];
    XGameUISharing::SetGameStartTick(0);
    m_pXGameUIItemManager = new CXGameUIItemManager();
    m_pXGameUIItemCoolTimeManager = new CXGameUIItemCoolTimeManager();
    SetModeStageArea();
    // Attached last, when the managers and the stage area exist, because attaching fills the
    // world's words from the scene. Without a games container the scene keeps a null world.
    if (CXGames* games = CXSystems::GetGames()) SetBattleWorld(&games->m_XBattleWorld);
}

CXGameUIScene::~CXGameUIScene() {
    // The games container (and its world) may already be gone when the view's systems go down.
    const CXGames* games = CXSystems::GetGames();
    // Only addresses are compared; the scene's own world pointer is not followed, as it may point
    // at a world already gone. The full detach runs only when the live container still holds that
    // very world. Otherwise the pointers of the scene, its base links and the item manager are
    // just cleared, so that the releases below cannot reach it.
    if (games && &games->m_XBattleWorld == m_pXBattleWorld)
        SetBattleWorld(nullptr);
    else {
        m_pXBattleWorld = m_pBattleBase.pWorld = nullptr;
        if (m_pXGameUIItemManager) m_pXGameUIItemManager->SetBattleWorld(nullptr);
    }
    ReleaseStageCreateInit();
    ReleaseBattleCreateButton();
    ReleaseShopCostumeVxSprite();
    delete[] m_pHUDTouch;
    m_pHUDTouch = nullptr;
    for (unsigned char*& rect : m_pSelectRect) {
        delete[] rect;
        rect = nullptr;
    }
    delete m_pXGameUIItemCoolTimeManager;
    m_pXGameUIItemCoolTimeManager = nullptr;
    // Jobs still waiting are owned by the queue and are dropped without being loaded.
    for (CXSpriteLoading* job : m_vLoadMenu)
        delete job;
    m_vLoadMenu.clear();
    FreeList(m_vSpriteZombies);
    // Has to come before the loop over the slots: that loop would free the sprite, and freeing the
    // background list below would then free it a second time.
    m_pXSpriteUI[c_iBackGndFxSlot] = nullptr; // borrowed from the background list
    for (VXSPRITE*& s : m_pXSpriteUI)
        FreeSprite(s);
    for (VXSPRITE*& s : m_pXSpriteTutorial)
        FreeSprite(s);
    FreeList(m_vSpriteBackGnd);
    FreeList(m_vSpriteBattleShip);
    ReleaseSpriteBattleObjects();
    delete m_pXGameUIItemManager;
    m_pXGameUIItemManager = nullptr;
    ReleaseBattleMiniShop();
    // Goes through ReleaseRanking so that the selected and focused entries are cleared along with
    // the rows they point to.
    for (int i = 0; i < c_iRankingLists; ++i)
        ReleaseRanking(i);
    ReleasePVPCostumeList();
    if (CXFontManager* fonts = CXSystemBasic::GetFontManager()) fonts->ReleaseSprite();
}

// Static, so all scenes share one season record and it outlives each of them.
XGamePvPSeasonInfo CXGameUIScene::m_tXGamePvPSeasonInfo;

// Deletes the entries of one list, 0 to 7, and leaves the list empty and usable. Another number is
// logged and changes nothing.
void CXGameUIScene::ReleaseRanking(int list) {
    if (list < 0 || list >= c_iRankingLists) {
        plat::Log("ReleaseRanking, %d: no such list", list);
        return;
    }
    for (CXGameUIGameServer* entry : m_tGameRankingList[list]) {
        // Both pointers refer to entries without owning them, so they are cleared before the entry
        // is deleted; otherwise they would dangle.
        if (entry == m_pGameServerSelect) m_pGameServerSelect = nullptr;
        if (entry == m_pPVPFriendsFocus) m_pPVPFriendsFocus = nullptr;
        delete entry;
    }
    m_tGameRankingList[list].clear();
}

// Only raises requests: the next view id and the reset flag are set here, and the rebuilding is
// left to the code that reads them. A missing view or parameter block skips just its own part.
void CXGameUIScene::ResetViewBattle() {
    m_bUIPause = 0;
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iNextViewID = 1;
    if (CXGameUIParams::ms_pSingleton) CXGameUIParams::ms_pSingleton->m_iResetBattleRequest = 1;
}

std::string CXGameUIScene::GetSpriteGameBattleName(int n) {
    struct Sheet {
        int slot;
        const char* format;
        int a, b;
    };
    // Slots without a row give an empty name. Among them are 85, 88 and 89, which
    // GetSpriteGameBattleFxName names, and the borrowed slot 95.
    static const Sheet kSheets[] = {
        {0, "shoot%02d", 2, 0},
        {1, "shoot%02d", 3, 0},
        {2, "shoot%02d", 4, 0},
        {3, "shoot%02d", 5, 0},
        {5, "shoot%02d", 7, 0},
        {8, "shoot%02d", 10, 0},
        {9, "shoot%02d", 11, 0},
        {10, "shoot%02d", 12, 0},
        {12, "ui_battle%02d", 1, 0},
        {13, "ui_battle%02d", 2, 0},
        {14, "ui_battle%02d", 3, 0},
        {17, "ui_battle%02d", 4, 0},
        {18, "ui_battle%02d", 5, 0},
        {22, "ui_battle%02d", 6, 0},
        {32, "ui_battle%02d", 9, 0},
        {33, "ui_battle%02d", 10, 0},
        {36, "ui_battle%02d", 11, 0},
        {37, "ui_battle%02d", 14, 0},
        {38, "ui_battle%02d", 15, 0},
        {40, "ui_battle%02d", 20, 0},
        {45, "ui_battle%02d", 35, 0},
        {50, "ui_battle%02d", 36, 0},
        {51, "ui_battle%02d", 37, 0},
        {15, "ui_battle%02d_%02d", 3, 1},
        {16, "ui_battle%02d_%02d", 3, 2},
        {19, "ui_battle%02d_%02d", 5, 1},
        {20, "ui_battle%02d_%02d", 5, 2},
        {21, "ui_battle%02d_%02d", 5, 3},
        {23, "ui_battle%02d_%02d", 6, 1},
        {27, "ui_battle%02d_%02d", 8, 1},
        {28, "ui_battle%02d_%02d", 8, 2},
        {30, "ui_battle%02d_%02d", 8, 4},
        {31, "ui_battle%02d_%02d", 8, 5},
        {34, "ui_battle%02d_%02d", 10, 1},
        {35, "ui_battle%02d_%02d", 10, 2},
        {46, "ui_battle%02d_%02d", 35, 1},
        {47, "ui_battle%02d_%02d", 35, 2},
        {48, "ui_battle%02d_%02d", 35, 3},
        {49, "ui_battle%02d_%02d", 35, 4},
        {62, "ui_shop%02d", 4, 0},
        {63, "ui_shop%02d", 6, 0},
        {66, "ui_shop%02d", 9, 0},
        {68, "ui_shop%02d", 14, 0},
        {67, "ui_shop%02d_%02d", 9, 1},
        {82, "fx_particle%02d", 1, 0},
        {86, "fx_particle%02d", 31, 0},
        {87, "fx_particle%02d", 32, 0},
        {83, "fx_particle%02d_%02d", 3, 1},
        {84, "fx_particle%02d_%02d", 3, 2},
    };
    for (const Sheet& s : kSheets) {
        if (s.slot != n) continue;
        char name[64];
        // Both numbers are passed every time; a format with one placeholder ignores the second.
        // Slot 12 gives "ui_battle01" and slot 27 gives "ui_battle08_01".
        std::snprintf(name, sizeof name, s.format, s.a, s.b);
        return name;
    }
    return "";
}

// Kept apart from the main table so that LoadSpriteGameBattle does not load these slots by itself;
// it returns them only once their own loader has filled them. Slot 88 gives "fx_particle53".
std::string CXGameUIScene::GetSpriteGameBattleFxName(int n) {
    static constexpr std::pair<int, int> kSheets[] = {{85, 7}, {88, 53}, {89, 59}};
    for (const auto& [slot, number] : kSheets) {
        if (slot != n) continue;
        char name[32];
        std::snprintf(name, sizeof name, "fx_particle%02d", number);
        return name;
    }
    return "";
}

VXSPRITE* CXGameUIScene::SetSpriteUI(int n, const std::string& name) {
    if (n < 0 || n >= c_iSpriteUICount) return nullptr;
    _MyBitmap* texture = CXTextureLoader::Load(name, -1);
    // Leaves before the slot is touched, so a failed load keeps whatever was there.
    if (!texture) return nullptr;
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(texture, 0);
    // A failure here does not discard the sprite: it is still stored and returned, without these
    // two assignments. A non-null result alone does not prove that this step succeeded.
    if (CXTextureLoader::SDF(name, sprite, 0, 0)) {
        sprite->pBitmap = texture;
        sprite->bLoaded = 1;
    }
    // The previous pointer is not freed, so the slot should be empty or released beforehand.
    // LoadSpriteGameBattle calls this only for an empty slot.
    m_pXSpriteUI[n] = sprite;
    return sprite;
}

VXSPRITE* CXGameUIScene::LoadSpriteGameBattle(int n) {
    if (n < 0 || n >= c_iSpriteUICount) return nullptr;
    // Comes before the name lookup, so a slot filled by another loader is returned even when the
    // table has no name for it.
    if (m_pXSpriteUI[n]) return m_pXSpriteUI[n];
    const std::string name = GetSpriteGameBattleName(n);
    if (name.empty()) return nullptr;
    // While the menu queue is on, the load is put off: the job goes to m_vLoadMenu, which owns it,
    // and the caller gets null for now. With the queue off the sheet is loaded within this call.
    if (m_bLoadMenuQueue) {
        auto* job = new CXSpriteLoading;
        job->strName = name;
        job->iID = n;
        job->iKind = 10;
        job->iCount = 3;
        m_vLoadMenu.push_back(job);
        return nullptr;
    }
    return SetSpriteUI(n, name);
}

VXSPRITE* CXGameUIScene::GetAppendSpriteUI(int id) {
    // Indexed by id - 738, so 740 leads to slot 14 and 743 to slot 22.
    static constexpr int kSlots[6] = {12, 13, 14, 17, 18, 22}; // ui_battle01..06
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* s = bank ? bank->GetAppendSDF(id) : nullptr;
    // The index answers a missing id with a stand-in of another id.
    if (id >= 738 && id <= 743 && (!s || s->iID != id)) return LoadSpriteGameBattle(kSlots[id - 738]);
    // Outside 738 to 743 the bank's answer goes out unchecked: it can be null or a sprite whose
    // iID differs from the one asked for.
    return s;
}

void CXGameUIScene::ReleaseSpriteGameBattle(int n) {
    // The borrowed slot is only emptied, since its sprite belongs to m_vSpriteBackGnd. Other valid
    // slots are freed, and numbers out of range are ignored.
    if (n == c_iBackGndFxSlot)
        m_pXSpriteUI[n] = nullptr;
    else if (n >= 0 && n < c_iSpriteUICount)
        FreeSprite(m_pXSpriteUI[n]);
}

bool CXGameUIScene::IsActiveMiniShop(int buttonID) const {
    // Searches the lobby entries only; null entries are skipped, and an id that is not in the list
    // counts as closed.
    for (const CXGameUIBattleMiniShop* button : m_vMiniShopLobby)
        if (button && button->m_iToggle != 0 && button->m_iID == buttonID) return true;
    return false;
}
