// Battle sprite and costume lists per side: file names, queued or immediate loads, borrowing a sheet
// already loaded for another side, lookups and release; the shop's sprite lists.
#include "state/CXGameUIPlayType.h"

#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"
#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/GameRecords.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

// Arguments beyond those the format uses are ignored, so one helper serves names with one, two or
// three numbers. Text over 63 characters is cut off.
std::string Format(const char* fmt, int a, int b = 0, int c = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// Player-side types drawn with an enemy sheet: the sheet number and the companion type loaded with it.
struct PlayerSheet {
    // A companion of 0 means that no second sheet is loaded.
    int type, enemy, companion;
};
// Type 39 is drawn with enemy27 and also brings in type 45, which has its own row and is drawn
// with enemy52. The companions 44 and 45 have no companion themselves, so the recursion in
// CreateBattlePlayer stops after one level.
constexpr PlayerSheet kPlayerSheets[] = {
    {26, 24, 0},  {27, 25, 0},  {28, 60, 0}, {29, 61, 0},  {30, 16, 0},  {31, 19, 0}, {32, 70, 0},
    {33, 17, 0},  {34, 9, 0},   {35, 18, 0}, {36, 26, 0},  {37, 51, 0},  {38, 32, 0}, {39, 27, 45},
    {40, 28, 45}, {41, 29, 45}, {42, 30, 0}, {43, 31, 44}, {44, 105, 0}, {45, 52, 0}, {58, 80, 44},
};

const PlayerSheet* FindPlayerSheet(int type) {
    for (const PlayerSheet& s : kPlayerSheets)
        if (s.type == type) return &s;
    return nullptr;
}

// The enemy-side type that uses the same sheet, or -1.
int AlternateKey(int type) {
    // Enemy types are their sheet number plus 105: player type 26 uses sheet 24, so its enemy-side
    // key is 129, and GetBattleEnemyName(129) gives the same "enemy24".
    const PlayerSheet* s = FindPlayerSheet(type);
    return s ? s->enemy + 105 : -1;
}

// Enemy types loaded with companions (and with no sheet of their own when `only`).
struct EnemyCompanions {
    int types[5];
    // Unused places are 0, which CreateBattleEnemy skips.
    int companions[4];
    bool only;
};
// Companions are loaded through CreateBattleEnemy itself, so rows chain: 134 brings 144, which
// brings 142 and 145, and 142 brings 143. A row that led back to an earlier type would make that
// recursion endless.
constexpr EnemyCompanions kEnemyCompanions[] = {
    {{132, 133, 146, 156, 158}, {142}, false},
    {{134}, {144}, false},
    {{136}, {162}, false},
    {{142}, {143}, false},
    {{144, 157}, {142, 145}, false},
    {{148}, {147}, false},
    {{178, 179, 182, 185}, {180, 181, 184, 161}, false},
    {{196, 197}, {195}, true},
    {{199, 200}, {198}, true},
    {{202}, {201}, true},
    {{204, 209}, {203}, true},
    {{206}, {205}, true},
    {{208}, {207}, true},
};

// The first matching row wins, so a type should be listed in one row only.
const EnemyCompanions* FindCompanions(int type) {
    for (const EnemyCompanions& c : kEnemyCompanions)
        for (int t : c.types)
            if (t == type) return &c;
    return nullptr;
}

// Costume parts (costume 1) of an enemy type: ranges first..last of part numbers.
struct PartRange {
    int first, last;
};
struct EnemyParts {
    // The first number is the type passed to CreateBattleEnemy, the second the zero-based number
    // used in part names and keys. In each row it is the type minus 106, as with 142 and 36.
    int type, enemy;
    std::vector<PartRange> parts;
};
// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and callers may hold pointers into it.
const std::vector<EnemyParts>& EnemyPartTable() {
    static const std::vector<EnemyParts> table = [] {
        // Makes ranges of a single part each: steps(1, 501, 100) yields 1, 101, 201, 301, 401 and
        // 501.
        auto steps = [](int first, int last, int step) {
            std::vector<PartRange> r;
            for (int p = first; p <= last; p += step)
                r.push_back({p, p});
            return r;
        };
        std::vector<PartRange> p231 = {{1, 12}, {101, 112}};
        // Adds thirteen blocks of six parts, from 201..206 up to 1401..1406, after the two longer
        // blocks of twelve.
        for (int block = 200; block <= 1400; block += 100)
            p231.push_back({block + 1, block + 6});
        return std::vector<EnemyParts>{
            {106, 0, {{1, 1}}},
            {107, 1, steps(1, 801, 100)},
            {108, 2, steps(1, 501, 100)},
            {142,
             36,
             {{1, 12}, {101, 112}, {201, 212}, {301, 312}, {401, 412}, {501, 504}, {601, 604}, {701, 704}, {801, 803}}},
            {145, 39, {{101, 103}, {601, 606}, {701, 706}}},
            {231, 125, p231},
            {232, 126, {{1, 6}, {101, 106}}},
            {233, 127, {{1, 5}, {101, 105}, {201, 205}, {301, 305}, {401, 405}, {501, 505}, {601, 605}, {701, 705}}},
            {234, 128, {{1, 5}, {101, 105}, {201, 205}, {301, 302}}},
            {236, 130, {{1, 2}}},
            {237, 131, {{1, 1}, {101, 101}, {201, 201}, {301, 303}, {401, 402}}},
            {238, 132, {{1, 4}, {101, 104}, {201, 204}, {301, 304}, {401, 406}}},
            {239, 133, {{1, 1}, {101, 101}, {201, 206}, {301, 305}, {401, 405}}},
            {240, 134, {{1, 3}, {101, 103}, {201, 204}}},
            {241, 135, {{1, 3}, {101, 103}, {201, 202}, {301, 302}}},
            {242, 136, {{1, 2}}},
        };
    }();
    return table;
}

// The caller owns the new record until it is put in a list. The bitmap may be null, as for a shop
// entry without a face picture.
VXSPRITE* NewSprite(_MyBitmap* bitmap, int key) {
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(bitmap, key);
    return sprite;
}

// Reads the sprite file into the record; the record keeps its texture either way.
void ReadSheet(VXSPRITE* sprite, const std::string& name, int keepName, int maxMotions = 0) {
    // When the read fails, bLoaded keeps the value SetDefaults gave it, and the record is still
    // listed by the callers.
    if (CXTextureLoader::SDF(name, sprite, keepName, maxMotions)) sprite->bLoaded = 1;
}

// Starts reading and decoding a batched sheet's picture and sprite file on workers; LoadNow takes them.
void PrefetchSheet(const std::string& name) {
    CXTextureLoader::PrefetchTexture(name);
    CXTextureLoader::PrefetchSDF(name);
}

void FreeRecord(VXSPRITE* sprite) {
    // Lists may hold null entries, because CreateShopPlayer adds them as placeholders.
    if (!sprite) return;
    CXTextureLoader::FreeMyBitmap(sprite);
    CXSprite::ReleaseSDF(sprite);
}

} // namespace

