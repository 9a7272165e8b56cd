// Battle layout and the tile map text reader.
#include "render/CXMapLoader.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A layer larger than this is refused: no battle map comes near it, and a broken header must not allocate.
constexpr long long kMaxCells = 4'000'000;

// A minus sign is no delimiter, so negative numbers survive. Neither is a dot: "1.5" is one token
// and reads as 1. strchr also matches the set's own end mark, so a NUL byte separates too.
bool IsDelimiter(unsigned char c) {
    return std::strchr(" ,\t\n\r(){}[];:=_/|%", c) != nullptr || std::isalpha(c);
}

// The runs between delimiters, each read as its leading signed decimal integer (0 when it has none). Letters
// are delimiters so that words are skipped; digits glued to a word ("Layer0") belong to the word.
std::vector<int> Tokens(const std::string& text) {
    // "Layer0: 3, -12" gives {3, -12}: the word swallows its digit. In "12abc5" the 12 is kept and
    // "abc5" is skipped.
    std::vector<int> out;
    bool saidRange = false;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalpha(c)) {
            while (i < n && (std::isalnum(static_cast<unsigned char>(text[i]))))
                ++i;
            continue;
        }
        if (IsDelimiter(c) || c == '\0') {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < n && !IsDelimiter(static_cast<unsigned char>(text[i])) && text[i] != '\0')
            ++i;
        const std::string tok = text.substr(start, i - start);
        // Held at the int range: a wrapped number could pass the size checks as a small one.
        const long long value = std::strtoll(tok.c_str(), nullptr, 10);
        const int clamped = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
        // Warns once per text, however many numbers are clamped.
        if (clamped != value && !saidRange) {
            plat::LogWarning("CXMapLoader: the number %s is past the int range; read as %d", tok.c_str(), clamped);
            saidRange = true;
        }
        out.push_back(clamped);
    }
    return out;
}

// A player battleship type exists for the choices 0, 1, 2 and 6.
bool DefaultHasNot(int iType) {
    const int n = iType - 541;
    return !(n == 0 || n == 1 || n == 2 || n == 6);
}

} // namespace

// Null without a world or its create hook, so callers test the result before use.
CXObj* CXMapLoader::Create(int iType) {
    return (m_pXWorld && m_pXWorld->fnCreateObj) ? m_pXWorld->fnCreateObj(iType, -1) : nullptr;
}

