// Drawing of a side-0 production button: state flags, frame, cool-down covers, icons, texts, item covers
// and the first campaign stage's tutorial changes.
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "battle/objects/CXBox.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "platform/Texture.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton_PlayerPress.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace create_button;

constexpr int c_iFontNormal = -999, c_iFontGrey = -998, c_iFontBold = -1000, c_iFontBubble = -997;
// The unit id whose button OnDrawTutorialChanges holds back at step 0 and opens from the next step
// on.
constexpr int c_iTutorialHero = 18;

// Gives null when there is no sprite bank, so a result must be tested before its motions are read.
VXSPRITE* Append(int id) {
    CXSprite* bank = CXGames::GetSprite();
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

// A missing sprite, bitmap or texture gives (0, 0), which DrawCover takes as nothing to draw.
PVRTVec2 TextureSize(const VXSPRITE* s) {
    const plat::Texture* t = s && s->pBitmap ? s->pBitmap->pTexture : nullptr;
    return t ? PVRTVec2(static_cast<float>(t->GetPixelWidth()), static_cast<float>(t->GetPixelHeight())) : PVRTVec2(0, 0);
}

// A cover quad of the texture centred on pos; rows from the bottom share (1 - part) are left out at the top.
void DrawCover(VXSPRITE* s, PVRTVec3 pos, float scaleX, float scaleY, int effect, float shown = 1.0f) {
    const PVRTVec2 size = TextureSize(s);
    if (!s || size.x <= 0 || size.y <= 0 || shown <= 0) return;
    XRenderDESC d;
    d.pBitmap = s->pBitmap;
    d.iBlend = effect;
    const float w = size.x * scaleX, h = size.y * scaleY;
    // The bottom edge stays fixed while the cover shrinks. With 100 texture rows, scaleY 0.8 and
    // shown 0.25, 25 rows are kept, top is pos.y - 40 + 75 * 0.8 = pos.y + 20 and the height is
    // 20, so the quad still ends at pos.y + 40.
    const float rows = size.y * std::min(shown, 1.0f);
    const float top = pos.y - h / 2 + (size.y - rows) * scaleY;
    CXRender2D::DrawSprite(pos.x - w / 2, top, w, rows * scaleY, 0, size.y - rows, size.x, rows, &d, PVRTVec3());
}

// The effect of the army-full sign from the limit fade words, or -1 when no sign shows.
int LimitSignEffect(const int* fade) {
    // The order of the tests matters: fade[1] counts only while fade[0] is clear, and then climbs
    // from 6 at 1 to 19 at 14 and stays there. Otherwise a set fade[2] lets fade[3] lower the
    // effect from 19 at 0 to 5 at 14. With neither running, fade[0] alone holds 19.
    if (!fade) return -1;
    if (fade[1] != 0 && !fade[0]) return fade[1] < 15 ? fade[1] + 5 : 19;
    if (fade[2] != 0) return fade[3] < 15 ? 19 - fade[3] : 5;
    return fade[0] ? 19 : -1;
}

// Motions of the base during which OnDrawPlayer greys the skill buttons, except in mode 0 on stage
// type 12.
bool IsBusyBaseMotion(int m) {
    return m == 2 || m == 3 || m == 4 || m == 28 || m == 29 || m == 40 || m == 41 || m == 44;
}

} // namespace

// Font size of the price text: 45, above 9999 40.5 on unit buttons and 38.25 on the base button; the base
// button below its highest level uses 47 and "MAX" 50; 1.1 times larger while held.
float CXGameUIBattleCreateButton::GetPriceTextSize(bool max, bool held) const {
    // The max argument matters on the base button alone, where it wins over the price. A held unit
    // button priced 12000 gets 40.5 * 1.1 = 44.55.
    float size = 45;
    if (m_iType == ID_TYPE_BASE)
        size = max ? 50 : (m_fBattleGAS > 9999 ? 38.25f : 47);
    else if (m_fBattleGAS > 9999)
        size = 40.5f;
    return held ? size * 1.1f : size;
}

// The level text of the base button: empty at the highest level.
std::string CXGameUIBattleCreateButton::GetLevelText() const {
    // m_iBaseLV counts from zero, so level 0 reads "LV 1".
    return m_iBaseLV >= m_iBaseLVMax ? std::string() : "LV " + std::to_string(m_iBaseLV + 1);
}

