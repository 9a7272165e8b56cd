/*
 * Takes a view through loading into running and fades the picture and the music between views.
 * OnLoading is called repeatedly and returns early until the current stage is done; the last stage
 * sets m_iState to 1. OnRunning moves, draws and then calls OnState, which lays the black cover
 * over the finished picture. A non-zero m_iNextViewID starts a fade-out whose end turns it into a
 * pending switch, and the fades are timed in frames of m_iCurTick.
 */
#include "shell/CXViewEntry.h"

#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "render/CXRender2D.h"
#include "render/CXStateGlobalLoader.h"
#include "render/CXSurface.h"
#include "shell/CXEngine.h"
#include "render/CXFontManager.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"

#include <cstdlib>

namespace {

// The music volume percent of the options record; 0 (no ramp) without the records.
long long MusicVolumeOption() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOOptions || !io->m_pXFileIOOptions->m_pClass) return 0;
    return static_cast<int32_t>(io->m_pXFileIOOptions->m_pClass->fMusicVolume);
}

} // namespace

void CXViewEntry::Initialize() {
    std::srand(plat::clock::RandomSeed());
    InitNetwork();
}

void CXViewEntry::InitNetwork() {
    if (CXNetwork* network = CXEngine::GetNetwork()) network->Reset();
}

void CXViewEntry::SetViewID(int viewID, int pending) {
    // A zero flag does not withdraw a switch that is already pending.
    if (pending) m_bChangeView = 1;
    m_iViewID = viewID;
    m_iFadeMode = 0;
}

void CXViewEntry::GetBackClicked(int& out) {
    if (!m_bBackClicked) return;
    out = 1;
    m_bBackClicked = 0;
}

void CXViewEntry::OnLoading() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (!engine) return;
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    if (m_iViewID != 0) {
        if (fonts) fonts->DrawLoading();
        // The count stops at 100, so the steps tied to counts 1 and 2 are not repeated unless the
        // count is reset.
        if (engine->m_iLoadingCount <= 99) ++engine->m_iLoadingCount;
        int c = engine->m_iLoadingCount;
        if (c == 1) {
            if (fonts) fonts->PrefetchSprite();
            return;
        }
        if (c == 2 && fonts) {
            fonts->ReleaseSpriteLogo();
            fonts->OnLoadSprite();
            fonts->m_iLoadingFrame = 1;
        }
        // This stage ends when the font manager reports the loading picture released; without a
        // manager it keeps waiting. View id 0 skips the stage.
        if (!fonts || fonts->m_bLoadingRelease == 0) {
            ++m_iCurTick;
            return;
        }
    }
    // The parameters and textures wait for the engine's data; the tick stands still meanwhile.
    if (engine->m_bLoadDatas == 0) return;
    if (m_bLoadParams == 0) {
        if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(2);
        OnLoadParams();
        m_bLoadParams = 1;
        return;
    }
    // The first hook that returns 0 ends the frame, and the next call starts again at
    // OnLoadTexture, so the hooks must bear being called many times.
    if (!OnLoadTexture() || !OnReloadTexture() || !OnReloadBattleTexture() || !OnLoadingTexture()) return;
    if (OnLoadObjects()) {
        // The flag belongs to the engine, not the view, so a later view skips this clean-up unless
        // the flag is cleared there.
        if (engine->m_bLoadingDone == 0) {
            if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->StopAll();
            plat::Director::Get().SetDepthTest(false);
            if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->GetClipBoardManager();
            if (fonts) fonts->ReleaseSprite();
            engine->m_bLoadingDone = 1;
        }
        m_iState = 1;
    }
    ++m_iCurTick;
}

void CXViewEntry::OnRunning() {
    OnTransform();
    OnRender2D();
    OnState();
    ++m_iCurTick;
}

// The result is above 0 in every case, since a missing, zero or negative length falls back to 30;
// DrawFade divides by it.
float CXViewEntry::GetFadeFrames() {
    CXStateGlobalLoader* global = CXGames::GetStateGlobal();
    float d = global && global->m_pFadeFrames ? *global->m_pFadeFrames : 0.0f;
    return d > 0.0f ? d : c_fDefaultFadeFrames;
}

int CXViewEntry::DrawFade(int direction) {
    // Start tick 0 means no fade is under way, and the first step takes the current tick. At tick
    // 0 the start stays unset and is taken one frame later.
    if (m_iFadeTick == 0) m_iFadeTick = m_iCurTick;
    float d = GetFadeFrames();
    float t = static_cast<float>(static_cast<unsigned>(m_iCurTick - m_iFadeTick));
    float alpha = 0.0f;
    int ended = 0;
    if (direction == 1) {
        float r = t / d;
        alpha = r > 1.0f ? 1.0f : r;
        // The fade ends only past its full length: with d = 30, t = 15 gives alpha 0.5, t = 30
        // gives 1 without ending, and t = 31 ends it.
        ended = r > 1.0f ? 1 : 0;
        // The music follows the cover down.
        long long p = MusicVolumeOption();
        if (p != 0) {
            // The option curve InitVolume applies, so the ramp starts where the music already is.
            float m = CXMusic::GetVolumeCurve(p);
            // Falls in a straight line: with d = 30, t = 10 leaves two thirds of m and t = 30
            // leaves 0.
            float v = m * (d - t) / d;
            if (CXMusic* music = CXMusic::ms_pSingleton) {
                // Past the fade length (v below 0 for any audible option).
                if (t > d) {
                    music->PauseAll();
                    music->StopLoop();
                } else {
                    music->SetVolumeMusic(v);
                    music->SetVolumeFxLoop(v);
                }
            }
        }
    } else if (direction == 0) {
        // The mirror of the fade-out: with d = 30, alpha is 0.5 at t = 15 and 0 at t = 30. At t =
        // 31 the fade clears its start tick and m_bFade, which stops OnState from drawing it.
        float a = (d - t) / d;
        if (a < 0.0f) {
            m_iFadeTick = 0;
            m_bFade = 0;
            alpha = 0.0f;
            ended = 1;
        } else {
            alpha = a;
        }
    }
    // Without the cover the fade still keeps its timing and the music ramp.
    if (m_bFadeRect) {
        CXRender2D::DrawRect(0.0f, 0.0f, static_cast<float>(static_cast<int>(CXSurface::m_vSize.x)),
                             static_cast<float>(static_cast<int>(CXSurface::m_vSize.y)),
                             PVRTVec4(0.0f, 0.0f, 0.0f, alpha), nullptr);
    }
    return ended;
}

void CXViewEntry::OnState() {
    if (m_iNextViewID != 0) {
        m_bFade = 1;
        if (DrawFade(1)) {
            // With a non-zero mode the first fade-out only resets the start tick and the mode. A
            // second one, with the cover on, begins in the next frame, and its end makes the
            // switch.
            if (m_iFadeMode == 0) {
                m_bChangeView = 1;
                m_iViewID = m_iNextViewID;
            } else {
                m_iFadeTick = 0;
                m_bFadeRect = 1;
                m_bFade = 1;
                m_iFadeMode = 0;
            }
        }
        return;
    }
    if (!m_bFade) return;
    // Without a next view, mode 0 fades in; another mode fades out first and then falls back to
    // mode 0, so the fade-in follows.
    if (m_iFadeMode == 0) {
        DrawFade(0);
    } else if (DrawFade(1)) {
        m_iFadeTick = 0;
        m_bFadeRect = 1;
        m_bFade = 1;
        m_iFadeMode = 0;
    }
}
