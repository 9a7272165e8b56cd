// Creation events by id: shadows, damage numbers, hit sparks, blood, dust, stars, signs, drops.
// Effects are made through the world's factory hook (type 619 and the others of the effect classes) and set
// up through their own words.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "shell/CXSystemBasic.h"
#include "render/CXTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Makes an object through the world's factory and gives it this unit's camera, unit scale and the
// chosen motion. A negative sprite id skips loading, and the caller then has to supply a sprite
// itself. Null comes back without a world or hook, or when the object is not a CXPlayer.
CXPlayer* CXPlayer::CreateObj(int iType, int iSpriteID, int iMotion, PVRTVec3 vPos) {
    XBattleWorld* w = GetWorld();
    if (!w || !w->fnCreateObj) return nullptr;
    auto* fx = ObjCast<CXPlayer>(w->fnCreateObj(iType, -1));
    if (!fx) return nullptr;
    fx->m_vTransform = vPos;
    fx->m_vScale = PVRTVec3(1, 1, 1);
    fx->m_pXRenderCamera = m_pXRenderCamera;
    if (iSpriteID >= 0) fx->Create2D(iSpriteID);
    fx->SetMotion(iMotion);
    fx->m_XRenderDESC.iCurMotion = iMotion;
    return fx;
}

// Null covers both a failed creation and an object of another class, so callers must test the
// result before setting anything on it.
CXFx* CXPlayer::CreateFx(int iType, int iSpriteID, int iMotion, PVRTVec3 vPos) {
    return ObjCast<CXFx>(CreateObj(iType, iSpriteID, iMotion, vPos));
}

// Ties an effect to this unit so that it is owned by it and follows it. The slave slot holds one
// object, so attaching another effect replaces the entry. On a deactivated unit only the offset is
// stored and no link is made.
void CXPlayer::SetFxAttach(CXPlayer* pFx, PVRTVec3 vOffset) {
    pFx->m_vLinkOffset = vOffset;
    if (IsDeactive()) return;
    pFx->SetOwner(this);
    pFx->SetFollowed(this);
    m_ppTarget[ID_TARGET_SLAVE] = pFx;
}

// The unit's tint is used when it is set and the player type is not 2; otherwise the mode is 2.
// The same number is passed on as the delete alpha.
void CXPlayer::SetFxHitBlend(CXFx* pFx) const {
    const int b = m_iTintMode != 0 && m_iPlayerType != 2 ? m_iTintMode : 2;
    pFx->m_XRenderDESC.iBlend = b;
    pFx->SetDeleteAlpha(b);
}

// Takes a random 0 to 0.099 off the scale on every axis so that repeated effects differ in size.
// Call it after the scale has been assigned, since a later assignment would wipe the change out.
void CXPlayer::SetFxJitter(CXPlayer* pFx) {
    const float r = static_cast<float>(std::rand() % 100) * 0.001f;
    pFx->m_vScale -= PVRTVec3(r, r, r);
}

// No units are counted here: the answer is simply the world's bBattleUnits flag. Many of the
// effect events return null while it is set.
int CXPlayer::IsCrowded() const {
    const XBattleWorld* w = GetWorld();
    return w && w->bBattleUnits ? 1 : 0;
}