// Changes game state while drawing: it writes m_bEnable, the cool time, the minerals and the
// stage's hint flag. OnDrawPlayer calls it after the frame, covers and texts, so those show a
// change on the next draw, while the hands drawn afterwards already see the new m_bEnable.
void CXGameUIBattleCreateButton::OnDrawTutorialChanges(CXGameUIScene& scene, XBattleGAS& gas) {
    if (GameMode() != 0 || CampaignProgress() != 0) return;
    const int step = scene.m_iTutorialStep;
    CXGameUIStage* stage = Stage();
    // Must run before m_bEnable is set, because the disabled state is what limits the gift to the
    // moment of enabling; otherwise it could repeat on later draws. It adds 70% of the price
    // without topping up to it: at price 100, 20 minerals become 90.
    auto help = [&] {
        if (!m_bEnable && gas.m_fGAS < m_fBattleGAS) gas.m_fGAS += 0.7f * m_fBattleGAS;
    };
    if (m_iType == ID_TYPE_UNIT && m_iID == c_iTutorialHero) {
        if (step == 0) {
            m_bEnable = 0;
            // Put back to 70% on each draw of step 0, so the button is left short of a full
            // charge.
            m_XCoolTime.fHP = 0.7f * m_XCoolTime.fFullHP;
        } else {
            help();
            m_bEnable = 1;
        }
    } else if (m_iType == ID_TYPE_BASE) {
        if (step < 2) {
            m_bEnable = 0;
        } else if (step == 2) {
            help();
            m_bEnable = 1;
            // The hint flag is raised in step 2 only; later steps clear it and leave m_bEnable as
            // it is.
            if (stage) stage->m_bHintFlag = 1;
        } else if (stage) {
            stage->m_bHintFlag = 0;
        }
    }
}

