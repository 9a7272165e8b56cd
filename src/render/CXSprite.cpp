// The sprite bank: entries, the id index, the load-job queue and the release of sprite memory.
#include "render/CXSprite.h"

#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "shell/CXRenderDebugTest.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace {

// Keeps sprite records under ids, looks them up and frees their data. Load obtains a texture and
// AppendSDF adds the record and has its sprite file read into it; Loading only queues the same
// arguments as a job. MakeAppendSdf then builds the index that GetAppendSDF reads, whose slots
// point into the deque of records. The loader's static flags steer the next load and are consumed
// by it, so they must be set right before the call.
void ClearLoadFlags() {
    CXTextureLoader::m_bSetName = 0;
    CXTextureLoader::m_bPassSDF = 0;
    CXTextureLoader::m_bPassPNG = 0;
}

void ReleaseMotions(VXSPRITE& s) {
    if (s.pMotion) {
        // Works from the inside out, because each level holds the pointers to the next: modules,
        // then frames, then motions.
        for (int i = 0; i < s.nSprCount; ++i) {
            VXSPRITEMOTION& motion = s.pMotion[i];
            if (!motion.pFrame) continue;
            for (int f = 0; f < motion.nFrameCount; ++f)
                delete[] motion.pFrame[f].pModule;
            delete[] motion.pFrame;
        }
        delete[] s.pMotion;
    }
    // Clearing the pointer and count makes a second release of the same record do nothing.
    s.pMotion = nullptr;
    s.nSprCount = 0;
}

} // namespace

CXSprite::~CXSprite() {
    // The records go before the loader's textures, since they hold bitmap pointers. Release frees
    // motions and names but no bitmap.
    Release();
    CXTextureLoader::Release();
}

void CXSprite::Release() {
    for (VXSPRITE& s : m_pXSprite)
        ReleaseSDFData(s);
    m_pXSprite.clear();
    // The index must be emptied together with the records, or its slots would point at destroyed
    // entries.
    m_pvXSpriteIndex.clear();
    m_iXSpriteCount = 0;
    ReleaseLoading();
}

VXSPRITE* CXSprite::Find(int id) {
    // A linear search in order of addition; frequent lookups should go through the index instead.
    for (VXSPRITE& s : m_pXSprite)
        if (s.iID == id) return &s;
    return nullptr;
}

VXSPRITE& CXSprite::AppendEntry(int id, _MyBitmap* bitmap) {
    VXSPRITE& entry = m_pXSprite.emplace_back();
    entry.SetDefaults();
    entry.iID = id;
    entry.pBitmap = bitmap;
    m_iXSpriteCount = static_cast<int>(m_pXSprite.size());
    // An entry added after the index was built takes over its own slot when that slot only held the
    // fallback; ids past the index keep being clamped.
    if (id >= 0 && id < static_cast<int>(m_pvXSpriteIndex.size())) {
        VXSPRITE*& slot = m_pvXSpriteIndex[id];
        if (!slot || slot->iID != id) slot = &entry;
    }
    return entry;
}

_MyBitmap* CXSprite::Load(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int bNoTexture,
                          int bNullBmp) {
    // An id is loaded once. A repeat returns null and leaves the first record alone, but still
    // uses up the flags meant for this call.
    if (Find(id)) {
        ClearLoadFlags();
        return nullptr;
    }
    if (CXTextureLoader::m_bPassPNG) {
        CXTextureLoader::m_bPassPNG = 0;
        // The id is still registered, with no bitmap, so later lookups find a record. Null is
        // therefore not always a failure.
        AppendEntry(id, nullptr);
        return nullptr;
    }
    if (!bitmap && !bNoTexture) bitmap = CXTextureLoader::Load(name, id);
    // With bNoTexture a missing bitmap is accepted here, and AppendSDF then decides by whether the
    // sprite file exists.
    if (!bitmap && !bNoTexture && !bNullBmp) {
        ClearLoadFlags();
        return nullptr;
    }
    AppendSDF(bitmap, name, id, sdfName, bNullBmp);
    CXTextureLoader::Reset();
    return bitmap;
}

void CXSprite::AppendSDF(_MyBitmap* bitmap, std::string name, int id, std::string sdfName, int bNullBmp) {
    plat::LogDebug("1. CXSprite::AppendSDF (%s) (%s)", name.c_str(), sdfName.c_str());
    if (!bitmap && !bNullBmp) {
        plat::LogDebug("1. pBmp is null (%s) (%s)", name.c_str(), sdfName.c_str());
        const std::string file = (!name.empty() && !sdfName.empty()) ? sdfName : name;
        // Checked before the record is added, so a sprite with neither picture nor file leaves no
        // entry behind.
        if (!plat::files::IsFileExist(file + ".sdf")) {
            plat::LogDebug("2-1. SDF is null (%s) (%s)", name.c_str(), sdfName.c_str());
            CXTextureLoader::m_bPassSDF = 0;
            return;
        }
    }
    // The record must exist before the file is read, because the loader fills it through the
    // pointer passed below.
    VXSPRITE& entry = AppendEntry(id, bitmap);
    if (!bitmap && bNullBmp) plat::LogDebug("bNullBmp: %s, %d", name.c_str(), id);
    plat::LogDebug("2. CXSprite::AppendSDF (%s) (%s)", name.c_str(), sdfName.c_str());
    if (!bNullBmp && !name.empty()) CXTextureLoader::SDF(sdfName.empty() ? name : sdfName, &entry, 0, 0);
    plat::LogDebug("3. CXSprite::AppendSDF (%s) (%s)", name.c_str(), sdfName.c_str());
}

