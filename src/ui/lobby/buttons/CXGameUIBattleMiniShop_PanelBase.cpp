// The base panel: the model on its shadow, the owned base's name, gauge and description, and its stat cells.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Texture.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/MyBitmap.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>
#include <cstdio>

using namespace minishop;

namespace {

// The model of a base: sheet, motion (motionBase 0: the fixed motion), places, model scale and shadow factor.
struct XBaseModel {
    int first, last;
    int sheet, motion, motionBase;
    PVRTVec3 shadowAt, spriteAt;
    float scale, f;
    bool clip;
};
const XBaseModel c_XBaseModels[] = {
    {223, 224, 52, 0, 222, {620, 420, 0}, {620, 420, 0}, 0.65f, 0.9f, false},
    {225, 225, 52, 3, 0, c_vMenuPanelPos, c_vMenuPanelPos, 0.7f, 0.9f, false},
    {226, 226, 52, 4, 0, {620, 420, 0}, {620, 420, 0}, 0.5f, 1, false},
    {227, 228, 52, 0, 222, {620, 420, 0}, {620, 420, 0}, 0.5f, 0.8f, false},
    {229, 229, 52, 7, 0, {620, 400, 0}, {620, 400, 0}, 0.6f, 1.2f, false},
    {232, 232, 52, 10, 0, {605, 395, 0}, {605, 395, 0}, 0.5f, 0.8f, false},
    {233, 234, 53, 0, 232, {605, 425, 0}, {605, 398, 0}, 0.5f, 0.8f, true},
};
const PVRTVec4 c_vBaseModelClip(424, 146, 498, 342);

// Both ends of a range count as inside it. Ids that no row covers, such as 230 and 231, give null,
// and the caller then draws neither model nor shadow.
const XBaseModel* BaseModel(int id) {
    for (const XBaseModel& m : c_XBaseModels)
        if (id >= m.first && id <= m.last) return &m;
    return nullptr;
}

const XStatCellStyle c_XBaseCells = {c_vMenuInfoPos.x, 0, c_vMenuInfoPos.y, 68, 1, 1, 60, PVRTVec3(0.9f, 0.9f, 1), 25, kFontNormal, 38, 34.2f, 33, 31.35f, 10};

} // namespace

// Needs a scene with a current mini-shop selection. The model and the stat cells are drawn for a
// base that is not owned too; name, gauge and description wait for ownership. The last argument of
// Levelled picks the result: 0 attack, 1 HP, 2 DP.
void CXGameUIBattleMiniShop::DrawBaseModel(XDrawContext& c, const XPanelValues& v) {
    const CXGameUIScene* scene = Scene();
    if (!scene || !scene->m_pMiniShopSelect) return;
    // k counts the bases from 0 for the text tables, while the stat rows count from 1: id 225
    // gives k 2 and row 3.
    const int k = m_iID - 223;
    const XStatePlayer* row = StatRow(2, m_iID - 222);
    if (const XBaseModel* m = BaseModel(m_iID)) {
        // With a motionBase the motion follows the id, so one table row can serve two bases: id
        // 228 less 222 plays motion 6, while 229 has base 0 and plays its fixed motion 7.
        const int motion = m->motionBase ? m_iID - m->motionBase : m->motion;
        VXSPRITE* sheet = SceneSheet(m->sheet);
        XRenderDESC d = FreshDesc();
        // A base that is not owned gets blend 2 and black, except on sheet 53, which takes the
        // caller's description. That copy replaces the whole of d, so motion and frame have to be
        // set after it.
        if (!v.bOwned) {
            if (m->sheet == 53) {
                d = c.desc;
            } else {
                d.iBlend = 2;
                d.vColor = PVRTVec4(0, 0, 0, 1);
            }
        }
        d.iCurMotion = motion;
        d.iCurFrame = AnimatedFrame(sheet, motion, m_iTick);
        // Without a stat row the scale is 0 and the model shrinks to nothing. The shadow is sized
        // from the table alone and is still drawn.
        const float s = (row ? row->fScale : 0) * m->scale;
        if (m->clip) CXSurface::OnBeginClip(c_vBaseModelClip);
        DrawShadow(m->shadowAt, PVRTVec3(4 * m->f, 2.5f * m->f, m->f));
        Draw(sheet, m->spriteAt, PVRTVec3(s, s, s), d);
        if (m->clip) CXSurface::OnEndClip(c_vBaseModelClip);
    }

    if (v.bOwned) {
        const std::string name = Text(6, k);
        // Names up to 7 bytes use size 47, 8 to 10 bytes 37.6, and longer ones 33.84.
        float size = Bytes(name) <= 7 ? 47 : 37.6f;
        if (Bytes(name) >= 11) size *= 0.9f;
        Text(kFontNormal, name, 490, 111, size, kWhite, 0, 1);
        // Levels count from 0, so the gauge is full at iCap - 1. The lower bound of 1 keeps the
        // maximum positive for a cap of 0 or 1.
        DrawLevelGauge(PVRTVec2(510, 175), PVRTVec2(427, 173), v.iLevel, static_cast<float>(std::max<int64_t>(v.iCap - 1, 1)));
        XRenderDESC plate = FreshDesc(19, 3);
        plate.iBlend = 12;
        const bool short229 = m_iID == 229;
        Draw(SceneSheet(32), PVRTVec3(486, short229 ? 213.0f : 229.0f, 0), PVRTVec3(0.65f, short229 ? 0.6f : 1.2f, 1), plate);
        const PVRTVec3 paper = Rgb(251, 244, 190);
        Text(kFontPlain, Text(48, 4 * k), 490, 136, 30, paper, 0, 1);
        for (int i = 1; i <= 3; ++i)
            Text(kFontPlain, Text(48, 4 * k + i), 424, 194.0f + 17.0f * static_cast<float>(i), 25, paper, 0, 1);
    }

    // Stat cells: HP, DP, the last attack and, with two attacks or more, the first.
    const int64_t level = v.iLevel;
    const int attacks = row ? row->iAttackMax : 0;
    // Levels the attack's AP first and then lets GetAPVehicleBoxCount adjust the value in place;
    // the count it also returns is not needed here.
    auto attackAt = [&](int j) -> float {
        const XAttack* a = row && attacks > 0 ? row->GetAttack(j) : nullptr;
        float value = static_cast<float>(Levelled(row, level, a ? static_cast<int64_t>(a->fAP) : 0, 0, 0, 0));
        int count = 0;
        CXGameUIStage::GetAPVehicleBoxCount(k, 0, value, count);
        return value;
    };
    const int64_t hp = Levelled(row, level, 0, row ? static_cast<int64_t>(row->fHP) : 0, 0, 1);
    const int64_t dp = Levelled(row, level, 0, 0, row ? static_cast<int64_t>(row->fDP) : 0, 2);
    const PVRTVec3 green = Rgb(69, 208, 178);
    DrawStatCell(c_XBaseCells, 0, CXSystemFilesText::GetMKFont(hp), Text(15, 13), 0, green);
    DrawStatCell(c_XBaseCells, 1, CXSystemFilesText::GetMKFont(dp), Text(15, 44), 7, green);
    DrawStatCell(c_XBaseCells, 2, CXSystemFilesText::GetMKFont(static_cast<int64_t>(attackAt(1))), Text(15, 14), 1,
                 Rgb(209, 75, 57));
    if (attacks >= 2)
        DrawStatCell(c_XBaseCells, 3, CXSystemFilesText::GetMKFont(static_cast<int64_t>(attackAt(0))), Text(15, 15), 2,
                     Rgb(195, 112, 140));
}
