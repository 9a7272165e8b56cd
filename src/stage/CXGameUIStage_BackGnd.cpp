// The battle's scenery: the tiled layers of the background set, the backdrop figure, particles and the
// stage-type obstacles, built once at the view's object loading; and the rain, every frame.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageAccess.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using stage_access::GetScene;
using stage_access::GetWorld;

constexpr int c_iStandardList = -1;
// The backdrop figure, the floating particles and the raindrops are all made as this one type.
constexpr int c_iFxType = 619;

// Which pieces of a row are made; the count runs in any case.
enum class EWhen : uint8_t { Always, CNot0, CNot2, CIs1, Foreground };
// How a piece's number and motion follow its index i.
enum class ERule : uint8_t { None, I, Mod2, Mod3, Mod6 };

// Turns a piece's index into its number or motion: index 7 gives 7 for I, 1 for Mod2, Mod3 and
// Mod6. None gives 0, though PlacePiece skips the call for that rule and leaves the factory's
// value.
int ApplyRule(ERule r, int i) {
    switch (r) {
    case ERule::I: return i;
    case ERule::Mod2: return i % 2;
    case ERule::Mod3: return i % 3;
    case ERule::Mod6: return i % 6;
    case ERule::None: break;
    }
    return 0;
}

// One row of a layer: count a x m + b pieces; piece i at x = x0 + i x step (x0 -1 and step 0: the
// spacing is the piece width, from one width to the left).
struct XBackGndRow {
    // Compared with m_iBackGndStageID; a set may own several rows in one table, and they are
    // placed in table order.
    int iSet;
    int iType;
    int iGroup; // c_iStandardList or an object group
    // The stage length factor m stretches the row: a 10 and b 11 make 11 pieces for m 0, 21 for m
    // 1 and 31 for m 2.
    int a, b;
    // A width of 0 keeps the size the factory gave, and the spacing then follows that size.
    float w, h; // h 0: only the width is set
    float y, z, fScale;
    PVRTVec2 vParallax; // (0, 0): the factory's
    float fMargin;
    ERule eNumber;
    ERule eMotion;
    // Added to the motion rule's result, so 12 with Mod3 cycles through motions 12, 13 and 14. It
    // has no effect with the rule None.
    int iMotionAdd;
    EWhen eWhen;
    // The start x0 counts only when fStep is not 0.
    float x0 = -1, fStep = 0;
};

constexpr PVRTVec2 P0{0, 0};

// Layer 1, far scenery (the fallback row is built apart).
const XBackGndRow c_Layer1[] = {
    {0, 601, -1, 10, 11, 1227.6f, 614.4f, 1548, 750, 0.6f, P0, 512, ERule::I, ERule::Mod6, 0, EWhen::Always},
    {1, 601, -1, 6, 7, 2046, 1024, 1674, 750, 1.0f, P0, 512, ERule::I, ERule::None, 0, EWhen::Always},
    {2, 601, -1, 6, 7, 2046, 1024, 1674, 750, 1.0f, P0, 512, ERule::Mod2, ERule::Mod2, 0, EWhen::Always},
    {3, 601, -1, 6, 7, 2046, 1024, 1834, 750, 1.0f, P0, 512, ERule::Mod2, ERule::Mod2, 0, EWhen::Always},
    {4, 601, 2, 8, 9, 1432.2f, 716.8f, 1674, 700, 0.7f, {1.25f, 1.0f}, 512, ERule::Mod2, ERule::Mod2, 0,
     EWhen::Always},
    {5, 601, -1, 10, 11, 1227.6f, 614.4f, 1384, 750, 0.6f, P0, 512, ERule::I, ERule::Mod2, 0, EWhen::Always},
    {6, 601, -1, 8, 9, 1432.2f, 716.8f, 1584, 750, 0.7f, P0, 512, ERule::I, ERule::Mod2, 0, EWhen::Always},
    {7, 601, -1, 8, 9, 1432.2f, 716.8f, 1494, 750, 0.7f, P0, 512, ERule::I, ERule::Mod2, 0, EWhen::Always},
};

// Layer 2, one row per set 0-7: the piece number is i % 6 in sets 2 and 3.
XBackGndRow Layer2Row(int set) {
    // The caller must have checked that the set is 0 to 7, since this builds a row for whatever
    // number it is given.
    const ERule number = set == 2 || set == 3 ? ERule::Mod6 : ERule::I;
    return {set, 602, -1, 6, 7, 2046, 1024, 1728, 600, 1.0f, P0, 256, number, ERule::Mod6, 0, EWhen::Always};
}

