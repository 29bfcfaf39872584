// GKTXCN: an internal text written back as a markup string.
#include <algorithm>
#include <vector>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The markup character of a control code 128 to 159, "?" when it has none.
char markup_character(int32_t code) {
    switch (code) {
        case text_code::kSlot1:
            return '0';
        case text_code::kSlot2:
            return '1';
        case text_code::kDecoration1:
            return '!';
        case text_code::kDecoration2:
            return '?';
        case text_code::kNewLine:
            return '/';
        case 134:
            return '.';
        case 135:
            return '-';
        case 136:
            return '+';
        case text_code::kDown:
            return '<';
        case text_code::kUp:
            return '>';
        case text_code::kSlot3:
            return '2';
        case text_code::kSlot4:
            return '3';
        case 144:
            return '(';
        case text_code::kBackToBase:
            return '*';
        case text_code::kBackOneLevel:
            return '=';
        case text_code::kMarkOff:
            return ';';
        case text_code::kMarkOn:
            return ':';
        case 156:
            return ')';
        default:
            return '?';
    }
}

// The codes after which the slot in force applies again, ending a slot change meant for a single
// character.
bool default_character(int32_t code) { return code == 134 || code == 135 || code == 136 || code == 144 || code == 156; }

}  // namespace

std::string text_markup(std::span<const int32_t> words, int32_t escape, const TextSlotTable& slots) {
    const std::string bytes = text_bytes(words);
    std::string out;
    out.reserve(bytes.size() + 8);
    const char escape_char = static_cast<char>(escape);
    // The slot current applies to the next character, and in_force is the one to fall back to. The
    // counter due holds the bytes still to come of a character already begun.
    int32_t current = 1;
    int32_t in_force = 1;
    int32_t due = 0;
    bool control_next = false;
    bool previous_blank = false;
    auto bytes_per_character = [&](int32_t slot) {
        // Slots count from 1, the tables from 0. The floor of 1 keeps due from going below zero
        // when a slot states no width.
        return std::max(1, slots.bytes_per_character[static_cast<std::size_t>(slot - 1)]);
    };
    auto encoding = [&](int32_t slot) { return slots.encoding[static_cast<std::size_t>(slot - 1)]; };
    for (const char byte : bytes) {
        const int32_t b = static_cast<unsigned char>(byte);
        if (!control_next && b == text_code::kControlNext) {
            // This byte writes nothing itself; it makes the next byte count as a control even if
            // that byte is printable.
            control_next = true;
            continue;
        }
        if (!control_next && text_byte_printable(b, encoding(current))) {
            // Written twice where the reader would take it for markup.
            if (b == escape && due == 0 && (previous_blank || bytes_per_character(current) == 1)) out += escape_char;
            out += byte;
            if (due == 0) due = bytes_per_character(current);
            // A slot change lasts one whole character. With two bytes, due goes 2, 1 on the first
            // byte and 0 on the second, and only then does current fall back.
            if (--due == 0) current = in_force;
            previous_blank = b == ' ';
            continue;
        }
        control_next = false;
        previous_blank = false;
        out += escape_char;
        if (b < 32) {
            // Low controls are written as the escape and a letter or sign 64 higher, so 1 becomes
            // "A". The two slot controls among them change both slots at once, with no repeat
            // needed.
            out += static_cast<char>(b + 64);
            if (b == text_code::kSlotTwoInForce) current = in_force = 2;
            if (b == text_code::kSlotOneInForce) current = in_force = 1;
            continue;
        }
        out += markup_character(b);
        if (const int32_t slot = text_slot_of(b)) {
            // Naming a slot once selects it for one character; naming it again while it is current
            // puts it in force. With slot 1 in force, a first code for slot 3 sets only current,
            // and a second sets in_force to 3 as well.
            if (slot == current) in_force = slot;
            current = slot;
        } else if (default_character(b)) {
            current = in_force;
        }
    }
    return out;
}

void GKTXCN(int32_t element, int32_t first_word, int32_t count, int32_t escape, int32_t start, int32_t& length,
            std::span<char> text) {
    // A count of zero or less gives no words, hence default attributes and an empty markup.
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) HGETIA(element, first_word, words, count);
    const TextAttributes attributes = words.empty() ? TextAttributes{} : unpack_text_attributes(words[0]);
    const std::string markup = text_markup(words, escape, font_slot_table(attributes.fonts, escape));
    // The length is that of the whole markup, whatever start is, so a caller can tell how much is
    // left to fetch.
    length = static_cast<int32_t>(markup.size());
    // A start of 0 or less asks for the length alone and leaves text untouched. Otherwise start
    // counts from 1, and one beyond the end selects an empty piece.
    if (start > 0) {
        const auto from = std::min(static_cast<std::size_t>(start - 1), markup.size());
        put_padded(text, std::string_view(markup).substr(from));
    }
}

}  // namespace krv