// Finds where a blow from a player-group attacker meets this unit and returns it as an offset from
// the unit's position. It fails without such an attacker or without a non-empty attack box, and
// vOffset is then left untouched, so it may be used only after a result of 1.
int CXPlayer::GetFxHitPoint(const XAttackDamage* pDamage, PVRTVec3& vOffset) const {
    const auto* a = pDamage ? ObjCast<const CXPlayer>(pDamage->pAttacker) : nullptr;
    if (!a || !a->IsGroupPlayer()) return 0;
    const PVRTVec4* box = nullptr;
    for (const PVRTVec4& b : a->m_vAttackBox)
        if (!box && b.z != 0 && b.w != 0) box = &b;
    if (!box) return 0;
    // The contact point is the far edge of the box, mirrored when the attacker is flipped. An
    // attacker at 100 with a box at 20 and 60 wide reaches 180; flipped, it reaches 20.
    const float px = a->IsFlip() ? a->m_vTransform.x - (box->x + box->z) : a->m_vTransform.x + (box->x + box->z);
    const float py = a->m_vTransform.y + box->y + box->w / 2;
    const float cw = m_vCollide.x, ch = m_vCollide.y;
    float dx = std::clamp(px - m_vTransform.x, -cw / 2, cw / 2);
    // Here dy is a height above the unit's position, limited to the body. It is negated when the
    // offset is written because y grows downwards.
    float dy = std::clamp(m_vTransform.y - py, 0.0f, std::max(ch, 0.0f));
    const PVRTVec4& e = m_vBoxCollideType;
    if (e.z != 0) {
        dx = std::clamp(dx, e.x - m_vTransform.x, e.x + e.z);
        // Whatever the type box did to the point, it ends no more than one body width to either
        // side.
        dx = std::clamp(dx, -cw, cw);
    }
    if (e.w != 0) {
        dy = std::clamp(dy, e.y - m_vTransform.y, e.y + e.w);
        dy = std::clamp(dy, -0.5f * ch, 1.5f * ch);
    }
    vOffset = PVRTVec3(dx + pDamage->vHitOffset.x, -dy + pDamage->vHitOffset.y, pDamage->vHitOffset.z - 0.15f);
    return 1;
}

// Makes a label that rises slowly from fLift above the unit's body. Its animation is switched off
// so that the frame of the chosen motion stands still, and the delete timer ends it. It is not
// attached, so it does not follow the unit.
CXFx* CXPlayer::CreateLabel(int iMotion, float fLift, PVRTVec3 vColour, float fSize) {
    CXFx* fx = CreateFx(623, -1, iMotion,
                        PVRTVec3(m_vTransform.x, m_vTransform.y - m_vCollide.y - fLift, m_vTransform.z - 0.15f));
    if (!fx) return nullptr;
    fx->m_bAnimationEnable = 0;
    fx->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
    fx->m_vFontColor = vColour;
    fx->m_iDeleteTick = 20;
    fx->m_fFontSize = fSize;
    fx->m_iFontType = 2;
    fx->m_iFontID = -999;
    fx->SetDeleteAlpha(19);
    return fx;
}

