// The steps every unit and mode window shares: opening with the menu loading, queued loads, the close
// button and back key, closing, and list buttons run and drawn with their list's offset.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "render/CXSpriteLoading.h"
#include "render/CXSystemFiles.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <cstdio>

namespace {

// Gives lobby windows one shared life cycle, driven by an int flag that the calling window passes
// in. StartLobbyWindow moves the flag from 1 to 2, QueueLobbyWindowLoads appends jobs to
// m_vLoadMenu, and the close button is polled and drawn from the same sheet, place and scale. On
// closing, CloseLobbyWindow frees what the caller names and ResetLobbyWindowLoads drops the jobs
// still listed. The two list button methods lend a button a shifted position for the length of one
// call.
constexpr int c_iCloseSheet = 68, c_iCloseMotion = 3;
const PVRTVec3 c_vClosePos(c_vListNameOffset.x, c_vListNameOffset.y, 0);
const PVRTVec3 c_vCloseScale(c_vListNameOffset.z, c_vListNameOffset.z, c_vListNameOffset.z);

} // namespace

// Acts on the value 1 alone: 0 (closed) and 2 or more (already started) return false, so the
// caller goes on with its own steps.
bool CXGameUIScene::StartLobbyWindow(int& open) {
    if (open != 1) return false;
    m_bLoadMenuText = 1;
    open = 2;
    return true;
}

void CXGameUIScene::QueueLobbyWindowLoads(std::initializer_list<int> sheets, std::initializer_list<XLobbyWindowText> texts) {
    // The earlier queue flag is put back at the end, so a caller that was already queueing stays
    // in that mode.
    const int queued = m_bLoadMenuQueue;
    m_bLoadMenuQueue = 1;
    for (int n : sheets)
        LoadSpriteGameBattle(n);
    for (const XLobbyWindowText& t : texts) {
        char name[64];
        std::snprintf(name, sizeof name, t.format, t.number);
        auto* job = new CXSpriteLoading;
        job->strName = name;
        job->iKind = 2;
        job->iID = t.slot;
        job->iCount = 1;
        m_vLoadMenu.push_back(job);
    }
    m_bLoadMenuQueue = queued;
}

bool CXGameUIScene::IsLobbyWindowClosePressed() {
    const bool clicked = lobby_window::Button(m_XWindowButton[c_iWindowCloseButton], m_pXSpriteUI[c_iCloseSheet], c_iCloseMotion, 0,
                                              c_vCloseScale, c_vClosePos);
    // The back key is asked every frame, so that a press is not kept for a later window.
    const bool back = lobby_window::BackKey();
    return clicked || back;
}

void CXGameUIScene::DrawLobbyWindowClose() {
    lobby_window::DrawFrame(m_pXSpriteUI[c_iCloseSheet], c_iCloseMotion, 0, c_vClosePos,
                            lobby_window::PressedScale(m_XWindowButton[c_iWindowCloseButton], c_vCloseScale));
}

void CXGameUIScene::CloseLobbyWindow(int sound, std::initializer_list<int> sheets, std::initializer_list<int> texts) {
    CXMusic::OnPlayWave(sound, -1, 0, -1.0f);
    lobby_window::ReleaseTouches();
    lobby_window::FreeSheets(*this, sheets);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
        for (int slot : texts)
            files->ResetGameUIFileTXT(slot);
}

void CXGameUIScene::ResetLobbyWindowLoads() {
    m_bLoadMenuText = 0;
    m_iLoadMenuIndex = 0;
    // The list holds owning raw pointers, so the jobs are deleted before clear() forgets them.
    for (CXSpriteLoading* job : m_vLoadMenu)
        delete job;
    m_vLoadMenu.clear();
}

void CXGameUIScene::MoveLobbyListButton(CXGameUIBattleMiniShop& b, PVRTVec3 offset, int input) {
    b.m_bWindowInput = input;
    // Position and home shift together, so the distance between them is unchanged while
    // OnTransform runs. Both are restored afterwards: the offset does not pile up over the frames,
    // and whatever OnTransform wrote to these two fields is dropped.
    const PVRTVec3 pos = b.m_vPos, home = b.m_vPosBase;
    b.m_vPos += offset;
    b.m_vPosBase += offset;
    b.OnTransform();
    b.m_vPos = pos;
    b.m_vPosBase = home;
}

void CXGameUIScene::DrawLobbyListButton(CXGameUIBattleMiniShop& b, PVRTVec3 offset) {
    const PVRTVec3 pos = b.m_vPos, home = b.m_vPosBase;
    b.m_vPos += offset;
    b.m_vPosBase += offset;
    b.OnRender2D();
    b.m_vPos = pos;
    b.m_vPosBase = home;
}
