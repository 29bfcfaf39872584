#pragma once
// The kernel's internal text: packed text attributes, a byte count and the
// bytes four to a word (the first in the most significant byte), made from a
// caller's string with markup and written back as one; the split of
// multi-byte character codes; and the up vector of a text under a transform.
// Implemented in text_attributes.cpp, text_markup.cpp, text_conversion.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Text paths, horizontal and vertical alignments.
enum TextPath : int32_t { kPathRight = 1, kPathLeft = 2, kPathDown = 3, kPathUp = 4 };
enum HorizontalAlignment : int32_t { kLeftBody = 1, kRightBody, kCentre, kLeftKern, kRightKern };
enum VerticalAlignment : int32_t { kBase = 1, kTopBody, kBottomBody, kHalfHeight, kHalfBody };

// Control codes of the internal text.
namespace text_code {
enum : int32_t {
    kOverstrike = 8,
    kSlotTwoInForce = 14,
    kSlotOneInForce = 15,
    kControlNext = 27,
    kSlot1 = 128,
    kSlot2 = 129,
    kDecoration1 = 130,
    kDecoration2 = 131,
    kNewLine = 133,
    kDown = 139,
    kUp = 140,
    kSlot3 = 142,
    kSlot4 = 143,
    kBackToBase = 151,
    kBackOneLevel = 152,
    kMarkOff = 153,
    kMarkOn = 154,
};
}

struct TextAttributes {
    int32_t path = 0;
    int32_t horizontal = 0;
    int32_t vertical = 0;
    std::array<int32_t, 4> fonts{};  // font slots 1 to 4, 0 = no font
};

int32_t pack_text_attributes(const TextAttributes& attributes);
TextAttributes unpack_text_attributes(int32_t word);

// What the conversion needs of the four font slots.
struct TextSlotTable {
    int32_t escape = 38;
    std::array<int32_t, 4> bytes_per_character{1, 1, 1, 1};
    std::array<int32_t, 4> encoding{};
};

// True when the byte prints as a character in a slot of that encoding.
constexpr bool text_byte_printable(int32_t byte, int32_t encoding) {
    return (byte >= 32 && byte <= 127) || (byte >= 160 && byte <= 255) || (encoding == 1 && byte >= 128 && byte <= 159);
}

// The slot (1 to 4) a font-slot code selects, 0 for any other code.
constexpr int32_t text_slot_of(int32_t code) {
    switch (code) {
        case text_code::kSlot1:
            return 1;
        case text_code::kSlot2:
            return 2;
        case text_code::kSlot3:
            return 3;
        case text_code::kSlot4:
            return 4;
        default:
            return 0;
    }
}

// The string with markup (its escape character from the slot table) into the
// element: packed attributes, byte count, bytes. False with error 121 (a
// character not printable in its slot) or 67 (malformed markup); the element
// is then left as it was.
bool GKTXPR(std::string_view string, const TextSlotTable& slots, const TextAttributes& attributes, int32_t element);

// The internal text held in count words of the element from first_word on,
// written back as a markup string with the escape character: length is the
// whole string's; with start above 0 the string from that position on goes
// into text, as far as it holds. Slots of multi-byte fonts are told by the
// font table.
void GKTXCN(int32_t element, int32_t first_word, int32_t count, int32_t escape, int32_t start, int32_t& length,
            std::span<char> text);
// The same on words held by the caller.
std::string text_markup(std::span<const int32_t> words, int32_t escape, const TextSlotTable& slots);

// The up vector mapped by the transform, kept perpendicular to the mapped base
// direction for horizontal paths.
void GKTXUP(const KernelTransform& t, const KernelPoint& up, int32_t path, KernelPoint& out);

// The split of a character code: its glyph-index code k and its bytes (second
// byte -1 for a one-byte code).
void GKTXCD(int32_t code, int32_t& k, int32_t& first, int32_t& second);
// The code of a multi-byte character from its bytes in a slot of that encoding.
int32_t text_combined_code(std::span<const int32_t> bytes, int32_t encoding);

// The bytes of an internal text (count words from its first word).
std::string text_bytes(std::span<const int32_t> words);

}  // namespace krv
