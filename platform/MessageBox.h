// The engine's message box: on the desktop a logged and recorded notice.
#pragma once

#include <string>
#include <vector>

namespace plat {

class MessageBox {
public:
    struct Shown {
        std::string title;
        std::string text;
    };

    // GL thread. Logs "MessageBox <title>: <text>" and records it; the game goes on at once.
    static void Show(const std::string& text, const std::string& title);
    static const std::vector<Shown>& GetShown();
    static void Reset();
};

} // namespace plat