// Works in stages that feed each other: the flags are set per button type, the cool-down then
// revises grey and counting, and the frame, icons, covers and texts read the result. A skill
// button may return early, in which case nothing is drawn and the tutorial changes are skipped
// too.
void CXGameUIBattleCreateButton::OnDrawPlayer() {
    CXGameUIScene* scene = Scene();
    CXBox* base = Base(m_iTypeBase);
    XBattleGAS* gasPtr = Side(m_iTypeBase);
    if (!scene || !base || !gasPtr) return;
    XBattleGAS& gas = *gasPtr;
    const XBattleGAS& g0 = scene->m_XBattleGAS[0];
    const int mode = GameMode();
    const float cost = m_fBattleGAS;
    const float minerals = gas.m_fGAS;
    const bool halted = gas.IsHalted();
    const bool held = m_pTouch && m_pTouch[1] != 0;
    const XCoolTime& c = m_XCoolTime;
    const bool charged = c.fHP >= c.fFullHP;

    // State flags.
    bool grey = false, max = false, pressScale = true, usable = true, counting = false, backRow = false;
    // Set for the first two skills under the base's skill lock; it keeps their frame at 0 even
    // when charged.
    bool locked = false;
    if (m_iType == ID_TYPE_BASE) {
        const bool affordable = minerals >= cost;
        // At the highest level a lack of minerals no longer greys the button; only a halted side
        // or a cleared m_bEnable does.
        if (m_iBaseLV >= m_iBaseLVMax) {
            max = true;
            pressScale = false;
        } else {
            grey = !affordable;
        }
        if (halted || !m_bEnable) grey = true;
        if (m_iAutoUpgrade) pressScale = false;
    } else if (m_iType == ID_TYPE_UNIT) {
        const bool affordable = cost <= minerals;
        // m_iUseType 2 stands in for an open deck, but the other conditions still apply. An
        // unusable button gets a second cover and shows no price.
        usable = !halted && !gas.m_iNotReady && (m_iUseType == 2 || m_bDeckOpen) && m_bCreateEnable && m_bEnable;
        // Two ways to stay lit: a charged, enabled button during counts 1 to 8 of m_iFlashNoGAS,
        // whatever the minerals, or a ready button whose price the running side can pay.
        grey = !((charged && m_bEnable && m_iFlashNoGAS >= 1 && m_iFlashNoGAS <= 8) ||
                 (!gas.m_iNotReady && !halted && affordable && m_bReady));
        backRow = m_iRowSlot != 0;
    } else if (m_iType == ID_TYPE_STAGE) {
        grey = true;
    } else if (m_iType == ID_TYPE_SKILL) {
        const CXGameUIScript* script = scene->m_pXGameUIScript;
        if ((script && script->m_bScenePlaying) || !m_bEnable) return;
        const CXGameUIParams* params = Params();
        const bool special = mode == 0 && params && params->m_iStageType == 12;
        if (IsBusyBaseMotion(base->GetMotion()) && !special) grey = true;
        if (halted) grey = true;
        if (m_iID < 2 && base->m_bSkillLock) grey = locked = true;
        // Written to the member before desc is copied from it below, so this draw's frame already
        // uses it.
        m_XRenderDESC.iCurFrame = charged && !grey && !locked ? 1 : 0;
        // In modes 0 to 3 a skill the base cannot use is left out entirely rather than greyed.
        if (mode >= 0 && mode <= 3 && !IsBaseSkillUsable(base, m_iID)) return;
    }

    // Motion of the frame.
    XRenderDESC desc = m_XRenderDESC;
    // desc is a local copy, so the motion offsets added below start from the stored motion on each
    // draw and do not pile up.
    desc.fAlpha = 255;
    if (!charged) {
        // A rate of zero or less falls back to 30, which avoids a division by zero. As the charge
        // is incomplete here, counting starts out true and the type branches below decide whether
        // it stays so.
        const float rate = c.fRate > 0 ? c.fRate * 30 : 30;
        counting = (c.fFullHP - c.fHP) / rate > 0;
        if (m_iType == ID_TYPE_SKILL) {
            counting = counting && !base->m_bSkillLock;
            grey = true;
        } else if (m_iType == ID_TYPE_UNIT && m_iBoosterCount) {
            // Boosters replace the countdown: the button greys by minerals and readiness instead
            // of by charge, or while m_iFlash is set with its limit at 90. A disabled button keeps
            // the grey found above.
            if (m_bEnable) grey = !(!gas.m_iNotReady && cost <= minerals && m_bReady) || (m_iFlash && m_iFlashLimit == 90);
            counting = false;
        } else if (m_iType == ID_TYPE_UNIT) {
            // Replaces the earlier grey: a cooling unit button stays covered unless it is enabled
            // and flashing with a limit of 90, and the countdown shows only while it is grey.
            grey = m_iFlashLimit != 90 || m_iFlash == 0 || !m_bEnable;
            counting = counting && grey;
        } else if (m_iType == ID_TYPE_BASE) {
            if (!(m_iAutoUpgrade || max)) {
                desc.iCurMotion = m_XRenderDESC.iCurMotion + 1;
                grey = true;
            }
        }
    } else if (m_iType == ID_TYPE_BASE && !max && !m_iAutoUpgrade) {
        desc.iCurMotion = m_XRenderDESC.iCurMotion + 1;
    }
    if (m_iType == ID_TYPE_BASE && (m_iAutoUpgrade || max)) {
        // Zero means not started; starting at 1 gives the frame animation a running tick.
        if (m_iSlideTick == 0) m_iSlideTick = 1;
        if (max) {
            desc.iCurMotion = m_XRenderDESC.iCurMotion + 2;
            if (m_iLockTick == 0) m_iLockTick = 1;
            // Starting from zero, the first draw leaves 2 here, so the 90th draw reaches 91 and
            // switches to motion 38. DrawTexts dims "MAX" by the same limit. The count advances
            // per draw, not per game tick.
            ++m_iLockTick;
            if (m_iLockTick > 90) desc.iCurMotion = 38;
        }
    }

    // The frame sprite.
    PVRTVec3 scale = m_vScale;
    // An all-zero scale is taken as unset; without this the frame would be drawn with no size.
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) scale = PVRTVec3(1, 1, 1);
    // Held buttons grow, except a base button at its highest level or with upgrades pending.
    const bool pressed = held && pressScale;
    const float press = pressed ? 1.1f : 1.0f;
    VXSPRITE* frame = Append(m_iSpriteID);
    // The motion index is checked against nSprCount before pMotion is read, since the offsets
    // above may lead past the sprite's motions.
    if (m_iType == ID_TYPE_BASE && charged && !grey && frame && frame->pMotion && desc.iCurMotion >= 0 &&
        desc.iCurMotion < frame->nSprCount)
        desc.iCurFrame = CXGameUIScene::GetFrameOfTick(m_iSlideTick, frame->pMotion[desc.iCurMotion].fDelay,
                                                       frame->pMotion[desc.iCurMotion].nFrameCount);
    XRenderDESC drawn = desc;
    // The third skill shows a fixed picture while the base lives and m_bMoveArrived is set; the
    // fresh descriptor drops the frame and motion chosen above.
    if (m_iType == ID_TYPE_SKILL && m_iID == 2 && base->m_fHP > 0 && base->m_bMoveArrived) {
        drawn = XRenderDESC();
        drawn.iCurMotion = 10;
        drawn.iCurFrame = 2;
    }
    CXRender2D::DrawSpriteSDF(frame, m_vPos, PVRTVec3(), scale * press, &drawn);
    // Pending automatic upgrades blink.
    if (m_iType == ID_TYPE_BASE && !halted && m_iAutoUpgrade && m_iTick % 20 <= 9) {
        // Drawn over the normal frame in 10 of every 20 ticks, with the same place and scale so
        // that the two line up.
        XRenderDESC blink = desc;
        blink.iBlend = 3;
        blink.fAlpha = 120;
        CXRender2D::DrawSpriteSDF(frame, m_vPos, PVRTVec3(), scale * press, &blink);
    }

    // Icons.
    if (m_iUseType != 0) {
        if (m_iType == ID_TYPE_UNIT) {
            // Back-row buttons show no icon, only their frame under the extra cover drawn further
            // down.
            if (!backRow) {
                switch (m_iUnitFamily) {
                case 0:
                    DrawHeroIcon(m_vPos, !grey && !max && !counting);
                    DrawMechanicIcon(m_vPos);
                    break;
                case 1: DrawDroidsIcon(m_vPos); break;
                case 2: DrawBugsIcon(m_vPos); break;
                default: DrawDevilsIcon(m_vPos); break;
                }
            }
        } else {
            XRenderDESC icon;
            icon.iCurFrame = m_iIndex;
            CXRender2D::DrawSpriteSDF(Append(760), m_vPos, PVRTVec3(), scale * press, &icon);
        }
    } else if (m_iAutoUpgrade && m_pTouch) {
        // Drops the press on a button with use type 0 and pending upgrades. held was read earlier,
        // so this draw is not affected.
        m_pTouch[1] = 0;
    }

    // 6-8. Covers.
    const bool producer = m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE;
    // During counts 1 to 29 of side 0's m_iCoolingTick, enabled unit and stage buttons show
    // neither the grey nor the countdown cover.
    const bool coolingShow = producer && m_bEnable && g0.m_iCoolingTick >= 1 && g0.m_iCoolingTick <= 29;
    VXSPRITE* cover = Append(producer ? 783 : 785);
    const float coverScale = (producer ? 0.8f : 1.0f) * press;
    bool coverDrawn = false;
    if (grey && !coolingShow) {
        // Later choices override earlier ones: 12 by default, 17 under the skill lock, 9 while
        // counting with a flash, and on unit and stage buttons the army-full sign wins over all of
        // these.
        int effect = 12;
        if (m_iType == ID_TYPE_SKILL && base->m_bSkillLock) effect = 17;
        if (counting && m_iFlash) effect = 9;
        if (producer) {
            const int sign = LimitSignEffect(m_pLimitFade);
            if (sign >= 0) effect = sign;
        }
        DrawCover(cover, m_vPos, scale.x * coverScale, scale.y * coverScale, effect);
        if (!m_bEnable || !usable) DrawCover(cover, m_vPos, scale.x * coverScale, scale.y * coverScale, 0);
        coverDrawn = true;
    }
    if (backRow) DrawCover(Append(783), m_vPos, m_vScale.x * 0.8f, m_vScale.y * 0.8f, 9);
    if (counting && !coolingShow) {
        // The share still to charge: 30 of 120 gives 0.75, so the lower three quarters are covered
        // and the button clears from the top down. An unusable button is covered whole.
        const float left = usable && c.fFullHP > 0 ? 1 - c.fHP / c.fFullHP : 1;
        DrawCover(cover, m_vPos, scale.x * coverScale, scale.y * coverScale, 15, left);
    }
    // The booster sign redraws the frame.
    if (m_iType == ID_TYPE_UNIT && (!backRow || m_iSlideTick) && m_iUseType && cost != 0 && m_bEnable && m_bDeckOpen &&
        (m_bBooster || m_iBoosterCount))
        CXRender2D::DrawSpriteSDF(frame, m_vPos, PVRTVec3(), scale * press, &m_XRenderDESC);

    // Texts.
    if (cost != 0) DrawTexts(*scene, *base, grey, max, counting, usable, pressed, coverDrawn);

    // Item covers: the stun of the lightning item.
    if (gas.m_iStunTick != 0 && (m_iType == ID_TYPE_BASE || m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_SKILL)) {
        const int t = gas.m_iStunTick;
        const int d = scene->m_iStunDuration;
        // Integer halving fades the cover in over two ticks per step: tick 1 gives 5, tick 29
        // gives 19, and it then holds 19.
        int effect = t <= 29 ? t / 2 + 5 : 19;
        // The cover lifts over the stun's last 30 frames.
        if (d != 0 && t > 29 && t >= d - 30) {
            // For a duration of 120, tick 90 gives u = 0 and effect 19, tick 119 gives 19 - 14 =
            // 5, and later ticks stay at 5.
            const int u = t - d + 30;
            effect = u >= 30 ? 5 : 19 - u / 2;
        }
        VXSPRITE* s = Append(m_iType == ID_TYPE_UNIT ? 783 : 785);
        DrawCover(s, m_vPos, m_vScale.x, m_vScale.y, effect);
    }

    // The first campaign stage changes its buttons.
    OnDrawTutorialChanges(*scene, gas);
    const CXGameUIStage* stage = Stage();
    // Hands and swipe hint belong to mode 0 and stop once the stage has ended. grey still holds
    // the value from before the tutorial changes.
    if (mode == 0 && !(stage && stage->IsGameStageEnd())) {
        const int64_t progress = CampaignProgress();
        if (progress == 0)
            DrawTutorialHands(*scene, grey);
        else
            DrawProgressHands(*scene, *base, progress, grey, charged);
        DrawSwipeHint(*scene);
    }
}

