// The selected hero's panel: figure, caption, name, level gauge, role and skill texts, the stat rows, the
// level-up overlay, the tutorial pointers and the deck-join and costume buttons.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/MyBitmap.h"
#include "platform/Texture.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIStage.h"
#include "stage/XSideStat.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace minishop;

namespace {

// Shadow factor k, size factor g, figure lift h, shadow lift f, and whether the second colour is set.
struct XFigureFactors {
    // A row with one id leaves the second as 0. That cannot match by accident, because
    // DrawHeroPanel looks up ids from 108 upwards.
    int ids[2];
    float k, g, h, f;
    bool secondColour;
};
constexpr XFigureFactors c_XFigureFactors[] = {
    {{110}, 1.5f, 1.045f, 0, 0, true},       {{122}, 2.0f, 1.1f, 0, 0, true},
    {{126}, 2.25f, 1.1f, 0, 0, true},        {{127}, 3.5f, 0.891f, 0, 0, true},
    {{128}, 5.0f, 0.7425f, 0, -10, false},   {{130}, 3.5f, 0.836f, -50, 0, true},
    {{155}, 3.5f, 0.836f, -50, 0, true},     {{156}, 3.0f, 0.99275f, -25, 0, false},
    {{158, 167}, 1.5f, 1.1f, -25, 0, true},  {{159}, 3.5f, 0.99f, 0, 0, false},
    {{163}, 2.0f, 0.99f, 0, -20, false},
};
constexpr XFigureFactors c_XFigureDefault = {{}, 1.5f, 1.1f, 0, 0, true};

// Returns a reference into the static tables, so it stays valid; ids without a row of their own
// share the default factors.
const XFigureFactors& FigureFactors(int id) {
    for (const XFigureFactors& f : c_XFigureFactors)
        for (int v : f.ids)
            if (v == id) return f;
    return c_XFigureDefault;
}

// The stat rows: 0 HP, 1 DP, attacks by kind, 12 cost, 13 cool-down.
enum ERowKind { ROW_HP, ROW_DP, ROW_ATTACK11, ROW_ATTACK15, ROW_ATTACK, ROW_COST, ROW_COOLDOWN };
struct XStatRowLook {
    int label; // line of table 15
    int icon;
    int r, g, b;
};
constexpr XStatRowLook c_XStatRowLooks[] = {
    {13, 0, 69, 208, 178},  {44, 7, 118, 199, 255}, {14, 1, 209, 75, 57},  {15, 3, 195, 112, 140},
    {15, 2, 239, 148, 88},  {16, 4, 98, 217, 26},   {38, 11, 239, 167, 30},
};

constexpr int c_iShortLabel = 64; // table 15: the cost row's label when the base cannot pay
// For these heroes the cost and cool-down rows are not flagged as waiting for a first upgrade,
// neither in the panel nor in the power-up window.
bool HasNoUpgradeRows(int id) { return id == 125 || id == 126 || id == 129 || id == 131; }

// One drawn stat row, kept for the overlay and the tutorial pointer.
struct XDrawnRow {
    // Rows 0 and 1 also use shownAP, for the HP and DP on display. Their prevAP stays 0, and the
    // overlay compares them with the previous stat set instead.
    int row;
    float x, y;
    int64_t shownAP, prevAP; // attack rows
};

// HP, DP and every attack's AP of one set of the stat formulas.
struct XStatSet {
    int64_t hp = 0, dp = 0;
    std::vector<int64_t> ap;
};

// A pointer of the tutorial: bank sprite 760, motion m, animated by the tick.
void DrawHand(int motion, long long tick, PVRTVec3 at) {
    VXSPRITE* hand = BankSprite(760);
    Draw(hand, at, PVRTVec3(0.9f, 0.9f, 0.9f), FreshDesc(motion, AnimatedFrame(hand, motion, tick)));
}

} // namespace

