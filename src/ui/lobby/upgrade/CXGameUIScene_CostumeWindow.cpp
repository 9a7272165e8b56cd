// The costume window: one hero wearing one of its two costumes, the arrows between them, the fighting
// values with the costume's bonus and the costume buttons; and the costume preview sprite helpers.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/upgrade/CostumeValues.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace upgrade_window;
using lobby_window::Text;

namespace costume {

// Steps between a hero's two costumes, works out the fighting values shown for one, and runs the
// window that previews them. Browsing changes the shown id (m_iMainMenuCostumeID and its copies),
// while the worn costume is read from the hero's save record; drawing compares the two, and
// closing applies the worn one. Ids run in pairs per hero, so hero 108 has 120000 and 120001, and
// stepping past either end wraps to the other. The sprite helpers at the end keep a separate list
// of preview sprites, keyed by hero and costume.
int StepCostume(int current, int hero, int step) {
    const int first = 119784 + 2 * hero, second = first + 1;
    int c = current + step;
    if (c < first) c = second;
    if (c > second) c = first;
    return c;
}

// Builds four display strings: health, first attack, last attack and critical rate. A costume
// level that truncates to nonzero picks the bonus; at level 0 the variant number picks it instead,
// so a costume not yet raised still shows a bonus. With neither, a and b stay 0.
XCostumeRows GetCostumeRows(const XStatePlayer* row, int64_t level, float costumeLevel, int variant) {
    XCostumeRows out;
    float a = 0, b = 0;
    const int L = static_cast<int>(costumeLevel);
    if (L != 0)
        CXGameUIPlayType::SetBattleCostumeParams(L, a, b);
    else if (variant != 0)
        CXGameUIPlayType::SetBattleCostumeParams(variant, a, b);
    // Without a stat row the result is returned as it was constructed, with no value filled in.
    if (!row) return out;
    XStateAbilities base;
    base.pXStatePlayer = row;
    base.fLV = level;
    base.fHP = static_cast<int64_t>(row->fHP);
    CXGameUIPlayer::SetStrength(base);
    CXGameUIPlayer::SetAbilities(base);
    // The three calls work on the same struct in turn, so the health read next is the value after
    // all of them. The attack loop repeats the same order for its own struct.
    CXGameUIPlayer::SetPlayerLevelUpMax(base, 0);
    const int64_t hp = base.fHP;
    int64_t first = 0, last = 0;
    for (int i = 0; i < row->iAttackMax; ++i) {
        const XAttack* attack = row->GetAttack(i);
        XStateAbilities s;
        s.pXStatePlayer = row;
        s.fLV = level;
        s.fAP = attack ? static_cast<int64_t>(attack->fAP) : 0;
        CXGameUIPlayer::SetStrength(s);
        CXGameUIPlayer::SetAbilities(s);
        CXGameUIPlayer::SetPlayerLevelUpMax(s, 0);
        // One pass keeps both ends of the attack list. With a single attack first and last are
        // equal; with none both stay 0, and the last attack's string is left empty.
        if (i == 0) first = s.fAP;
        last = s.fAP;
    }
    out.value[0] = CXSystemFilesText::GetMKFont(static_cast<int64_t>(static_cast<float>(hp) * (1 + a)));
    out.value[1] = CXSystemFilesText::GetMKFont(static_cast<int64_t>(static_cast<float>(first) * (1 + a)));
    out.value[2] = last == 0 ? std::string() : CXSystemFilesText::GetMKFont(last);
    char buf[32];
    // The critical bonus is added in points, unlike the factor used for health: 5 with a bonus of
    // 2.5 gives "7.5%".
    std::snprintf(buf, sizeof buf, "%.1f", row->fCritical + b);
    out.value[3] = std::string(buf) + "%";
    return out;
}

} // namespace costume

using namespace costume;

