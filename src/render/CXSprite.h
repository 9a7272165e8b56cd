// The sprite bank: sprites added once under an id, found through an id index in constant time.
#pragma once

#include "render/VXSPRITE.h"

#include <deque>
#include <string>
#include <vector>

struct _MyBitmap;
class CXSpriteLoading;

class CXSprite {
public:
    CXSprite() = default;
    // Frees every entry and queued job, then the loader's registered textures.
    ~CXSprite();
    CXSprite(const CXSprite&) = delete;
    CXSprite& operator=(const CXSprite&) = delete;

    // Adds one sprite now (texture unless given or bNoTexture, then its sprite file). Returns the bitmap
    // used, or null (id already present, pass flag, or no picture).
    _MyBitmap* Load(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int bNoTexture, int bNullBmp);
    void AppendSDF(_MyBitmap* bitmap, std::string name, int id, std::string sdfName, int bNullBmp);
    // Queues a kind-0 job; null when a job with that id is queued already.
    CXSpriteLoading* Loading(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int bNoTexture,
                             int bNullBmp);
    void ReleaseLoading();

    // Appends one index slot for id: the first entry with that id, else the last entry, else null.
    VXSPRITE* AppendSDFEx(int id);
    void MakeAppendSdf(int n);
    // The entry of id; an id outside the index is clamped to its last slot after a message to the debug
    // hook, which shows nothing. Null for an empty index.
    VXSPRITE* GetAppendSDF(int id);

    static void ReleaseSDF(VXSPRITE* entries, int count);
    static void ReleaseSDF(VXSPRITE* sprite);
    static void ReleaseSDFAni(VXSPRITE* sprite);
    // Frees one record's motion data and file name (not the record); nothing for a borrowing record.
    static void ReleaseSDFData(VXSPRITE& sprite);

    // As the destructor, without releasing the loader's textures.
    void Release();
    _MyBitmap* LoadSprite(std::string name, int id);
    static bool OnSpriteSortList(VXSPRITE* a, VXSPRITE* b);

    // Entries in order of addition. A deque never moves its elements on push_back, so index slots and
    // callers' pointers stay valid when entries are added after the index was built.
    std::deque<VXSPRITE> m_pXSprite;
    std::vector<VXSPRITE*> m_pvXSpriteIndex;
    std::vector<CXSpriteLoading*> m_pvXSpriteLoading;
    int m_iLoadingIndex = 0;
    int m_iLoadingPercent = 0;
    int m_bMakeIndex = 0;
    int m_iXSpriteCount = 0;

private:
    VXSPRITE* Find(int id);
    VXSPRITE& AppendEntry(int id, _MyBitmap* bitmap);
};
