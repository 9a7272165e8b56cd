// The fighter bench: a hero (or its enemy-side copy) and its target facing each other on the script bench,
// the target pinned in place unless a grab takes it, the player's steering as scripted stick and buttons.
#pragma once

#include "battle/attacks/ScriptBench.h"
#include "battle/core/XJoyStickInput.h"
#include "render/CXRenderCamera.h"
#include "render/XStatePlayer.h"
#include "support/ArenaBout.h"

namespace script_bench {

class FighterBench : public ScriptBench {
protected:
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 24;
        u->m_vTransform.x = x;
        u->m_vTransform.y = CXPlayer::c_fGround;
        return u;
    }
    // The hero (or its copy) facing enemy 106 (or hero 01 for a copy) at the gap; each targets the other.
    void Pair(int iType, float fGap, int iGroup = 10) {
        const float s = iGroup == 9 ? -1.0f : 1.0f;
        m_u = Unit(iType, iGroup, 2500);
        m_t = Unit(iGroup == 9 ? 1 : 106, iGroup == 9 ? 10 : 9, 2500 + s * fGap);
        ASSERT_TRUE(m_u && m_t);
        m_u->SetFlip(s > 0 ? 0 : 1);
        m_t->SetFlip(s > 0 ? 1 : 0);
        // Every attack unlocked and known to the attack table (the demo rows map only the first attack).
        m_u->m_iBuffUnlock = 1;
        for (int m = 10; m <= 21; ++m)
            m_u->GetAttackID(m);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
        m_fPinX = m_t->m_vTransform.x;
        HoldTarget();
        Clear();
    }
    void Clear() {
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // The target starts no attacks; pinned, it also stays where it was put, in motion m_iPinMotion.
    void HoldTarget() {
        if (!m_t) return;
        testing_support::HoldAttacks(*m_t);
        if (m_t->IsAnimationAttack(-1)) m_t->SetMotion(1);
        if (!m_bPin) return;
        m_t->m_vTransform.x = m_fPinX;
        m_t->m_vTransform.y = CXPlayer::c_fGround;
        m_t->m_vMoveDelta = PVRTVec3();
        if (m_t->GetMotion() != m_iPinMotion) m_t->SetMotion(m_iPinMotion);
    }
    void Start(int iMotion, int iFrame = 0) {
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(iMotion);
        m_u->SetFrame(iFrame);
        m_u->ResetAnimationTick();
    }
    // Plays the motion from a frame until it changes or n frames have run (fn looks on after each frame).
    template <class Fn> void PlayWith(int iMotion, int n, Fn fn, int iFrame = 0) {
        Start(iMotion, iFrame);
        for (int i = 0; i < n && m_u->GetMotion() == iMotion; ++i) {
            HoldTarget();
            Frame();
            fn();
        }
    }
    void Play(int iMotion, int n, int iFrame = 0) {
        PlayWith(iMotion, n, [] {}, iFrame);
    }
    int Passes(int iMotion, int iFrame) const {
        int n = 0;
        for (size_t i = 0; i < m_trace.size(); ++i)
            if (m_trace[i].iMotion == iMotion && m_trace[i].iFrame == iFrame &&
                (i == 0 || m_trace[i - 1].iFrame != iFrame || m_trace[i - 1].iMotion != iMotion))
                ++n;
        return n;
    }
    int Sounds(int iWave) const {
        int n = 0;
        for (const script_bench::XSound& w : m_sounds)
            if (w.iWave == iWave) ++n;
        return n;
    }
    std::vector<XMade> Made(const char* szName) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strName == szName && m.strClass == "shot") v.push_back(m);
        return v;
    }
    void Grab() {
        m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = m_t;
        m_t->m_fGrabDepth = 0;
        m_bPin = false;
    }
    // The player steers the hero (the camera follows it under manual control); the input is the world's
    // joystick record.
    XJoyStickInput& Steer() {
        World().pJoyControl = m_u;
        CXRenderCamera* cam = m_pField->GetGames()->m_pXRenderCamera;
        cam->m_pTarget = m_u;
        cam->m_bManualControl = 1;
        World().XJoyInput = XJoyStickInput();
        return World().XJoyInput;
    }
    void Unsteer() {
        World().pJoyControl.Reset();
        m_pField->GetGames()->m_pXRenderCamera->m_bManualControl = 0;
    }
    // Both units leave the world.
    void Part() {
        Unsteer();
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
        m_bPin = true;
        m_iPinMotion = 1;
    }
    float Range(int iRecord) const {
        const XAttack* a = m_u->m_pXStatePlayer ? m_u->m_pXStatePlayer->GetAttack(iRecord) : nullptr;
        return a ? a->fMaxDist : 0.0f;
    }

    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
    bool m_bPin = true;
    int m_iPinMotion = 1;
    float m_fPinX = 0;
};

} // namespace script_bench
