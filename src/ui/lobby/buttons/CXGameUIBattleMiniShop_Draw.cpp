// The draw step's start and the faces of the deck slots and of the hero, tool, base, item and costume entries.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSurface.h"
#include "shell/CXButton.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

#include <cmath>
#include <cstdlib>

using namespace minishop;

namespace {

// These are references into the layout table, so the clip pointers stored below point at the
// table's own entries.
const PVRTVec4& c_vClipUnitList = c_vMenuListRect[0];
const PVRTVec4& c_vClipTools = c_vMenuListRect[2];
const PVRTVec4& c_vClipItems = c_vMenuListRect[3];
const PVRTVec4& c_vClipDefense = c_vMenuListRect[4];

// The list families: their ids, the tab or page that shows them, their clip and lock overlay.
enum EGate { GATE_UNIT_TAB, GATE_PAGE };
// One id range with the condition for showing it: shownOn is compared with the scene's unit tab or
// its shop screen, depending on gate.
struct XListFace {
    int first, last;
    EGate gate;
    int shownOn;
    const PVRTVec4* clip;
};
constexpr int kNoPage = -1;
// The ranges do not overlap, and ids in the gaps, such as 183 and 222, belong to no list. OnDraw
// takes the gate from here and DrawFaceList the clip.
const XListFace c_XListFaces[] = {
    {108, 182, GATE_UNIT_TAB, 0, &c_vClipUnitList}, // heroes
    {184, 221, GATE_PAGE, 0, &c_vClipTools},         // tools
    {223, 239, GATE_PAGE, 5, &c_vClipUnitList},      // bases
    {259, 294, GATE_PAGE, 1, &c_vClipItems},         // factory items
    {296, 325, GATE_PAGE, 2, &c_vClipDefense},       // defence items
    {120000, 120083, GATE_PAGE, kNoPage, &c_vClipUnitList}, // costume entries: no gate
};

const XListFace* ListFace(int id) {
    for (const XListFace& f : c_XListFaces)
        if (id >= f.first && id <= f.last) return &f;
    return nullptr;
}

// Two generations of slots: 45..52 are the old deck, 40000..40015 the new one.
bool IsDeckSlot(int id) { return (id >= 45 && id <= 52) || (id >= 40000 && id <= 40015); }
bool IsMenuButton(int id) { return id >= 327 && id <= 392; }

// The lock icon over a locked face: scene sheet `slot`, motion 21, a fresh descriptor.
void DrawLock(int slot, PVRTVec3 pos, float scale) {
    // The fresh descriptor keeps the grey tint of the face below from reaching the lock.
    Draw(SceneSheet(slot), pos, PVRTVec3(scale, scale, scale), FreshDesc(21, 0));
}

} // namespace

namespace minishop {

XRenderDESC FreshDesc(int motion, int frame) {
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    return d;
}

void Tint(XRenderDESC& desc, float v) {
    desc.iBlend = 2;
    desc.vColor = PVRTVec4(v, v, v, 1);
}

void Tint(XRenderDESC& desc, const PVRTVec4& colour) {
    desc.iBlend = 2;
    desc.vColor = colour;
}

// Each frame lasts delay ticks and the motion loops: with a delay of 4 and 6 frames, tick 54 is
// step 13, so frame 1. A missing sprite or a motion out of range gives frame 0, and a delay of 0
// or less counts as 1.
int AnimatedFrame(const VXSPRITE* sprite, int motion, long long tick) {
    if (!sprite || !sprite->pMotion || motion < 0 || motion >= sprite->nSprCount) return 0;
    const VXSPRITEMOTION& m = sprite->pMotion[motion];
    const float delay = m.fDelay <= 0 ? 1 : m.fDelay;
    const long long f = static_cast<long long>(static_cast<float>(tick) / delay);
    return static_cast<int>(m.nFrameCount > 0 ? f % m.nFrameCount : f);
}

void Text(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour, int hAlign, int vAlign) {
    CXRender2D::DrawString(font, text, PVRTVec2(x, y), size, colour, hAlign, vAlign, nullptr);
}

// The descriptor is taken by value, so the renderer gets the address of a private copy and the
// caller's stays unchanged.
void Draw(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec3 rot) {
    CXRender2D::DrawSpriteSDF(sprite, pos, rot, scale, &desc);
}

} // namespace minishop

void CXGameUIBattleMiniShop::DrawSelf(XDrawContext& c, const XRenderDESC& desc, PVRTVec3 pos, PVRTVec3 scale) {
    (void)c;
    Draw(GetSpriteID(), pos, scale, desc);
}

// Fills one context, lets the face stage alter it and then passes it to the label stage. A face
// function that returns false suppresses the labels too.
void CXGameUIBattleMiniShop::OnDraw() {
    if (m_iTick == 0 || m_bVisible == 0) return;
    XDrawContext c;
    c.strDefault = Text(15, 0);
    const CXGameUIScene* scene = Scene();
    c.bPauseMenu = scene && scene->IsOpenMenuForPause() != 0;
    c.desc = m_XRenderDESC;
    c.pos = m_vPos;
    c.scale = m_vScale;
    if (IsPressed()) {
        c.scale *= 1.1f;
        c.s = 1.1f;
    }
    if (const XListFace* f = ListFace(m_iID); f && f->shownOn != kNoPage) {
        // Without a scene the current page counts as 0, so heroes and tools still draw while the
        // other gated lists do not.
        const int current = !scene ? 0 : f->gate == GATE_UNIT_TAB ? scene->m_iMiniShopUnitTab : scene->m_iMiniShopScreen;
        if (current != f->shownOn) return;
    }
    // Flags heroes whose y is under 58 or over 530, the list area plus a margin of 40. It does not
    // stop the drawing here.
    if (m_iID >= 108 && m_iID <= 182) c.bOutOfView = c.pos.y < 98 - 40 || c.pos.y > 98 + 392 + 40;
    if (!DrawFace(c)) return;
    DrawLabels(c);
}