CXGameUIPlayType::~CXGameUIPlayType() {
    // Records still listed are freed too, so that nothing outlives the lists that own it.
    ReleaseBattleCostume();
    ReleaseBattlePlayer();
    // Shop records do not go through FreeSprite: CreateShopPlayer does not borrow from another
    // record, so there is no owner to hand over.
    for (auto& list : m_pvShopPlayer) {
        for (VXSPRITE* sprite : list)
            FreeRecord(sprite);
        list.clear();
    }
}

// Sheet numbers are not continuous over the high types: 750 gives enemy02, 758 gives enemy109, 760
// gives enemy201 and 770 gives enemy301. The width in the format is a minimum, so three digits are
// printed in full.
std::string CXGameUIPlayType::GetBattlePlayerName(int type) {
    if (const PlayerSheet* s = FindPlayerSheet(type)) return Format("enemy%02d", s->enemy);
    if (type >= 750 && type <= 757) return Format("enemy%02d", type - 748);
    if (type == 758 || type == 759) return Format("enemy%02d", type - 649);
    if (type >= 760 && type <= 769) return Format("enemy%02d", type - 559);
    if (type >= 770 && type <= 784) return Format("enemy%02d", type - 469);
    return Format("player%02d", type);
}

// Types up to 105 are player sheets, and higher ones drop 105, so 144 becomes enemy39. An empty
// name marks a type above 723, and CreateBattleEnemy loads no sheet for it.
std::string CXGameUIPlayType::GetBattleEnemyName(int type) {
    if (type <= 105) return Format("player%02d", type);
    if (type > 723) return "";
    // These three types reuse other sheets; the subtraction below would give 34, 35 and 36
    // instead. They must be tested before it.
    if (type == 139) return "enemy33";
    if (type == 140) return "enemy15";
    if (type == 141) return "enemy04";
    return Format("enemy%02d", type - 105);
}

