#pragma once
// The character-set records as a process starts with them: the default
// edition's settings and no conversion table chosen or row pending.
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"

namespace krv::testing {

inline void reset_character_set_settings() { character_set_settings() = CharacterSetRecord{}; }

inline void reset_code_page_state() { code_page_state() = CodePageRecord{}; }

}  // namespace krv::testing
