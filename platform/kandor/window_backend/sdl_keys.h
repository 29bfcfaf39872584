#pragma once
// The keys the toolkit knows, from SDL's: the toolkit's key codes are the
// virtual-key codes its event scripts give to "key W code".
#include <SDL.h>

#include <cstdint>
#include <optional>

namespace kandor {

// The toolkit's code of the key; none for a key the toolkit does not know
// (letters and digits come as typed text instead).
std::optional<int32_t> toolkit_key(SDL_Keycode key);

// Copy and paste by the keys of every desktop: Control with C or V.
enum class ClipboardKey { none, copy, paste };
ClipboardKey clipboard_key(SDL_Keycode key, int32_t modifiers);

// The toolkit's modifier word of SDL's modifier state.
int32_t toolkit_modifiers(uint16_t state);

}  // namespace kandor
