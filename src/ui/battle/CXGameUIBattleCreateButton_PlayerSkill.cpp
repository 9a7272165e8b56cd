// Base skill presses of the player sides (attacks 10 and 11, the base move) and the dormant camera
// hand-over of kind 4.
#include "ui/battle/CXGameUIBattleCreateButton_PlayerPress.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "ui/battle/SceneRecords.h"

namespace {

using namespace create_button;

// The virtual-camera point: an effect at the camera's object, at the camera's own x. Its timing pair is
// the tick at which it takes the camera and its hold time; the point ends itself, so it has no life limit.
void CreateCameraPoint(int startTick, int holdTicks) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return;
    fx->SetName("Fx_ID_VIRTUAL_CAMERA");
    if (camera) {
        // The whole transform is copied first and x is then replaced, so this order has to stay.
        // If the camera has no main object, x is still set.
        if (const CXObj* main = camera->m_pMainCamera[0].Get()) fx->m_vTransform = main->m_vTransform;
        fx->m_vTransform.x = camera->m_vPos.x;
    }
    fx->m_iDeleteTick = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeactive = 0;
    fx->m_iJumpCount = startTick;
    fx->m_iJumpCountMax = holdTicks;
}

} // namespace

// Skill 0 needs one attack, skill 1 two (the attacks of motions 10 and 11), each with a power and an
// enable word (the rate column); skill 2 has no test.
bool IsBaseSkillUsable(const CXBox* base, int skill) {
    // Tested before the base is looked at, so skill 2 is usable even with a null base here.
    if (skill == 2) return true;
    const XStatePlayer* row = base ? base->m_pXStatePlayer : nullptr;
    // Skill 1 asks for at least two attacks, as GetAttack counts from 0.
    if (!row || row->iAttackMax < skill + 1) return false;
    const XAttack* attack = row->GetAttack(skill);
    return attack && attack->fAP != 0 && attack->fRate != 0;
}

// Tells whether the skill button can be pressed now. Modes outside 0 to 3 skip the attack test, so
// there an enabled button and a running economy are enough.
int CXGameUIBattleCreateButton::OnPrepareSkill(XPress& p) {
    if (p.pGAS->IsHalted() || !m_bEnable) return 0;
    const int mode = GameMode();
    if (mode >= 0 && mode <= 3 && !IsBaseSkillUsable(p.pBase, m_iID)) return 0;
    return 1;
}