namespace {

// The first costume id belongs to hero 108 and must agree with StepCostume, where 119784 + 2 * 108
// = 120000.
constexpr int c_iCostumeSheet = 24, c_iCostumeText = 29, c_iFirstCostume = 120000;
const PVRTVec3 c_vLeftArrow(165, 300, 0), c_vRightArrow(615, 300, 0);

// The hero shown: the hero tab's selected card.
int ShownHero(const CXGameUIScene& s) { return s.m_XSelection[0].iSelectedID; }

// Hero ids start at 108 while unit records start at 0, so hero 110 uses record 2.
const XPlayerLevelIO* HeroRecord(int h) { return minishop::UnitRecord(0, h - 108); }
// Not-a-number, infinite and huge values become 0, which also keeps the later cast to int in
// GetCostumeRows within range.
float CostumeLevel(const XPlayerLevelIO* r) {
    const float f = r ? r->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat() : 0;
    return std::isfinite(f) && std::fabs(f) < 1e6f ? f : 0;
}
// The chosen costume: the level word of the costume slot (byte 344), which the costume buttons write.
int WornVariant(const XPlayerLevelIO* r) {
    return r ? static_cast<int>(r->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV) : 0;
}
// Gives 0 or 1 even for ids below the first one: 119999 gives a remainder of -1, which the added 2
// turns into 1.
int Variant(int costume) { return ((costume - c_iFirstCostume) % 2 + 2) % 2; }

// Added to the figure's y of 415, so hero 178 is drawn at 355; the shadow stays at 415.
float PreviewOffset(int h) {
    switch (h) {
    case 130: return -20;
    case 150: return -30;
    case 151: case 153: case 155: case 156: case 157: case 158: case 162: case 163: case 176: return -20;
    case 178: return -60;
    case 179: return -40;
    case 181: return -30;
    default: return 0;
    }
}

// The shadow's (k, s) factors by hero id.
void ShadowFactors(int h, float& k, float& s) {
    // k is always set here, but s is scaled in place, so the caller must fill it first. Hero 118
    // gets k = 2 and 0.85 of the given s.
    k = 1.3f;
    if ((h >= 114 && h <= 117) || h == 119) { k = 2; s *= 0.9f; }
    else if (h == 118) { k = 2; s *= 0.85f; }
    else if (h == 110) { k = 2; }
    else if (h == 113) { k = 1.5f; s *= 0.92f; }
    else if (h >= 146 && h <= 149) { k = 3; }
}

bool ArrowPressed(CXGameUIScene& s, int record, PVRTVec3 pos, int frame) {
    return lobby_window::Button(s.m_XWindowButton[record], s.m_pXSpriteUI[c_iCostumeSheet], 3, frame, PVRTVec3(0.8f, 0.8f, 0.8f), pos);
}

} // namespace