void CXGameUIBattleCreateButton::DrawTexts(CXGameUIScene& scene, const CXBox& base, bool grey, bool max, bool counting,
                                           bool usable, bool held, bool coverDrawn) {
    (void)base;
    const float k = held ? 1.1f : 1.0f;
    // Side is used without a null test because OnDrawPlayer has already returned when it is null.
    const bool affordable = m_fBattleGAS <= Side(m_iTypeBase)->m_fGAS;
    PVRTVec3 colour = c_vColorCream;
    // Red marks a price above the whole-number mineral count; a count of 0 turns this off. The
    // dimming below works on the chosen colour, so a greyed red price becomes (0.5, 0, 0).
    if (scene.m_iPlayerGASInt != 0 && m_fBattleGAS > static_cast<float>(scene.m_iPlayerGASInt)) colour = PVRTVec3(1, 0, 0);
    if (grey || counting) colour = colour * (counting && affordable ? 0.9f : 0.5f);
    PVRTVec3 scale = m_vScale;
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) scale = PVRTVec3(1, 1, 1);
    const int price = static_cast<int>(m_fBattleGAS);
    if (m_iType == ID_TYPE_BASE) {
        const CXGameUIStage* stage = Stage();
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        // The level text is hidden during tutorials and in step 2 of the first stage.
        const bool tutorial = (stage && stage->m_bTutorialFlag) || (data && data->m_bButtonTutorial);
        const bool firstStep2 = GameMode() == 0 && CampaignProgress() == 0 && scene.m_iTutorialStep == 2;
        if (!tutorial && !firstStep2)
            CXRender2D::DrawString(c_iFontNormal, GetLevelText(), PVRTVec2(m_vPos.x, m_vPos.y - 55 * k), 35 * k, colour, 1,
                                   1, nullptr);
        if (max) {
            PVRTVec3 c = m_iLockTick > 90 ? colour * 0.8f : colour;
            // While hint kind 3 runs, "MAX" is left out for 5 of every 10 ticks and so blinks.
            const bool blank = scene.m_iHintKind == 3 && scene.m_iTipTick != 0 && scene.m_iTipTick <= 89 && m_iTick % 10 <= 4;
            if (!blank)
                CXRender2D::DrawString(c_iFontNormal, "MAX", PVRTVec2(m_vPos.x, m_vPos.y + 8 * scale.y),
                                       GetPriceTextSize(true, held), c, 1, 1, nullptr);
        } else {
            CXRender2D::DrawString(c_iFontNormal, std::to_string(price), PVRTVec2(m_vPos.x, m_vPos.y + 8 * scale.y),
                                   GetPriceTextSize(false, held), colour, 1, 1, nullptr);
        }
        if (m_iFlashNoGAS != 0) {
            // The notice rests for 30 counts and then climbs one unit per count: at 45 it is 15
            // higher.
            const float rise = m_iFlashNoGAS > 30 ? static_cast<float>(m_iFlashNoGAS - 30) : 0;
            CXSystemFiles* files = scene_records::SystemFiles();
            const std::string gain = (files ? files->GetGameUIFileTXT(19, 73) : "") + " +" + std::to_string(m_iGainGAS);
            CXRender2D::DrawString(c_iFontBold, gain, PVRTVec2(m_vPos.x - 60, m_vPos.y - 95 - rise), 40,
                                   PVRTVec3(1, 0.784f, 0), 0, 1, nullptr);
            const int line = m_iNoticeKind == 14 ? 74 : 75;
            CXRender2D::DrawString(c_iFontBold, files ? files->GetGameUIFileTXT(19, line) : "",
                                   PVRTVec2(m_vPos.x - 60, m_vPos.y - 125 - rise), 35,
                                   line == 74 ? PVRTVec3(0.2f, 0.878f, 1) : PVRTVec3(0, 0.863f, 1), 0, 1, nullptr);
        }
        // The base button ends here; what follows serves the other types.
        return;
    }
    // The no-mineral hints over the first deck slot, rising after their first 30 frames.
    if (m_vPos.x == 210) {
        CXSystemFiles* files = scene_records::SystemFiles();
        const struct {
            int iFlash, iLine;
        } hints[2] = {{m_iFlashA, 48}, {m_iFlashB, 70}};
        // These come before the usable test, so they show even when this button has no price to
        // draw. Both use the same place, at x 568 - 13 = 555.
        for (const auto& h : hints) {
            if (h.iFlash == 0) continue;
            const float rise = h.iFlash > 30 ? static_cast<float>(h.iFlash - 30) : 0;
            const std::string text = files ? files->GetGameUIFileTXT(15, 38) + " " + files->GetGameUIFileTXT(15, h.iLine) : " ";
            CXRender2D::DrawString(c_iFontBold, text, PVRTVec2(1136.0f / 2 - 13, m_vPos.y - 78 - rise), 50,
                                   PVRTVec3(1, 1, 1), 1, 1, nullptr);
        }
    }
    if (!usable) return;
    const PVRTVec2 at(m_vPos.x, m_vPos.y + 27 * scale.y);
    // A button that is not ready shows a grey "MAX" in place of its price.
    if ((m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE) && !m_bReady) {
        CXRender2D::DrawString(c_iFontGrey, "MAX", at, GetPriceTextSize(false, held), PVRTVec3(0.7f, 0.7f, 0.7f), 1, 1,
                               nullptr);
    } else {
        CXRender2D::DrawString(c_iFontNormal, std::to_string(price), at, GetPriceTextSize(false, held), colour, 1, 1,
                               nullptr);
    }
    if (m_iFlash && m_bReady && m_bEnable && m_bFlashSign) {
        XRenderDESC sign;
        sign.iCurMotion = 11;
        const float s = held ? 1.045f : 0.95f;
        CXRender2D::DrawSpriteSDF(Append(749), m_vPos, PVRTVec3(), PVRTVec3(s, s, s), &sign);
    }
    if (m_bBooster || m_iBoosterCount) {
        // t runs from 0 to 29 every 90 ticks. From t = 0 to 9, u climbs from 5 to 14; at 10 to 14
        // it is 20 or more and the blend is 0; from 15 to 29 it falls from 19 to 5.
        const int t = m_iTick / 3 - (m_iTick / 90) * 30;
        const int u = t + 5 < 15 ? t + 5 : 34 - t;
        XRenderDESC glow;
        glow.iCurMotion = 11;
        glow.iBlend = u >= 20 ? 0 : (u < 6 ? 5 : u);
        const float s = held ? 1.045f : 0.95f;
        CXRender2D::DrawSpriteSDF(Append(749), m_vPos, PVRTVec3(), PVRTVec3(s, s, s), &glow);
    }
    const XBattleGAS& g0 = scene.m_XBattleGAS[0];
    // The count waits until m_iCoolingTick has passed 29, the same limit at which the covers above
    // return.
    if (m_iType == ID_TYPE_UNIT && m_bEnable && g0.m_iCoolingTick > 29 && m_iBoosterCount) {
        const PVRTVec3 c = coverDrawn ? PVRTVec3(0.75f, 0.75f, 0.75f) : c_vColorCream;
        CXRender2D::DrawString(c_iFontNormal, std::to_string(m_iBoosterCount), PVRTVec2(m_vPos.x + 40, m_vPos.y - 25), 60,
                               c, 2, 1, nullptr);
        // The booster hint animates above the count while the button is uncovered.
        VXSPRITE* sheet = scene_records::OptionsExtWord(scene_records::OFS_BOOSTER_HINT) == 1 && !coverDrawn
                              ? scene.LoadSpriteGameBattle(18)
                              : nullptr;
        if (sheet && sheet->pMotion && sheet->nSprCount > 8) {
            XRenderDESC hint;
            hint.iCurMotion = 8;
            hint.iCurFrame = CXGameUIScene::GetFrameOfTick(m_iTick, sheet->pMotion[8].fDelay, sheet->pMotion[8].nFrameCount);
            CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(m_vPos.x, m_vPos.y - 40, 0), PVRTVec3(), PVRTVec3(0.7f, 0.7f, 0.7f),
                                      &hint);
        }
    }
    (void)c_iFontBubble;
}

