// The one layer of the one scene: its draw is the game's frame; its listeners feed the touch store.
#pragma once

#include "platform/Input.h"
#include "platform/Node.h"

#include <vector>

class CXGamesMain : public plat::Layer {
public:
    // A scene holding a new layer; the layer is not added when its set-up fails.
    static plat::Scene* CreateScene();
    // A layer that goes without the exit frame (the window closed, the scene released) takes the
    // engine with it, which would otherwise keep a pointer to this layer.
    ~CXGamesMain() override;

    bool Init() override;
    // The frame entry.
    void Draw() override;

    void OnTouchesBegan(const std::vector<plat::Touch>& touches) { StoreTouches(1, touches); }
    void OnTouchesMoved(const std::vector<plat::Touch>& touches) { StoreTouches(2, touches); }
    void OnTouchesEnded(const std::vector<plat::Touch>& touches) { StoreTouches(4, touches); }
    void OnTouchesCancelled(const std::vector<plat::Touch>& touches) { StoreTouches(4, touches); }
    void OnKeyPressed(int) {}
    void OnKeyReleased(int keyCode);

    // The exit sequence of the frame entry as an operation; nothing calls it.
    void ExitProgram();

private:
    void StoreTouches(int phase, const std::vector<plat::Touch>& touches);
};