void CXGameUIScene::OnMoveMainMenuCostume() {
    int& open = m_bOpenCostume;
    if (lobby_window::IsNextView() || open == 0) return;
    // One pass is spent without loading, so the draw step can put up its "Loading" text before the
    // next pass loads the sheet and the text file.
    if (open == 1) {
        open = 2;
        return;
    }
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (open == 2) {
        SetSpriteUI(c_iCostumeSheet, "ui_battle07");
        if (CXSystemFiles* files = scene_records::SystemFiles()) files->LoadFileTXT("context_costume01", c_iCostumeText);
        m_iMiniShopScreen = 4;
        m_bOpenPowerUp = 0;
        m_iSelectedID = m_iMainMenuCostumeID = m_iMainMenuCostumeIDLast;
        // The flag is set even when IsPlayGameVersion is false, so this choice is made once and
        // not again on later openings.
        if (data && data->m_iCostumeSetShown == 0) {
            if (CXGameUIShop::IsPlayGameVersion()) m_iGameNewCostumeSet = 1;
            data->m_iCostumeSetShown = 1;
        }
    }
    ++open;

    const int h = ShownHero(*this);
    const bool click = lobby_window::Button(m_XWindowButton[c_iWindowCloseButton], m_pXSpriteUI[68], 3, 0, PVRTVec3(c_vListNameOffset.z, c_vListNameOffset.z, c_vListNameOffset.z), PVRTVec3(c_vListNameOffset.x, c_vListNameOffset.y, 0));
    const bool back = lobby_window::BackKey();
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    // The window stays open unless the button, the back key or the host's close request says
    // otherwise; a missing host counts as no request.
    if (!click && !back && !(host && host->m_iCloseRequest != 0)) {
        int step = 0;
        // Left is tested first, so if both arrows are pressed the step is -1.
        if (ArrowPressed(*this, c_iCostumeLeftButton, c_vLeftArrow, 0)) step = -1;
        else if (ArrowPressed(*this, c_iCostumeRightButton, c_vRightArrow, 1)) step = 1;
        if (step != 0) {
            CXMusic::OnPlayWave(102, -1, 0, -1.0f);
            const int c = StepCostume(m_iMainMenuCostumeID, h, step);
            // The shown id, the id restored on the next opening and the general selection must
            // move together; the shared data gets a copy below when it exists.
            m_iMainMenuCostumeID = m_iMainMenuCostumeIDLast = m_iSelectedID = c;
            if (data) data->m_iMainMenuCostumeIDSaved = c;
        }
        MoveMenuButtons(*this, {378});
        MoveList(m_vMiniShopCostume, m_vMainMenuCostumeScroll);
        return;
    }

    open = 0;
    // The selection held a costume id while the window was up. It goes back to the unit tab's kept
    // card, and the range check guards the index.
    if (m_iMiniShopUnitTab >= 0 && m_iMiniShopUnitTab <= 3) m_iSelectedID = m_XSelection[m_iMiniShopUnitTab].iSelectedKept;
    BannerHook();
    CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    if (CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) {
        // The old costume is cleared first, then the worn one is built if it is nonzero and
        // enabled for this hero. The variant comes from the record, so merely browsing with the
        // arrows does not change what the hero wears.
        types->ResetBattleCostume(0, h - 108, 1);
        const int e = WornVariant(HeroRecord(h));
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        if (e != 0 && params && params->IsEnableCostumeID(h)) types->CreateBattleCostume(0, h - 108, e);
    }
    ReleaseSpriteGameBattle(c_iCostumeSheet);
    if (CXSystemFiles* files = scene_records::SystemFiles()) files->ResetGameUIFileTXT(c_iCostumeText);
    lobby_window::ReleaseTouches();
}