// Picks the face by id range. An id that fits no family returns true, so its labels are still
// drawn.
bool CXGameUIBattleMiniShop::DrawFace(XDrawContext& c) {
    if (IsDeckSlot(m_iID)) return DrawFaceDeck(c);
    if (ListFace(m_iID)) return DrawFaceList(c);
    if (IsActionFace(m_iID)) return DrawFaceAction(c);
    if (IsMenuButton(m_iID)) return m_iID >= 365 && m_iID <= 386 ? DrawFaceBar(c) : DrawFaceMenu(c);
    return true;
}

// Old slots show only on unit tab 0, new ones on tabs up to 3; elsewhere false drops the labels as
// well.
bool CXGameUIBattleMiniShop::DrawFaceDeck(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    const int tab = scene ? scene->m_iMiniShopUnitTab : 0;
    const bool newDeck = m_iID >= 40000;
    if (!newDeck && tab != 0) return false;
    if (newDeck) {
        if (tab > 3) return false;
        const int64_t state = OptionsExtWord(920);
        // The second row, from 40008 on, stays without a face until option word 848 or the scene's
        // flag opens it.
        const bool secondRowShut = m_iID >= 40008 && OptionsExtWord(848) == 0 && !(scene && scene->m_bNewDeckSecondRow);
        if (state == 0 || secondRowShut) return true; // no face; the label stage follows
    }
    if (m_bOpen == 0) Tint(c.desc, m_iPlayerID < 0 ? 0.45f : 0.75f);
    // Runs after the tint above and overrides it: in this state m_iNewDeck alone decides, and a
    // slot where it is 0 loses the tint even if it is not open.
    if (newDeck && OptionsExtWord(920) == 2 && OptionsExtWord(928) == 0) {
        if (m_iNewDeck != 0) {
            Tint(c.desc, 0.75f);
        } else {
            c.desc.iBlend = 0;
        }
    }
    PVRTVec3 pos = c.pos;
    PVRTVec3 rot;
    // Each draw call swings the angle one step and turns back once it passes 10 either way, with a
    // jitter of -1..1 on both axes. The offset goes into a local copy, so c.pos keeps the resting
    // place for the labels.
    if (m_bShake) {
        m_fShakeAngle += m_fShakeSpeed * m_fShakeDir;
        if (std::fabs(m_fShakeAngle) > 10) m_fShakeDir = -m_fShakeDir;
        const int r1 = std::rand();
        const int r2 = std::rand();
        pos.x += static_cast<float>(r1 % 3 - 1);
        pos.y += static_cast<float>(r2 % 3 - 1);
        rot.z = m_fShakeAngle;
    }
    Draw(GetSpriteID(), pos, c.scale, c.desc, rot);
    return true;
}

// Relies on DrawFace having matched the id to a list, since the lookup is dereferenced unchecked.
// Each clip opened here must be closed before returning, so the early exits come before
// OnBeginClip.
bool CXGameUIBattleMiniShop::DrawFaceList(XDrawContext& c) {
    const XListFace& f = *ListFace(m_iID);
    if (m_iID >= 120000) {
        // Two entries per hero h; only the selected hero's pair shows, the variant not chosen greyed.
        const int h = (m_iID - 120000) / 2;
        const CXGameUIScene* scene = Scene();
        if (!scene || scene->m_iMiniShopSelectHero - 108 != h) return true;
        const XPlayerLevelIO* hero = UnitRecord(0, h);
        // Without a hero record variant 0 counts as chosen and variant 1 is greyed.
        const int64_t chosen = hero ? ReadAt<int64_t>(hero, 344) : 0;
        if ((m_iID % 2) != chosen) Tint(c.desc, 0.75f);
        c.clip = *f.clip;
        CXSurface::OnBeginClip(c.clip);
        Draw(SceneSheet(24), c.pos, c.scale, c.desc);
        // BuyCostume refuses the entry on the same flag.
        if (m_bUnlocked == 0) DrawLock(13, c.pos, 0.5f);
        CXSurface::OnEndClip(c.clip);
        return true;
    }
    if (m_iID >= 108 && m_iID <= 182 && m_bHidden) return true;
    c.clip = *f.clip;
    CXSurface::OnBeginClip(c.clip);
    Draw(GetSpriteID(), c.pos, c.scale, c.desc);
    // Heroes 170..182 carry the lock whatever their unlock flag says; bases only while locked. It
    // is drawn inside the clip, so the list edge cuts it off together with its face.
    const bool lockedHero = m_iID >= 170 && m_iID <= 182;
    const bool lockedBase = m_iID >= 223 && m_iID <= 239 && m_bUnlocked == 0;
    if (lockedHero || lockedBase) DrawLock(33, c.pos, 0.6f);
    CXSurface::OnEndClip(c.clip);
    return true;
}