// Creates the three cameras, then the player's base, then the enemy's. In preload mode the cameras
// are left out and the two bases are only created, neither placed nor recorded in the world.
void CXMapLoader::SetMap() {
    XBattleWorld* w = m_pXWorld;
    const bool bPreload = w && w->bPreload;
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!bPreload) {
        CXObj* c[3] = {};
        for (CXObj*& p : c) {
            p = Create(600);
            if (p) p->m_vTransform = PVRTVec3(c_fCameraX, c_fCameraY, c_fDepth);
        }
        if (cam) {
            cam->SetMainCamera(c[0], 1);
            cam->SetMainCamera(c[1], 0);
            cam->SetMainCamera(c[2], 2);
            cam->SetCamera(c[2]);
            // Records the position as it stands once the third camera has been selected, so this
            // stays after SetCamera.
            cam->m_vWorldInit = cam->m_vPos;
            plat::LogDebug("XGames->m_pXCamera->m_vWorldInit, %.2f", cam->m_vWorldInit.x);
        }
    }

    const int n = w ? w->iBattleship : 0;
    // Keeps the choice as made, even when the type is replaced below.
    if (w) w->iPlayerBattleship = n;
    const bool bHasNot = (w && w->fnBattleshipHasNot) ? w->fnBattleshipHasNot(541 + n) : DefaultHasNot(541 + n);
    // A choice without a type of its own falls back to 547, which is choice 6. With the default
    // test, choice 3 (544) ends up there.
    CXObj* pPlayer = Create(bHasNot ? 547 : 541 + n);
    if (!bPreload && pPlayer) {
        auto* base = ObjCast<CXPlayer>(pPlayer);
        // Lifts the base by its own m_fAir: with 40, its y is 40 less than c_fGroundY. An object
        // that is no CXPlayer stands at c_fGroundY itself.
        const float h = base ? base->m_fAir : 0;
        pPlayer->m_vTransform = PVRTVec3(c_fPlayerBaseX, c_fGroundY - h, c_fDepth);
        pPlayer->m_XRenderDESC.bFlip = 0;
        if (w) {
            w->pPlayerBase = pPlayer;
            w->vPlayerBasePos = pPlayer->m_vTransform;
        }
        // The box cast is tried first, so an object that passes both casts takes its side through
        // SetBaseIndex; the plain field is the fallback.
        if (auto* box = ObjCast<CXBox>(pPlayer))
            box->SetBaseIndex(0);
        else if (base)
            base->m_iSideIndex = 0;
    }

    CXObj* pEnemy = Create(541 + (w ? w->iEnemyBaseKind : 0));
    if (bPreload || !pEnemy) return;
    auto* base = ObjCast<CXPlayer>(pEnemy);
    const float h = base ? base->m_fAir : 0;
    pEnemy->m_vTransform = PVRTVec3(c_fEnemyBaseX, c_fGroundY - h, c_fDepth);
    pEnemy->m_XRenderDESC.bFlip = 1;
    if (w) w->pEnemyBase = pEnemy;
    if (auto* box = ObjCast<CXBox>(pEnemy))
        box->SetBaseIndex(1);
    else if (base)
        base->m_iSideIndex = 1;
    // Moves the base out by the battle area's extent. It has to come before the effects and
    // m_fWorldPosX below, which both copy the shifted x.
    pEnemy->m_vTransform.x += w ? static_cast<float>(w->fBattleAreaPosMaxX) : 0.0f;
    // This type gets two extra parts drawn from the base's own sprite and bitmap, one 0.1 to each
    // side of it in depth. Scale, colour, alpha and flip are copied once here, so a later change
    // to the base does not reach them through this code.
    if (pEnemy->m_iType == 549) {
        const int motions[2] = {26, 27};
        const float depths[2] = {0.1f, -0.1f};
        for (int i = 0; i < 2; ++i) {
            CXObj* fx = Create(619);
            if (!fx) continue;
            fx->SetXSprite(pEnemy->m_pXSprite, pEnemy->m_pBitmap);
            fx->SetMotion(motions[i]);
            fx->m_vScale = pEnemy->m_vScale;
            fx->m_XRenderDESC.vColor = pEnemy->m_XRenderDESC.vColor;
            fx->m_XRenderDESC.fAlpha = pEnemy->m_XRenderDESC.fAlpha;
            fx->m_vTransform = pEnemy->m_vTransform;
            fx->m_vTransform.z = pEnemy->m_vTransform.z + depths[i];
            fx->m_XRenderDESC.bFlip = pEnemy->m_XRenderDESC.bFlip;
            // The base's standing parts stay for the whole battle.
            if (auto* p = ObjCast<CXFx>(fx)) {
                p->m_iDeleteTick = 0;
                p->m_bHoldLastFrame = 1;
                p->m_bDeleteAnimationEnd = 0;
            }
        }
    }
    // An enemy base at x = 3000 gives 1600. Other modes do not write the value here, so it keeps
    // what it held.
    if (w && w->iGameMode == 3) CXGeometry::m_fWorldPosX = pEnemy->m_vTransform.x - 1400;
}