// Hero and costume count from 0, file names from 1: hero 0 with costume 1 is "player01_02". Heroes
// 38 to 41 are player types 39 to 42, which kPlayerSheets draws with enemy sheets 27 to 30, hence
// the 11.
std::string CXGameUIPlayType::GetBattleCostumeName(int hero, int costume) {
    if (hero >= 38 && hero <= 41) return Format("enemy%02d_%02d", hero - 11, costume + 1);
    return Format("player%02d_%02d", hero + 1, costume + 1);
}

// Each number is raised by one, so enemy 0, costume 1, part 1 is "enemy01_02_02". The part numbers
// in EnemyPartTable are therefore one below those in the file names.
std::string CXGameUIPlayType::GetBattleEnemyCostumeName(int enemy, int costume, int part) {
    return Format("enemy%02d_%02d_%02d", enemy + 1, costume + 1, part + 1);
}

// Walks the same table, with the same costume 1, as CreateBattleEnemy, so the names match the part
// sheets that method asks for.
std::vector<std::string> CXGameUIPlayType::GetBattleEnemyPartSheets() {
    std::vector<std::string> names;
    for (const EnemyParts& parts : EnemyPartTable())
        for (const PartRange& range : parts.parts)
            for (int part = range.first; part <= range.last; ++part)
                names.push_back(GetBattleEnemyCostumeName(parts.enemy, 1, part));
    return names;
}

// Returns the first match in list order. The list keeps ownership, so the pointer is good only
// until that record is released.
VXSPRITE* CXGameUIPlayType::FindSprite(const std::vector<VXSPRITE*>& list, int key) {
    for (VXSPRITE* sprite : list)
        if (sprite && sprite->iKey == key) return sprite;
    return nullptr;
}

// The side is compared for player sheets only. For the other kinds a job with the same kind and
// key counts as queued whichever side asked for it.
bool CXGameUIPlayType::IsQueued(int kind, int key, int side) const {
    CXSprite* bank = m_pXSpriteHost ? m_pXSpriteHost->GetSpriteBank() : nullptr;
    if (!bank) return false;
    for (const CXSpriteLoading* job : bank->m_pvXSpriteLoading) {
        if (!job || job->iKind != kind || job->iID != key) continue;
        if (kind == ID_KIND_PLAYER && job->iSubID != side) continue;
        return true;
    }
    return false;
}

// Returns false when there is no sprite bank, and the callers then load at once instead. No check
// for duplicates is made here; that is up to the caller.
bool CXGameUIPlayType::Queue(int kind, const std::string& name, int key, int side, int keepName, int force, int altKey,
                             int priority) {
    CXSprite* bank = m_pXSpriteHost ? m_pXSpriteHost->GetSpriteBank() : nullptr;
    if (!bank) return false;
    auto* job = new CXSpriteLoading;
    job->strName = name;
    job->iID = key;
    job->iSubID = side;
    job->bNullBmp = keepName;
    job->bPassSDF = force;
    // The field has no negative form here, so the "no alternate" value -1 is stored as 0.
    job->bPassPNG = altKey < 0 ? 0 : altKey;
    job->iKind = kind;
    job->iCount = priority;
    ++job->iKindCount[kind];
    // The bank's list holds the job from here on; this class keeps no pointer to it.
    bank->m_pvXSpriteLoading.push_back(job);
    return true;
}

