/*
 * Translates SDL's key symbols and modifier bits into the toolkit's numbers, keeping no state.
 * clipboard_key reads the toolkit's modifier word, so SDL's state has to go through
 * toolkit_modifiers first.
 */
#include "platform/kandor/window_backend/sdl_keys.h"

#include <array>
#include <utility>

#include "platform/kandor/event_queue.h"

namespace kandor {

std::optional<int32_t> toolkit_key(SDL_Keycode key) {
    static constexpr std::array<std::pair<SDL_Keycode, int32_t>, 15> kKeys{{
        {SDLK_RETURN, kEnterKey}, {SDLK_KP_ENTER, kEnterKey}, {SDLK_TAB, 9},     {SDLK_BACKSPACE, 8},
        {SDLK_DELETE, 46},        {SDLK_ESCAPE, 27},          {SDLK_LEFT, 37},   {SDLK_UP, 38},
        {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},            {SDLK_HOME, 36},   {SDLK_END, 35},
        {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},        {SDLK_INSERT, 45},
    }};
    for (const auto& [sdl, code] : kKeys) {
        if (key == sdl) return code;
    }
    // F1 to F12 are 112 to 123; the keypad's digits 96 to 105, which the 3D
    // views walk and zoom by.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<int32_t>(key - SDLK_F1);
    // SDL numbers the keypad from 1 to 9 with 0 after them, so 0 needs a line of its own: 1 gives
    // 97, 9 gives 105.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + static_cast<int32_t>(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    return std::nullopt;
}

ClipboardKey clipboard_key(SDL_Keycode key, int32_t modifiers) {
    // Alt held with Control rules the shortcut out, while Shift is not looked at.
    if ((modifiers & kControlModifier) == 0 || (modifiers & kAltModifier) != 0) return ClipboardKey::none;
    if (key == SDLK_c) return ClipboardKey::copy;
    if (key == SDLK_v) return ClipboardKey::paste;
    return ClipboardKey::none;
}

int32_t toolkit_modifiers(uint16_t state) {
    int32_t modifiers = 0;
    // SDL's mask covers the left and the right key, so either one sets the bit.
    if ((state & KMOD_SHIFT) != 0) modifiers |= kShiftModifier;
    if ((state & KMOD_CTRL) != 0) modifiers |= kControlModifier;
    if ((state & KMOD_ALT) != 0) modifiers |= kAltModifier;
    return modifiers;
}

}  // namespace kandor