CXSpriteLoading* CXSprite::Loading(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int bNoTexture,
                                   int bNullBmp) {
    for (CXSpriteLoading* job : m_pvXSpriteLoading) {
        // Only queued jobs are compared; the bank itself is not searched for the id.
        if (job->iID == id) {
            CXTextureLoader::Reset();
            return nullptr;
        }
    }
    auto* job = new CXSpriteLoading;
    job->Set(std::move(name), id, bitmap, std::move(sdfName), bNoTexture, bNullBmp);
    // The queue owns the job and ReleaseLoading deletes it, so callers may fill in the returned
    // pointer but must not free it.
    m_pvXSpriteLoading.push_back(job);
    if (CXTextureLoader::m_bPassProgress) {
        job->bPassProgress = CXTextureLoader::m_bPassProgress;
        // The flag moves to this job and is cleared, so the next job doesn't inherit it.
        CXTextureLoader::m_bPassProgress = 0;
    }
    CXTextureLoader::Reset();
    return job;
}

void CXSprite::ReleaseLoading() {
    for (CXSpriteLoading* job : m_pvXSpriteLoading)
        delete job;
    m_pvXSpriteLoading.clear();
    m_iLoadingIndex = 0;
}

VXSPRITE* CXSprite::AppendSDFEx(int id) {
    VXSPRITE* entry = Find(id);
    // With ids 0 and 2 in the bank, slot 1 gets the entry of id 2, until an entry with id 1 is
    // added and takes the slot over.
    if (!entry && !m_pXSprite.empty()) entry = &m_pXSprite.back();
    // The slot number is the position in the vector, not the id, so ids must be appended in order
    // from 0. Calling MakeAppendSdf again adds slots at the end instead of rebuilding.
    m_pvXSpriteIndex.push_back(entry);
    return entry;
}

void CXSprite::MakeAppendSdf(int n) {
    for (int i = 0; i < n; ++i)
        AppendSDFEx(i);
}

VXSPRITE* CXSprite::GetAppendSDF(int id) {
    if (m_pvXSpriteIndex.empty()) return nullptr;
    const int last = static_cast<int>(m_pvXSpriteIndex.size()) - 1;
    // Negative ids also end up at the last slot: with three slots, both 7 and -1 return slot 2.
    // Callers that need an exact match should compare iID.
    if (id < 0 || id > last) {
        CXRenderDebugTest::MessageBoxEXC("iID > m_pvXSpriteIndex.size()-1");
        id = last;
    }
    return m_pvXSpriteIndex[id];
}

void CXSprite::ReleaseSDFData(VXSPRITE& sprite) {
    // A non-zero iShare marks data borrowed from another record; freeing it here would leave the
    // owner with dead pointers.
    if (sprite.iShare != 0) return;
    ReleaseMotions(sprite);
    delete[] sprite.pFileName;
    sprite.pFileName = nullptr;
}

void CXSprite::ReleaseSDF(VXSPRITE* entries, int count) {
    if (!entries) return;
    // The first record speaks for the whole array: if it borrows, no element's data is freed, only
    // the array.
    if (entries[0].iShare == 0 && count > 0)
        for (int i = 0; i < count; ++i)
            ReleaseSDFData(entries[i]);
    delete[] entries;
}

void CXSprite::ReleaseSDF(VXSPRITE* sprite) {
    if (!sprite) return;
    if (sprite->iShare == 0 && sprite->iID != -10000) ReleaseSDFData(*sprite);
    // Deletes the record itself, so it is meant for records created with new, never for entries of
    // the bank's deque.
    delete sprite;
}

void CXSprite::ReleaseSDFAni(VXSPRITE* sprite) {
    if (!sprite) return;
    if (sprite->iShare != 0) {
        delete sprite;
        return;
    }
    // For a record with its own data only the motions go; the record and its file name stay with
    // the caller.
    ReleaseMotions(*sprite);
}

_MyBitmap* CXSprite::LoadSprite(std::string name, int id) {
    return CXTextureLoader::Load(std::move(name), id);
}

bool CXSprite::OnSpriteSortList(VXSPRITE* a, VXSPRITE* b) {
    // Ascending by id; equal ids compare false in both directions.
    return a && b && a->iID >= 0 && b->iID >= 0 && a->iID < b->iID;
}