void CXGameUIScene::OnDrawMainMenuCostume() {
    const int open = m_bOpenCostume;
    if (lobby_window::IsNextView() || open == 0) return;
    // Up to 2 the sheet and texts have not been loaded by the move step, so drawing stops after
    // the message.
    if (open <= 2) {
        lobby_window::Dim(0.5f);
        lobby_window::DrawText(-999, "Loading", PVRTVec2(568, 320), 40);
        return;
    }
    const int h = ShownHero(*this);
    const XPlayerLevelIO* record = HeroRecord(h);
    const int v = Variant(m_iMainMenuCostumeID);
    const float L = CostumeLevel(record);
    const int e = WornVariant(record);
    VXSPRITE* sheet = m_pXSpriteUI[c_iCostumeSheet];
    VXSPRITE* ui = m_pXSpriteUI[32];
    lobby_window::Dim(0.8f);
    DrawLobbyWindowClose();
    DrawPart(sheet, 0, 0, PVRTVec3(390, 320, 0), 0.6f);
    DrawPart(ui, 0, 0, PVRTVec3(390, 320, 0), 1);
    DrawPart(ui, 0, 0, PVRTVec3(390, 320, 0), 1, 3, e == v ? 100.0f : 0.0f);
    if (e == v) DrawPart(sheet, 1, 1, PVRTVec3(167, 130, 0), 1);

    // Stat rows are counted one higher than records: hero 108 uses row 1 here but record 0 in
    // HeroRecord.
    const XStatePlayer* row = scene_buttons::StatRow(0, h - 107);
    float k = 1.3f, s = (row ? row->fScale : 1) * 1.15f;
    ShadowFactors(h, k, s);
    DrawPart(GetAppendSpriteUI(600), 0, 0, PVRTVec3(390, 415, 0), k * s * 0.8f);
    // Some heroes are drawn smaller than their shadow's scale suggests: with fScale 1, hero 149
    // has s = 1.15 and a figure scale of 0.805.
    const float f = h >= 146 && h <= 148 ? s * 0.9f : h == 149 ? s * 0.7f : s;
    XRenderDESC desc;
    VXSPRITE* costumeSprite = nullptr;
    if (v != 0)
        if (const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) types->GetBattleCostume(desc, 0, h - 108, v, costumeSprite);
    static constexpr int c_iPlainHeroes[] = {154, 156, 157, 159, 160, 163, 164};
    // Heroes in the list keep the blend and colour they have so far. The version test below comes
    // later and overrides these fields for them too.
    if (std::find(std::begin(c_iPlainHeroes), std::end(c_iPlainHeroes), h) == std::end(c_iPlainHeroes)) {
        desc.iBlend = 2;
        desc.vColor = PVRTVec4(0, 0, 0, 1);
    }
    if (!CXGameUIShop::IsPlayGameVersion()) {
        desc.iBlend = 2;
        desc.vColor = PVRTVec4(0, 0, 0, 1);
        desc.iEffect = 101;
    }
    // Hero 115 carries its costume as a second module; without a costume the body sheet is the figure.
    const bool appended = h == 115 && costumeSprite;
    if (appended) desc.AppendModule(PVRTVec2(20, 315), costumeSprite->pBitmap, nullptr);
    VXSPRITE* figure = costumeSprite;
    // No costume sprite, whether for variant 0 or because none was found, falls back to the body
    // sheet for the current motion.
    if (!figure) figure = GetSpritePlayerBodyID(h - 108, desc.iCurMotion);
    DrawRenderPlayer(h - 108, nullptr, PVRTVec3(390, 415 + PreviewOffset(h), 0), PVRTVec3(f, f, f), desc, figure, 1);
    // The appended module must last through DrawRenderPlayer, so the release comes after it and
    // under the same condition.
    if (appended) desc.Release();

    DrawPart(sheet, 2, 0, PVRTVec3(820, 290, 0), 0.6f);
    // The arrows flash during the first frames as a cue: up to count 59 the extra pass is on for
    // ten ticks and off for ten.
    if (open <= 59 && m_iTick % 20 <= 9) {
        DrawPart(sheet, 3, 0, c_vLeftArrow, 1.04f, 3, 255);
        DrawPart(sheet, 3, 1, c_vRightArrow, 1.04f, 3, 255);
    }
    const PVRTVec3 arrow(0.8f, 0.8f, 0.8f);
    // The base scale of 0.8 and the positions match those in ArrowPressed, so the picture and its
    // touch area agree.
    DrawPart(sheet, 3, 0, c_vLeftArrow, lobby_window::PressedScale(m_XWindowButton[c_iCostumeLeftButton], arrow).x);
    DrawPart(sheet, 3, 1, c_vRightArrow, lobby_window::PressedScale(m_XWindowButton[c_iCostumeRightButton], arrow).x);
    DrawMenuButtons(*this, {378});
    DrawList(m_vMiniShopCostume, m_vMainMenuCostumeScroll);

    const PVRTVec3 white(1, 1, 1);
    lobby_window::DrawText(-1000, Text(0, 10), PVRTVec2(195, 130), 35, Rgb(202, 142, 59), 0);
    // The stored level counts from 0, so a new hero's 0 is shown as 1. The costume number in the
    // name is raised the same way: variant 1 adds " - 2".
    lobby_window::DrawText(-999, CXSystemFilesText::ToString((record ? record->fUnitLV : 0) + 1), PVRTVec2(390, 130), 35);
    std::string name = Text(65, h - 108);
    if (v != 0) name += " - " + CXSystemFilesText::ToString(v + 1);
    lobby_window::DrawText(-1000, name, PVRTVec2(500, 130), 35);
    if (v != 0) lobby_window::DrawText(-998, "NEW", PVRTVec2(565, 165), 35);
    lobby_window::DrawText(-999, "FIGHTER STAT", PVRTVec2(820, 160), 35);
    // This is the same case in which GetCostumeRows falls back to the variant's bonus, so the
    // notice appears beside previewed values.
    if (v != 0 && L == 0) {
        DrawPart(sheet, 5, 1, PVRTVec3(820, 444, 0), 0.65f);
        lobby_window::DrawText(-1000, Text(15, 0), PVRTVec2(820, 444), 27);
    }
    const XCostumeRows rows = GetCostumeRows(row, record ? record->fUnitLV : 0, L, v);
    static constexpr int c_iLabels[4] = {13, 14, 15, 17}, c_iIcons[4] = {0, 1, 2, 5};
    for (int r = 0; r < 4; ++r) {
        const float y0 = 202.0f + 55.0f * static_cast<float>(r);
        lobby_window::DrawText(-1000, Text(15, c_iLabels[r]), PVRTVec2(705, y0), 30, white, 0);
        lobby_window::DrawText(-999, rows.value[r], PVRTVec2(785, y0 + 15), 37, white, 0);
        DrawPart(ui, 54, c_iIcons[r], PVRTVec3(676, 212.0f + 55.0f * static_cast<float>(r), 0), 0.7f);
    }
    if (v == 0) lobby_window::DrawText(-1000, Text(0, 7), PVRTVec2(390, 450), 30);
}

