// Downloads a picture by name into the writable folder and loads it as a texture. Nothing in the game
// creates one; it is kept for the picture folder of the server.
#pragma once

#include "platform/Node.h"

#include <memory>
#include <string>

namespace plat {
class Texture;
}

class CXUrlDownload : public plat::Node {
public:
    CXUrlDownload();
    ~CXUrlDownload() override;

    // Fetches picture base + name + ".png"; the reply (next frames) writes <writable>/<name>.png and
    // loads it. False, with nothing sent, for a name that is not a plain file name.
    bool Load(const std::string& name);

    // The server root's picture folder.
    static std::string GetPictureBase();

    int m_bLoaded = 0; // 1 once the picture is written and loaded, -1 after a failure
    std::string m_strPath;
    plat::Texture* m_pTexture = nullptr;

private:
    std::shared_ptr<CXUrlDownload*> m_pSelf;
};
