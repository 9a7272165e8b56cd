// One loaded picture: an engine texture with the names of the files it came from.
#pragma once

#include <string>

namespace plat {
class Texture;
}

struct _MyBitmap {
    int iID = 0;                       // negative: FreeMyBitmap leaves the record alone
    plat::Texture* pTexture = nullptr; // one reference held by the record (none for LoadExist records)
    std::string strFileName;           // name + ".pkm" or ".png"; empty for LoadExist records
    std::string strAlphaFileName;      // name + "_a.pkm" when an alpha texture was attached
};
