// The PVP lobby window's drawing: frame, armies, both cards, partner plates, the league panel, prizes
// and the stakes of the coming battle (written for the battle result each drawn frame), then the overlays.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "constants/LayoutConstants.h"
#include "platform/EditBox.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFont.h"
#include "render/VXSPRITE.h"
#include "shell/CEditBox.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/PVPTierTable.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/pvp/PVPLobby.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace pvp_lobby;

namespace {

// Layout is in this fixed coordinate space. Right-hand items take their x from W, so moving a
// left-hand item usually means changing its right-hand partner too.
constexpr float W = 1136, H = 640;
enum { LEFT = 0, CENTRE = 1, RIGHT = 2 };
const PVRTVec3 c_vWhite(1, 1, 1);
const PVRTVec3 c_vPlayerBlue(118 / 255.0f, 199 / 255.0f, 1);
const PVRTVec3 c_vOpponentRed(195 / 255.0f, 91 / 255.0f, 92 / 255.0f);
const PVRTVec3 c_vCream = c_vColorCream;
// Heroes whose icons are never tinted.
constexpr int c_iUntinted[] = {20, 46, 48, 49, 51, 52, 53, 55, 56};
// The text-table lines of the tier names, by tier.
constexpr int c_iTierNameLine[7] = {21, 22, 23, 24, 25, 30, 60};

std::string Text(int table, int line) { return lobby_window::Text(table, line); }

CXSystemFont* SystemFont() {
    CXFontManager* fonts = CXRender2D::m_pFontManager;
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

// A text with an outline of its own (and line spacing) sets the system font for it and resets it after;
// outline 0 draws with whatever the font holds.
void DrawText(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour, int align,
              int outline = 0, int spacing = 0) {
    if (text.empty()) return;
    // Either an outline or a line spacing, negative included, is enough to borrow the shared font.
    // With neither, f stays null and nothing is set or reset.
    CXSystemFont* f = outline > 0 || spacing != 0 ? SystemFont() : nullptr;
    if (f) {
        if (outline > 0) f->m_iOutlineSize = outline;
        // Spacing is written even when it is 0, so an outlined string does not pick up the font's
        // current spacing.
        f->m_iLineSpacing = spacing;
    }
    CXRender2D::DrawString(font, text, PVRTVec2(x, y), size, colour, align, 1, nullptr);
    // The font object is shared by later strings, so without this reset their text would inherit
    // this outline and spacing.
    if (f) f->ResetSystemFont();
}

// desc is taken by value and its motion and frame are overwritten here, so callers set only blend,
// colour or effect and can reuse one description for several sheets. A sheet that is null draws
// nothing.
void DrawSheet(VXSPRITE* sheet, int motion, int frame, float x, float y, PVRTVec3 scale, XRenderDESC desc = XRenderDESC()) {
    if (!sheet) return;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), scale, &desc);
}

// Brightness m becomes an equal red, green and blue colour with alpha 1, so 0.5 gives (0.5, 0.5,
// 0.5, 1). At 1 or more the default description is returned and no blend is set.
XRenderDESC Grey(float m) {
    XRenderDESC d;
    if (m < 1) {
        d.iBlend = 2;
        d.vColor = PVRTVec4(m, m, m, 1);
    }
    return d;
}

PVRTVec3 Scale(float s) { return PVRTVec3(s, s, s); }
PVRTVec3 Scale(float x, float y) { return PVRTVec3(x, y, x); }

// The 64-bit score is clamped before it is narrowed, so an out-of-range value stays at the int
// limit instead of wrapping into a different tier.
int TierOf(int64_t score) {
    return CXGameUIStage::GetCurrentTierLv(static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX)));
}

// The tier test must come before the array lookup, as it guards the index. Any other value gives
// an empty string, which DrawText skips.
std::string TierName(int64_t tier) { return pvp_tiers::IsTier(tier) ? Text(8, c_iTierNameLine[tier]) : std::string(); }

