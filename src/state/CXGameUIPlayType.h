// The play-type singleton: automatic-play types per side, the battle sprite lists, the game speed and
// PVP counters. It survives every view rebuild.
#pragma once

#include "shell/CXSingleton.h"
#include "state/XBattlePlayType.h"

#include <string>
#include <vector>

class CXSprite;
struct VXSPRITE;
struct XRenderDESC;

// What the battle sprite lists ask of the battle UI host: its two loading flags (while they are set
// loads are queued, not done) and the sprite bank whose queue takes those jobs.
class XBattleSpriteHost {
public:
    virtual ~XBattleSpriteHost() = default;
    virtual bool IsReloadTexture() const { return false; }
    virtual bool IsReloadBattleTexture() const { return false; }
    virtual CXSprite* GetSpriteBank() const { return nullptr; }
};

class CXGameUIPlayType : public CXSingleton<CXGameUIPlayType> {
public:
    enum { ID_PLAY_SLOTS = 8, ID_BATTLE_SIDES = 6, ID_SHOP_LISTS = 4 };
    // Kinds of the deferred battle sprite loads. A job (CXSpriteLoading) carries the file name in
    // strName, the list key in iID, the side in iSubID, the keep-name flag (the frame option) in
    // bNullBmp, the force flag in bPassSDF, the alternate key (0: none) in bPassPNG and the priority
    // as its batch length iCount: the fields the load queue reads for these kinds.
    enum { ID_KIND_PLAYER = 6, ID_KIND_COSTUME = 7, ID_KIND_ENEMY = 8, ID_KIND_ENEMY_COSTUME = 9 };

    CXGameUIPlayType() { ms_pSingleton = this; }
    // Frees what the lists still hold (normally released before by the Release operations).
    ~CXGameUIPlayType() override;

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

    // Battle sprite lists, one per side 0..5: unit sheets (key: type id) and costume pieces.
    void CreateBattlePlayer(int side, int type, int keepName);
    // While a batch is open, CreateBattlePlayer only notes what it is asked and starts reading those
    // sheets' pictures and sprite files (and decoding them) on workers; EndLoadBatch then makes the
    // sheets in the order asked, so the lists end as they would have, with only the uploads and the
    // parses on the GL thread. Batches do not nest.
    void BeginLoadBatch();
    void EndLoadBatch();
    void CreateBattleEnemy(int side, int type, int keepName, int force, int immediate);
    void CreateBattleCostume(int side, int hero, int costume);
    void CreateBattleEnemyCostume(int side, int enemy, int costume, int part);
    void GetBattleCostume(XRenderDESC& desc, int side, int hero, int costume, VXSPRITE*& sprite) const;
    // The player's hero (index 0..61) in the costume its saved record wears, while that costume is loaded.
    VXSPRITE* GetSavedBattleCostume(int hero) const;
    void GetBattleEnemyCostume(XRenderDESC& desc, int side, int enemy, int costume, int part, VXSPRITE*& sprite) const;
    void ResetBattleCostume(int side, int hero, int costume);
    // The unit sheet of one type freed and taken out of a side's list (the power-up page's preview).
    void ResetBattlePlayer(int side, int type);
    void ReleaseBattleCostume();
    void ReleaseBattleCostume(int side);
    void EraseBattleCostume();
    void EraseBattleCostume(int side);
    void ReleaseBattlePlayer();
    void ReleaseBattlePlayer(int side, int other);
    void GetBattleCostumeParams(int side, int hero, float& bonus, float& flat) const;
    static void SetBattleCostumeParams(int level, float& bonus, float& flat);
    void CreateShopPlayer(int list, int type);
    void ReleaseShopPlayer(int freeTextures);

    // Sprite file names (without suffix); "" where a type has no sheet.
    static std::string GetBattlePlayerName(int type);
    static std::string GetBattleEnemyName(int type);
    static std::string GetBattleCostumeName(int hero, int costume);
    static std::string GetBattleEnemyCostumeName(int enemy, int costume, int part);
    // The costume-1 part sheets that creating the enemies with parts loads (the package maker writes them).
    static std::vector<std::string> GetBattleEnemyPartSheets();
    static int GetBattleCostumeKey(int hero, int costume) { return 2 * hero + costume; }
    static int GetBattleEnemyCostumeKey(int enemy, int costume, int part) {
        return 1000 * costume + 2 * enemy + 10000 * part;
    }
    // The record of key in a list, or null.
    static VXSPRITE* FindSprite(const std::vector<VXSPRITE*>& list, int key);

    // Not owned; null: no host, every load is done at once.
    XBattleSpriteHost* m_pXSpriteHost = nullptr;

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
    // The floor of a newly reached best tier, for the PVP lobby's notice.
    int m_iPVPNewBestTierFloor = 0;

private:
    struct XLoadAsk {
        int side, type, keepName;
    };
    bool m_bLoadBatch = false;
    std::vector<XLoadAsk> m_vLoadBatch;

    static bool IsSlot(int side) { return side >= 0 && side < ID_PLAY_SLOTS; }
    static bool IsSide(int side) { return side >= 0 && side < ID_BATTLE_SIDES; }

    using SpriteLists = std::vector<VXSPRITE*>[ID_BATTLE_SIDES];
    bool IsQueued(int kind, int key, int side) const;
    bool Queue(int kind, const std::string& name, int key, int side, int keepName, int force, int altKey, int priority);
    // Loads a sheet or hero costume now: a new texture, else the same key (or altKey) borrowed from
    // another side's list, else the cached texture. Null when nothing could be made.
    VXSPRITE* LoadNow(SpriteLists& family, int side, const std::string& name, int key, int altKey, int keepName);
    // Frees a list record; a record that another list borrows from hands its data to that borrower.
    void FreeSprite(SpriteLists& family, VXSPRITE* sprite);
};