// File names count from 1 but the key from 0: hero 2 with costume 1 loads "player03_02" and gets
// key 5. The costume must be 0 or 1, since 2 would take the key of the next hero's first one.
void CXGameUIScene::CreateShopCostumeVxSprite(int hero, int costume) {
    char name[32];
    std::snprintf(name, sizeof name, "player%02d_%02d", hero + 1, costume + 1);
    _MyBitmap* bitmap = CXTextureLoader::Load(name, -1);
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(bitmap, costume + 2 * hero);
    m_vShopCostumeVxSprite.push_back(sprite);
}

void CXGameUIScene::ResetShopCostumeVxSprite(int hero, int costume) {
    const int key = costume + 2 * hero;
    for (auto it = m_vShopCostumeVxSprite.begin(); it != m_vShopCostumeVxSprite.end(); ++it) {
        if (!*it || (*it)->iKey != key) continue;
        VXSPRITE* sprite = *it;
        // Erasing invalidates the iterator, so the pointer is copied first and the method returns
        // after this one match. A second sprite with the same key would stay in the list.
        m_vShopCostumeVxSprite.erase(it);
        CXTextureLoader::FreeMyBitmap(sprite->pBitmap);
        // The freed bitmap is unhooked before the sprite goes to ReleaseSDF, so no dangling
        // pointer is passed along.
        sprite->pBitmap = nullptr;
        CXSprite::ReleaseSDF(sprite);
        return;
    }
}

void CXGameUIScene::ReleaseShopCostumeVxSprite() {
    for (VXSPRITE* sprite : m_vShopCostumeVxSprite) {
        if (!sprite) continue;
        CXTextureLoader::FreeMyBitmap(sprite->pBitmap);
        sprite->pBitmap = nullptr;
        CXSprite::ReleaseSDF(sprite);
    }
    m_vShopCostumeVxSprite.clear();
}

// Forgets the pointers without freeing sprites or bitmaps, unlike ReleaseShopCostumeVxSprite, so
// the two are not interchangeable.
void CXGameUIScene::EraseShopCostumeVxSprite() { m_vShopCostumeVxSprite.clear(); }