// The league's name: the tiers by their names, the special and random leagues by their own lines.
std::string LeagueName(int64_t league) {
    if (pvp_tiers::IsTier(league)) return TierName(league);
    if (league == 8 || league == 9) return Text(12, 26);
    if (league == 10) return Text(12, 27);
    if (league == 11) return Text(22, 5);
    return std::string();
}

// iLV counts from zero and the shown level from one. With a cap offset of 10 the cap is 59, so iLV
// 12 shows 13 and iLV 70 shows 60. The icon is clamped first because it indexes the offset table.
int ShownLevel(const XGamePVPSide& side) {
    const int icon = std::clamp(side.iIconID, 0, 61);
    const int cap = 49 + static_cast<int>(c_vHeroLevelCapOffset[icon].x);
    return std::min(side.iLV, cap) + 1;
}

// With banded set, the rate goes through the league's clamp before printing. The player's own card
// passes false and the opponent's passes true, so the two can differ for equal records.
std::string RateText(int64_t wins, int64_t losses, int64_t league, bool banded) {
    float rate = WinRate(wins, losses);
    if (banded) rate = ClampWinRate(rate, league);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(rate));
    return Text(8, 28) + " " + buffer + "%";
}

// The side icon's tint: the side colour unless the hero is one of the untinted; always without the
// full content version.
XRenderDESC SideTint(int unit, PVRTVec4 colour) {
    XRenderDESC d;
    const bool untinted = std::find(std::begin(c_iUntinted), std::end(c_iUntinted), unit) != std::end(c_iUntinted);
    if (!untinted) {
        d.iBlend = 2;
        d.vColor = colour;
    }
    // This runs after the untinted test and overrides it, so icon 20 also receives the side colour
    // here.
    if (CXGameUIShop::IsPlayGameVersion() == 0) {
        d.iEffect = 101;
        d.iBlend = 2;
        d.vColor = colour;
    }
    return d;
}

float NameSize(const std::string& name) { return CXSystemFiles::GetConvertStringLength(name) >= 15 ? 31.5f : 35.0f; }

// A missing singleton, a slot outside 0 to 5 and an empty nickname all end in the same default
// name, so callers need no checks.
std::string UploadName(int slot) {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const std::string name = data && slot >= 0 && slot < 6 ? data->m_tGamePVPPlayer[slot].strNickname : std::string();
    return name.empty() ? "Commander" : name;
}

} // namespace