// Turns an event id into an object and its settings. Null is an ordinary answer: the event may be
// refused, may need damage data that was not given, or may work without returning an object. Where
// several effects are made, only one of them is returned, so a caller cannot reach the others
// through the result.
CXObj* CXPlayer::OnCreateID(int iEvent, XAttackDamage* pDamage) {
    const PVRTVec3 p = m_vTransform;
    const float cw = m_vCollide.x, ch = m_vCollide.y;
    const XBattleWorld* w = GetWorld();
    const bool bAlive = !IsDeactive();
    // Gives -9.9 to 9.1 in whole steps. The added 0.1 keeps the result from being exactly 0, so
    // the effect does not share the unit's own depth.
    auto depthJitter = [] { return static_cast<float>(std::rand() % 20 - 10) + 0.1f; };
    switch (iEvent) {
    case ID_CREATE_FX_SHADOW: {
        CXPlayer* owner = this;
        // The shadow may belong to the attacker passed with the event. Its size then still comes
        // from this unit's width and type, while its position and link come from the owner.
        if (pDamage && pDamage->pAttacker) owner = ObjCast<CXPlayer>(pDamage->pAttacker);
        if (!owner || owner->IsDeactive()) return nullptr;
        const int t = m_iType;
        // A body 60 wide gives a scale of about 1. For types 541 to 550 the same width gives 0.72,
        // flattened to 0.576 in height, and for 551 and 552 only 0.12.
        float s = cw * 0.0167f, f = 1;
        if (t >= 541 && t <= 550) {
            s = cw * 0.008f * 1.5f;
            f = 0.8f;
        } else if (t >= 187 && t <= 192) {
            s = cw * 0.008f * 1.5f;
            f = 0.4f;
        } else if (t == 551 || t == 552) {
            s = cw * 0.008f * 0.25f;
        }
        s += m_fAddScale;
        CXFx* fx =
            owner->CreateFx(622, -1, 0, PVRTVec3(owner->m_vTransform.x, c_fGround, owner->m_vTransform.z + 0.1f));
        if (!fx) return nullptr;
        fx->m_vScale = fx->m_vScaleBase = PVRTVec3(s, f * s, s);
        fx->SetDeleteAlpha(19);
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeleteAnimationEnd = 0;
        owner->SetFxAttach(fx, PVRTVec3(0, 0, 0.1f));
        fx->SetName("Fx_Particle02");
        // With reduced effects the shadow is unlinked from its owner straight away. The owner's
        // slave slot is cleared only if it still points to this shadow, so another object held
        // there is not lost.
        if (w && w->bReducedEffects) {
            fx->m_ppTarget[ID_TARGET_MASTER].Reset();
            fx->m_ppTarget[ID_TARGET_HOST].Reset();
            if (owner->m_ppTarget[ID_TARGET_SLAVE].Get() == fx) owner->m_ppTarget[ID_TARGET_SLAVE].Reset();
            fx->m_bDeactive = 1; // finished: removed on its next step
        }
        return fx;
    }
    case ID_CREATE_FX_FONT_DAMAGE:
    case ID_CREATE_FX_FONT_CRITICAL: {
        const bool bCrit = iEvent == ID_CREATE_FX_FONT_CRITICAL;
        if (!pDamage || !w || !w->bBattleUI || w->bReducedEffects || IsCrowded() || !bAlive) return nullptr;
        // Numbers are thinned out by time: critical ones appear only in the second half of each 10
        // ticks, ordinary ones in the second half of each 20. The hit counter below limits them
        // further, to its first tick or its first three.
        if (bCrit ? m_iCurTick % 10 < 5 : m_iCurTick % 20 < 10) return nullptr;
        if (bCrit ? m_iHitCountTick != 1 : (m_iHitCountTick < 1 || m_iHitCountTick > 3)) return nullptr;
        // The damage is rounded before the test, so a blow that rounds to 0 shows no number.
        const int64_t n = static_cast<int64_t>(CXTransform::RoundOff(pDamage->fAP));
        if (n == 0) return nullptr;
        // For a player unit lying down and not in the air, an ordinary number starts at the unit's
        // position instead of a full body height above it.
        const bool bLow = IsGroupPlayer() && (IsAnimationDown(-1) || GetMotion() == 35) && !IsJumpingAir(0);
        const float h = bCrit ? ch : (bLow ? 0.0f : ch);
        CXFx* fx = CreateFx(619, -1, 0, PVRTVec3(p.x, p.y - h, p.z - 0.5f));
        if (!fx) return nullptr;
        fx->SetFont(CXSystemFilesText::GetComma(n));
        fx->m_iDeleteTick = bCrit ? 20 : 10;
        fx->m_fFontSize = 40;
        fx->m_fFontSizeInit = bCrit ? 40.0f : 30.0f;
        fx->m_iFontType = bCrit ? 2 : 1;
        fx->m_iFontID = -999;
        fx->m_vFontColor =
            bCrit ? PVRTVec3(1, 181 / 255.0f, 10 / 255.0f) : c_vColorCream;
        fx->SetDeleteAlpha(19);
        if (bCrit) {
            fx->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
            if (pDamage->bCritical == 1) {
                // The label event has its own conditions and may refuse. If it succeeds, the label
                // is returned instead of the number, although both exist. With its font size of
                // 80, the offset below is -16.
                if (auto* label = ObjCast<CXFx>(OnCreateID(ID_CREATE_FX_LABEL_CRITICAL, pDamage))) {
                    label->DropMaster();
                    label->m_vLinkOffset = PVRTVec3(0, -0.2f * label->m_fFontSize, 0);
                    return label;
                }
            }
            return fx;
        }
        XBattleWorld* ww = GetWorld();
        // The scene's number counter runs 0..5 and steps after each number.
        const int k = ww->iFontCount;
        ww->iFontCount = (k + 1) % 6;
        float vx, vy;
        if (k % 2 == 0) {
            vx = static_cast<float>(k % 3 * 5 + 5) * 0.7f;
            vy = -static_cast<float>(k % 3 * 5 + 15) * 0.7f;
        } else {
            vx = -static_cast<float>(5 + (k - 1) % 3 * 5) * 0.7f;
            vy = -static_cast<float>((k - 1) % 3 * 5 + 15) * 0.7f;
        }
        fx->m_XMotionDamage.vJump = PVRTVec3(vx, vy, 0);
        fx->m_bJump = 1;
        return fx;
    }
    case ID_CREATE_FX_LABEL_CRITICAL:
        if (!w || !w->bBattleUI || IsCrowded() || !bAlive || m_iHitCountTick != 1) return nullptr;
        // While the critical buff runs with a critical value of 100, the label is shown only on
        // odd ticks.
        if (m_iCriticalBuffTick != 0 && m_fCritical == 100 && m_iCurTick % 2 == 0) return nullptr;
        return CreateLabel(4, 48, PVRTVec3(1, 0, 0), 80);
    case ID_CREATE_FX_LABEL_MISS: return CreateLabel(3, 32, PVRTVec3(1, 1, 1), 40);
    case ID_CREATE_FX_FONT_MISS: {
        if (IsCrowded() || !bAlive) return nullptr;
        CXFx* fx = CreateFx(619, -1, 0, p);
        if (!fx) return nullptr;
        const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        // Without the system files the text is empty and the effect is still made.
        fx->SetFont(files ? files->GetGameUIFileTXT(10, 26) : std::string());
        fx->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
        SetFxAttach(fx, PVRTVec3(0, -ch, -0.5f));
        fx->m_iDeleteTick = 20;
        fx->m_fFontSize = 40;
        fx->m_fFontSizeInit = 30;
        fx->m_iFontType = 1;
        fx->m_iFontID = -1000;
        fx->m_vFontColor = PVRTVec3(213 / 255.0f, 232 / 255.0f, 249 / 255.0f);
        fx->SetDeleteAlpha(19);
        return fx;
    }
    case ID_CREATE_UI_BATTLE_HP:
        // The boss bar: only units the stage's events spawned carry one.
        if ((m_iCreateType == 11 || m_iCreateType == 12) && w && w->fnCreateBossBar) GetWorld()->fnCreateBossBar(this);
        return nullptr;
    // Makes up to three effects for a blow from a player unit, on even hit ticks only: a spark at
    // the contact point and two bursts on the body. The bursts do not depend on the contact point,
    // so they appear even when GetFxHitPoint fails. The last effect made is returned.
    case ID_CREATE_FX_HIT: {
        if (!pDamage || IsCrowded() || !bAlive || m_iHitCountTick % 2 != 0) return nullptr;
        const auto* a = ObjCast<const CXPlayer>(pDamage->pAttacker);
        if (!a || !a->IsGroupPlayer()) return nullptr;
        CXFx* last = nullptr;
        PVRTVec3 off;
        if (GetFxHitPoint(pDamage, off)) {
            int spr = 602, mo = 9;
            float sc = 1;
            // The collide type picks the spark. Type 0 changes sprite only when the attacker's
            // motion uses no weapon; type 1 picks one of two motions at random and enlarges it to
            // 1.485.
            switch (m_iBoxCollideType) {
            case 2: sc = 0.8f; break;
            case 1:
                mo = std::rand() % 2;
                sc = 1.35f * 1.1f;
                break;
            case 0:
                if (!a->IsAttackMotionUseWeapon()) {
                    spr = 603;
                    mo = 6;
                }
                break;
            default:
                mo = 0;
                sc = 1.35f;
                break;
            }
            if (CXFx* fx = CreateFx(619, spr, mo, p)) {
                fx->m_vScale = m_vScale * sc;
                SetFxJitter(fx);
                SetFxAttach(fx, off);
                fx->m_vRotate.z = static_cast<float>(std::rand() % 360);
                fx->SetFlip(IsFlip());
                fx->SetName("Fx_ID_CREATE_FX_PARTICLE04");
                last = fx;
            }
        }
        // This burst and the next receive an offset but are not attached, so the slave slot stays
        // with the spark.
        if (CXFx* fx = CreateFx(619, 602, 4, PVRTVec3(p.x, p.y, p.z + depthJitter()))) {
            fx->m_vScale = m_vScale * 1.2f;
            SetFxJitter(fx);
            fx->SetFlip(IsFlip());
            SetFxHitBlend(fx);
            fx->m_vLinkOffset = PVRTVec3(0, -0.7f * ch, -0.15f);
            last = fx;
        }
        if (CXFx* fx = CreateFx(619, 603, 4, PVRTVec3(p.x, p.y, p.z + depthJitter()))) {
            fx->m_vScale = m_vScale * 0.8f;
            SetFxJitter(fx);
            SetFxHitBlend(fx);
            fx->m_vLinkOffset = PVRTVec3(-0.1f * cw, -0.6f * ch, -0.15f);
            last = fx;
        }
        return last;
    }
    case ID_CREATE_FX_LANDING: {
        // Dust appears only when the unit has come to rest: any vertical movement or any part of a
        // damage jump still left refuses it.
        if (IsCrowded() || !bAlive || m_vMoveDelta.y != 0 || m_XMotionDamage.vJump.x != 0 ||
            m_XMotionDamage.vJump.y != 0 || m_XMotionDamage.vJump.z != 0)
            return nullptr;
        CXFx* fx = CreateFx(619, 602, 5, PVRTVec3(p.x, c_fGround, p.z + 0.1f));
        if (!fx) return nullptr;
        fx->m_vScale = m_vScale;
        fx->SetFlip(IsFlip());
        return fx;
    }
    case ID_CREATE_FX_BLOOD: {
        if (IsCrowded() || !bAlive) return nullptr;
        // The damage data is optional here; without it the blood sits at 0.7 of the body height
        // with no further shift.
        const PVRTVec3 h = pDamage ? pDamage->vHitOffset : PVRTVec3();
        CXFx* fx = CreateFx(619, 602, 7, PVRTVec3(p.x, p.y, p.z + 0.1f));
        if (!fx) return nullptr;
        fx->m_vScale = m_vScale * 1.2f;
        SetFxJitter(fx);
        SetFxAttach(fx, PVRTVec3(h.x, -0.7f * ch + h.y, h.z - 0.15f));
        fx->SetFlip(IsFlip());
        fx->m_XRenderDESC.vColor = PVRTVec4(40 / 255.0f, 150 / 255.0f, 80 / 255.0f, 0.7f);
        SetFxHitBlend(fx);
        return fx;
    }
    case ID_CREATE_FX_BLOOD_LANDING: {
        if (IsCrowded() || !bAlive || m_iHitCountTick % 2 != 0) return nullptr;
        if (CXFx* pool = CreateFx(619, 602, 8, PVRTVec3(p.x, p.y, p.z + depthJitter()))) {
            // The pool is larger when the unit has no hit points left. It holds its last frame and
            // has a delete timer of 90, but it is not returned: the result is the splash made
            // after it.
            pool->m_vScale = m_vScale * (m_fHP == 0 ? 3.5f : 2.5f);
            SetFxJitter(pool);
            pool->SetFlip(IsFlip());
            pool->m_iDeleteTick = 90;
            pool->m_bHoldLastFrame = 1;
            SetFxHitBlend(pool);
        }
        CXFx* fx = CreateFx(619, 603, 4, p);
        if (!fx) return nullptr;
        SetFxAttach(fx, PVRTVec3(0, 0, -0.15f));
        SetFxHitBlend(fx);
        fx->m_vScale = m_fHP == 0 ? m_vScale.Get() : m_vScale * 0.8f;
        SetFxJitter(fx);
        return fx;
    }
    case ID_CREATE_FX_HIT_SHOOT: {
        PVRTVec3 off;
        // GetFxHitPoint stands last in the test because it fills in the offset; past this line the
        // offset is valid.
        if (!pDamage || IsCrowded() || !bAlive || !GetFxHitPoint(pDamage, off)) return nullptr;
        CXFx* fx = CreateFx(619, 603, 5, p);
        if (!fx) return nullptr;
        fx->m_vScale = m_vScale * 0.8f;
        SetFxAttach(fx, off);
        fx->SetFlip(IsFlip());
        fx->m_XRenderDESC.vColor = PVRTVec4(1, 230 / 255.0f, 5 / 255.0f, 1);
        SetFxHitBlend(fx);
        return fx;
    }
    case ID_CREATE_FX_STUN: {
        if (IsCrowded() || !bAlive) return nullptr;
        CXFx* fx = CreateFx(619, 602, 2, PVRTVec3(p.x, p.y - ch, p.z - 0.15f));
        if (!fx) return nullptr;
        fx->m_vScale = m_vScale * 0.6f;
        // Deletion at the end of the animation is switched off below, so this timer ends the
        // effect and the animation may repeat until then.
        fx->m_iDeleteTick = 90;
        fx->m_bDeleteAnimationEnd = 0;
        SetFxAttach(fx, PVRTVec3(0, -ch, -0.1f));
        fx->SetName("Fx_Particle_Stun");
        return fx;
    }
    case ID_CREATE_FX_PARTICLE10: {
        CXFx* fx = CreateFx(619, 608, 1, PVRTVec3(p.x, p.y - ch / 2, p.z - 0.15f));
        if (fx) fx->m_vScale = PVRTVec3(0.5f, 0.5f, 1);
        return fx;
    }
    case ID_CREATE_FX_OBJECT: return CreateFx(619, -1, 0, PVRTVec3(p.x, p.y, p.z - 0.15f));
    case ID_CREATE_FX_PARTS_DROP: {
        // A kind of -1 marks empty hands, so a drop event for a unit that carries nothing ends
        // here.
        if (!pDamage || m_iPartsKind < 0) return nullptr;
        CXPlayer* box = nullptr;
        // Parameter 10 destroys the object outright: no box is made, and the hands are still
        // emptied below.
        if (pDamage->iParam == 10) {
            m_fPartsHP = 0;
            OnCreateID(71, nullptr);
        } else {
            m_fJumpStep = 0;
            // In group 9 the carried object takes no damage. For others, 30 hit points and a blow
            // of 12 leave 18, and with parameter 0 the object then stays in hand. Any other
            // parameter releases it at once.
            if (m_iGroup != 9) m_fPartsHP = std::max(0.0f, m_fPartsHP - pDamage->fAP);
            if (pDamage->iParam == 0 && m_fPartsHP > 0) return nullptr;
            box = CreateObj(440, -1, m_iPartsKind, PVRTVec3(p.x, p.y - ch / 2, p.z - 0.1f));
            if (box) {
                box->m_iGroup = 7;
                box->SetFlip(IsFlip());
                box->m_iPartsKind = m_iPartsKind;
                box->m_iPartsTick = m_iPartsTick;
                box->m_fPartsHP = m_fPartsHP;
                box->m_fPartsHPMax = m_fPartsHPMax;
                box->m_fJumpAngle = 1;
                box->m_vMoveDelta.x = 20 * GetDirect();
                // A release with parameter 2, or of an object with no hit points left, flies
                // backwards at 10 and puts the holder into motion 1. Otherwise the box goes
                // forward at 20.
                const bool bThrow = pDamage->iParam == 2 || m_fPartsHP <= 0;
                if (bThrow) {
                    box->m_vMoveDelta.x = -10 * GetDirect();
                    box->m_bMoveBackward = 0;
                    SetMotion(1);
                } else if (pDamage->iParam == 170) {
                    box->m_vMoveDelta.x = 0;
                    // Sets the object down beside the holder with a gap of 10: a box 40 wide and a
                    // body 60 wide put their centres 60 apart.
                    box->m_vTransform.x = p.x + (box->m_vCollide.x / 2 + cw / 2 + 10) * GetDirect();
                    box->m_vTransform.y = p.y;
                    box->m_fJumpAngle = 0;
                    box->m_fFallAngle = 180;
                }
            }
            OnCreateID(71, nullptr);
        }
        m_iAttackMotion = 0;
        // The hands are emptied even if the box could not be made. The new box took its kind,
        // timer and hit points above, so this reset must stay after that copying.
        m_iPartsKind = -1;
        m_iPartsTick = 0;
        m_fPartsHP = m_fPartsHPMax = 1;
        return box;
    }
    case 51:
    case 52:
    case ID_CREATE_ITEM_DROP03: {
        if (!pDamage) return nullptr;
        // The item appears at a random point of a box: the body by default, or the first non-empty
        // attack box. When the unit is flipped the box is mirrored, so x 20 and width 60 become a
        // start of -80.
        PVRTVec4 b(-cw / 2, -ch, cw, ch);
        for (const PVRTVec4& a : m_vAttackBox) {
            if (a.z != 0 && a.w != 0) {
                b = PVRTVec4(IsFlip() ? -a.x - a.z : a.x, a.y, a.z, a.w);
                break;
            }
        }
        if (IsGroupPlayer()) {
            float x, y, bw, bh;
            SetTypeCollide(x, y, bw, bh);
            // For player units this replaces either box. A whole random number modulo 1 is 0, so
            // the item starts exactly at half the height.
            b = PVRTVec4(0, -bh / 2, 1, 1);
        }
        // A zero-size box (from content) places the item at the box corner instead of taking a modulo of 0.
        if (b.z <= 0 || b.w <= 0) {
            // The static flag limits the warning to one line per run, since faulty content could
            // otherwise repeat it at every drop.
            static bool bLogged = false;
            if (!bLogged)
                plat::LogWarning("item drop: empty box %.1f x %.1f of type %d", b.z, b.w, static_cast<int>(m_iType));
            bLogged = true;
        }
        // The test matters because fmod with a divisor of 0 gives NaN, which would then spread
        // into the item's position.
        const float rx = b.z > 0 ? std::fmod(static_cast<float>(std::rand()), b.z) : 0.0f;
        const float ry = b.w > 0 ? std::fmod(static_cast<float>(std::rand()), b.w) : 0.0f;
        CXPlayer* item = CreateObj(646, -1, 0, PVRTVec3(p.x + b.x + rx, p.y + b.y + ry, p.z - 0.05f));
        if (!item) return nullptr;
        // The parameter shifts the items apart: 1 gives a spread of -0.3 to 0.2, and 3 gives -0.4
        // to 0.1. Each item also flies 3 against the facing and 20 to 23 upwards.
        const float spread =
            (static_cast<float>(1 - pDamage->iParam) * 0.5f + static_cast<float>(std::rand() % 6 - 3)) * 0.1f;
        item->m_XMotionDamage.vJump =
            PVRTVec3(spread + (IsFlip() ? 3.0f : -3.0f), -20.0f - static_cast<float>(std::rand() % 4), 0);
        return item;
    }
    case ID_CREATE_UI_BATTLE11_11:
    case ID_CREATE_UI_BATTLE12_02: {
        const bool b11 = iEvent == ID_CREATE_UI_BATTLE11_11;
        CXFx* fx = CreateFx(619, b11 ? 748 : 749, b11 ? 10 : 1, p);
        if (!fx) return nullptr;
        if (b11) fx->m_vScale = PVRTVec3(0.8f, 0.8f, 1);
        fx->m_bDeleteAnimationEnd = 0;
        SetFxAttach(fx, PVRTVec3(0, (b11 ? -2.0f : -1.5f) * ch, -0.5f));
        return fx;
    }
    case ID_CREATE_UI_BATTLE18: {
        CXFx* fx = CreateFx(619, 755, 0, p);
        if (!fx) return nullptr;
        // Half the texture width centres the sign on the unit: a texture 200 wide shifts it by
        // -100. Without a texture the shift stays 0.
        float tw = 0;
        if (fx->m_pXSprite && fx->m_pXSprite->pBitmap && fx->m_pXSprite->pBitmap->pTexture)
            tw = static_cast<float>(fx->m_pXSprite->pBitmap->pTexture->GetPixelWidth());
        fx->m_bSpriteSDF = 0; // one plain quad of the whole texture
        fx->m_bDeleteAnimationEnd = 0;
        SetFxAttach(fx, PVRTVec3(-tw / 2, 20, -0.5f));
        return fx;
    }
    case ID_CREATE_UI_SHOOT02_BAT: {
        // The sign is drawn from the scene's battle sheet, which is loaded on first use.
        VXSPRITE* sheet = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(0) : nullptr;
        CXFx* fx = CreateFx(619, -1, 3, p);
        if (!fx) return nullptr;
        // CreateFx set motion 3 before any sprite was loaded, so it is set again on the sheet. If
        // the sheet is not available, the effect is returned without it.
        if (sheet) {
            fx->Create2D(sheet);
            fx->SetMotion(3);
        }
        fx->m_vScale = PVRTVec3(3.5f, 3.5f, 3);
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeleteAnimationEnd = 1;
        SetFxAttach(fx, PVRTVec3(0, -ch / 2, -5));
        fx->SetName("FX-UI_SHOOT02_BAT");
        return fx;
    }
    case ID_CREATE_FX_PARTS01: return CreatePartsFx(pDamage);
    default: return nullptr;
    }
}

