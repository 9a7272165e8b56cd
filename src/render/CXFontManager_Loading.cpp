// The loading screen of every loading frame, and the first run's hand-shake with the Java side.
#include "render/CXFontManager.h"

#include "battle/core/CXObjManager.h"
#include "net/CXNetwork.h"
#include "platform/AudioEngine.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "platform/Texture.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"

#include <algorithm>
#include <cstdio>

namespace {

// Same number as kFontLanguage, whose enum is local to CXFontManager.cpp; the two have to change
// together.
constexpr int c_iLoadingFont = -1000;
constexpr float c_fLoadingTextSize = 40.0f;
const PVRTVec3 c_vWhite(1.0f, 1.0f, 1.0f);

bool HasTexture(const VXSPRITE* sprite) {
    return sprite && sprite->pBitmap && sprite->pBitmap->pTexture;
}

// Reads as 0 until the parameter singleton exists, which selects the English caption below.
int LanguageCode() {
    return CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->GetLanguageCode() : 0;
}

// A motion out of range draws nothing instead of being clamped, so callers may pass a null picture
// or a motion the sprite lacks.
void DrawCentred(VXSPRITE* sprite, int motion, int frame, float scale) {
    if (!sprite || !sprite->pMotion || motion < 0 || motion >= sprite->nSprCount) return;
    sprite->iCurFrame = frame;
    PVRTVec2 centre = CXSurface::m_vSize * 0.5f;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(centre.x, centre.y, 0.0f), PVRTVec3(0.0f, 0.0f, 0.0f),
                              PVRTVec3(scale, scale, 1.0f), &desc);
}

const char* const kLoadingNames[2] = {"ui_loading01", "ui_loading02"};

} // namespace

void CXFontManager::PrefetchSprite() {
    for (int i = 0; i < 2; ++i) {
        // A filled slot is skipped here as in OnLoadSprite, so no read is started that nobody
        // would take.
        if (m_pXSpriteLoading[i]) continue;
        CXTextureLoader::PrefetchTexture(kLoadingNames[i]);
        CXTextureLoader::PrefetchSDF(kLoadingNames[i]);
    }
}

void CXFontManager::OnLoadSprite() {
    for (int i = 0; i < 2; ++i) {
        if (m_pXSpriteLoading[i]) continue;
        _MyBitmap* bitmap = CXTextureLoader::Load(kLoadingNames[i], -1);
        // The slot stays empty after a failed load, so a later call tries again.
        if (!bitmap) continue;
        auto* sprite = new VXSPRITE{};
        sprite->SetDefaults();
        sprite->pBitmap = bitmap;
        // The slot is filled before the SDF is read: if that fails, the sprite stays with its
        // bitmap but without bLoaded, and ReleaseSprite still finds it.
        m_pXSpriteLoading[i] = sprite;
        if (CXTextureLoader::SDF(kLoadingNames[i], sprite, 0, 0)) {
            // Set again so that the sprite ends with the bitmap loaded above, whatever SDF left in
            // the field.
            sprite->pBitmap = bitmap;
            sprite->bLoaded = 1;
        }
    }
}

void CXFontManager::ReleaseSprite() {
    for (VXSPRITE*& sprite : m_pXSpriteLoading) {
        if (!sprite) continue;
        if (sprite->pBitmap) CXTextureLoader::FreeMyBitmap(sprite->pBitmap);
        // Cleared before ReleaseSDF, so that call never sees the freed bitmap.
        sprite->pBitmap = nullptr;
        CXSprite::ReleaseSDF(sprite); // frees the record too
        sprite = nullptr;
    }
}

void CXFontManager::ReleaseSpriteLogo() {
    if (!m_pXSpriteLogo) return;
    if (m_pXSpriteLogo->pBitmap) CXTextureLoader::FreeMyBitmap(m_pXSpriteLogo->pBitmap);
    m_pXSpriteLogo->pBitmap = nullptr;
    if (m_pXSpriteLogo->pMotion)
        CXSprite::ReleaseSDF(m_pXSpriteLogo); // frees the record too
    else
        delete m_pXSpriteLogo;
    m_pXSpriteLogo = nullptr;
}

void CXFontManager::InitializePacket() {
    // DrawFirstLoading calls this on each frame from 21 percent on; the flag turns the repeats
    // into no-ops.
    if (m_bInitializePacket) return;
    if (CXNetwork* network = CXEngine::GetNetwork()) {
        XGameServerUpdate update;
        network->OnSend(9, &update);
    }
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->InitializeBuildVersionSdk();
    m_bInitializePacket = 1;
}