// Layer 3: every row but set 5's needs c not 2; sets 4 and others have none.
const XBackGndRow c_Layer3[] = {
    {0, 603, 2, 6, 7, 2046, 0, 1618, 750, 1.0f, {1.05f, 1.0f}, 512, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
    {1, 603, -1, 6, 7, 2046, 0, 1728, 720, 1.0f, {0.5f, 1.0f}, 256, ERule::I, ERule::Mod2, 0, EWhen::CNot2},
    {2, 603, 1, 6, 7, 1841.4f, 921.6f, 1688, 740, 0.9f, P0, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
    // int(6 / s) x (m + 1) + 1 with the set's layer-1 scale s = 1.0
    {3, 603, -1, 6, 7, 2046, 1024, 1698, 740, 1.0f, P0, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
    {5, 603, 2, 8, 9, 1432.2f, 716.8f, 1698, 740, 0.7f, {1.0f, 1.0f}, 256, ERule::I, ERule::Mod2, 0, EWhen::Always},
    {6, 603, 2, 6, 7, 1841.4f, 921.6f, 1668, 850, 0.9f, {1.0f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
    {7, 603, 2, 7, 8, 1636.8f, 819.2f, 1668, 850, 0.8f, P0, 1024, ERule::I, ERule::Mod2, 0, EWhen::CNot2},
};

// Layer 4 (group 2, widths only): first rows need c not 0; second rows their own condition.
const XBackGndRow c_Layer4[] = {
    {0, 604, 2, 8, 9, 2048, 0, 1728, 720, 0.7f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {2, 604, 2, 7, 8, 2048, 0, 1688, 720, 0.8f, {1.25f, 1.0f}, 0, ERule::Mod6, ERule::Mod6, 0, EWhen::CNot0},
    {3, 604, 2, 5, 6, 2048, 0, 1668, 740, 1.2f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {4, 604, 2, 7, 8, 819.2f, 0, 1728, 690, 0.8f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {4, 604, 2, 7, 8, 819.2f, 0, 1728, 650, 0.8f, {1.2f, 1.0f}, 0, ERule::I, ERule::Mod3, 12, EWhen::CIs1},
    {5, 604, 2, 6, 7, 2048, 0, 1728, 700, 0.9f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {5, 605, 2, 6, 7, 2048, 0, 1728, 710, 0.9f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
    {6, 604, 2, 7, 8, 2048, 0, 1668, 700, 0.8f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {6, 605, 2, 7, 8, 2048, 0, 1638, 800, 0.8f, {1.15f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2, -1024,
     2048},
    {7, 604, 2, 6, 7, 1536, 0, 1728, 700, 1.0f, {1.25f, 1.0f}, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot0},
    {7, 605, 2, 6, 7, 1536, 0, 1698, 800, 1.0f, P0, 0, ERule::I, ERule::Mod6, 0, EWhen::CNot2},
};

// Layer 5, foreground (group 14, y 1728, z 480): only with c not 0 and a foreground allowed.
const XBackGndRow c_Layer5[] = {
    {0, 604, 14, 6, 6, 0, 0, 1728, 480, 1.0f, P0, 0, ERule::None, ERule::Mod3, 6, EWhen::Foreground, 1024, 1024},
    {1, 604, 14, 6, 6, 0, 0, 1728, 480, 1.0f, P0, 0, ERule::None, ERule::Mod3, 0, EWhen::Foreground, 1024, 1024},
    {2, 604, 14, 6, 6, 0, 0, 1728, 480, 1.0f, P0, 0, ERule::None, ERule::Mod3, 6, EWhen::Foreground, 1024, 2048},
    {3, 604, 14, 6, 6, 0, 0, 1728, 480, 1.0f, P0, 0, ERule::None, ERule::Mod2, 6, EWhen::Foreground, 1024, 1024},
    {4, 604, 14, 7, 7, 0, 0, 1728, 480, 0.8f, P0, 0, ERule::None, ERule::Mod6, 6, EWhen::Foreground, 1024, 1024},
    {5, 604, 14, 6, 6, 0, 0, 1728, 480, 1.0f, P0, 0, ERule::None, ERule::Mod3, 6, EWhen::Foreground, 1024, 1024},
    {6, 604, 14, 7, 7, 0, 0, 1728, 480, 0.8f, P0, 0, ERule::None, ERule::Mod3, 6, EWhen::Foreground, 1024, 1024},
    {7, 605, 14, 7, 7, 0, 0, 1728, 480, 0.8f, P0, 0, ERule::None, ERule::Mod3, 6, EWhen::Foreground, 1024, 1024},
};

// The variant c selects between layers 3 and 4: 0 drops the CNot0 rows, 2 drops the CNot2 rows,
// and 1 keeps both kinds and adds the CIs1 row. Foreground rows also need the stage not to have
// forbidden them.
bool Allowed(EWhen when, int c, int bNoForeground) {
    switch (when) {
    case EWhen::Always: return true;
    case EWhen::CNot0: return c != 0;
    case EWhen::CNot2: return c != 2;
    case EWhen::CIs1: return c == 1;
    case EWhen::Foreground: return c != 0 && bNoForeground == 0;
    }
    return false;
}

// Gives null when the world has no factory, so each caller has to check the result before using
// it.
CXObj* Create(XBattleWorld& w, int type, int group) { return w.fnCreateObj ? w.fnCreateObj(type, group) : nullptr; }

// The motion is kept also while the sheet is missing.
void SetMotionKept(CXObj& o, int motion) {
    o.SetMotion(motion);
    o.m_XRenderDESC.iCurMotion = motion;
}

// The one piece step: position, size, scale, parallax, margin, number, motion, then the layer's sheet.
void PlacePiece(XBattleWorld& w, const XBackGndRow& r, int i) {
    // An object that is missing or of another class skips this piece only; the rest of the row
    // keeps its places because x comes from the index.
    auto* p = dynamic_cast<CXBackGnd*>(Create(w, r.iType, r.iGroup));
    if (!p) return;
    if (r.w != 0) {
        // With h 0 just the x component changes and the factory's height stays. This has to come
        // before the step is worked out, because the step may be this width.
        p->m_vCollide.x = r.w;
        if (r.h != 0) p->m_vCollide = PVRTVec3(r.w, r.h, 0);
    }
    // Two ways of spacing: width 2046 without a step puts pieces at -2046, 0 and 2046, while x0
    // -1024 with step 2048 puts them at -1024, 1024 and 3072.
    const float step = r.fStep != 0 ? r.fStep : p->m_vCollide.x;
    const float x0 = r.fStep != 0 ? r.x0 : -step;
    p->m_vTransform = PVRTVec3(x0 + static_cast<float>(i) * step, r.y, r.z);
    p->m_vScale = PVRTVec3(r.fScale, r.fScale, 0);
    p->m_vMoveDelta = PVRTVec3();
    // A pair of zeros means that the row has no parallax of its own, so a true (0, 0) parallax
    // cannot be asked for through the table.
    if (r.vParallax.x != 0 || r.vParallax.y != 0) p->m_vParallax = r.vParallax;
    p->m_fClipMargin = r.fMargin;
    if (r.eNumber != ERule::None) p->m_iBackGndIndex = ApplyRule(r.eNumber, i);
    if (r.eMotion != ERule::None) p->SetMotionBackGnd(r.iMotionAdd + ApplyRule(r.eMotion, i));
    p->SetSpriteBackGnd();
}

// The condition does not depend on i, so a row is made either whole or not at all.
void PlaceRow(XBattleWorld& w, const XBackGndRow& r, int c, int m, int bNoForeground) {
    const int count = r.a * m + r.b;
    for (int i = 0; i < count; ++i)
        if (Allowed(r.eWhen, c, bNoForeground)) PlacePiece(w, r, i);
}

// The table length is deduced from the array, so a row can be added to a table without changing a
// count elsewhere.
template <size_t N> void PlaceSetRows(XBattleWorld& w, const XBackGndRow (&rows)[N], int set, int c, int m, int u) {
    for (const XBackGndRow& r : rows)
        if (r.iSet == set) PlaceRow(w, r, c, m, u);
}

// Each colour component: the tint when it is above d, else n; at most 0.99.
PVRTVec3 RainColour(const PVRTVec3& tint, float d, float n) {
    // As d falls, a component goes from nearly full down to its tint and stops there. For tint
    // 0.4, d 0.9 gives 0.9, d 0.5 gives 0.5, and d 0.3 gives 0.4.
    auto one = [&](float t) { return std::min(t > d ? t : n, 0.99f); };
    return PVRTVec3(one(tint.x), one(tint.y), one(tint.z));
}

// The ranges leave gaps on purpose-built numbers such as 441, 442 and 474; of the two obstacle box
// types created below, 440 is in the list and 442 is not.
bool IsRainBoxType(int type) {
    return type == 440 || (type >= 443 && type <= 473) || (type >= 475 && type <= 481) || (type >= 486 && type <= 492);
}

// Either the id or the key may match, and the first match in list order wins. On null the callers
// skip Create2D and still place the object.
VXSPRITE* FindBoxSprite(const CXGameUIScene* scene, int id) {
    if (!scene) return nullptr;
    for (VXSPRITE* s : scene->m_vSpriteObjects)
        if (s && (s->iID == id || s->iKey == id)) return s;
    return nullptr;
}

// Each link of the chain can be absent, in which case the map scene settings of a stage row are
// skipped.
CXGameUIScript* GetScript() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    CXGameUIManager* manager = ui && ui->m_pXGameUI ? ui->m_pXGameUI->m_pXGameUIManager : nullptr;
    return manager ? manager->m_pXGameUIScript : nullptr;
}

} // namespace

// Up to 5400 the factor is 1. Above that it is the whole part of x / 5400 + 1: 8100 gives 2 and
// 10800 gives 3.
int CXGameUIStage::GetBackGndLengthFactor(float fAreaPosMaxX) {
    return fAreaPosMaxX > 5400 ? static_cast<int>(fAreaPosMaxX / 5400 + 1) : 1;
}

// Settles the variant, length, figure, particles and foreground first, from chance or from the
// stage table, and then builds. The table has to be read before building because its rows also set
// the tint that the figure uses.
void CXGameUIStage::OnCreateBackGnd() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    XBattleWorld* w = GetWorld();
    if (!params || !w) return;
    // The pieces find their sheets in the scene's loaded background list.
    if (CXGameUIScene* scene = GetScene()) w->vBackGndSprites = scene->m_vSpriteBackGnd;
    const int mode = params->m_iGameMode;
    const float ext = params->m_fBattleAreaPosMaxX;
    // c is the layer variant, m the length factor, t asks for the figure, p for the particles, and
    // u forbids the foreground. Modes handled by neither branch below build with all of them 0 and
    // leave m_iBackGndVariant as it was.
    int c = 0, m = 0, t = 0, p = 0, u = 0;
    if (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE) {
        // Only 0 or 1 can come up here, so the rows that need c not 2 are present in these modes.
        c = std::rand() % 2;
        m_iBackGndVariant = c;
        m = GetBackGndLengthFactor(ext);
    } else if (mode == ID_BATTLEMODE_CAMPAIGN || mode == ID_BATTLEMODE_ZORUZIRAZOV) {
        const int64_t index = params->GetCurrentStage();
        // The default variant changes every 150 stages: 0 to 149 give 0, 150 to 299 give 1, and
        // 300 gives 0 again. A row of kind 34 replaces it.
        c = (index / 150) % 2 != 0 ? 1 : 0;
        int a = 0;
        CXGameUIScene* scene = GetScene();
        const XStageCreateInit* table = scene ? scene->m_pXStageCreateInit : nullptr;
        CXObj* P = w->pPlayerBase.Get();
        CXObj* E = w->pEnemyBase.Get();
        for (int i = 0; table && i < m_iStageCreateCount; ++i) {
            const XStageCreateInit& r = table[i];
            // Rows with a unit id are passed over; those with id 0 carry stage settings, chosen by
            // their kind.
            if (r.iUnitID != 0) continue;
            switch (r.iKind) {
            case 30:
                // This row is what allows the scenery to grow with the battle area; without it m
                // stays 0 unless the script default applies.
                if (ext > 0) a = 1;
                // vParam.x is a percentage of the way from the player's base to the enemy's: bases
                // at 1000 and 5000 with 25 give 2000. Zero, or a missing base, leaves the front
                // line unchanged.
                if (r.vParam.x != 0 && P && E)
                    m_fFrontLinePosX = P->m_vTransform.x + (E->m_vTransform.x - P->m_vTransform.x) * r.vParam.x * 0.01f;
                break;
            case 34: {
                const int figure = static_cast<int>(r.vStep.y);
                // Figure code 2 asks for the figure and the particles, 1 for the figure alone;
                // other codes ask for neither.
                if (figure == 2) p = t = 1;
                if (figure == 1) t = 1;
                if (static_cast<int>(r.vStep.z) != 0) DecodeStageTintCode(r.vStep.z, m_vBackGndTint);
                c = static_cast<int>(r.vStep.x);
                if (static_cast<int>(r.vStepTick.x) != 0) u = 1;
                break;
            }
            case 35:
                if (CXGameUIScript* script = GetScript()) {
                    // A negative value turns the map scene off; zero and above force it, with that
                    // value as the layout.
                    if (r.vParam.x < 0) {
                        script->m_bMapSceneOff = 1;
                    } else {
                        script->m_bMapSceneForced = 1;
                        script->m_iMapLayout = static_cast<int>(r.vParam.x);
                        script->m_iMapFrame = static_cast<int>(r.vParam.y);
                        script->m_iDialogue = static_cast<int>(r.vStep.x);
                    }
                }
                break;
            case 36:
                // The quest is set only when this stage's index has reached the campaign progress,
                // so earlier stages get none from this row.
                if (index >= stage_access::GetCampaignProgress()) SetStageQuestFromTable(r);
                break;
            default: break;
            }
        }
        // This comes after the table loop, so it overrides the variant and length found there. All
        // three variants are possible here, unlike in the PVP and arcade branch.
        if (m_fScriptDefaultStage != 0) {
            c = std::rand() % 3;
            m = GetBackGndLengthFactor(ext);
        } else {
            // A factor of 0 is valid and leaves each row with just its fixed b pieces.
            m = a ? GetBackGndLengthFactor(ext) : 0;
        }
        m_iBackGndVariant = c;
    }
    OnCreateBackGndLayers(c, m, u);
    // The figure comes after the layers and may decline by set or mode. The particles depend on p
    // alone, so they can appear without it.
    OnCreateBackGndFigure(t, p);
    if (p) OnCreateBackGndParticles(m);
    OnCreateBackGndObstacles();
}

// Copies the row into m_XStageQuest and then adjusts the panel by quest type. The text and panel
// flags start on, and the cases below turn them off where needed.
void CXGameUIStage::SetStageQuestFromTable(const XStageCreateInit& r) {
    XStageQuest& q = m_XStageQuest;
    q.bTextLoaded = 1;
    q.bPanel = 1;
    q.iType = static_cast<int>(r.vParam.x);
    q.iShowReward = static_cast<int>(r.vParam.y);
    q.fGold = r.vStep.x;
    q.fGems = r.vStep.y;
    q.fWord10 = r.vStep.z;
    q.fLevelBonus = r.vStepTick.x;
    q.fWord12 = r.vStepTick.y;
    q.fWord13 = r.vStepTick.z;
    q.fItemID = r.vBonus.x;
    q.fItemCount = r.vBonus.y;
    q.fWord16 = r.vBonus.z;
    static constexpr int kTimed[] = {3600, 5400, 7200, 9000};
    switch (q.iType) {
    case 0: q.bPanel = 0; break;
    case 24:
    case 25:
    case 26:
    // The type picks the limit, and the count starts equal to it: type 25 takes index 1, so both
    // become 5400.
    case 27: q.iCount = q.iTimeLimit = kTimed[q.iType - 24]; break;
    case 29:
    case 31:
    case 32:
        q.bPanel = 0;
        q.iPanelFrames = 1;
        break;
    case 30: q.iPanelFrames = 1; break;
    case 34:
        // With a count of 0 the quest shows nothing, and the return also skips loading the panel
        // sheet and the two quest texts.
        if (GetDefenseItemCount(296) == 0) {
            q.bTextLoaded = 0;
            q.bPanel = 0;
            return;
        }
        break;
    default: break;
    }
    // The panel sheet (slot 19) for the intro panel and the achieved pop-up.
    if (CXGameUIScene* scene = stage_access::GetScene()) scene->LoadSpriteGameBattle(19);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) {
        files->LoadFileTXT("context_stagequest01", c_iQuestTextSlots[0]);
        files->LoadFileTXT("context_stagequest02", c_iQuestTextSlots[1]);
    }
}

// Adds the rows from layer 1 to layer 5 for the current set. A set number outside 0 to 7 gets the
// plain fallback row and none of the steps after it.
void CXGameUIStage::OnCreateBackGndLayers(int c, int m, int u) {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    const int set = m_iBackGndStageID;
    if (set < 0 || set > 7) {
        // The fallback: seven far pieces as the factory makes them.
        const XBackGndRow fallback{set, 601, -1, 0, 7, 0, 0, 1674, 750, 1.0f, P0, 0, ERule::I, ERule::None, 0,
                                   EWhen::Always};
        PlaceRow(*w, fallback, c, m, u);
        return;
    }
    PlaceSetRows(*w, c_Layer1, set, c, m, u);
    // Start frame 0 makes SetWeatherRain return early, so this set gets neither rain nor its
    // gradual tint.
    if (set == 4) {
        m_iRainStartFrame = 0;
        m_iRainEndFrame = 1;
    }
    PlaceRow(*w, Layer2Row(set), c, m, u);
    PlaceSetRows(*w, c_Layer3, set, c, m, u);
    PlaceSetRows(*w, c_Layer4, set, c, m, u);
    PlaceSetRows(*w, c_Layer5, set, c, m, u);
}

void CXGameUIStage::OnCreateBackGndFigure(int bWanted, int bParticles) {
    static constexpr int kFigureSets[] = {0, 1, 2, 3, 7};
    const int set = m_iBackGndStageID;
    // Sets 4, 5 and 6 are not listed and so have no figure, whatever the stage asks for.
    if (std::find(std::begin(kFigureSets), std::end(kFigureSets), set) == std::end(kFigureSets)) return;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    XBattleWorld* w = GetWorld();
    if (!params || !w) return;
    const int mode = params->m_iGameMode;
    // Only the x component decides, and an unset tint of 0 does not count as dark: 0.5 is dark,
    // 0.51 and 0 are not.
    const bool dark = m_vBackGndTint.x > 0 && m_vBackGndTint.x <= 0.5f;
    // Sets 1 and 3 keep these values; sets 0, 7 and 2 fall back to the same pair when the tint is
    // dark.
    int motion = 2;
    float size = 0.8f;
    if (set == 0 || set == 7) {
        motion = dark ? 2 : 1;
        size = dark ? 0.8f : 1.0f;
    } else if (set == 2) {
        motion = dark ? 2 : 3;
        size = dark ? 0.8f : 1.5f;
    }
    // PVP and arcade show the figure about half the time. Campaign needs the stage row's request,
    // and particles force motion 2 at 0.8. Other modes get the figure without further conditions.
    if (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE) {
        if (std::rand() % 2 == 0) return;
    } else if (mode == ID_BATTLEMODE_CAMPAIGN) {
        if (!bWanted) return;
        if (bParticles) {
            motion = 2;
            size = 0.8f;
        }
    }
    CXGameUIScene* scene = GetScene();
    VXSPRITE* sheet = scene ? scene->LoadSpriteGameBattle(86) : nullptr;
    auto* fx = ObjCast<CXFx>(Create(*w, c_iFxType, 1));
    if (!fx) return;
    // A missing sheet does not stop the figure from being made; SetMotionKept still records its
    // motion in the render description.
    if (sheet) fx->Create2D(sheet);
    fx->m_vCollide.x = 1000;
    fx->m_vTransform = PVRTVec3(1512, 1128, 745);
    fx->m_vScale = PVRTVec3(2 * size, 2 * size, 2 * size);
    SetMotionKept(*fx, motion);
    fx->m_vParallax = PVRTVec2(0.25f, 1.0f);
    fx->m_bClipping = 0;
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bHoldLastFrame = 1;
    // An all-zero tint means none, so blend and colour stay as created. Otherwise the figure is
    // lit brighter than the tint: 0.4 becomes 0.76, and 0.6 would be 1.14 and is held at 0.999.
    if (m_vBackGndTint.x != 0 || m_vBackGndTint.y != 0 || m_vBackGndTint.z != 0) {
        auto lit = [](float v) { return std::min(v * 1.9f, 0.999f); };
        fx->m_XRenderDESC.iBlend = 2;
        fx->m_XRenderDESC.vColor = PVRTVec4(lit(m_vBackGndTint.x), lit(m_vBackGndTint.y), lit(m_vBackGndTint.z), 1.0f);
    }
}

void CXGameUIStage::OnCreateBackGndParticles(int m) {
    XBattleWorld* w = GetWorld();
    CXGameUIScene* scene = GetScene();
    if (!w) return;
    VXSPRITE* sheet = scene ? scene->SetLoadSpriteFxParticle(640) : nullptr;
    // The count grows with the length factor at a spacing of 800: m 0 gives 8 pieces from 800 to
    // 6400, m 2 gives 24 ending at 19200.
    for (int k = 0; k < 8 * m + 8; ++k) {
        auto* fx = ObjCast<CXFx>(Create(*w, c_iFxType, c_iStandardList));
        if (!fx) continue;
        if (sheet) fx->Create2D(sheet);
        fx->m_vTransform = PVRTVec3(800.0f * static_cast<float>(k) + 800, 1728, 650);
        fx->m_vCollide.x = 800;
        fx->m_vScale = PVRTVec3(1, 1, 1);
        SetMotionKept(*fx, 2);
        fx->m_XRenderDESC.iBlend = 3;
        fx->m_XRenderDESC.fAlpha = 100;
        // Neighbours start on frames 0, 1 and 2 in turn, so they do not all show the same picture.
        fx->SetFrame(k % 3);
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAnimationEnd = 0;
        fx->m_bHoldLastFrame = 1;
    }
}

// Applies to stage types 7 and 8 in the campaign and combat base modes. Both types are placed by
// the positions of the first bases, so those must exist before this runs.
void CXGameUIStage::OnCreateBackGndObstacles() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    XBattleWorld* w = GetWorld();
    if (!params || !w) return;
    const int mode = params->m_iGameMode;
    const int type = params->m_iStageType;
    if ((mode != ID_BATTLEMODE_CAMPAIGN && mode != ID_BATTLEMODE_COMBATBASE) || (type != 7 && type != 8)) return;
    CXObj* P = w->pPlayerBase.Get();
    CXObj* E = w->pEnemyBase.Get();
    if (!P || !E) {
        // Without both first bases the obstacles have nothing to stand by.
        if (!m_bBackGndWarned) plat::LogWarning("stage type %d: no obstacles without both first bases", type);
        // The flag keeps the warning to one line for this stage object, even if the method runs
        // again.
        m_bBackGndWarned = 1;
        return;
    }
    CXGameUIScene* scene = GetScene();
    const float px = P->m_vTransform.x, ex = E->m_vTransform.x;
    // Makes one solid obstacle and returns it so that the caller can read its width, or null if
    // creation failed. Scale and position are set before the attack and collision setup is called.
    auto box = [&](int boxType, float x, float y, float z, float scale, int motion) -> CXObj* {
        auto* b = ObjCast<CXPlayer>(Create(*w, boxType, c_iStandardList));
        if (!b) return nullptr;
        if (VXSPRITE* s = FindBoxSprite(scene, boxType)) b->Create2D(s);
        SetMotionKept(*b, motion);
        b->m_vScale = PVRTVec3(scale, scale, scale);
        b->m_vTransform = PVRTVec3(x, y, z);
        b->SetAttack();
        b->SetCollide();
        return b;
    };
    if (type == 8) {
        // A separate scenery piece in the foreground group at the same x as a box. It borrows the
        // sheet of box type 442, while its own object type is 607.
        auto wall = [&](float x) {
            auto* g = dynamic_cast<CXBackGnd*>(Create(*w, 607, 14));
            if (!g) return;
            if (VXSPRITE* s = FindBoxSprite(scene, 442)) g->Create2D(s);
            g->SetMotion(0);
            g->m_vScale = PVRTVec3(1, 1, 1);
            g->m_vTransform = PVRTVec3(x, 1728, 480);
            g->SetCollideBox();
            g->m_XRenderDESC.iBlend = 11;
        };
        // The first box's width spaces all the pairs: with px 500, ex 5000 and width 200 they
        // stand at 600 and 800, and at 4900 and 4700. If it could not be made the width is 0 and a
        // pair shares one x.
        CXObj* first = box(442, px + 100, 1678, 600, 1.0f, 0);
        const float bw = first ? first->m_vCollide.x : 0;
        box(442, px + 100 + bw, 1678, 600, 1.0f, 0);
        wall(px + 100);
        wall(px + 100 + bw);
        box(442, ex - 100, 1678, 600, 1.0f, 0);
        box(442, ex - 100 - bw, 1678, 600, 1.0f, 0);
        wall(ex - 100);
        wall(ex - 100 - bw);
        return;
    }
    // One slot of a layout; iWhere -1 marks an empty slot, which the loop below skips.
    struct XPlace {
        int iWhere; // 0 P + 400, 1 E - 400, 2 M, 3 M - 160, 4 M + 160
        int iMotion;
    };
    // The stage type value picks the row. Layout 1, for example, fills all three slots: one box
    // near each base with motion 0 and one in the middle with motion 3.
    static constexpr XPlace kLayouts[5][3] = {
        {{0, 0}, {1, 0}, {-1, 0}}, {{0, 0}, {1, 0}, {2, 3}}, {{0, 0}, {3, 3}, {-1, 0}},
        {{1, 0}, {4, 3}, {-1, 0}}, {{2, 0}, {-1, 0}, {-1, 0}},
    };
    const int layout = params->m_iStageTypeValue;
    // Values outside the five layouts place no boxes, and the check keeps the index inside the
    // array.
    if (layout < 0 || layout > 4) return;
    const float M = px + (ex - px) * 0.5f;
    // The order has to match the iWhere codes. With px 500 and ex 4500 the entries are 900, 4100,
    // 2500, 2340 and 2660.
    const float xs[] = {px + 400, ex - 400, M, M - 160, M + 160};
    for (const XPlace& place : kLayouts[layout])
        if (place.iWhere >= 0) box(440, xs[place.iWhere], 1728, 580, 1.4f, place.iMotion);
}

void CXGameUIStage::OnRealTimeBackGnd() {
    SetWeatherRain();
    SetSceneScript();
}

// Works each frame in two parts: it fades scenery and boxes towards the stage tint, then adds one
// raindrop if drops are enabled. The tint part can run without the drops.
void CXGameUIStage::SetWeatherRain() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    XBattleWorld* w = GetWorld();
    // Start frame 0 stands for no rain at all.
    if (!params || !w || m_iRainStartFrame == 0) return;
    const int f = w->iBattleFrame;
    if (f == 0 || w->bReducedEffects || params->m_iGameMode < 0 || params->m_iGameMode > 3) return;
    CXGameUIScene* scene = GetScene();
    // The sheet is requested ahead of the start-frame test, so the request is already made in the
    // frames before the rain begins.
    VXSPRITE* sheet = scene ? scene->LoadSpriteGameBattle(82) : nullptr;
    // The crowded field is the units-present flag: more units than the limit, held 90 frames.
    if (f < m_iRainStartFrame || w->bBattleUnits || (m_iRainEndFrame != 0 && f > m_iRainEndFrame)) return;
    CXObjManager* objects = CXGames::GetObjManager();
    const PVRTVec3 tint = m_vBackGndTint;
    if (objects && (tint.x != 0 || tint.y != 0 || tint.z != 0)) {
        // The limit falls by 0.001 a frame: 400 frames after the start it is 0.6. Once it is below
        // a component's tint, that component no longer changes.
        const float d = 1.0f - 0.001f * static_cast<float>(f - m_iRainStartFrame);
        const float n = std::min(d, 0.999f);
        for (int group : {0, 2, 14}) {
            for (CXObj* o : objects->m_listObj[group]) {
                if (!o) continue;
                // Types 601 and 603 take the plain tint; the other objects in these groups are lit
                // half as much again, so a tint of 0.4 ends at 0.6 for them.
                const bool far = o->m_iType == 601 || o->m_iType == 603;
                const PVRTVec3 c = RainColour(far ? tint : tint * 1.5f, d, n);
                o->m_XRenderDESC.iBlend = o->m_XRenderDESC.iBlendEx = 2;
                o->m_XRenderDESC.vColor = PVRTVec4(c, 1.0f);
            }
        }
        for (CXObj* o : objects->m_listObj[7]) {
            auto* b = ObjCast<CXPlayer>(o);
            if (!b || !IsRainBoxType(b->m_iType)) continue;
            const PVRTVec3 c = RainColour(tint * 1.6f, d, n);
            b->m_XRenderDESC.iBlend = 2;
            // The release colour is updated even during a hit flash, while the drawn colour waits
            // until m_iHitFlashTick is 0, so the rain does not overwrite the flash.
            b->m_vTintColourRelease = PVRTVec4(c, 1.0f);
            if (b->m_iHitFlashTick == 0) b->m_XRenderDESC.vColor = PVRTVec4(c, 1.0f);
        }
    }
    if (!m_bRainDrops) return;
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    const float cx = camera ? camera->m_vPos.x : 0;
    // Drops follow the camera: the offset runs from -700 to 699 around its x, or around 0 when
    // there is no camera.
    const float dx = static_cast<float>(std::rand() % 1400) - 700;
    // The whole part of c_vBattleBand.y must be at least 1, because it is the divisor of the
    // remainder. The drop's depth then starts at 600 + c_vBattleBand.x and stays within that band.
    const float dz = 600 + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y));
    auto* fx = ObjCast<CXFx>(Create(*w, c_iFxType, c_iStandardList));
    if (!fx) return;
    if (sheet) fx->Create2D(sheet);
    SetMotionKept(*fx, 0);
    fx->m_vTransform = PVRTVec3(cx + dx, 1000, dz);
    // Each drop starts at height 1000 with a vertical step of 50, while x and z are left to the
    // position set above.
    fx->m_vMoveDelta.y = 50;
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bHoldLastFrame = 1;
    fx->SetName("Fx_ID_CREATE_FX_PARTICLE01");
}