// Tries a fresh load, then a record borrowed from another side, then the cached texture with its
// sprite file read anew. The result is not listed yet, and null means that all three failed.
VXSPRITE* CXGameUIPlayType::LoadNow(SpriteLists& family, int side, const std::string& name, int key, int altKey,
                                    int keepName) {
    if (_MyBitmap* bitmap = CXTextureLoader::Load(name, -1)) {
        VXSPRITE* sprite = NewSprite(bitmap, key);
        ReadSheet(sprite, name, keepName);
        return sprite;
    }
    // The texture is cached already: borrow the record of another side that holds it.
    for (int k : {key, altKey}) {
        // An alternate key of -1 means that the sheet has no second key to look under.
        if (k < 0) continue;
        for (int other = 0; other < ID_BATTLE_SIDES; ++other) {
            // The asking side is passed over, as the callers have already searched it for this
            // key.
            if (other == side) continue;
            const VXSPRITE* found = FindSprite(family[other], k);
            if (!found || !found->pBitmap) continue;
            VXSPRITE* sprite = NewSprite(found->pBitmap, key);
            // Only the pointer is copied, so both records now use the same frames as well as the
            // same bitmap.
            sprite->pMotion = found->pMotion;
            sprite->nSprCount = found->nSprCount;
            sprite->bLoaded = found->bLoaded;
            // Marks the record as a borrower. FreeSprite looks for this mark to choose a new owner
            // when the lender goes first.
            sprite->iShare = 1;
            return sprite;
        }
    }
    plat::Texture* cached = nullptr;
    if (_MyBitmap* bitmap = CXTextureLoader::LoadExist(name, cached, 1)) {
        VXSPRITE* sprite = NewSprite(bitmap, key);
        ReadSheet(sprite, name, keepName);
        return sprite;
    }
    return nullptr;
}

// Expects a record already taken out of its list, or about to lose its list, since the pointer is
// dead afterwards.
void CXGameUIPlayType::FreeSprite(SpriteLists& family, VXSPRITE* sprite) {
    if (!sprite) return;
    // Suppose side 0 owns a sheet that sides 1 and 2 borrow. Freeing side 0's record makes side
    // 1's the owner, while side 2's stays a borrower with the same bitmap and can take over later
    // in the same way.
    if (sprite->iShare == 0 && sprite->pBitmap) {
        // A borrower would be left with freed frames and texture: it takes them over instead.
        for (auto& list : family)
            for (VXSPRITE* other : list) {
                if (other == sprite || !other || other->iShare != 1 || other->pBitmap != sprite->pBitmap) continue;
                other->iShare = 0;
                // A field-by-field copy holds the same file name: it takes that over as well.
                if (other->pFileName != sprite->pFileName) delete[] sprite->pFileName;
                // Only the record itself goes; its bitmap and frames live on in the new owner, so
                // FreeRecord must not run here.
                delete sprite;
                return;
            }
    }
    FreeRecord(sprite);
}

// Until EndLoadBatch, CreateBattlePlayer only notes each request and starts its reads, so no new
// sprite is listed by it in between.
void CXGameUIPlayType::BeginLoadBatch() {
    m_bLoadBatch = true;
}

void CXGameUIPlayType::EndLoadBatch() {
    // Must be cleared before the loop, or CreateBattlePlayer would note the requests again instead
    // of loading them.
    m_bLoadBatch = false;
    const std::vector<XLoadAsk> asks = m_vLoadBatch;
    m_vLoadBatch.clear();
    for (const XLoadAsk& ask : asks)
        CreateBattlePlayer(ask.side, ask.type, ask.keepName);
    // Dropped only after the loop, because the loads in it take the prefetched data. What is left
    // over was not needed.
    CXTextureLoader::DropPrefetchedTextures();
    CXTextureLoader::DropPrefetchedSDF();
}

void CXGameUIPlayType::CreateBattlePlayer(int side, int type, int keepName) {
    if (!IsSide(side)) return;
    if (m_bLoadBatch) {
        // The request is noted even if the sheet is listed or queued already; the replay in
        // EndLoadBatch makes those checks again.
        m_vLoadBatch.push_back({side, type, keepName});
        // A sheet already listed, or one the host's queue will load, reads nothing now.
        if (FindSprite(m_pvBattlePlayer[side], type) || (m_pXSpriteHost && m_pXSpriteHost->IsReloadTexture())) return;
        if (const PlayerSheet* s = FindPlayerSheet(type); s && s->companion)
            PrefetchSheet(GetBattlePlayerName(s->companion));
        PrefetchSheet(GetBattlePlayerName(type));
        return;
    }
    // The companion comes before the check on the type itself, so it is requested even when the
    // main sheet is already listed.
    if (const PlayerSheet* s = FindPlayerSheet(type); s && s->companion)
        CreateBattlePlayer(side, s->companion, keepName);
    if (FindSprite(m_pvBattlePlayer[side], type)) return;
    if (IsQueued(ID_KIND_PLAYER, type, side)) return;
    const std::string name = GetBattlePlayerName(type);
    // Lets player type 26 borrow an enemy record with key 129 from another side, since both are
    // drawn with enemy24.
    const int altKey = AlternateKey(type);
    // If the host is not reloading, or the queue refuses the job, control falls through to the
    // immediate load.
    if (m_pXSpriteHost && m_pXSpriteHost->IsReloadTexture() &&
        Queue(ID_KIND_PLAYER, name, type, side, keepName, 0, altKey, 5))
        return;
    plat::LogDebug("CreateBattlePlayer, %d %d, %s", side, type, name.c_str());
    if (VXSPRITE* sprite = LoadNow(m_pvBattlePlayer, side, name, type, altKey, keepName))
        m_pvBattlePlayer[side].push_back(sprite);
}