// Picks one screen per call in a fixed order: logo, first-load picture, later loading, first load
// without picture. The picture is tested before m_bLoadingDone, so the first-load screen goes on
// until the picture's sprite is released, even when loading is already done.
void CXFontManager::DrawLoading() {
    if (HasTexture(m_pXSpriteLogo)) {
        plat::Texture* t = m_pXSpriteLogo->pBitmap->pTexture;
        float w = float(t->GetPixelWidth()), h = float(t->GetPixelHeight());
        XRenderDESC desc;
        desc.pBitmap = m_pXSpriteLogo->pBitmap;
        CXRender2D::DrawSprite((CXSurface::m_vSize.x - w) * 0.5f, (CXSurface::m_vSize.y - h) * 0.5f, w, h, 0, 0, w, h,
                               &desc, PVRTVec3());
        return;
    }
    VXSPRITE* picture = m_pXSpriteLoading[0];
    if (HasTexture(picture)) {
        DrawFirstLoading(picture, m_pXSpriteLoading[1], m_iLoadingFrame);
        return;
    }
    if (CXEngine::ms_pSingleton && CXEngine::ms_pSingleton->m_bLoadingDone) {
        DrawLaterLoading();
        return;
    }
    // The first load without its picture (missing or unreadable): the touch wait and the hand-shake
    // still run, or the load queue would never start; only the picture is left out.
    if (m_iLoadingFrame == 0) return;
    if (!m_bLoadingNoPicture) {
        plat::LogWarning("CXFontManager::DrawLoading: no loading picture ui_loading01; the first load goes on without it");
        m_bLoadingNoPicture = 1;
    }
    DrawFirstLoading(nullptr, m_pXSpriteLoading[1], m_iLoadingFrame);
}

// Runs the first load as a small state machine on k and m_iTouchCount. A count of 0 waits for a
// touch, 1 marks the touch, and after that it counts frames up to the release at 30. The lower
// half paints either the fade or the progress bar, and stores the percent that the upper half
// reads on the next frame.
void CXFontManager::DrawFirstLoading(VXSPRITE* picture, VXSPRITE* bar, int k) {
    CXSprite* bank = CXGames::ms_pXSprite;
    int jobs = bank ? int(bank->m_pvXSpriteLoading.size()) : 0;
    int done = bank ? bank->m_iLoadingIndex : 0;
    // Motion 0 shows while nothing is queued, motion 1 once there are jobs.
    DrawCentred(picture, jobs > 0 ? 1 : 0, 0, 1.0f);
    // The increment sits inside this branch, so a counter at 0 stays there until code outside this
    // function moves it; until then no touch is taken.
    if (k != 0) {
        if (k == 3) {
            // Loads the clip that the touch plays, well before touches are accepted at k = 30.
            CXMusic::Preload(std::string("wave63") + ".ogg");
            if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnGameDataLoaded();
        }
        m_iLoadingFrame = k + 1;
        // The prompt appears from k = 40, ten frames after touches start to count, and goes away
        // with the touch. With an fDelay of 5, k = 52 gives int(12 / 5) = frame 2, wrapped at the
        // motion's frame count.
        if (k >= 40 && !m_bLoadingRelease && m_iTouchCount == 0 && picture && picture->nSprCount > 2) {
            const VXSPRITEMOTION& prompt = picture->pMotion[2];
            int frame = 0;
            if (prompt.nFrameCount > 0 && prompt.fDelay > 0.0f)
                frame = int(float(k - 40) / prompt.fDelay) % prompt.nFrameCount;
            DrawCentred(picture, 2, frame, 0.8f);
        }
        if (k + 1 >= 31 && !m_bLoadingRelease && m_iTouchCount == 0) {
            CXMouse* mouse = CXSystems::GetMouse();
            if (mouse && mouse->IsTouched(1, PVRTVec2(0.0f, 0.0f), CXSurface::m_vSize, nullptr) == 1) {
                m_iTouchCount = 1;
                plat::AudioEngine::Play2d(std::string("wave63") + ".ogg", false, 0.5f);
                // Leaves before the counter step, so the touch frame ends at exactly 1 and paints
                // no bar or fade.
                return;
            }
        }
        if (m_iTouchCount != 0) {
            ++m_iTouchCount;
            // Reached 29 frames after the touch. The equality test makes OnExecutor run once, as
            // the count only rises from here.
            if (m_iTouchCount == 30) {
                m_bLoadingRelease = 1;
                if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnExecutor();
            }
            // This is the percent stored near the end of an earlier call, so the thresholds lag
            // the bar by a frame.
            int percent = bank ? bank->m_iLoadingPercent : 0;
            if (percent >= 21) InitializePacket();
            if (percent >= 51 && !m_bInitializeNetwork) {
                if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnInitializeAdmobAds();
                m_bInitializeNetwork = 1;
            }
        }
    }
    // Black cover that clears as frames pass: 0.9 at frame 0, 0.4 at frame 50, nothing from about
    // frame 90. A touch or a queued job ends it early.
    if (m_iTouchCount == 0 && jobs == 0) {
        float alpha = std::min(0.9f - 0.01f * float(m_iLoadingFrame), 1.0f);
        if (alpha > 0.0f) CXRender2D::DrawRectFull(PVRTVec4(0.0f, 0.0f, 0.0f, alpha), nullptr);
        return;
    }
    if (!HasTexture(bar)) return;
    plat::Texture* t = bar->pBitmap->pTexture;
    float w = float(t->GetPixelWidth()), h = float(t->GetPixelHeight());
    int p = std::min(done, jobs);
    // A touch can bring the code here with no jobs queued, and the 1 keeps the divisions below
    // from dividing by zero.
    int q = std::max(jobs, 1);
    // The bar is stretched, not cropped, as the source size stays w by h. For w = 400 and 3 of 4
    // jobs done, 300 x 1.1 = 330 of a full 440. The left edge at 567 - 220 = 347 centres the full
    // bar on x = 567.
    float width = 1.1f * std::min(float(std::max(p, 0)) * w / float(q), w);
    XRenderDESC desc;
    desc.pBitmap = bar->pBitmap;
    CXRender2D::DrawSprite(567.0f - 0.55f * w, 545.0f - 0.565f * h, width, 1.13f * h, 0, 0, w, h, &desc, PVRTVec3());
    // Called with the picture's texture or without a picture at all: the percent drives the requests.
    if (jobs > 0) {
        int percent = p * 100 / q;
        if (bank) bank->m_iLoadingPercent = percent;
        std::string caption = LanguageCode() == 1 ? "생존자 수색 중" : "Loading survivors";
        caption += "...";
        CXRender2D::DrawString(c_iLoadingFont, caption, PVRTVec2(568.0f, 587.0f), c_fLoadingTextSize, c_vWhite, 1, 1,
                               nullptr);
        CXRender2D::DrawString(c_iLoadingFont, CXSystemFiles::ToString(percent) + "%", PVRTVec2(568.0f, 617.0f),
                               c_fLoadingTextSize, c_vWhite, 1, 1, nullptr);
    }
}