// Draws in layers: figure and texts first, then the stat rows computed from three stat sets. The
// row loop records each drawn row, and the overlay and the tutorial pointers take their positions
// from that list. Drawing also changes state: it fills the scene's power-up texts, stores
// m_fSortValue, advances the overlay counter and may move the lobby tutorial on, so an extra call
// in a frame would speed up the overlay.
void CXGameUIBattleMiniShop::DrawHeroPanel(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    const int n = m_iID - 108;
    // Draws for the hero selected in the scene alone, and only when unlocked. The bounds on n also
    // protect the record and text lookups below, which are indexed by it.
    if (!scene || m_iID != scene->m_iMiniShopSelectHero || n < 0 || n >= c_iHeroEntries || !m_bUnlocked) return;
    CXGameUIStage* stage = Stage();
    // n counts heroes from 0 for records and texts; t counts from 1 for the stat rows and the body
    // sheets.
    const int t = n + 1;
    const bool owned = IsHeroOwned(n);
    const int64_t L = HeroLevel(n);
    const XStatePlayer* R = StatRow(0, t);
    const float sc = R ? R->fScale : 1;
    const XFigureFactors& ff = FigureFactors(m_iID);
    XRenderDESC D = FreshDesc(1, 0);
    if (!owned || !scene->m_bMiniShopHeroPick) {
        Tint(D, c_vColorGray70);
        D.iBlendEx = 2; // the grey look
    }
    const float fs = sc * ff.g;
    const PVRTVec3 figureScale(fs, fs, fs);

    // Figure.
    if (!m_bHidden) {
        const PVRTVec4 clip(0, 0, CXSurface::m_vSize.x, 390);
        CXSurface::OnBeginClip(clip);
        if (n > 7 && CXGameUIStage::IsPlayerTypeMaster(t) && !owned && GetHeroUnlockStage(n) > Progress()) {
            Text(kFontBold, "???", 580, 330, 80, kWhite, 1, 1);
        } else {
            VXSPRITE* sprite = nullptr;
            const int costume = ReadAt<int32_t>(UnitRecord(0, n), 344);
            // The play type may supply both the costume's sprite and changes to D. If sprite stays
            // null, the body sheets below are searched.
            if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton)
                playType->GetBattleCostume(D, 0, n, costume, sprite);
            // An unusable costume sprite must be dropped together with the bitmap set in D;
            // otherwise the fallback body would be drawn with the costume's bitmap still in its
            // description.
            if (costume != 0 && sprite && !IsSpriteUsable(sprite)) {
                sprite = nullptr;
                D.pBitmap = nullptr;
            }
            // With the default factors and a row scale of 1 this is 1.1 * 1.5 = 1.65. The shadow
            // and the upgrade effect are drawn before the figure so that they lie beneath it.
            const float shadow = sc * ff.g * ff.k;
            DrawShadow(c_vMenuHeroPanelPos + PVRTVec3(0, ff.f, 0), PVRTVec3(shadow, shadow, shadow));
            DrawUpgradePlayerFX(c_vMenuHeroPanelPos, figureScale);
            if (ff.secondColour) D.vColor2 = c_vColorMinusAlpha;
            // Decided before the fallback below can fill sprite, so the module is attached only to
            // a costume sprite. The flag also pairs AppendModule with the Release after drawing.
            const bool appended = m_iID == 115 && sprite;
            if (appended) D.AppendModule(PVRTVec2(20, 315), sprite->pBitmap, nullptr);
            if (!sprite) {
                int (*const kBodies[4])(int) = {&CXGameUIStage::IsSpritePlayerIDBody01, &CXGameUIStage::IsSpritePlayerIDBody02,
                                                &CXGameUIStage::IsSpritePlayerIDBody03, &CXGameUIStage::IsSpritePlayerIDBody04};
                // The first test that accepts t picks the sheet, slots 72 to 75 in order, and t
                // doubles as the motion on that sheet.
                for (int i = 0; i < 4; ++i)
                    if (kBodies[i](t)) {
                        sprite = scene->m_pXSpriteUI[72 + i];
                        D.iCurMotion = t;
                        break;
                    }
            }
            // The figure waits for the last body sheet, which the hero screen loads with the others.
            if (scene->m_pXSpriteUI[75]) DrawRenderPlayer(n, c_vMenuHeroPanelPos + PVRTVec3(0, ff.f + ff.h, 0), figureScale, D, 0, sprite);
            if (appended) D.Release();
        }
        CXSurface::OnEndClip(clip);
    }

    // Status caption.
    if (owned && !scene->m_bMiniShopHeroPick && !m_bHidden) {
        // Shown for an owned hero who is not picked. In the pause menu, a hero whose battle unit
        // is not in use gets a smaller caption and a second line beneath it; hero n is battle unit
        // 45 + n.
        std::string caption = Text(15, 10);
        float size = 55;
        if (c.bPauseMenu && !IsBattleUnitUsed(45 + n)) {
            Text(kFontPlain, Text(3, 16), 580, 340, 27, kWhite, 1, 1);
            caption = Text(3, 15);
            size = 35;
        }
        Text(kFontPlain, caption, 580, 270, size, kWhite, 1, 1);
    }

    if (!m_bHidden) {
        // Name.
        const std::string name = owned ? Text(65, n) : std::string();
        // Below 8 bytes the size is 47, from 8 to 10 it is 37.6, and above that 33.84. With a
        // costume button the name starts at 450 instead of 385, to the right of the button's
        // centre at 427.
        const int bytes = Bytes(name);
        Text(kFontNormal, name, m_bCostume ? 450.0f : 385.0f, 113, bytes < 8 ? 47.0f : bytes <= 10 ? 37.6f : 33.84f, kWhite, 0, 1);
        // Level gauge.
        if (owned) DrawLevelGauge(PVRTVec2(415, 172), PVRTVec2(332, 170), L, 49);
        // Role and skill texts.
        const PVRTVec3 paper = Rgb(251, 244, 190);
        Text(kFontPlain, owned ? Text(63, 3 * n) : std::string(), 385, 138, 30, paper, 0, 1);
        // Texts of 24 or more display columns lose a tenth of their size, so 25 becomes 22.5.
        auto small = [](const std::string& s, float size) { return DisplayLength(s) >= 24 ? size * 0.9f : size; };
        if (owned) {
            XRenderDESC icon = FreshDesc(19, 3);
            icon.iBlend = 12;
            PVRTVec3 at(396, 223, 0), scale(0.75f, 1.05f, 1);
            // These three heroes have additional skill text from y 248 down, so their plate uses
            // another frame and sits lower.
            if (m_iID == 122 || m_iID == 126) {
                icon.iCurFrame = 4;
                at.y = 244;
            } else if (m_iID == 131) {
                icon.iCurFrame = 5;
                at.y = 264;
                scale.y = 1;
            }
            Draw(SceneSheet(32), at, scale, icon);
            const std::string a = Text(63, 3 * n + 1), b = Text(63, 3 * n + 2);
            Text(kFontPlain, a, 319, 213, small(a, 25), paper, 0, 1);
            // Line spacing is set on the font and not passed to Text, so ResetFont has to follow
            // or the later texts would inherit it.
            SetFontLineSpacing(-5);
            Text(kFontPlain, b, 319, 223, small(b, 25), paper, 0, 0);
            ResetFont();
        }
        const PVRTVec3 mint = Rgb(200, 255, 220);
        auto extra = [&](const std::string& s, float y, float size) {
            SetFontLineSpacing(-5);
            Text(kFontPlain, s, 319, y, small(s, size), mint, 0, 0);
            ResetFont();
        };
        if (m_iID == 122 || m_iID == 126) extra(Text(64, 3 * n), 248, 25);
        if (m_iID == 131) {
            extra(Text(64, 69), 248, 25);
            extra(Text(64, 70), 288, 27);
        }
    }

    // The three stat sets.
    const int64_t uHP = HeroWord(n, 40), uDP = HeroWord(n, 296);
    const int attacks = R ? R->iAttackMax : 0;
    // Computes all stats for a level, with add further upgrades on every stat at once. Upgrades
    // are applied first and the result is then levelled: an fHP of 1000 with 3 upgrades at a
    // parameter of 0.25 enters Levelled as 1750. Without a stat row the set stays at zero with no
    // attacks.
    auto setAt = [&](int64_t level, int64_t add) {
        XStatSet set;
        if (!R) return set;
        const int64_t hpIn = static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(R->fHP)) +
                                                  R->fHP * static_cast<float>(uHP + add) * R->fHPParam);
        const int64_t dpIn = static_cast<int64_t>(static_cast<float>(static_cast<int64_t>(R->fDP)) +
                                                  R->fDP * static_cast<float>(uDP + add) * R->fDPParam);
        set.hp = Levelled(R, level, 0, hpIn, dpIn, 1);
        set.dp = Levelled(R, level, 0, hpIn, dpIn, 2);
        for (int j = 0; j < attacks; ++j) {
            const XAttack* a = R->GetAttack(j);
            // Attack upgrades lie 16 apart and are found by motion, not by list position: motion
            // 11 reads offset 56, motion 12 offset 72. The row loop uses the same formula and must
            // stay in step.
            const int64_t uk = HeroWord(n, 16 * a->iMotion - 120) + add;
            const float base = static_cast<float>(static_cast<int64_t>(a->fAP));
            set.ap.push_back(Levelled(R, level, static_cast<int64_t>(base + base * static_cast<float>(uk) * R->fAPParam), 0, 0, 0));
        }
        return set;
    };
    // The set before the last level-up, with today's upgrades, so that the overlay shows what the
    // level alone brought. At level 0 there is none, and the resize fills in zeros so that
    // indexing by attack stays valid.
    XStatSet prev = L >= 1 ? setAt(L - 1, 0) : XStatSet();
    prev.ap.resize(static_cast<size_t>(attacks), 0);
    const XStatSet shown = setAt(L, 0);
    // One level of upgrade more at the same hero level; the power-up window takes its rise from
    // this set.
    const XStatSet next = setAt(L, 1);

    // Speed values and the cool-down.
    const float critical = R ? std::min(R->fCritical, 10.0f) : 0, AG = R ? std::min(R->fAG, 200.0f) : 0,
                UT = R ? std::min(R->fUT, 40.0f) : 0;
    // Each step of this side stat adds 5 percent to the divisor. At 20 steps d is 2, so a
    // cool-down of 1200 becomes 600, T is 10 and T80 is 8. The test for 0 guards the division
    // below.
    float d = 1 + 0.05f * static_cast<float>(stage ? stage->m_XSideStat[0][6].fLV : 0);
    if (d == 0) d = 1;
    float cd = (R ? std::min(R->fBuildCoolDown, static_cast<float>(scene->m_iMaxBuildCoolDown)) : 0) / d;
    if (cd < 0) cd = 0;
    const int T = static_cast<int>(cd / 60);
    const int T80 = std::max(0, static_cast<int>(0.8f * static_cast<float>(T)));
    // A hidden panel stops here, so neither the rows nor the overlay counter move on while it is
    // hidden.
    if (m_bHidden) return;

    // Equipment bonuses on the shown HP.
    float hp = static_cast<float>(shown.hp), v2 = 0, v3 = 0, v4 = 0, crit = critical, ag = AG, ut = UT, costValue = 0;
    // The saved costume value is a float of the record: a damaged one reads as no costume.
    const float saved = ReadAt<float>(UnitRecord(0, n), 336);
    // Converting a float that is not finite or does not fit an int is undefined in C++, so the
    // range is checked before the cast. The fraction is cut off.
    const int e = std::isfinite(saved) && std::fabs(saved) < 1e6f ? static_cast<int>(saved) : 0;
    // hp passes through the three calls in turn, so a later bonus works on the result of the
    // earlier ones. Without parameters row 0 shows the plain levelled HP.
    if (const CXGameUIParams* params = Params()) {
        params->SetEquipSuits(0, n, hp, v2, v3, v4, crit, ag, ut, costValue);
        params->SetEquipCostumeID(n, e, hp, v2, v3, v4, crit, ag, ut, costValue);
        params->SetEquipCostumeExp(0, n, hp, v2, v3, v4, crit, ag, ut, costValue);
    }
    float f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    DrawPowerUpEquip(PVRTVec3(329, 350, 72), 0, n, f1, f2, f3, f4);
    DrawEquipMechanic(PVRTVec3(329, 460, 72), 0, n);
    // p is a share added on top of HP, DP and attack values: 0.1 shows them a tenth higher. It
    // stays 0 without a play type.
    float p = 0, unused = 0;
    if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) playType->GetBattleCostumeParams(0, n, p, unused);

    // Stat rows.
    const int counter = stage ? stage->m_iStageLobbyTutorial : 0;
    const bool overlay = counter != 0 && stage && stage->m_iStageLobbyTutorialTick != 0;
    const int64_t uMineral = HeroWord(n, 312), uCool = HeroWord(n, 328);
    // Holds a page number, not a flag: 1 is HP, 2 to 16 are attacks, 17 is DP, 18 is cost and 19
    // is cool-down.
    const int page = scene->m_bOpenPowerUp;
    std::vector<XDrawnRow> drawn;
    int m11 = 0, m = 0, cell = 0;
    VXSPRITE* marks = SceneSheet(32);
    // Rows 2 to 11 stand for attacks 0 to 9, so further attacks get no row. Row numbers are fixed,
    // while cell counts only the rows really drawn.
    for (int row = 0; row <= 13; ++row) {
        const XAttack* attack = nullptr;
        int j = -1;
        if (row >= 2 && row <= 11) {
            j = row - 2;
            if (j >= attacks) continue;
            attack = R->GetAttack(j);
            const int kind = attack->iMotion;
            // Attacks with motions 16 to 22 are left out, and so is motion 12 when the hero has
            // more than seven attacks. Skipping before cell is advanced keeps the grid free of
            // gaps.
            if ((kind >= 16 && kind <= 22) || (kind == 12 && attacks > 7)) continue;
        }
        // Two columns, filled from left to right: cell 5 lands in the right column of the third
        // line, at x 1030 and y 291.
        const float x = 850.0f + 180.0f * static_cast<float>(cell % 2), y = 155.0f + 68.0f * static_cast<float>(cell / 2);
        ++cell;
        ERowKind kind = row == 0 ? ROW_HP : row == 1 ? ROW_DP : row == 12 ? ROW_COST : row == 13 ? ROW_COOLDOWN : ROW_ATTACK;
        std::string label, value;
        double V = 0, nextV = 0;
        int64_t uk = 0;
        if (attack) {
            kind = attack->iMotion == 11 ? ROW_ATTACK11 : attack->iMotion == 15 ? ROW_ATTACK15 : ROW_ATTACK;
            // Motion 11 attacks are numbered on their own and all others share m, so the number in
            // a label need not match the attack's index.
            label = Text(15, c_XStatRowLooks[kind].label) + CXSystemFilesText::ToString(kind == ROW_ATTACK11 ? ++m11 : ++m);
            float v = static_cast<float>(shown.ap[static_cast<size_t>(j)]), vn = static_cast<float>(next.ap[static_cast<size_t>(j)]);
            int shots = 0;
            // Adjusts v and vn in place. Both must go through it, so that the shown and the next
            // value stay on the same scale.
            CXGameUIStage::GetAPBoxCount(n, attack->iMotion - 1, v, shots);
            CXGameUIStage::GetAPBoxCount(n, attack->iMotion - 1, vn, shots);
            V = v * (1 + p);
            nextV = vn;
            uk = HeroWord(n, 16 * attack->iMotion - 120);
            value = CXSystemFilesText::GetMKFont(static_cast<int64_t>(V));
        } else if (row <= 1) {
            label = Text(15, c_XStatRowLooks[kind].label);
            V = (row == 0 ? hp : static_cast<float>(shown.dp)) * (1 + p);
            nextV = static_cast<double>(row == 0 ? next.hp : next.dp);
            value = CXSystemFilesText::GetMKFont(static_cast<int64_t>(V));
        } else if (row == 12) {
            label = Text(15, c_XStatRowLooks[kind].label);
            const float cost = CXGameUIStage::GetUnitMineralPlayers(n);
            m_fSortValue = cost;
            V = cost;
            value = CXSystemFilesText::GetMKFont(static_cast<int64_t>(cost));
        } else {
            label = Text(15, c_XStatRowLooks[kind].label);
            // Any cool-down upgrade brings the time down to 80 percent; the number of upgrades
            // makes no further difference here.
            value = CXSystemFilesText::GetComma(uCool == 0 ? T : T80);
        }
        const XStatRowLook& look = c_XStatRowLooks[kind];
        // Row flags.
        const bool Q = row <= 11 && owned && L != 0;
        const int unlock = attack ? attack->iLV : 0;
        // L and unlock both count from 0, which is why the badge prints unlock + 1. An unlock of 3
        // keeps the row locked through level 2 and reads "Lv4". Motion 11 attacks and those with
        // unlock 0 are not locked.
        const bool Lk = attack && attack->iMotion != 11 && unlock != 0 && L < unlock;
        bool U = false;
        if (owned) {
            // U marks a row still waiting for its first upgrade. On an attack row it is held back
            // while the overlay runs and the level-up raised that attack.
            if (attack)
                U = uk == 0 && unlock != 0 && !(overlay && shown.ap[static_cast<size_t>(j)] > prev.ap[static_cast<size_t>(j)]);
            if (row == 12) U = uMineral == 0 && !HasNoUpgradeRows(m_iID);
            if (row == 13) U = uCool == 0 && !HasNoUpgradeRows(m_iID);
        }
        // The cost exceeds what the base can hold or pay by GetBaseMineralPlayers. This state
        // overrides the others: it clears U, replaces the label, prevents dimming and turns the
        // value red.
        const bool Sh = row == 12 && owned && CXGameUIStage::GetBaseMineralPlayers() < static_cast<int>(V);
        if (Sh) {
            U = false;
            label = Text(15, c_iShortLabel);
        }
        const bool Dim = (Lk || U) && !Sh;
        // a. background
        XRenderDESC bg = FreshDesc(17, Sh ? 4 : Lk ? 3 : 0);
        if (Dim) Tint(bg, 0.8f);
        Draw(marks, PVRTVec3(x, y, 0), PVRTVec3(1, 1, 1), bg);
        // b. the tutorial's cost hint
        // The result screen's hero pointer (step 1007) became 2007 when it opened this window.
        if (row == 12 && scene->m_iTutorialStep == 2007 && stage && stage->m_iNewHeroIndex != 0 &&
            scene->m_iSelectedID == stage->m_iNewHeroIndex + 108 && !IsPopUpOpen()) {
            XRenderDESC again = bg;
            again.iBlend = 3;
            again.fAlpha = 255;
            Draw(marks, PVRTVec3(x, y, 0), PVRTVec3(1, 1, 1), again);
            VXSPRITE* hint = scene->LoadSpriteGameBattle(18);
            Draw(hint, PVRTVec3(1030, 310, 0), PVRTVec3(1, 1, 1), FreshDesc(2, AnimatedFrame(hint, 2, m_iTick)));
        }
        // c. the mineral quest's ring
        if (Sh && stage && stage->IsStageTutorialMineralQuest(n) && m_iTick % 20 <= 9)
            Draw(BankSprite(749), PVRTVec3(x - 4, y, 0), PVRTVec3(0.7f, 0.47f, 0), FreshDesc(11, 0));
        // d. the unlock level
        if (Lk) Text(kFontPlain, "Lv" + CXSystemFilesText::ToString(unlock + 1), x + 73, y + 15, 28, Rgb(118, 199, 255), 1, 1);
        // e. icon
        XRenderDESC icon = FreshDesc(4, look.icon);
        if (Dim) Tint(icon, 0.8f);
        Draw(marks, PVRTVec3(x - 60, y, 0), PVRTVec3(0.9f, 0.9f, 1), icon);
        // f. value
        const int B = Bytes(value);
        float size = B < 10 ? 38 : 34.2f;
        // A row with the upgrade mark has less room, as the mark sits at x + 62. Five bytes use
        // 34.2, six to nine 30.78, and longer values 27.702.
        if (U) size = B <= 4 ? 38 : B == 5 ? 34.2f : B <= 9 ? 30.78f : 27.702f;
        Text(kFontBold, value, x - 30, y + 9, size, Dim ? PVRTVec3(0.8f, 0.8f, 0.8f) : Sh ? PVRTVec3(1, 0, 0) : kWhite, 0, 1);
        // g. label
        float lsize = DisplayLength(label) < 8 ? 33 : 29.7f;
        float lx = x - 30;
        if (Sh) {
            lsize *= 0.9f;
            if (DisplayLength(Text(15, c_iShortLabel)) >= 10) lx = x - 45;
        }
        PVRTVec3 colour = Rgb(look.r, look.g, look.b);
        if (Dim) colour *= 0.8f;
        Text(kFontNormal, label, lx, y - 12, lsize, colour, 0, 1);
        // h. mark
        if ((Q && !Lk) || U) Draw(marks, PVRTVec3(x + 62, y, 0), PVRTVec3(0.85f, 0.85f, 0.85f), FreshDesc(20, 6));

        // The power-up window's texts of the row on show.
        const int64_t whole = static_cast<int64_t>(V);
        const int64_t rise = static_cast<int64_t>(nextV - V);
        // Copies the row's texts to the scene for the power-up window. With three false, entries 1
        // and 2 of the text array keep what they held; a zero whole or rise leaves entry 2 empty.
        auto handOver = [&](bool three) {
            scene->m_strPowerUpText[0] = value;
            scene->m_strMiniShopCardName = Text(65, n);
            scene->m_strMiniShopCardInfo = label;
            if (!three) return;
            scene->m_strPowerUpText[1] = CXSystemFilesText::GetComma(whole);
            scene->m_strPowerUpText[2] = whole != 0 && rise != 0 ? CXSystemFilesText::GetComma(rise) : std::string();
        };
        if (page == 1 && row == 0) handOver(true);
        if (page == 17 && row == 1) {
            handOver(true);
            scene->m_bPowerUpFlag = 0;
        }
        // Pages 2 to 16 read entries 10 to 24 of the page table, and the entry plus 1 is the row.
        // An entry of 1 therefore means row 2, the first attack.
        if (attack && page >= 2 && page <= 16 && !scene->m_mPowerUpPage.empty() && row == scene->m_mPowerUpPage[page + 8] + 1) {
            handOver(true);
            scene->m_bPowerUpFlag = uk == 0 && unlock != 0;
            // Must run within this pass of the loop: the two counters hold the numbers just used
            // in the label and grow with the next attack.
            scene->m_iPowerUpAttack[0] = m11;
            scene->m_iPowerUpAttack[1] = m;
        }
        if ((page == 18 && row == 12) || (page == 19 && row == 13)) {
            handOver(false);
            scene->m_bPowerUpFlag = (row == 12 ? uMineral : uCool) == 0 && !HasNoUpgradeRows(m_iID);
        }
        drawn.push_back({row, x, y, attack ? shown.ap[static_cast<size_t>(j)] : 0, attack ? prev.ap[static_cast<size_t>(j)] : 0});
        if (row == 0) drawn.back().shownAP = static_cast<int64_t>(V);
        if (row == 1) drawn.back().shownAP = static_cast<int64_t>(V);
    }

    // Level-up overlay: "+" and the rise of each row, lifting and fading over 30 frames.
    if (stage && stage->m_iStageLobbyTutorial != 0) {
        int& cnt = stage->m_iStageLobbyTutorial;
        // The sound belongs to frame 1 alone, so whoever starts the overlay sets the counter to 1.
        if (cnt == 1) CXMusic::OnPlayWave(36, -1, 0, -1);
        // Fully opaque up to frame 20, then a tenth less each frame: 0.5 at frame 25 and 0 at
        // frame 30.
        const float alpha = cnt <= 20 ? 1.0f : std::clamp(1.0f - static_cast<float>(cnt - 20) / 10, 0.0f, 1.0f);
        // Advanced once for each drawing, not once for each row. On frame 30 both stage fields are
        // cleared, and the zero tick makes the loop below skip its texts on that same frame.
        const int before = cnt++;
        if (before >= 30) {
            cnt = 0;
            stage->m_iStageLobbyTutorialTick = 0;
        }
        for (const XDrawnRow& r : drawn) {
            if (r.row >= 12) continue;
            int64_t rise = 0;
            if (r.row == 0) rise = r.shownAP - prev.hp;
            else if (r.row == 1) rise = r.shownAP - prev.dp;
            else rise = r.shownAP - r.prevAP;
            rise = std::max<int64_t>(0, rise);
            if (rise <= 0 || stage->m_iStageLobbyTutorialTick == 0) continue;
            // The opacity is font state as well, so it is set for each text and reset after it.
            // The text climbs one unit a frame once the counter passes 15.
            SetFontAlpha(alpha);
            Text(kFontBold, "+" + CXSystemFilesText::GetComma(rise), r.x + 5, r.y - 15 - static_cast<float>(std::max(0, cnt - 15)), 40,
                 Rgb(255, 210, 65), 0, 1);
            ResetFont();
        }
    }

    // Deck tutorial pointers.
    const int64_t progress = Progress();
    if (GameMode() == 0 && (progress == 2 || progress == 5 || progress == 6) && scene->m_iLobbyTutorialStep == 6 && stage &&
        stage->m_bHintFlag && scene->m_iHeroWindowCount >= 30) {
        // Progress 2 points to the DP row, 5 to the cost and 6 to the cool-down, each paired with
        // the upgrade count that completes the step.
        const int row = progress == 2 ? 1 : progress == 5 ? 12 : 13;
        const int64_t count = progress == 2 ? uDP : progress == 5 ? uMineral : uCool;
        for (const XDrawnRow& r : drawn) {
            if (r.row != row) continue;
            // The first upgrade moves the step to 8, and max keeps it from going back. The outer
            // test for step 6 then fails, which ends the pointer.
            if (count != 0) {
                scene->m_iLobbyTutorialStep = std::max(scene->m_iLobbyTutorialStep, 8);
            } else {
                DrawHand(2, m_iTick, PVRTVec3(r.x + 50, r.y - 20, 0));
            }
        }
    }

    // Deck-join and costume buttons.
    if (!owned || OptionsExtWord(88) == 0 || (c.bPauseMenu && !IsBattleUnitUsed(45 + n))) return;
    // Deck cards carry battle unit numbers: unit 45 plus 63 is id 108, hero 0. Returns null when
    // the hero has no card in the row.
    auto findIn = [&](const std::vector<CXGameUIBattleMiniShop*>& row) -> const CXGameUIBattleMiniShop* {
        for (const CXGameUIBattleMiniShop* b : row)
            if (b && b->m_iPlayerID + 63 == m_iID) return b;
        return nullptr;
    };
    int o = 0;
    bool found = false;
    // The current deck is asked first. Its open state is cancelled when the first new deck has
    // m_iNewDeck 0 and a choice made, and it stands as final only if the second new deck has no
    // such choice. Otherwise the cards of the new decks decide, the second over the first.
    if (const CXGameUIBattleMiniShop* hit = findIn(scene->m_vMiniShopDeck)) {
        o = hit->m_bOpen;
        const auto& d1 = scene->m_vMiniShopNewDeck;
        const auto& d2 = scene->m_vMiniShopNewDeck02;
        if (!d1.empty() && d1.front()->m_iNewDeck == 0 && scene->m_iNewDeckChoice1 >= 0) o = 0;
        found = o && (d2.empty() || d2.front()->m_iNewDeck != 0 || scene->m_iNewDeckChoice2 < 0);
    }
    if (!found) {
        const CXGameUIBattleMiniShop* hit = findIn(scene->m_vMiniShopNewDeck);
        o = hit ? hit->m_bOpen : 0;
        if (const CXGameUIBattleMiniShop* hit2 = findIn(scene->m_vMiniShopNewDeck02)) o = hit2->m_bOpen;
    }
    // Button 1 is the join button and 9 the costume button. Without a button array both count as
    // not pressed.
    const bool joinPressed = m_pXButton && m_pXButton[1].m_iPressed != 0;
    XRenderDESC join = FreshDesc(9, 3);
    float bright = 1;
    // A closed deck card leaves the button visible but darkens the plate and, more strongly, its
    // text.
    if (o == 0) {
        Tint(join, 0.8f);
        bright = 0.6f;
    }
    Draw(marks, PVRTVec3(345, 118, 0), joinPressed ? PVRTVec3(0.55f, 0.55f, 1.1f) : PVRTVec3(0.5f, 0.5f, 1), join);
    Text(kFontNormal, Text(15, 20), 345, 118, 33, PVRTVec3(bright, bright, bright), 1, 1);
    if (GameMode() == 0 && progress == 1 && scene->m_iLobbyTutorialStep == 7 && stage && stage->m_iStageLobbyTutorial == 0 &&
        stage->m_iFrameCount % 20 <= 9)
        Draw(BankSprite(749), PVRTVec3(345, 118, 0), PVRTVec3(0.7f, 0.5f, 0), FreshDesc(11, 0));
    // The pause menu greys out the costume button but still draws it, including its pressed size.
    if (m_bCostume) {
        const bool pressed = m_pXButton && m_pXButton[9].m_iPressed != 0;
        XRenderDESC cos = FreshDesc(20, 4);
        float b = 1;
        if (c.bPauseMenu) {
            Tint(cos, c_vColorGray70);
            b = 0.7f;
        }
        Draw(marks, PVRTVec3(427, 118, 0), pressed ? PVRTVec3(0.572f, 0.77f, 1.1f) : PVRTVec3(0.52f, 0.7f, 1), cos);
        Text(kFontNormal, Text(0, 11), 427, 118, 30, PVRTVec3(b, b, b), 1, 1);
    }
}