// Costume 0 has no extra sheet, so it ends here. Other costumes are listed under a key made from
// hero and costume, apart from the player sheets.
void CXGameUIPlayType::CreateBattleCostume(int side, int hero, int costume) {
    if (costume == 0) {
        plat::LogDebug("Cancel, CreateBattleCostume");
        return;
    }
    if (!IsSide(side)) return;
    const int key = GetBattleCostumeKey(hero, costume);
    if (FindSprite(m_pvBattleCostume[side], key)) return;
    const std::string name = GetBattleCostumeName(hero, costume);
    if (m_pXSpriteHost && m_pXSpriteHost->IsReloadTexture() && Queue(ID_KIND_COSTUME, name, key, side, 0, 0, -1, 5))
        return;
    if (VXSPRITE* sprite = LoadNow(m_pvBattleCostume, side, name, key, -1, 0))
        m_pvBattleCostume[side].push_back(sprite);
}

// Companions are requested first, then costume parts, then the type's own sheet. Enemy sheets
// share m_pvBattlePlayer with player sheets and are told apart by type alone.
void CXGameUIPlayType::CreateBattleEnemy(int side, int type, int keepName, int force, int immediate) {
    if (!IsSide(side)) return;
    const EnemyCompanions* companions = FindCompanions(type);
    // Companions are passed 0 for immediate, so they may still be queued while the main sheet is
    // loaded at once.
    if (companions)
        for (int companion : companions->companions)
            if (companion) CreateBattleEnemy(side, companion, keepName, force, 0);
    for (const EnemyParts& parts : EnemyPartTable()) {
        if (parts.type != type) continue;
        for (const PartRange& range : parts.parts)
            for (int part = range.first; part <= range.last; ++part)
                CreateBattleEnemyCostume(side, parts.enemy, 1, part);
    }
    // Such types have now requested their companions and parts, and there is no sheet of their own
    // to load.
    if (companions && companions->only) return;
    const std::string name = GetBattleEnemyName(type);
    if (name.empty()) return;
    // Force skips only the check for a listed sheet; a job already waiting in the queue still ends
    // the call.
    if (!force && FindSprite(m_pvBattlePlayer[side], type)) return;
    if (IsQueued(ID_KIND_ENEMY, type, side)) return;
    const bool loading =
        m_pXSpriteHost && (m_pXSpriteHost->IsReloadTexture() || m_pXSpriteHost->IsReloadBattleTexture());
    // Type 148 names its companion 147 as alternate key. Only the queued path passes it on.
    const int altKey = type == 148 ? 147 : -1;
    if (loading && !immediate && Queue(ID_KIND_ENEMY, name, type, side, keepName, force, altKey, 5)) return;
    // A texture that is missing or already cached adds nothing here.
    _MyBitmap* bitmap = CXTextureLoader::Load(name, -1);
    if (!bitmap) return;
    plat::LogDebug("CreateBattleEnemy, %d %d, %s", side, type, name.c_str());
    VXSPRITE* sprite = NewSprite(bitmap, type);
    ReadSheet(sprite, name, keepName);
    m_pvBattlePlayer[side].push_back(sprite);
}

// Unlike the other sheets, a part is queued only while battle textures reload, and with priority
// 15 instead of 5.
void CXGameUIPlayType::CreateBattleEnemyCostume(int side, int enemy, int costume, int part) {
    if (costume == 0) {
        plat::LogDebug("Cancel, CreateBattleEnemyCostume");
        return;
    }
    if (!IsSide(side)) return;
    const int key = GetBattleEnemyCostumeKey(enemy, costume, part);
    if (FindSprite(m_pvBattleCostume[side], key)) return;
    if (IsQueued(ID_KIND_ENEMY_COSTUME, key, side)) return;
    const std::string name = GetBattleEnemyCostumeName(enemy, costume, part);
    if (m_pXSpriteHost && m_pXSpriteHost->IsReloadBattleTexture() &&
        Queue(ID_KIND_ENEMY_COSTUME, name, key, side, 0, 0, -1, 15))
        return;
    // Only the picture is loaded: no sprite file is read for a part, so the record keeps the
    // default motion fields.
    if (_MyBitmap* bitmap = CXTextureLoader::Load(name, -1)) m_pvBattleCostume[side].push_back(NewSprite(bitmap, key));
}

