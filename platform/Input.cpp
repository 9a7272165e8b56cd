/*
 * Keeps touch and key listeners in one list and calls them in the order they were added. Both
 * kinds draw their ids from one counter, so an id names a single entry whatever its kind. Each
 * dispatch walks a copy of the list: a listener removed by an earlier handler is still called in
 * that round, and one added during it waits for the next event.
 */
#include "platform/Input.h"

#include <algorithm>

namespace plat {

int EventDispatcher::AddTouchListener(TouchListener listener, Node* owner) {
    m_entries.push_back({m_nextId, owner, true, std::move(listener), {}});
    return m_nextId++;
}

int EventDispatcher::AddKeyListener(KeyListener listener, Node* owner) {
    m_entries.push_back({m_nextId, owner, false, {}, std::move(listener)});
    return m_nextId++;
}

void EventDispatcher::RemoveListener(int id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::RemoveListenersFor(Node* owner) {
    // Null marks listeners without an owner; without this return they would all be removed
    // together.
    if (!owner) return;
    std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void EventDispatcher::RemoveAll() {
    m_entries.clear();
}

void EventDispatcher::DispatchTouches(TouchPhase phase, const std::vector<Touch>& touches) {
    if (touches.empty()) return;
    // A handler may add or remove listeners: walk a copy.
    std::vector<Entry> entries = m_entries;
    for (const Entry& e : entries) {
        if (!e.isTouch) continue;
        const TouchHandler* h = nullptr;
        switch (phase) {
        case TouchPhase::Began: h = &e.touch.onBegan; break;
        case TouchPhase::Moved: h = &e.touch.onMoved; break;
        case TouchPhase::Ended: h = &e.touch.onEnded; break;
        case TouchPhase::Cancelled: h = &e.touch.onCancelled; break;
        }
        // Handlers are optional, and calling an empty std::function would throw.
        if (h && *h) (*h)(touches);
    }
}

void EventDispatcher::DispatchKey(bool pressed, int keyCode) {
    std::vector<Entry> entries = m_entries;
    for (const Entry& e : entries) {
        if (e.isTouch) continue;
        const KeyHandler& h = pressed ? e.key.onPressed : e.key.onReleased;
        if (h) h(keyCode);
    }
}

} // namespace plat
