// Typed text: SDL's text input routed to the one field that has the keyboard; tests type through it.
#pragma once

#include <string>

namespace plat {

enum class TextKey { Backspace, Return, Escape };

// A field that takes typed text while it is attached.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void InsertText(const std::string& utf8) = 0;
    virtual void OnTextKey(TextKey key) = 0;
};

// GL thread. At most one target at a time; attaching another detaches the first (which is told
// through its own Detach handling, not by this class).
class TextInput {
public:
    // Starts SDL text input (where the video subsystem runs) and routes typing to target.
    static void Attach(TextInputTarget* target);
    // Stops it when target is the one attached.
    static void Detach(TextInputTarget* target);
    static TextInputTarget* GetTarget();

    // Typed text and keys, from the window's events or from tests. False when no target takes them.
    static bool DispatchText(const std::string& utf8);
    static bool DispatchKey(TextKey key);
};

} // namespace plat