// Both outputs are left as they were when the costume is 0 or not loaded, so the caller must set
// them beforehand.
void CXGameUIPlayType::GetBattleCostume(XRenderDESC& desc, int side, int hero, int costume, VXSPRITE*& sprite) const {
    if (costume == 0 || !IsSide(side)) return;
    if (VXSPRITE* found = FindSprite(m_pvBattleCostume[side], GetBattleCostumeKey(hero, costume))) {
        desc.pBitmap = found->pBitmap;
        sprite = found;
    }
}

// Takes the saved costume level of the hero as the costume number and looks it up on side 0. The
// result is null for costume 0, a hero outside the block or a sheet that is not loaded.
VXSPRITE* CXGameUIPlayType::GetSavedBattleCostume(int hero) const {
    const CXFileIO* io = GetXFileIO();
    if (!io || hero < 0 || hero >= CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    const XPlayerLevelIO& unit = io->m_pXFileIOGameExt->GetClass()->m_XUnits[0][hero];
    XRenderDESC desc;
    VXSPRITE* sprite = nullptr;
    GetBattleCostume(desc, 0, hero, static_cast<int>(unit.XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV), sprite);
    return sprite;
}

// As in GetBattleCostume, a miss leaves desc and sprite untouched.
void CXGameUIPlayType::GetBattleEnemyCostume(XRenderDESC& desc, int side, int enemy, int costume, int part,
                                             VXSPRITE*& sprite) const {
    if (costume == 0 || !IsSide(side)) return;
    if (VXSPRITE* found = FindSprite(m_pvBattleCostume[side], GetBattleEnemyCostumeKey(enemy, costume, part))) {
        desc.pBitmap = found->pBitmap;
        sprite = found;
    }
}

void CXGameUIPlayType::ResetBattleCostume(int side, int hero, int costume) {
    if (!IsSide(side)) return;
    std::vector<VXSPRITE*>& list = m_pvBattleCostume[side];
    VXSPRITE* found = FindSprite(list, GetBattleCostumeKey(hero, costume));
    if (!found) return;
    // Erased before it is freed, so the list does not keep a dead pointer and FreeSprite searches
    // only the remaining records.
    list.erase(std::find(list.begin(), list.end(), found));
    FreeSprite(m_pvBattleCostume, found);
}

void CXGameUIPlayType::ResetBattlePlayer(int side, int type) {
    if (!IsSide(side)) return;
    std::vector<VXSPRITE*>& list = m_pvBattlePlayer[side];
    VXSPRITE* found = FindSprite(list, type);
    if (!found) return;
    // Same order as for costumes: first out of the list, then freed or handed to a borrower on
    // another side.
    list.erase(std::find(list.begin(), list.end(), found));
    FreeSprite(m_pvBattlePlayer, found);
}

void CXGameUIPlayType::ReleaseBattleCostume() {
    for (int side = 0; side < ID_BATTLE_SIDES; ++side)
        ReleaseBattleCostume(side);
}

void CXGameUIPlayType::ReleaseBattleCostume(int side) {
    if (!IsSide(side)) return;
    std::vector<VXSPRITE*> list;
    // The swap empties the side first, so a borrower found by FreeSprite is one that stays listed,
    // not one about to be freed in this loop.
    list.swap(m_pvBattleCostume[side]);
    for (VXSPRITE* sprite : list)
        FreeSprite(m_pvBattleCostume, sprite);
}

// Only forgets the pointers; unlike ReleaseBattleCostume it frees no record or texture.
void CXGameUIPlayType::EraseBattleCostume() {
    for (auto& list : m_pvBattleCostume)
        list.clear();
}

void CXGameUIPlayType::EraseBattleCostume(int side) {
    if (IsSide(side)) m_pvBattleCostume[side].clear();
}

void CXGameUIPlayType::ReleaseBattlePlayer() {
    for (int side = 0; side < ID_BATTLE_SIDES; ++side)
        ReleaseBattlePlayer(side, 0);
}

// An other of 0 means that nothing is kept, so side 0 cannot be named as the side to compare with.
// Otherwise sheets whose type is also listed on the other side stay.
void CXGameUIPlayType::ReleaseBattlePlayer(int side, int other) {
    if (!IsSide(side)) return;
    std::vector<VXSPRITE*> kept, released;
    for (VXSPRITE* sprite : m_pvBattlePlayer[side]) {
        const bool keep = other != 0 && IsSide(other) && sprite && FindSprite(m_pvBattlePlayer[other], sprite->iKey);
        (keep ? kept : released).push_back(sprite);
    }
    // The kept records go back before the freeing starts, so they can be found as borrowers, while
    // those being released cannot inherit a sheet.
    m_pvBattlePlayer[side] = std::move(kept);
    for (VXSPRITE* sprite : released)
        FreeSprite(m_pvBattlePlayer, sprite);
}

// Level 1 gives a bonus of 0.10 and a flat 0.2, level 5 gives 0.18 and 1.0. Level 0 writes
// nothing, so the caller's starting values stand.
void CXGameUIPlayType::SetBattleCostumeParams(int level, float& bonus, float& flat) {
    if (level == 0) return;
    bonus = static_cast<float>(2 * level + 8) * 0.01f;
    flat = static_cast<float>(level) * 0.2f;
}

void CXGameUIPlayType::GetBattleCostumeParams(int side, int hero, float& bonus, float& flat) const {
    // Stays 0 when the save, the parameters or a valid index is not there, and the outputs are
    // then left unchanged.
    int level = 0;
    if (side == 0) {
        const CXFileIO* io = GetXFileIO();
        const int type = hero + 1;
        const int record = type < 45 ? 0 : std::min(type, 1068) - 45;
        if (io && record >= 0 && record < CXFileIOGameExt::UNITS_PER_BLOCK) {
            const XPlayerLevelIO& unit = io->m_pXFileIOGameExt->GetClass()->m_XUnits[0][record];
            level = static_cast<int>(unit.XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat());
        }
    } else if (const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
               params && IsSlot(side) && hero >= 0 && hero < XGAME_PLAYER_UNITS) {
        level = params->m_XGameVSPlayer[side][hero].iCostume;
    }
    SetBattleCostumeParams(level, bonus, flat);
}

void CXGameUIPlayType::CreateShopPlayer(int list, int type) {
    if (list < 0 || list >= ID_SHOP_LISTS) return;
    if (FindSprite(m_pvShopPlayer[list], type)) return;
    // The shop draws a battle sheet that is loaded already.
    if (list < ID_BATTLE_SIDES && FindSprite(m_pvBattlePlayer[list], type)) {
        // The null entry stands in for the battle record, which stays owned by its own list and is
        // not freed with the shop's.
        m_pvShopPlayer[list].push_back(nullptr);
        return;
    }
    const std::string name = GetBattlePlayerName(type);
    plat::LogDebug("CreateShopPlayer, %s", name.c_str());
    _MyBitmap* bitmap = nullptr;
    int maxMotions = 21;
    // Types 750 to 784 keep the limit of 21 and get neither a state row lookup nor a face picture.
    if (type < 750 || type > 784) {
        const CXStateLoader* loader = CXStateLoader::ms_pSingleton;
        const XStatePlayer* row = loader ? loader->GetXState(0, type) : nullptr;
        maxMotions = row && row->bShopMotion != 0 ? 22 : 32;
        if (type != 0 && CXRenderBattleUI::IsSpritePlayerIDFace(type))
            bitmap = CXTextureLoader::Load(Format("ui_face%02d", type), -1);
    }
    // The bitmap may still be null here; the record then carries only what the sprite file
    // provides.
    VXSPRITE* sprite = NewSprite(bitmap, type);
    ReadSheet(sprite, name, 0, maxMotions);
    m_pvShopPlayer[list].push_back(sprite);
}

// With freeTextures at 0 only the sprite data is released and the textures are left alone. This
// clears list 0 only; the destructor goes through each list.
void CXGameUIPlayType::ReleaseShopPlayer(int freeTextures) {
    for (VXSPRITE* sprite : m_pvShopPlayer[0]) {
        if (!sprite) continue;
        if (freeTextures) CXTextureLoader::FreeMyBitmap(sprite);
        CXSprite::ReleaseSDF(sprite);
    }
    m_pvShopPlayer[0].clear();
}
