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

// The jobs of the batch starting at `from`, as far as the loop below can tell it ahead: up to the first
// job's count, of its kind.
template <class F> void ForBatch(const std::vector<CXSpriteLoading*>& jobs, size_t from, F&& f) {
    if (from >= jobs.size()) return;
    const CXSpriteLoading& first = *jobs[from];
    const size_t count = static_cast<size_t>(first.iCount < 1 ? 1 : first.iCount);
    for (size_t i = from; i < jobs.size() && i - from < count && KindOf(*jobs[i]) == KindOf(first); ++i)
        f(*jobs[i]);
}

} // namespace

void CXRenderBaseUI::OnPrefetchJob(const CXSpriteLoading& job) {
    // Jobs that read another picture, no picture or no sprite file are left to their loads.
    if (KindOf(job) != 0 || job.strName.empty() || job.pBitmap || job.bNoTexture || job.bNullBmp || job.bPassPNG) return;
    CXTextureLoader::PrefetchTexture(job.strName);
    if (!job.bPassSDF) CXTextureLoader::PrefetchSDF(job.strSDFName.empty() ? job.strName : job.strSDFName);
}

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
    // A batch's files are read and decoded on workers: the one about to run (unless its files were
    // started a frame before), and the next one when this frame's batch is done. The loads wait for
    // them, so each job still lands in the frame the queue gives it.
    auto prefetch = [&] {
        ForBatch(jobs, static_cast<size_t>(bank->m_iLoadingIndex),
                 [&](const CXSpriteLoading& job) { OnPrefetchJob(job); });
    };
    for (;;) {
        if (bank->m_iLoadingIndex >= static_cast<int>(jobs.size())) break;
        prefetch();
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
        if (!last->bPassProgress) {
            prefetch();
            return 0;
        }
    }
    plat::LogDebug("pSprite->m_pvXSpriteLoading.size(), %d", static_cast<int>(jobs.size()));
    // What a job did not take (its sprite was in the bank already) goes with the queue.
    CXTextureLoader::DropPrefetchedTextures();
    CXTextureLoader::DropPrefetchedSDF();
    bank->ReleaseLoading();
    OnLoadingFinished();
    if (!bank->m_bMakeIndex) {
        bank->MakeAppendSdf(indexCount);
        bank->m_bMakeIndex = 1;
    }
    return 1;
}
