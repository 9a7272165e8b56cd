// Picture and sprite-file loading: bitmaps over the engine's texture cache, and the sprite-file reader.
#pragma once

#include "render/MyBitmap.h"

#include <string>
#include <vector>

struct VXSPRITE;

class CXTextureLoader {
public:
    // name + ".pkm" (ETC1 with "_a.pkm" alpha) or name + ".png". Null, logged, when the file is missing,
    // already cached (use LoadExist) or does not decode. id >= 0 registers the bitmap for Release.
    static _MyBitmap* Load(std::string name, int id);
    // A record over an already cached texture (bMake set and found), not registered and holding no
    // reference; out is the cached texture or null.
    // Starts reading and decoding name's picture(s) (as Load finds them) on a worker thread; the next
    // Load of name only uploads those pixels. Nothing for a missing or cached texture, one already
    // started, or past a few at once. A picture the worker cannot decode is loaded the plain way.
    static void PrefetchTexture(const std::string& name);
    // Drops the decodes that no Load took (after their workers end).
    static void DropPrefetchedTextures();
    static _MyBitmap* LoadExist(std::string name, plat::Texture*& out, int bMake);
    static void AddMyBitmapManager(_MyBitmap* bitmap);
    // Frees a bitmap and its cache entries; a registered bitmap is unregistered first, so it is never
    // freed twice. A negative iID only logs.
    static void FreeMyBitmap(_MyBitmap* bitmap);
    // Frees a sprite's bitmap by its sharing fields.
    static void FreeMyBitmap(VXSPRITE* sprite);
    static void ReleaseTexture(plat::Texture* texture);
    // Frees every registered bitmap, clears the one-shot flags, drops unused cache entries.
    static void Release();
    static void Reset();
    static void Remove();

    // Reads the sprite file of name (".sdf", else ".sdf.ccz") into sprite; the caller prepares the
    // record and sets pBitmap first. Returns sprite, or null when nothing usable was read.
    // bCopyName keeps a copy of name in pFileName; iMaxMotions > 0 limits the motions read.
    static VXSPRITE* SDF(std::string name, VXSPRITE* sprite, int bCopyName, int iMaxMotions);
    // Starts reading name's sprite file (and inflating a ".sdf.ccz") on a worker thread; the next SDF of
    // name takes those bytes instead of doing that work on the GL thread. Nothing for a missing file, one
    // already started, or past a few reads at once.
    static void PrefetchSDF(const std::string& name);
    // Drops the reads that no SDF took (after their workers end).
    static void DropPrefetchedSDF();
    // Parses sprite-file bytes held in memory (the step of SDF after the file is read). A file whose
    // counts run past its bytes is refused with a log line before anything is allocated.
    static VXSPRITE* ParseSDF(const unsigned char* data, int size, VXSPRITE* sprite, const std::string& path,
                              int iMaxMotions);

    static std::vector<_MyBitmap*> m_vecMyBitmapManager;
    static int m_iTexType;      // 0 linear, 1 nearest, other: the engine's default
    static int m_bSetName;      // one-shot carried by load jobs; no further effect
    static int m_bPassSDF;      // one-shot: the next SDF call reads nothing
    static int m_bPassPNG;      // one-shot: the next bank load reserves an empty entry
    static int m_bPassProgress; // one-shot: taken over by the next queued load job
    static int m_bAlignScale;   // when set, every file's align is replaced by trunc(m_fAlignScale)
    static float m_fAlignScale;
};