// Throws a body part off the unit as an effect. The event's parameter is both the part's number
// and the motion that draws it from the unit's own sprite. Parts without a branch of their own
// keep the default flight and the arms name.
CXObj* CXPlayer::CreatePartsFx(const XAttackDamage* pDamage) {
    if (!pDamage) return nullptr;
    const int part = pDamage->iParam;
    if (part == 71 && m_iType == 43) {
        // The head module is hidden instead of thrown.
        if (m_pXModule && m_iModuleCount > 0) m_pXModule[0].bDisable = 1;
        m_bHeadShown = 0;
        return nullptr;
    }
    float x, y, w, h;
    SetTypeCollide(x, y, w, h);
    CXFx* fx = CreateFx(619, -1, part, PVRTVec3(m_vTransform.x, m_vTransform.y - h / 2, m_vTransform.z - 0.15f));
    if (!fx) return nullptr;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(part);
    fx->m_vScale = m_vScale;
    fx->SetFlip(IsFlip());
    fx->SetAttack();
    // The collision size is at least 54 each way, so a small part, or one without an attack box,
    // can still touch the ground. A box of 80 by 30 becomes 80 by 54.
    fx->m_vCollide.x = std::max(fx->m_iAttackFrameCount > 0 ? fx->m_vAttackBox[0].z : 54.0f, 54.0f);
    fx->m_vCollide.y = std::max(fx->m_iAttackFrameCount > 0 ? fx->m_vAttackBox[0].w : 54.0f, 54.0f);
    const float back = -GetDirect(); // against the facing
    float angle = 1, speed = static_cast<float>(std::rand() % 5 + 15), step = static_cast<float>(std::rand() % 5 + 30);
    float vx = static_cast<float>(std::rand() % 5 + 20) * back;
    float spin = IsFlip() ? 40.0f : -40.0f;
    const char* name = "ID_CREATE_FX_PARTS01-ARMS";
    if (part == 71) {
        name = "ID_CREATE_FX_PARTS01-HEAD";
        // The head is drawn half its collision height higher, and the unit is marked as no longer
        // showing one.
        fx->m_vDrawOffset.y = -fx->m_vCollide.y / 2;
        m_bHeadShown = 0;
    } else if (part == 73 || part == 74 || part == 224 || part == 225) {
        angle = 45;
        speed = static_cast<float>(std::rand() % 5 + 15);
        step = static_cast<float>(std::rand() % 15 + 40);
        // Parts 73 and 74 fly back alike but differ in spin, 20 to 29 against 40 to 49, so the two
        // separate in the air.
        if (part == 73 || part == 74) {
            vx = static_cast<float>(std::rand() % 5 + 15) * back;
            const float s = static_cast<float>((part == 73 ? 20 : 40) + std::rand() % 10);
            spin = IsFlip() ? s : -s;
        } else {
            // Part 224 goes backwards and 225 forwards, so the pair flies apart. Losing either one
            // also clears m_bWeaponTake.
            vx = static_cast<float>(std::rand() % 5 + 10) * (part == 224 ? back : -back);
            spin = static_cast<float>(60 + std::rand() % 10);
            m_bWeaponTake = 0;
        }
    }
    fx->m_bJump = 1;
    fx->m_fJumpAngle = angle;
    fx->m_fJumpSpeed = speed;
    fx->m_fJumpStep = step;
    fx->m_vMoveDelta.x = vx;
    fx->m_vRotateDelta.z = spin;
    fx->m_bMoveBackward = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bCollideEnable = fx->m_bGroundCollide = 1;
    fx->m_bEnable = 1; // takes part in contacts: it lands through the effect's landing rows
    // The part carries the unit's attack power as it is at this moment; later changes to the unit
    // do not reach it.
    fx->m_fAP = m_fAP;
    fx->SetName(name);
    return fx;
}