namespace {

// The tutorial hand (sheet 18 motion 1) at (x, y - 60), animated by the tick.
void DrawHand(VXSPRITE* sheet, PVRTVec3 pos, long long tick) {
    // Motion 1 exists only if the sheet has at least two motions.
    if (!sheet || !sheet->pMotion || sheet->nSprCount < 2) return;
    XRenderDESC hand;
    hand.iCurMotion = 1;
    hand.iCurFrame = CXGameUIScene::GetFrameOfTick(tick, sheet->pMotion[1].fDelay, sheet->pMotion[1].nFrameCount);
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(pos.x, pos.y - 60, 0), PVRTVec3(), PVRTVec3(1, 1, 1), &hand);
}

bool IsQuestHandType(int quest) { return quest == 21 || quest == 22 || quest == 23 || quest == 28; }

} // namespace

void CXGameUIBattleCreateButton::DrawProgressHands(CXGameUIScene& scene, const CXBox& base, int64_t progress, bool grey,
                                                   bool charged) {
    const int p = static_cast<int>(progress);
    bool show = false;
    // Progress 0 goes to DrawTutorialHands instead, and from 30 on no group matches, so no hand
    // shows.
    if (p == 1 || p == 3 || p == 4 || p == 7 || (p >= 9 && p <= 29)) {
        // The third base skill, while the base is down or under attack.
        if (m_iType == ID_TYPE_SKILL && m_iID == 2 && charged && !grey && m_bEnable &&
            scene_records::OptionsExtWord(scene_records::OFS_SKILL_HINT) <= 2) {
            const bool hit = (scene.m_iBaseHitTick >= 1 && scene.m_iBaseHitTick <= 74) || base.m_bItemBoostA != 0;
            // A fallen base is enough by itself; a recent hit or the item boost counts only while
            // m_iBaseRecord is 0.
            show = base.m_fHP <= 0 || (base.m_iBaseRecord == 0 && hit);
        }
    } else if (p == 2 || p == 5) {
        show = m_iUseType == 2 && m_iFlash != 0;
    } else if (p == 6 || p == 8) {
        const CXGameUIStage* stage = Stage();
        show = stage && IsQuestHandType(stage->m_XStageQuest.iType) && m_iFlash != 0;
    }
    if (show) DrawHand(scene.LoadSpriteGameBattle(18), m_vPos, m_iTick);
}

