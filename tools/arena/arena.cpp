// The arena: unit A (a hero or enemy type of the demo package) and its target T stand in the battlefield
// world; A plays motion M again each time it is back on its feet, for N frames, drawn headless with a
// screenshot every K frames. Each object A's scripts make and each hit T takes is printed. A base type
// (541-552) as A stands as the player's base, with C targets (--targets) before it. The targets' motion
// changes (caught, held, thrown) are printed too. The targets start no attacks of their own unless --fight is given.
//
//   arena [--package DIR] [--attacker A] [--target T] [--targets C] [--motion M] [--frames N] [--every K]
//         [--gap G] [--out DIR] [--fight] [--next N] [--ammo S]
//
// --next gives A the type it turns into once its shots are spent (the gunners), --ammo its supply of shots.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "render/CXRenderCamera.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/CXGameUIPlayType.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct XArenaOptions {
    std::string strPackage = GAME_PACKAGE_DIR_DEFAULT;
    std::string strOut = "arena";
    int iAttacker = 1, iTarget = 106, iMotion = 12, iFrames = 120, iEvery = 10, iTargets = 1;
    float fGap = 450;
    bool bTargetFights = false;
    int iNextType = 0, iAmmo = -1;
};

bool Parse(int argc, char** argv, XArenaOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        auto num = [&](int& out) {
            if (!v) return false;
            out = std::atoi(v);
            ++i;
            return true;
        };
        bool ok = true;
        if (!std::strcmp(a, "--package") && v) o.strPackage = v, ++i;
        else if (!std::strcmp(a, "--out") && v) o.strOut = v, ++i;
        else if (!std::strcmp(a, "--attacker")) ok = num(o.iAttacker);
        else if (!std::strcmp(a, "--target")) ok = num(o.iTarget);
        else if (!std::strcmp(a, "--targets")) ok = num(o.iTargets);
        else if (!std::strcmp(a, "--motion")) ok = num(o.iMotion);
        else if (!std::strcmp(a, "--frames")) ok = num(o.iFrames);
        else if (!std::strcmp(a, "--every")) ok = num(o.iEvery);
        else if (!std::strcmp(a, "--gap") && v) o.fGap = static_cast<float>(std::atof(v)), ++i;
        else if (!std::strcmp(a, "--fight")) o.bTargetFights = true;
        else if (!std::strcmp(a, "--next")) ok = num(o.iNextType);
        else if (!std::strcmp(a, "--ammo")) ok = num(o.iAmmo);
        else ok = false;
        if (!ok) return false;
    }
    return o.iFrames > 0 && o.iEvery > 0 && o.iTargets >= 1 && o.iTargets <= 8;
}

bool IsBase(int iType) {
    return iType >= 541 && iType <= 552;
}