void CXGameUIScene::OnDrawGameModePVP() {
    // Leaving here also skips the state written further down: the default nickname, the streak
    // bonus and the points adjustment keep their previous values while paused or closed.
    if (m_bOpenPVP == 0 || m_bUIPause != 0) return;
    // Both singletons may be null. Each later use of params and play is guarded, and new uses need
    // the same check.
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    VXSPRITE* s12 = m_pXSpriteUI[12];
    VXSPRITE* s18 = m_pXSpriteUI[18];
    VXSPRITE* s32 = m_pXSpriteUI[32];
    VXSPRITE* s33 = m_pXSpriteUI[33];
    VXSPRITE* s36 = m_pXSpriteUI[36];
    VXSPRITE* s62 = m_pXSpriteUI[62];
    VXSPRITE* s68 = m_pXSpriteUI[68];
    const int64_t vs = Word(OFS_VSMODE);
    const int64_t league = Word(OFS_LEAGUE);
    const int64_t score = Word(OFS_TIER_SCORE);
    const int64_t points = Word(OFS_POINTS);
    const int64_t seen = Word(OFS_NATION_SEEN);
    const int64_t progress = Progress();
    const int tier = TierOf(score);
    // The player's score is under the floor of the chosen league. This one flag masks the
    // opponent's points, halves the centre brightness and greys the league badge.
    const bool belowFloor = score < pvp_tiers::LeagueFloor(league);
    const int streak = play ? play->m_iGamePvPWinCount : 0;

    // Frame, title and VS mode.
    DrawSheet(s36, 8, 0, W / 2, H / 2, Scale(1));
    XRenderDESC panels;
    panels.iBlend = 14;
    DrawSheet(s32, 0, 0, 260, 320, Scale(1), panels);
    DrawSheet(s32, 0, 0, W - 260, 320, Scale(1), panels);
    DrawLobbyWindowClose();
    DrawText(-999, Text(12, 6), c_vListIconOffset.x, c_vListIconOffset.y, 55, c_vCream, LEFT);
    static const char* const kModes[] = {"", "1vs1", "2vs2", "3vs3"};
    if (vs >= 0 && vs <= 3) DrawText(-999, kModes[vs], 240, 40, 55, c_vWhite, CENTRE);
    if (vs != 1) {
        DrawText(-999, "1vs1", 330, 40, 40, PVRTVec3(0.5f, 0.5f, 0.5f), CENTRE);
        DrawSheet(s68, 0, 7, 330, 40, Scale(0.6f, 0.72f));
    }
    DrawSheet(s68, 6, 5, 240, 65, Scale(0.8f));

    // Armies.
    const float K = vs == 1 ? 0.9f : vs == 2 || vs == 3 ? 0.8f : 1.0f;
    XRenderDESC look;
    look.iCurMotion = 1;
    look.iBlend = 2;
    look.vColor = c_vColorBlack;
    look.vColor3 = c_vColorGrayHalf;
    if (CXGameUIShop::IsPlayGameVersion() == 0) look.iEffect = 101;
    // Copied after the effect is chosen so both sides share it; only the flip and the colour
    // differ on the right.
    XRenderDESC lookRight = look;
    lookRight.bFlip = 1;
    lookRight.vColor = c_vColorDarkRed3;
    // Partners use side slots 2 and up: slots 2 and 3 in 2vs2, slots 2 to 5 in 3vs3. Even indices
    // stand on the left, odd ones on the right.
    const int partners = vs == 2 ? 2 : vs == 3 ? 4 : 0;
    int count = 0;
    if (params) {
        // Partners are drawn before the two main armies so that the main ones end up in front. In
        // 3vs3, indices 0 and 1 stand at x 285 and 851, indices 2 and 3 at 75 and 1061.
        for (int i = 0; i < partners; ++i) {
            const float w = i < 2 ? (vs == 2 ? 205.0f : 285.0f) : 75.0f;
            const bool right = i % 2 == 1;
            OnDrawGamePVPPlayers(params->m_XGameVSPlayer, i + 2, PVRTVec3(right ? W - w : w, 410, 0), PVRTVec3(),
                                 Scale(K * 0.8f), count, 0, right ? &lookRight : &look);
        }
        const float y0 = vs == 2 || vs == 3 ? 470.0f : 460.0f;
        const float k = vs == 2 || vs == 3 ? K * 0.9f : K;
        OnDrawGamePVPPlayers(params->m_XGameVSPlayer, 0, PVRTVec3(130, y0, 0), PVRTVec3(), Scale(k), count, 0, &look);
        // Cleared between the two main armies so that the value tested afterwards reflects the
        // opponent's army alone, not the partners or the player.
        count = 0;
        OnDrawGamePVPPlayers(params->m_XGameVSPlayer, 1, PVRTVec3(W - 260 + 130, y0, 0), PVRTVec3(), Scale(k), count,
                             0, &lookRight);
    }
    // Without params no army is drawn and count is still 0, so that case also shows the loading
    // text and changes the BATTLE button's brightness.
    const bool emptyArmy = count == 0;
    if (emptyArmy) DrawText(-999, "Loading", W - 260, 370, 40, c_vWhite, CENTRE);
    if (league >= 8 && league <= 10)
        DrawText(-997, Text(3, 19), W / 2, 450, 40, progress < 99 ? PVRTVec3(0.5f, 0.5f, 0.5f) : c_vWhite, CENTRE);

    // Player card.
    const XGamePVPSide& me = m_XGamePVPSide[0];
    DrawSheet(s36, 9, 0, 220, 150, Scale(0.8f));
    OnDrawGamePVPPlayerIcon(0, me.iIconID, PVRTVec3(82, 133, 0), PVRTVec3(), Scale(0.6f),
                            SideTint(me.iIconID, c_vColorBlack));
    // The printed figure stops at 99,999, and the MAX mark appears from exactly that value; 99,998
    // is still printed without it.
    DrawText(-999, CXSystemFiles::GetComma(std::min<int64_t>(points, 99999)), 215, 155, 30, c_vWhite, LEFT);
    if (points > 99998) DrawText(-998, "MAX", 273, 155, 25, c_vWhite, LEFT);
    DrawSheet(s62, static_cast<int>(Word(OFS_NATION)), 0, 148, 120, Scale(0.8f));
    DrawText(-998, "Lv." + std::to_string(ShownLevel(me)), 135, 155, 28, c_vPlayerBlue, LEFT);
    std::string nickname = GetNickname();
    // The default is written back through SetNickname, not just drawn, so this drawing code
    // changes the stored name.
    if (nickname.empty()) {
        nickname = "Commander";
        SetNickname(nickname);
    }
    float brightness = 1;
    bool drawName = true;
    if (CEditBox* box = NameBox()) {
        if (plat::EditBox* edit = NameEdit()) {
            edit->SetPlaceHolder("");
            // While the name is being edited, the old name stays at half brightness until the
            // field holds text, then disappears so the two do not overlap.
            if (box->IsVisible() && edit->IsVisible()) {
                if (!edit->GetText().empty()) drawName = false;
                brightness = 0.5f;
            }
        }
    }
    if (drawName) DrawText(-996, nickname, 178, 120, NameSize(nickname), Scale(brightness), LEFT, 1);
    DrawText(-1000, RateText(Word(OFS_WINS), Word(OFS_LOSSES), league, false), 50, 195, 32, c_vPlayerBlue, LEFT, 1);
    if (streak >= 2) {
        DrawSheet(s36, 12, 0, 225, 199, Scale(0.55f));
        DrawText(-1000, Text(8, 32) + " x" + CXSystemFiles::GetComma(streak), 243, 195, 32,
                 PVRTVec3(252 / 255.0f, 192 / 255.0f, 9 / 255.0f), LEFT, 1);
        DrawText(-1000, Text(8, 35), 395, 223, 25, PVRTVec3(0.8f, 0.8f, 0.8f), RIGHT, 1);
    }
    DrawSheet(s36, 11, tier, 370, 124, Scale(0.8f, 0.72f));
    DrawText(-1000, TierName(tier), 370, 159, tier == 6 ? 20.0f : 25.0f, c_vWhite, CENTRE, 1);
    // Ten ticks at 1.05 and ten at 1.0, giving the hint its beat.
    const float pulse = m_iTick % 20 < 10 ? 1.05f : 1.0f;
    // Motion 7 is read only when the sheet is loaded and has more than seven entries; otherwise
    // frame 0 is used.
    const int hintFrame = s18 && s18->pMotion && s18->nSprCount > 7
                              ? GetFrameOfTick(m_iTick, s18->pMotion[7].fDelay, s18->pMotion[7].nFrameCount)
                              : 0;
    // The hint has two steps: at 0 it sits on the nation flag, at 1 it moves to the name. Any
    // other value shows none.
    if (seen == 0 || seen == 1) {
        const PVRTVec2 at = seen == 0 ? PVRTVec2(148, 120) : PVRTVec2(243, 120);
        const PVRTVec3 base = seen == 0 ? PVRTVec3(0.45f, 0.35f, 1) : PVRTVec3(0.6f, 0.5f, 0.5f);
        XRenderDESC hint;
        hint.iCurMotion = 11;
        hint.iCurFrame = seen == 0 ? 0 : 3;
        if (CXSprite* bank = CXRender2D::m_pSpriteBank)
            CXRender2D::DrawSpriteSDF(bank->GetAppendSDF(749), PVRTVec3(at.x, at.y, 0), PVRTVec3(),
                                      PVRTVec3(base.x * pulse, base.y * pulse, base.z * pulse), &hint);
        DrawSheet(s18, 7, hintFrame, at.x, seen == 0 ? 140.0f : 120.0f, Scale(0.8f));
    }

    // Opponent card.
    const XGamePVPSide& foe = m_XGamePVPSide[1];
    // This card is shifted, not mirrored: its offsets from x0 equal the player card's offsets from
    // 220. The icon, for example, is at 82 there and at x0 - 138 here, so keep both in step.
    const float x0 = W - 220;
    DrawSheet(s36, 9, 1, x0, 150, Scale(0.8f));
    OnDrawGamePVPPlayerIcon(1, foe.iIconID, PVRTVec3(x0 - 138, 133, 0), PVRTVec3(), Scale(0.6f),
                            SideTint(foe.iIconID, c_vColorDarkRed2));
    // The opponent's exact points are also hidden whenever the match counter is not zero.
    const bool masked = belowFloor || m_iBattleVSmodeMatch != 0;
    DrawText(-999, masked ? MaskedPoints(foe.iPoint) : CXSystemFiles::GetComma(std::min<int64_t>(foe.iPoint, 99999)),
             x0 - 5, 155, 30, c_vWhite, LEFT);
    DrawSheet(s62, foe.iNation, 0, x0 - 72, 120, Scale(0.8f));
    DrawText(-998, "Lv." + std::to_string(ShownLevel(foe)), x0 - 85, 155, 28, c_vOpponentRed, LEFT);
    const std::string foeName = UploadName(1);
    DrawText(-996, foeName, x0 - 42, 120, NameSize(foeName), c_vWhite, LEFT, 1);
    DrawText(-1000, RateText(foe.iWin, foe.iLose, league, true), x0 - 170, 195, 32, c_vOpponentRed, LEFT, 1);
    // The gap is the opponent's points minus the player's, plus the enemy trophy value. With 1,500
    // against 1,200 and an addition of 0, v is 300 and the milder warning shows; from 400 the
    // strong one replaces it.
    const int v = m_iEnemyTrophyLv + (static_cast<int32_t>(foe.iPoint) - static_cast<int32_t>(points));
    if (v >= 300) {
        const bool strong = v >= 400;
        DrawSheet(s36, 14, strong ? 4 : 3, x0 + 5, 195, Scale(0.6f));
        DrawText(-1000, Text(8, strong ? 40 : 39), x0 + 23, 195, 32,
                 strong ? PVRTVec3(248 / 255.0f, 86 / 255.0f, 84 / 255.0f) : PVRTVec3(1, 210 / 255.0f, 0), LEFT, 1);
    }
    // The badge here is the chosen league, not a tier worked out from the opponent's points; the
    // player's card uses the player's own tier.
    DrawSheet(s36, 11, static_cast<int>(league), x0 + 150, 124, Scale(0.8f, 0.72f));
    DrawText(-1000, LeagueName(league), x0 + 150, 159, league == 6 ? 20.0f : 25.0f, c_vCream, CENTRE, 1);

    // Partner plates.
    for (int i = 0; i < partners; ++i) {
        // Slots 0 and 1 are the two main sides, so the plates start at 2, matching the partner
        // armies drawn above.
        const int s = i + 2;
        const float o = i < 2 ? (vs == 2 ? 345.0f : 385.0f) : 135.0f;
        const float x = i % 2 == 0 ? o : W - o;
        XRenderDESC plate;
        plate.iBlend = 15;
        DrawSheet(s36, 3, 3, x, 220, Scale(0.7f), plate);
        DrawSheet(s62, m_XGamePVPSide[s].iNation, 0, x - 70, 210, Scale(0.6f));
        DrawText(-998, "Lv." + std::to_string(ShownLevel(m_XGamePVPSide[s])), x - 85, 232, 28, c_vPlayerBlue, LEFT);
        DrawText(-995, UploadName(s), x - 30, 210, 35, c_vWhite, LEFT, 1);
    }

    // Centre, BATTLE and league.
    float B = belowFloor ? 0.5f : 1.0f;
    // Leagues 8 to 11 stay dim until progress reaches 99, leagues 3 to 6 until it reaches 14.
    // Leagues 0 to 2 have no progress condition.
    const bool progressDim = (league >= 8 && league <= 11 && progress <= 98) || (league >= 3 && league <= 6 && progress < 14);
    // The two reasons multiply: below the floor and short of progress gives 0.5 * 0.5 = 0.25.
    if (progressDim) B *= 0.5f;
    float m = B;
    // This replaces the button's brightness instead of multiplying it, and leaves B alone, so the
    // league texts keep their own dimming.
    if (m_iBattleVSmodeMatch == 1 || emptyArmy) m = 0.75f;
    if (m_iOpenBattlePvPSupplyReward == 0) DrawSheet(s36, 1, 0, W / 2, 300, Scale(1));
    const bool battleHeld = m_XWindowButton[c_XAreas[AREA_BATTLE].iSlot].m_iPressed != 0;
    DrawSheet(s33, 22, 1, 945, 570, Scale(battleHeld ? 1.1f : 1.0f), Grey(m));
    DrawText(-999, "BATTLE", 925, 568, battleHeld ? 60.5f : 55.0f, Scale(m), LEFT, 2);
    const int multiple = params ? params->m_iBattleRewardGems : 0;
    const int prize = params ? params->m_iBattlePVPReward : 0;
    DrawSheet(s36, 9, 4, W / 2, 545, Scale(0.7f));
    if (multiple != 0) DrawSheet(s36, 9, 7, W / 2, 545, Scale(0.7f));
    DrawText(-999, LeagueLabel(league), W / 2, 478, 40, Scale(B), CENTRE, 1);
    const std::string name = LeagueName(league);
    DrawText(-1000, name, W / 2, 500, 30, Scale(B), CENTRE, 1);
    if (!name.empty()) {
        // Width is estimated at 15 per length unit to place the badge left of the centred name. A
        // length of 6 gives w = 90 and x = 568 - 15 - 45 = 508.
        const float w = static_cast<float>(CXSystemFiles::GetConvertStringLength(name)) * 15.0f;
        XRenderDESC badge = belowFloor ? Grey(0.5f) : XRenderDESC();
        DrawSheet(s36, 11, static_cast<int>(league), W / 2 - 15 - w / 2, 500, Scale(0.35f), badge);
    }
    const float bonus = StreakBonus(streak, tier, league);
    if (bonus > 0) {
        // The cast drops the fraction, so a bonus of 12.5 reads +12%.
        const std::string line = Text(8, 58) + " +" + std::to_string(static_cast<int>(bonus)) + "%";
        DrawText(-1000, line, W / 2, 545, 30, PVRTVec3(253 / 255.0f, 221 / 255.0f, 15 / 255.0f), CENTRE, 1);
        const float w = static_cast<float>(CXSystemFiles::GetConvertStringLength(line)) * 15.0f;
        DrawSheet(s36, 12, 0, W / 2 - 15 - w / 2, 549, Scale(0.5f));
    } else {
        DrawText(-1000, Text(8, 29), W / 2, 545, 30, Scale(B), CENTRE, 1);
    }
    // From 3 to 89, the prizes vanish for three counts in every ten: hidden at 10, 11 and 12,
    // shown from 13 to 19. Counts 3 to 9 show them.
    const bool blink = m_iBattleVSmodeMatch >= 3 && m_iBattleVSmodeMatch <= 89 && m_iBattleVSmodeMatch % 10 <= 2;
    if (!blink) {
        // The prize starts at 548 when alone and moves to 588 when a multiplier is drawn before
        // it.
        float x1 = 548;
        if (multiple != 0) {
            const std::string t = "x" + CXSystemFiles::GetComma(multiple);
            DrawSheet(s12, 16, 1, 468, 582, Scale(0.5f));
            // size() counts every character of the finished string, prefix and separators
            // included, and ten or more take the smaller font.
            DrawText(-999, t, 488, 582, t.size() >= 10 ? 36.0f : 40.0f, c_vWhite, LEFT, 1);
            x1 = 588;
        }
        const std::string t = "+" + CXSystemFiles::GetComma(prize);
        DrawSheet(s12, 16, 0, x1, 582, Scale(0.5f));
        DrawText(-999, t, x1 + 20, 582, t.size() >= 10 ? 36.0f : 40.0f, c_vWhite, LEFT, 1);
    }
    if (m_iOpenBattlePvPSupplyReward == 0) {
        const XStakes k = GetStakes(league, tier, streak, points, foe.iPoint);
        // A negative streak bonus leaves the stage's earlier value in place; zero is written like
        // any other value.
        if (k.iStreakBonus >= 0 && m_pXGameUIStage) m_pXGameUIStage->m_iPVPStreakBonus = k.iStreakBonus;
        // The stake stored is the loss, not the gain. It is refreshed only while the supply reward
        // is closed, as the enclosing condition skips the whole block otherwise.
        if (play) play->m_iGamePvPPointsAdjust = k.iLost;
        DrawSheet(s36, 13, 0, W / 2, 160, Scale(0.5f));
        const PVRTVec3 green(111 / 255.0f, 249 / 255.0f, 49 / 255.0f), red(246 / 255.0f, 54 / 255.0f, 68 / 255.0f);
        const std::string won = Text(8, 33), lost = Text(8, 34);
        DrawText(-1000, won, 498, 142, CXSystemFiles::GetConvertStringLength(won) >= 13 ? 27.0f : 30.0f, green, LEFT, 1);
        // The sign comes from the literal prefix, so abs keeps a stake that is already negative
        // from showing two signs.
        DrawText(-1000, "+" + CXSystemFiles::GetComma(std::abs(k.iWon)), 638, 142, 45, green, RIGHT);
        DrawText(-1000, lost, 498, 178, CXSystemFiles::GetConvertStringLength(lost) >= 13 ? 27.0f : 30.0f, red, LEFT, 1);
        DrawText(-1000, "-" + CXSystemFiles::GetComma(std::abs(k.iLost)), 638, 178, 45, red, RIGHT);
    }
    auto held = [this](XArea a) { return m_XWindowButton[c_XAreas[a].iSlot].m_iPressed != 0; };
    DrawSheet(s36, 16, 0, 714, 582, Scale(held(AREA_SEASON) ? 0.495f : 0.45f));
    const struct {
        XArea area;
        int frame;
        float x;
        int caption;
    } kBottom[] = {{AREA_RESEARCH, 2, 80, 26}, {AREA_FILTER, 3, 195, 27}, {AREA_FRIENDS, 6, 310, -1}};
    for (const auto& b : kBottom) {
        DrawSheet(s36, 9, b.frame, b.x, 570, Scale(held(b.area) ? 0.88f : 0.8f));
        // A caption of -1 marks a button without text. The -8 tightens the line spacing of the
        // captions, and DrawText resets the font afterwards.
        if (b.caption >= 0) DrawText(-1000, Text(8, b.caption), b.x, 595, 30, c_vWhite, CENTRE, 1, -8);
    }

    // Overlays.
    DrawBattlePvPSupplyReward();
    if (CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr)
        if (host->m_pXGameUIShop) host->m_pXGameUIShop->OnDrawMiniShop();
    // Zero means there is nothing to announce. Any other value is a score, turned into a tier by
    // TierOf, and this code does not clear it, so the announcement is drawn again each frame while
    // it is set.
    if (play && play->m_iPVPNewBestTierFloor != 0) {
        const int u = TierOf(play->m_iPVPNewBestTierFloor);
        lobby_window::Dim(0.7f);
        DrawSheet(s36, 15, u, W / 2, 270, Scale(1));
        DrawText(-1000, (u > 5 ? Text(8, 61) : Text(8, 41 + u)) + "!", W / 2, 430, 100,
                 PVRTVec3(253 / 255.0f, 195 / 255.0f, 38 / 255.0f), CENTRE, 3);
        DrawSheet(s12, 16, 0, W / 2 - 60, 500, Scale(1));
        DrawText(-999, "+" + CXSystemFiles::GetComma(pvp_tiers::TierUpGold(u)), W / 2 - 30, 500, 70, c_vWhite, LEFT, 1);
    }
    // Called after the tier announcement and its dimming, so whatever these draw lies on top of
    // it.
    DrawBattlePvPSeasonReward();
    DrawBattlePvPSeasonRewardInfo();
    OnLoadingTextureMenu();
}
