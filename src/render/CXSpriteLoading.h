// One queued load job: a bank sprite (kind 0) or another kind the load queue runs.
#pragma once

#include <string>

struct _MyBitmap;

class CXSpriteLoading {
public:
    CXSpriteLoading() = default;
    virtual ~CXSpriteLoading() = default;

    // Fills the job as CXSprite::Loading does, without the run-on flag.
    void Set(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int bNoTexture, int bNullBmp);
    void ReleaseFile() {}

    std::string strName;
    std::string strSDFName; // sprite-file name when it differs from the texture name
    int iID = 0;
    int iSubID = 0;
    _MyBitmap* pBitmap = nullptr; // used instead of loading one; not owned
    int bNoTexture = 0;
    int bSetName = 0, bPassSDF = 0, bPassPNG = 0; // the loader's one-shot flags captured at queuing
    int bNullBmp = 0;
    int bPassProgress = 0;
    int iKind = 0;
    int iCount = 1;
    int iKindCount[12] = {};
};
