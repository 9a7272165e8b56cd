// The arena: unit A (a hero or enemy type of the demo package) and its target T stand in the battlefield
// world; A plays motion M again each time it is back on its feet, for N frames, drawn headless with a
// screenshot every K frames. Each object A's scripts make, each hit T takes and each grab of T is printed. T starts no
// attacks of its own unless --fight is given.
//
//   arena [--package DIR] [--attacker A] [--target T] [--motion M] [--frames N] [--every K] [--gap G]
//         [--out DIR] [--fight]
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct XArenaOptions {
    std::string strPackage = GAME_PACKAGE_DIR_DEFAULT;
    std::string strOut = "arena";
    int iAttacker = 1, iTarget = 106, iMotion = 12, iFrames = 120, iEvery = 10;
    float fGap = 450;
    bool bTargetFights = false;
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
        else if (!std::strcmp(a, "--motion")) ok = num(o.iMotion);
        else if (!std::strcmp(a, "--frames")) ok = num(o.iFrames);
        else if (!std::strcmp(a, "--every")) ok = num(o.iEvery);
        else if (!std::strcmp(a, "--fight")) o.bTargetFights = true;
        else if (!std::strcmp(a, "--gap") && v) o.fGap = static_cast<float>(std::atof(v)), ++i;
        else ok = false;
        if (!ok) return false;
    }
    return o.iFrames > 0 && o.iEvery > 0;
}

} // namespace

int main(int argc, char** argv) {
    XArenaOptions o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: arena [--package DIR] [--attacker A] [--target T] [--motion M] [--frames N] "
                             "[--every K] [--gap G] [--out DIR] [--fight]\n");
        return 2;
    }
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        std::fprintf(stderr, "arena: no GL context\n");
        return 1;
    }
    plat::files::SetSearchPaths({o.strPackage});
    std::filesystem::create_directories(o.strOut);
    testing_support::ArenaBout bout({.iAttacker = o.iAttacker, .iTarget = o.iTarget, .iMotion = o.iMotion,
                                     .fGap = o.fGap, .bTargetFights = o.bTargetFights});
    if (!bout.Started()) {
        std::fprintf(stderr, "arena: the battlefield did not start (package %s)\n", o.strPackage.c_str());
        return 3;
    }
    if (!bout.Ok()) {
        std::fprintf(stderr, "arena: type %d or %d makes no unit\n", o.iAttacker, o.iTarget);
        return 3;
    }
    CXObjManager& objects = bout.Objects();
    CXPlayer* A = bout.A();
    int64_t hp = bout.m_iTargetHP;
    bool bHeld = false;
    for (int f = 0; f < o.iFrames; ++f) {
        const int m = A->GetMotion();
        const int iFrame = A->GetFrame();
        if (!bout.Step()) break;
        for (CXObj* obj : objects.m_listAddObj) {
            auto* p = dynamic_cast<CXPlayer*>(obj);
            if (!p || p->GetOwner() != A) continue;
            std::printf("frame %d: A (motion %d, frame %d) made %s %d \"%s\" at (%.0f, %.0f)\n", f, m, iFrame,
                        dynamic_cast<CXShoot*>(obj) ? "shot" : "object", obj->m_iType, obj->m_szName.c_str(),
                        obj->m_vTransform.x, obj->m_vTransform.y);
        }
        const bool bHolds = A->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get() == bout.T();
        if (bHolds != bHeld) {
            std::printf("frame %d: A %s T (T in motion %d)\n", f, bHolds ? "holds" : "lets go of",
                        bout.T()->GetMotion());
            bHeld = bHolds;
        }
        if (bout.m_iTargetHP != hp) {
            std::printf("frame %d: T (type %d) hit, HP %lld -> %lld\n", f, o.iTarget, static_cast<long long>(hp),
                        static_cast<long long>(bout.m_iTargetHP));
            hp = bout.m_iTargetHP;
        }
        if (f % o.iEvery == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/arena_%04d.png", f);
            plat::SaveScreenshot(o.strOut + name);
        }
    }
    plat::files::Reset();
    return 0;
}