// Starts the skill and then spends for it. The early returns before the skill starts come without
// a call to SetSpend, so a press at the wrong moment costs nothing.
void CXGameUIBattleCreateButton::OnProduceSkill(XPress& p) {
    // The hold applies to automatic presses alone; a finger or a manual frame goes straight on.
    if (p.IsAutomatic() && IsAutoSkillHeld(p.autoPress)) return;
    CXBox& base = *p.pBase;
    const CXGameUIParams* params = Params();
    const int mode = GameMode();
    const bool special = mode == 0 && params && params->m_iStageType == 12;
    // The base must be in motion 1, standing still and at move height 0. Stage type 12 of mode 0
    // accepts a height, which CreatePlayerUnit there turns into a sideways shift of new units.
    if (base.GetMotion() != 1 || base.m_bMoveForward || base.m_bMoveBack || (!special && base.m_fMoveHeight != 0))
        return;
    bool moved = false;
    if (m_iID == 0 || m_iID == 1) {
        if (base.m_bSkillLock) return;
        base.SetMotion(m_iID == 0 ? 10 : 11);
        base.m_bSkillFired = 1;
    } else {
        // The base travels between its start x0 and a point r further on, mirrored when it is
        // flipped. With x0 at 300 and r at 200, an unflipped base goes forward at 300 or less and
        // back at 500 or more; a flipped one goes forward at 300 or more and back at 100 or less.
        const float x = base.m_vTransform.x, x0 = base.m_vTransformInit.x, r = base.m_fMoveDistance;
        const bool turned = base.IsFlip() != 0;
        if (!turned ? x <= x0 : x >= x0) {
            base.m_bMoveForward = 1;
            moved = true;
        } else if (!turned ? x >= x0 + r : x <= x0 - r) {
            base.m_bMoveBack = 1;
            base.m_bMoveArrived = 0;
            moved = true;
        }
    }
    // Quests, hints and camera belong to base 0, so the other bases pay and leave here.
    if (m_iTypeBase != 0) {
        SetSpend(p);
        return;
    }
    CXGameUIStage* stage = Stage();
    const int64_t progress = CampaignProgress();
    if (m_iID == 0 || m_iID == 1) {
        // The step is raised from 0 alone, so a tutorial already under way is not set back.
        if (mode == 0 && progress >= 6 && progress <= 9 && p.pScene->m_iTutorialStep == 0) p.pScene->m_iTutorialStep = 1;
        if (stage) stage->OnMoveStageQuest(4, 1, nullptr);
        CreateCameraPoint(60, 0);
    } else if (moved) {
        CreateCameraPoint(60, 30);
        if (stage) {
            stage->OnMoveStageQuest(3, 1, &base);
            stage->OnMoveStageQuest(5, 1, nullptr);
        }
    }
    if (progress < 11 && m_bEnable) {
        const int64_t hint = scene_records::OptionsExtWord(scene_records::OFS_SKILL_HINT);
        // Stops at 3, after which the options are no longer written or saved for this hint.
        if (hint < 3) {
            scene_records::SetOptionsExtWord(scene_records::OFS_SKILL_HINT, hint + 1);
            scene_records::SaveOptionsExt();
        }
    }
    const CXGameUIItemManager* items = p.pScene->m_pXGameUIItemManager;
    // While item 7 is the current one, the camera and the controlled unit are left as they are.
    if (!(items && items->m_iCurrentID == 7)) {
        if (CXRenderCamera* camera = CXGames::GetRenderCamera()) {
            camera->SetCamera(&base);
            if (XBattleWorld* w = World()) w->pJoyControl = &base;
            camera->ResetCamZoom();
            camera->OnMoveCamera();
            camera->m_iHoldTick = 1;
            camera->m_iLockTick = 1;
        }
    }
    SetSpend(p);
}

// Kind 4 (no creator makes one): the camera passes to the next live unit by id.
void CXGameUIBattleCreateButton::OnPassCamera() {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    XBattleWorld* w = World();
    const CXObjManager* objects = ObjManager();
    if (!camera || !w || !objects) return;
    CXObj* current = camera->m_pTarget.Get();
    // Goes on just when the camera shows the unit that is also being controlled and there is a
    // second entry to pass to.
    if (!current || current != w->pJoyControl.Get() || objects->m_vPlayerUnits.size() < 2) return;
    const int from = current->m_iType;
    CXPlayer* next = nullptr;
    for (int step = 1; step <= 62 && !next; ++step) {
        // Runs through the ids 1 to 62 in a circle: from 5 the first try is 6, from 62 it is 1.
        // Step 62 comes back to the starting id, so another unit of the same id is the last
        // choice.
        const int id = (from - 1 + step) % 62 + 1;
        for (CXObj* o : objects->m_vPlayerUnits) {
            auto* u = ObjCast<CXPlayer>(o);
            if (u && u != current && u->m_iType == id && u->m_fHP > 0) {
                next = u;
                break;
            }
        }
    }
    // Up to here nothing has been changed, so without a candidate camera and control stay with the
    // current unit.
    if (!next) return;
    camera->SetCamera(next);
    w->pJoyControl = next;
    next->OnCreateID(73, nullptr);
    if (auto* old = ObjCast<CXPlayer>(current)) old->OnCreateID(67, nullptr);
    camera->ResetCamZoom();
    camera->OnMoveCamera();
}
