#pragma once
// The character mode word and the case folding of texts held one character per
// word. The mode is 0 for single-byte text; a multibyte edition sets it to 2 or
// above once at start-up, and from then on texts carry their double-byte
// characters inside escape strings (escape_strings.h).
#include <cstdint>
#include <span>

namespace krv {

// The process-wide character mode (a shared record). Never 1.
struct CharacterModeRecord {
    int32_t mode = 0;
};
CharacterModeRecord& character_mode();

// True when texts carry escape strings (mode 2 or above).
inline bool multibyte_edition() { return character_mode().mode >= 2; }

// The character mode word.
int32_t UQMBYT();

// Sets the mode when it is 0 or above 1 (1 and negative modes leave it
// unchanged); answers the previous value.
int32_t USMBYT(int32_t mode);

// Case folding that also covers the upper halves of the single-byte code pages:
// UPCINT lowers 97..122 and 224..255 by 32 and 176..191 by 16; LOCINT raises
// 65..90 and 192..223 by 32 and 160..175 by 16. Other codes stay.
void UPCINT(std::span<int32_t> text);
void LOCINT(std::span<int32_t> text);

}  // namespace krv