// A base of the player's side facing right, standing on the ground.
CXPlayer* AddBase(int iType, float x) {
    auto* b = dynamic_cast<CXBox*>(CXCreateObj::Set(iType));
    if (!b) return nullptr;
    b->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround - b->m_fAir, 600);
    b->SetBaseIndex(0);
    b->SetFlip(0);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    XArenaOptions o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: arena [--package DIR] [--attacker A] [--target T] [--targets C] [--motion M] "
                             "[--frames N] [--every K] [--gap G] [--out DIR] [--fight] [--next N] [--ammo S]\n");
        return 2;
    }
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        std::fprintf(stderr, "arena: no GL context\n");
        return 1;
    }
    plat::files::SetSearchPaths({o.strPackage});
    std::filesystem::create_directories(o.strOut);
    std::srand(1);
    auto* field = new CXBattlefield();
    if (!field->Init()) {
        std::fprintf(stderr, "arena: the battlefield did not start (package %s)\n", o.strPackage.c_str());
        return 3;
    }
    CXObjManager& objects = *field->GetGames()->m_pXObjManager;
    field->OnFrame();
    for (int g : {9, 10})
        for (CXObj* p : objects.m_listObj[g])
            p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    // The view follows A.
    const bool bBase = IsBase(o.iAttacker);
    const int iSide = bBase ? 10 : testing_support::FieldGroup(o.iAttacker);
    const float x = 2400;
    CXPlayer* A = bBase ? AddBase(o.iAttacker, x) : testing_support::AddFieldUnit(o.iAttacker, iSide == 10 ? 10 : 9, iSide == 10 ? x : x + o.fGap);
    std::vector<CXPlayer*> targets;
    for (int i = 0; i < o.iTargets; ++i) {
        const float d = 60.0f * static_cast<float>(i);
        targets.push_back(testing_support::AddFieldUnit(o.iTarget, iSide == 10 ? 9 : 10, iSide == 10 ? x + o.fGap + d : x - d));
    }
    CXPlayer* T = targets[0];
    for (CXPlayer* p : targets)
        if (!p) T = nullptr;
    if (!A || !T) {
        std::fprintf(stderr, "arena: type %d or %d makes no unit\n", o.iAttacker, o.iTarget);
        return 3;
    }
    field->OnFrame();
    // The enemy group moves first and meets its opponents before their set-up: only a player-side unit can
    // swing in the set-up frame, a frame ahead of the other side. That swing is called off: both start level.
    for (CXPlayer* p : targets) {
        if (!o.bTargetFights) testing_support::HoldAttacks(*p);
        if (p->IsAnimationAttack(-1)) p->SetMotion(1);
    }
    if (A->IsAnimationAttack(-1)) A->SetMotion(1);
    field->SetPan(false);
    field->GetGames()->m_pXRenderCamera->SetCamera(A);
    const CXObjLink a(A);
    std::vector<CXObjLink> t(targets.begin(), targets.end());
    A->m_fHP = A->m_fHPMax = 1 << 24;
    if (o.iNextType != 0) A->m_iTypeNext = o.iNextType;
    if (o.iAmmo >= 0) A->m_iXPartsAmmo = o.iAmmo;
    if (bBase) A->m_vTransform.x = x;
    for (CXPlayer* p : targets) {
        p->m_fHP = p->m_fHPMax = 1 << 24;
        p->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = A;
    }
    A->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = T;
    std::vector<int64_t> hp;
    std::vector<int> motion;
    for (CXPlayer* p : targets)
        hp.push_back(p->m_fHP), motion.push_back(p->GetMotion());
    int iTypeA = A->m_iType;
    for (int f = 0; f < o.iFrames && a.Get() && t[0].Get(); ++f) {
        const int m = A->GetMotion();
        // Free again: standing, backing off, or walking on its own (not the walk an attack makes to its reach).
        if (m == 1 || m == 28 || (m == 2 && A->m_iApproachMotion == 0)) {
            A->SetMotion(o.iMotion);
            A->SetFrame(0);
            A->ResetAnimationTick();
        }
        const int iFrame = A->GetFrame();
        if (!o.bTargetFights)
            for (CXObjLink& l : t)
                if (auto* p = l.As<CXPlayer>()) testing_support::HoldAttacks(*p);
        // Each picture shows its own frame only.
        plat::Director::Get().ClearFrame();
        field->OnFrame();
        for (CXObj* obj : objects.m_listAddObj) {
            auto* p = dynamic_cast<CXPlayer*>(obj);
            if (!p || p->GetOwner() != A) continue;
            std::printf("frame %d: A (motion %d, frame %d) made %s %d \"%s\" at (%.0f, %.0f)\n", f, m, iFrame,
                        dynamic_cast<CXShoot*>(obj) ? "shot" : "object", static_cast<int>(obj->m_iType),
                        obj->m_szName.c_str(), static_cast<float>(obj->m_vTransform.x), obj->m_vTransform.y);
        }
        if (A->m_iType != iTypeA) {
            std::printf("frame %d: A turned from type %d into type %d\n", f, iTypeA, static_cast<int>(A->m_iType));
            iTypeA = A->m_iType;
        }
        for (size_t i = 0; i < t.size(); ++i) {
            auto* p = t[i].As<CXPlayer>();
            if (!p) continue;
            if (p->m_fHP != hp[i]) {
                std::printf("frame %d: T%zu (type %d) hit, HP %lld -> %lld\n", f, i, o.iTarget,
                            static_cast<long long>(hp[i]), static_cast<long long>(p->m_fHP));
                hp[i] = p->m_fHP;
            }
            if (p->GetMotion() != motion[i]) {
                std::printf("frame %d: T%zu motion %d -> %d at (%.0f, %.0f)\n", f, i, motion[i], p->GetMotion(),
                            static_cast<float>(p->m_vTransform.x), p->m_vTransform.y);
                motion[i] = p->GetMotion();
            }
        }
        if (f % o.iEvery == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/arena_%04d.png", f);
            plat::SaveScreenshot(o.strOut + name);
        }
    }
    field->Release();
    plat::files::Reset();
    return 0;
}