// Motion 9 of sheet 18 over front-row places 0, 3 and 7 (7 mirrored) while the swipe hint is due.
void CXGameUIBattleCreateButton::DrawSwipeHint(CXGameUIScene& scene) {
    // The row range also guards the index into the scene's three deck rows below.
    if (m_iType != ID_TYPE_UNIT || m_iRowSlot != 0 || m_iDeckRow < 0 || m_iDeckRow > 2) return;
    const std::vector<CXGameUIBattleCreateButton*>* rows = scene.m_vNewDeckButton;
    // A swipe needs somewhere to go: at least one of the other two rows must hold buttons, and the
    // game must have started.
    if ((rows[1].empty() && rows[2].empty()) || scene.m_iGameStartTick == 0) return;
    const CXGameUIStage* stage = Stage();
    if (stage && stage->m_bTutorialFlag) return;
    const int64_t hint = scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT);
    if (!(hint == 3 || (hint == 1 && scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT_FLAG) != 0))) return;
    const std::vector<CXGameUIBattleCreateButton*>& row = rows[m_iDeckRow];
    const auto at = std::find(row.begin(), row.end(), this);
    // A button missing from its row gets -1 and so fails the place test below.
    const long place = at == row.end() ? -1 : at - row.begin();
    if (place != 0 && place != 3 && place != 7) return;
    VXSPRITE* sheet = scene.LoadSpriteGameBattle(18);
    if (!sheet || !sheet->pMotion || sheet->nSprCount < 10) return;
    XRenderDESC swipe;
    swipe.iCurMotion = 9;
    swipe.bFlip = place == 7 ? 1 : 0;
    // Adding m_iIndex offsets the animation, so buttons with different indices need not move in
    // step.
    swipe.iCurFrame = CXGameUIScene::GetFrameOfTick(m_iTick + m_iIndex, sheet->pMotion[9].fDelay, sheet->pMotion[9].nFrameCount);
    CXRender2D::DrawSpriteSDF(sheet, m_vPos, PVRTVec3(), PVRTVec3(0.7f, 0.7f, 0.7f), &swipe);
}

