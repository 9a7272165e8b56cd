// The load queue runner: drains the sprite bank's job vector one batch per loading frame.
#include "shell/CXRenderBaseUI.h"

#include "platform/Log.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"

namespace {

// Kinds outside 1-11 are sprite jobs.
int KindOf(const CXSpriteLoading& job) {
    return job.iKind >= 1 && job.iKind <= 11 ? job.iKind : 0;
}

} // namespace

CXRenderBaseUI::LoadResult CXRenderBaseUI::OnLoadingJob(CXSpriteLoading& job, CXSprite& bank) {
    switch (KindOf(job)) {
    case 0:
        CXTextureLoader::Reset();
        if (job.bSetName) CXTextureLoader::m_bSetName = 1;
        if (job.bPassSDF) CXTextureLoader::m_bPassSDF = 1;
        if (job.bPassPNG) CXTextureLoader::m_bPassPNG = 1;
        bank.Load(job.strName, job.iID, job.pBitmap, job.strSDFName, job.bNoTexture, job.bNullBmp);
        break;
    case 1:
        if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->LoadFx(job.strName);
        break;
    case 2:
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT(job.strName, job.iID);
        break;
    case 3:
        if (CXStateLoader::ms_pSingleton) CXStateLoader::ms_pSingleton->Load(job.strName, job.iID);
        break;
    default: break;
    }
    return LoadResult::Done;
}

int CXRenderBaseUI::OnLoadingTexture(int indexCount) {
    if (!m_bLoadQueued) return 0;
    CXSprite* bank = CXGames::GetSprite();
    if (!bank) return 0;
    std::vector<CXSpriteLoading*>& jobs = bank->m_pvXSpriteLoading;
    for (;;) {
        if (bank->m_iLoadingIndex >= static_cast<int>(jobs.size())) break;
        CXSpriteLoading* last = nullptr;
        int handled = 0;
        for (;;) {
            CXSpriteLoading* job = jobs[bank->m_iLoadingIndex];
            const LoadResult result = OnLoadingJob(*job, *bank);
            if (result == LoadResult::Again) return 0;
            ++bank->m_iLoadingIndex;
            if (result == LoadResult::Failed) return 0;
            ++handled;
            last = job;
            // A job with a count below 1 is taken as a batch of one.
            const int count = job->iCount < 1 ? 1 : job->iCount;
            if (handled >= count || bank->m_iLoadingIndex >= static_cast<int>(jobs.size())) break;
            CXSpriteLoading* next = jobs[bank->m_iLoadingIndex];
            if (KindOf(*next) != KindOf(*job)) {
                last = next;
                break;
            }
        }
        if (bank->m_iLoadingIndex >= static_cast<int>(jobs.size())) break;
        if (!last->bPassProgress) return 0;
    }
    plat::LogDebug("pSprite->m_pvXSpriteLoading.size(), %d", static_cast<int>(jobs.size()));
    bank->ReleaseLoading();
    OnLoadingFinished();
    if (!bank->m_bMakeIndex) {
        bank->MakeAppendSdf(indexCount);
        bank->m_bMakeIndex = 1;
    }
    return 1;
}
