// A battle world bound to the game's factory, with a headless GL context and the demo package for the
// sprites the creation defaults load, the UI hub (scene, item manager) and the play-type lists.
#pragma once

#include "battle/core/PlayerFixture.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "render/CXSprite.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <typeinfo>

namespace factory_test {

// The sprite host of the play-type lists and the scene's queued base sprites: a bank that takes the jobs.
class SpriteHost : public XBattleSpriteHost {
public:
    CXSprite* GetSpriteBank() const override { return const_cast<CXSprite*>(&m_bank); }
    CXSprite m_bank;
};

class FactoryTest : public player_test::PlayerTest {
protected:
    FactoryTest() {
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        m_view.pXGameUIManager = &m_ui;
        m_playType.m_pXSpriteHost = &m_host;
    }
    ~FactoryTest() override {
        m_manager.Release();
        m_playType.m_pXSpriteHost = nullptr;
    }
    CXGameUIScene& Scene() { return *m_ui.m_pXGameUIScene; }
    CXGameUIItemManager& Items() { return *Scene().m_pXGameUIItemManager; }

    template <class T> static bool Is(const CXObj* p) { return p && typeid(*p) == typeid(T); }

    testing_support::HeadlessGL m_gl;
    CXGameUIManager m_ui;
    CXGameUIPlayType m_playType;
    SpriteHost m_host;
};

} // namespace factory_test