void CXGameUIBattleCreateButton::DrawTutorialHands(CXGameUIScene& scene, bool grey) {
    const int step = scene.m_iTutorialStep;
    const bool base = m_iType == ID_TYPE_BASE && step == 2;
    // In step 1 each lit, enabled unit button passes, not just the tutorial hero's. m_bEnable may
    // have been set by OnDrawTutorialChanges earlier in this same draw.
    const bool unit = m_iType == ID_TYPE_UNIT && step == 1 && !grey && m_bEnable;
    if (!base && !unit) return;
    VXSPRITE* sheet = scene.LoadSpriteGameBattle(18);
    if (!sheet) return;
    DrawHand(sheet, m_vPos, m_iTick);
    XRenderDESC bubble;
    bubble.iCurMotion = 0;
    bubble.iCurFrame = base ? 7 : 1;
    // The bubble bobs between 430 and 450, turning 10 degrees per tick: tick 9 is 90 degrees and
    // gives 450, and the motion repeats after 36 ticks. The text below uses the same x and y, so
    // it moves along.
    const float y = 440 + 10 * std::sin(static_cast<float>(m_iTick) * 10 * 3.14159265f / 180);
    const float x = base ? 407 : 558;
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(x, y, 0), PVRTVec3(), PVRTVec3(0.7f, 0.7f, 0.7f), &bubble);
    CXSystemFiles* files = scene_records::SystemFiles();
    CXRender2D::DrawString(c_iFontBubble, files ? files->GetGameUIFileTXT(1, base ? 54 : 53) : "", PVRTVec2(x, y), 35,
                           PVRTVec3(0.353f, 0.216f, 0.078f), 1, 1, nullptr);
}
