// Touch and key events: the all-at-once touch listener and the key listener.
#pragma once

#include <functional>
#include <vector>

namespace plat {

class Node;

// One touch point in engine coordinates: design units, origin bottom left, y up.
struct Touch {
    int id = 0;
    float x = 0, y = 0;
    float prevX = 0, prevY = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Key codes as the engine numbers them; only the back key matters to the game.
enum KeyCode : int { kKeyNone = 0, kKeyBack = 6 };

using TouchHandler = std::function<void(const std::vector<Touch>&)>;
using KeyHandler = std::function<void(int keyCode)>;

struct TouchListener {
    TouchHandler onBegan, onMoved, onEnded, onCancelled;
};

struct KeyListener {
    KeyHandler onPressed, onReleased;
};

// Routes events to listeners on the GL thread, in the order they were added.
class EventDispatcher {
public:
    // owner may be null; a node's listeners are removed when the node is deleted.
    int AddTouchListener(TouchListener listener, Node* owner);
    int AddKeyListener(KeyListener listener, Node* owner);
    void RemoveListener(int id);
    void RemoveListenersFor(Node* owner);
    void RemoveAll();

    void DispatchTouches(TouchPhase phase, const std::vector<Touch>& touches);
    void DispatchKey(bool pressed, int keyCode);

private:
    struct Entry {
        int id;
        Node* owner;
        bool isTouch;
        TouchListener touch;
        KeyListener key;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace plat