// Reads one flat run of numbers: the object count, 13 numbers per object, then three layers of a
// 3-number header and its cells in row order. With 2 objects, tokens 1 to 26 are the records and
// the first header starts at token 27.
void CXMapLoader::LoadData(const std::string& text) {
    const std::vector<int> tok = Tokens(text);
    if (tok.empty()) return;
    size_t i = 0;
    // True while at least k tokens are left from i on.
    auto more = [&](size_t k) { return i + k <= tok.size(); };
    const int N = tok[i++];
    plat::LogDebug("%d \n", N);
    // The token count is a cheap upper bound for N, so a broken count is turned away before it
    // sizes the allocation.
    if (N < 0 || static_cast<size_t>(N) > tok.size()) {
        plat::LogWarning("CXMapLoader::LoadData: object count %d refused", N);
        return;
    }
    m_iObjectCount = N;
    // Filled with defaults first, so objects whose records are missing from a short text still
    // exist as blank entries.
    m_pObject.assign(static_cast<size_t>(N), XMapObject{});
    for (int r = 0; r < N && more(13); ++r, i += 13) {
        XMapObject& o = m_pObject[static_cast<size_t>(r)];
        // Only columns 0 and 4 to 7 of the 13 are kept; the rest are stepped over.
        o.iID = tok[i];
        o.bSkip = tok[i + 4];
        o.iCreateID = tok[i + 5];
        o.iItemID = tok[i + 6];
        o.iValue = tok[i + 7];
        plat::LogDebug("%d %d %d %d %d ", o.iID, o.bSkip, o.iCreateID, o.iItemID, o.iValue);
    }
    plat::LogDebug("\n");

    Layer* layers[3] = {&m_pLayer0, &m_pLayer1, &m_pLayer2};
    for (int l = 0; l < 3; ++l) {
        if (!more(3)) return; // a text that ends before a header keeps what was read
        const int h0 = tok[i], h1 = tok[i + 1], h2 = tok[i + 2];
        i += 3;
        // Only the first layer's header sets the grid size. The headers of the other two are
        // logged and not applied, so all three layers share one size.
        if (l == 0) {
            plat::LogDebug("Layer0: %d \n", h0);
            // A row costs memory even when it holds no cell, and so does the row made for a width even
            // when there are no rows: a zero in either size does not lift the limit.
            if (h1 < 0 || h2 < 0 || static_cast<long long>(std::max(h1, 1)) * std::max(h2, 1) > kMaxCells) {
                plat::LogWarning("CXMapLoader::LoadData: layer size %d x %d refused", h1, h2);
                return;
            }
            m_iTileY = h1;
            m_iTileX = h2;
            plat::LogDebug("m_iTileY = %d \n", m_iTileY);
            plat::LogDebug("m_iTileX = %d \n", m_iTileX);
        } else {
            plat::LogDebug("Layer%d: %d \n", l, h0);
            plat::LogDebug("%d \n", h1);
            plat::LogDebug("%d \n", h2);
        }
        Layer& layer = *layers[l];
        // Zeroed before reading, so cells that a short text does not reach stay 0.
        layer.assign(static_cast<size_t>(m_iTileY), std::vector<int>(static_cast<size_t>(m_iTileX), 0));
        for (int y = 0; y < m_iTileY; ++y)
            for (int x = 0; x < m_iTileX && i < tok.size(); ++x)
                layer[static_cast<size_t>(y)][static_cast<size_t>(x)] = tok[i++];
    }
}

// The plain text is preferred, the compressed one is tried only when that cannot be read. When
// neither can be used, LoadData is not called and the map already held stays in place.
void CXMapLoader::Load(const std::string& name) {
    std::vector<unsigned char> bytes;
    std::string text;
    if (plat::files::ReadFile(name + ".txt", bytes)) {
        text.assign(bytes.begin(), bytes.end());
    } else if (plat::files::ReadFile(name + ".txt.ccz", bytes)) {
        std::vector<unsigned char> plain;
        if (!plat::files::Inflate(bytes.data(), bytes.size(), plain)) {
            plat::LogWarning("CXMapLoader::Load: broken stream (%s.txt.ccz)", name.c_str());
            return;
        }
        text.assign(plain.begin(), plain.end());
    } else {
        plat::LogWarning("2-2. TXT is null (%s)", (name + ".txt.ccz").c_str());
        return;
    }
    LoadData(text);
}

void CXMapLoader::SetTile() {
    if (m_bNoTile == 1) return;
    char name[64];
    // The number is a constant 1, so the name is "tile_stage01" for every battle.
    std::snprintf(name, sizeof name, "tile_stage%02lld", 1LL);
    Load(name);
}

// The tile sizes are not reset, which lets InitBlock build a blank grid of the same shape
// afterwards.
void CXMapLoader::ReleaseBlock() {
    m_pLayer0.clear();
    m_pObject.clear();
}

void CXMapLoader::Release() {
    if (!m_pLayer0.empty()) ReleaseBlock();
    ReleaseBlockAtt();
}

void CXMapLoader::ReleaseBlockAtt() {
    m_pLayer1.clear();
    m_pLayer2.clear();
}

// Makes a zeroed ground layer at the current tile size. The max keeps a negative size from turning
// into a huge size_t.
void CXMapLoader::InitBlock() {
    m_pLayer0.assign(static_cast<size_t>(std::max(m_iTileY, 0)),
                     std::vector<int>(static_cast<size_t>(std::max(m_iTileX, 0)), 0));
}

// 0 selects the second layer, and any other index the third.
void CXMapLoader::InitBlockAtt(int i) {
    Layer& layer = i == 0 ? m_pLayer1 : m_pLayer2;
    layer.assign(static_cast<size_t>(std::max(m_iTileY, 0)),
                 std::vector<int>(static_cast<size_t>(std::max(m_iTileX, 0)), 0));
}