void CXFontManager::DrawLaterLoading() {
    CXSprite* bank = CXGames::ms_pXSprite;
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // The battle objects are drawn first so that the caption lies over them.
    if (host && host->GetBattleLoadStep() != 0) {
        if (CXObjManager* objects = CXGames::GetObjManager()) objects->OnRender2D();
    }
    int jobs = bank ? int(bank->m_pvXSpriteLoading.size()) : 0;
    // Also covers a missing bank, for which jobs is 0; the lines below use bank without a test and
    // divide by jobs.
    if (jobs == 0) return;
    int percent = bank->m_iLoadingIndex * 100 / jobs;
    bank->m_iLoadingPercent = percent;
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    std::string caption = files ? files->GetGameUIFileTXT(0, 36) : std::string();
    // Measured before the caption may be swapped for text 37 and before the dots are added, so
    // both captions share one anchor and the line does not jump.
    int length = CXSystemFiles::GetConvertStringLength(caption);
    if (host && host->GetGameStartTick() == 2 && files) caption = files->GetGameUIFileTXT(0, 37);
    caption += "...";
    // A length of 10 gives 568 + 10 x 0.55 x 40 x 0.5 = 678: the caption is anchored at 673 and
    // the percent at 683, leaving a gap of 10 between them.
    float x = 568.0f + float(length) * 0.55f * c_fLoadingTextSize * 0.5f;
    CXRender2D::DrawString(c_iLoadingFont, caption, PVRTVec2(x - 5.0f, 555.0f), c_fLoadingTextSize, c_vWhite, 2, 1,
                           nullptr);
    // Only the shown number starts at 1; the stored percent can be 0.
    CXRender2D::DrawString(c_iLoadingFont, CXSystemFiles::ToString(std::max(percent, 1)) + "%",
                           PVRTVec2(x + 5.0f, 555.0f), c_fLoadingTextSize, c_vWhite, 0, 1, nullptr);
}
