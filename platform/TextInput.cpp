/*
 * Routes typed text and keys to a single unowned target pointer shared by all calls, switching SDL
 * text input on and off with it while video is initialised.
 */
#include "platform/TextInput.h"

#include <SDL2/SDL.h>

namespace plat {

namespace {

TextInputTarget* g_target = nullptr;

} // namespace

void TextInput::Attach(TextInputTarget* target) {
    g_target = target;
    if (target && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextInput::Detach(TextInputTarget* target) {
    // A late Detach from a replaced target leaves its successor attached.
    if (!target || g_target != target) return;
    g_target = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

TextInputTarget* TextInput::GetTarget() {
    return g_target;
}

bool TextInput::DispatchText(const std::string& utf8) {
    if (!g_target) return false;
    g_target->InsertText(utf8);
    return true;
}

bool TextInput::DispatchKey(TextKey key) {
    if (!g_target) return false;
    g_target->OnTextKey(key);
    return true;
}

} // namespace plat
