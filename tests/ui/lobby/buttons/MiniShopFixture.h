// Lobby buttons over a real UI host, save records and headless GL: one-motion sheets in the scene's slots,
// and a record of every sprite and text the draw step hands to the renderer.
#pragma once

#include "ui/battle/SceneFixture.h"

#include "formats/SdfWriter.h"
#include "platform/Screenshot.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <memory>
#include <string>
#include <vector>

namespace minishop_test {

using MiniShop = CXGameUIBattleMiniShop;

struct XDrawn {
    const VXSPRITE* sprite;
    PVRTVec3 pos, rot, scale;
    XRenderDESC desc;
};
struct XText {
    int font;
    std::string text;
    PVRTVec2 pos;
    float size;
    PVRTVec3 colour;
};

class MiniShopTest : public scene_test::SceneTest {
protected:
    MiniShopTest() {
        s_pSelf = this;
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sp, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale,
                                          const XRenderDESC& d) { s_pSelf->sprites.push_back({sp, pos, rot, scale, d}); };
        CXRender2D::m_pfnTextWatch = [](int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour) {
            s_pSelf->texts.push_back({font, text, pos, size, colour});
        };
    }
    ~MiniShopTest() override {
        CXRender2D::m_pfnSpriteWatch = nullptr;
        CXRender2D::m_pfnTextWatch = nullptr;
        for (MiniShop* b : m_buttons) delete b;
        CXTextureLoader::Release();
    }
    // A one-motion sheet loaded into scene slot n (its file written into the package first).
    VXSPRITE* Sheet(int slot) {
        const std::string name = CXGameUIScene::GetSpriteGameBattleName(slot);
        const unsigned char rgba[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        EXPECT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
        return Scene().LoadSpriteGameBattle(slot);
    }
    // A button past its first frame, faced with sheet `slot` (loaded), owned by the fixture.
    MiniShop& Button(int id, int slot = 12, PVRTVec3 pos = PVRTVec3(300, 300, 0)) {
        auto* b = new MiniShop();
        m_buttons.push_back(b);
        b->m_iID = id;
        b->m_iSpriteSlot = slot;
        if (slot > 0 && !Scene().m_pXSpriteUI[slot]) Sheet(slot);
        b->m_vPos = b->m_vPosBase = pos;
        b->m_vScale = b->m_vScaleBase = PVRTVec3(1, 1, 1);
        b->m_XRenderDESC.fAlpha = b->m_XRenderDESCBase.fAlpha = 255;
        b->OnCheck();
        return *b;
    }
    // One draw step with fresh records.
    void Draw(MiniShop& b) {
        sprites.clear();
        texts.clear();
        b.OnDraw();
    }
    // Draws of a sheet slot, in order.
    std::vector<XDrawn> Of(int slot) const {
        std::vector<XDrawn> out;
        for (const XDrawn& d : sprites)
            if (d.sprite == const_cast<MiniShopTest*>(this)->Scene().m_pXSpriteUI[slot]) out.push_back(d);
        return out;
    }
    const XText* FindText(const std::string& text) const {
        for (const XText& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // Line l of text table t is "tT.L" (one block per language, language k's own lines replacing them).
    // A table loads once per test: a second load adds to the first.
    static void Texts(int table, int lines, const std::vector<std::vector<std::pair<int, std::string>>>& own = {{}}) {
        std::string body;
        for (const auto& block : own) {
            body += "{\n";
            for (int l = 0; l < lines; ++l) {
                std::string line = "t" + std::to_string(table) + "." + std::to_string(l);
                for (const auto& [n, t] : block)
                    if (n == l) line = t;
                body += line + "\n";
            }
            body += "}\n";
        }
        body += "#\n";
        CXSystemBasic::GetSystemFiles()->LoadFileTXTData(body, table);
    }
    int64_t& ExtWord(int byte) { return Ext().Word(byte); }

    std::vector<XDrawn> sprites;
    std::vector<XText> texts;
    std::vector<MiniShop*> m_buttons;
    testing_support::HeadlessGL gl;
    static inline MiniShopTest* s_pSelf = nullptr;
};

} // namespace minishop_test
