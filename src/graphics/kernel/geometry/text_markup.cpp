// GKTXPR: a caller's string with markup into the kernel's internal text.
#include <algorithm>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Converts a string with escape markup into control codes and character bytes, checks it on the
// way, and packs the result into words of an element. MarkupReader tracks the slot, the open
// levels and the markup seen since the last character, and mirrors the slot rules the layout
// applies later. Each character checks the pending markup when it starts and clears it when it
// ends. The first failure stops the reading, and GKTXPR then reports the code and leaves the
// element alone.
constexpr int32_t kBadCharacter = 121;
constexpr int32_t kBadMarkup = 67;
// A fifth level open at once is refused; stepping back frees a level again.
constexpr int32_t kMaximumLevels = 4;

// The control code of the markup character after the escape character; -1
// when it has none.
int32_t markup_code(int32_t c) {
    switch (c) {
        case '0':
            return text_code::kSlot1;
        case '1':
            return text_code::kSlot2;
        case '2':
            return text_code::kSlot3;
        case '3':
            return text_code::kSlot4;
        case '!':
            return text_code::kDecoration1;
        case '?':
            return text_code::kDecoration2;
        case '/':
            return text_code::kNewLine;
        case '.':
            return 134;
        case '-':
            return 135;
        case '+':
            return 136;
        case '(':
            return 144;
        case ')':
            return 156;
        case '<':
            return text_code::kDown;
        case '>':
            return text_code::kUp;
        case '*':
            return text_code::kBackToBase;
        case '=':
            return text_code::kBackOneLevel;
        case ':':
            return text_code::kMarkOn;
        case ';':
            return text_code::kMarkOff;
        case 'N':
        case 'n':
            return text_code::kSlotTwoInForce;
        case 'O':
        case 'o':
            return text_code::kSlotOneInForce;
        case 'H':
        case 'h':
            return text_code::kOverstrike;
        default:
            return -1;
    }
}

// The codes kept in the text that the layout draws as the default character.
bool default_character_code(int32_t code) {
    return code == 134 || code == 135 || code == 136 || code == 144 || code == 156;
}

class MarkupReader {
public:
    MarkupReader(const TextSlotTable& slots, const TextAttributes& attributes)
        : slots_(slots),
          attributes_(attributes),
          vertical_(attributes.path != kPathRight && attributes.path != kPathLeft) {}

    // The error code, 0 when the string converted.
    int32_t read(std::string_view string) {
        const std::size_t n = string.size();
        bool previous_blank = false;
        for (std::size_t i = 0; i < n; ++i) {
            int32_t c = static_cast<unsigned char>(string[i]);
            // The escape character counts only between characters, and in a slot of several bytes
            // only straight after a blank; elsewhere the same byte is part of a character.
            if (due_ == 0 && c == slots_.escape && (previous_blank || bytes_per_character(current_) == 1)) {
                if (i + 1 >= n) return kBadMarkup;
                const int32_t d = static_cast<unsigned char>(string[++i]);
                if (d != slots_.escape) {
                    const int32_t code =
                        d < 64 || (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z') ? markup_code(d) : -1;
                    if (code < 0) return kBadMarkup;
                    if (const int32_t failure = control(code)) return failure;
                    previous_blank = false;
                    continue;
                }
                c = d;  // the escape character written twice stands for itself
            }
            if (!text_byte_printable(c, encoding(current_))) return kBadCharacter;
            // Blanks pass as characters of their own, but not as a later byte of a longer one.
            if (due_ > 0 && c == ' ') return kBadCharacter;
            if (due_ == 0) {
                // Checked at the first byte only, since the markup before a character applies to
                // it as a whole.
                if (const int32_t failure = character_starts()) return failure;
                due_ = bytes_per_character(current_);
            }
            bytes_.push_back(c);
            if (--due_ == 0) character_ends();
            previous_blank = c == ' ';
        }
        // The string ended in the middle of a character of several bytes.
        if (due_ > 0) return kBadCharacter;
        // A level step or an overstrike needs a character to act on; a step back or a mark may end
        // the string.
        if (up_down_ || overstrike_) return kBadMarkup;
        return 0;
    }

    const std::vector<int32_t>& bytes() const { return bytes_; }

private:
    int32_t bytes_per_character(int32_t slot) const {
        return std::max(1, slots_.bytes_per_character[static_cast<std::size_t>(slot - 1)]);
    }
    int32_t encoding(int32_t slot) const { return slots_.encoding[static_cast<std::size_t>(slot - 1)]; }
    bool has_font(int32_t slot) const { return attributes_.fonts[static_cast<std::size_t>(slot - 1)] != 0; }

    int32_t character_starts() const {
        // On a new line there is no character yet to strike over.
        if (overstrike_ && after_new_line_) return kBadMarkup;
        // After a step back, an overstrike has to open a level again, such as a lower index set
        // under an upper one.
        if (back_ && overstrike_ && !up_down_) return kBadMarkup;
        // Text on a vertical path takes no levels, overstrikes or mark changes.
        if (vertical_ && (up_down_ || back_ || overstrike_ || mark_)) return kBadMarkup;
        return 0;
    }

    void character_ends() {
        up_down_ = back_ = overstrike_ = mark_ = after_new_line_ = false;
        any_character_ = true;
        // A slot selected once served this character only; the next byte is read by the rules of
        // the slot in force.
        current_ = in_force_;
    }

    int32_t control(int32_t code) {
        // In a slot of encoding 1 the escape stays as code 27 before the code.
        const bool control_next = encoding(current_) == 1;
        switch (code) {
            case text_code::kSlot1:
            case text_code::kSlot2:
            case text_code::kSlot3:
            case text_code::kSlot4: {
                const int32_t slot = text_slot_of(code);
                if (!has_font(slot)) return kBadMarkup;
                if (slot == current_) in_force_ = slot;
                current_ = slot;
                break;
            }
            case text_code::kSlotTwoInForce:
            case text_code::kSlotOneInForce: {
                const int32_t slot = code == text_code::kSlotTwoInForce ? 2 : 1;
                if (!has_font(slot)) return kBadMarkup;
                current_ = in_force_ = slot;
                break;
            }
            case text_code::kNewLine:
                if (up_down_) return kBadMarkup;
                after_new_line_ = true;
                // The layout returns to base size and shift at a new line, so the count of open
                // levels starts over too.
                levels_ = 0;
                break;
            case text_code::kUp:
            case text_code::kDown:
                if (up_down_) return kBadMarkup;
                // A level may open under an overstrike only after a step back, which names the
                // group to strike over.
                if (overstrike_ && !back_) return kBadMarkup;
                if (++levels_ > kMaximumLevels) return kBadMarkup;
                up_down_ = true;
                break;
            case text_code::kBackToBase:
            case text_code::kBackOneLevel:
                // Without an open level there is nothing to return from.
                if (levels_ == 0) return kBadMarkup;
                levels_ = code == text_code::kBackToBase ? 0 : levels_ - 1;
                back_ = true;
                break;
            case text_code::kOverstrike:
                if (overstrike_ || !any_character_) return kBadMarkup;
                overstrike_ = true;
                break;
            case text_code::kMarkOn:
            case text_code::kMarkOff:
                mark_ = true;
                break;
            default:
                break;
        }
        // The marker depends on the slot that was current before this code, because the layout
        // reads the code while still in that slot.
        if (control_next) bytes_.push_back(text_code::kControlNext);
        bytes_.push_back(code);
        if (default_character_code(code)) {
            // These codes are drawn, so they count as a whole character: they must satisfy the
            // pending markup and then use it up.
            if (const int32_t failure = character_starts()) return failure;
            character_ends();
        }
        return 0;
    }

    const TextSlotTable& slots_;
    const TextAttributes& attributes_;
    const bool vertical_;
    std::vector<int32_t> bytes_;
    int32_t current_ = 1;
    int32_t in_force_ = 1;
    int32_t due_ = 0;
    int32_t levels_ = 0;
    bool up_down_ = false;
    bool back_ = false;
    bool overstrike_ = false;
    bool mark_ = false;
    bool after_new_line_ = false;
    bool any_character_ = false;
};

}  // namespace

bool GKTXPR(std::string_view string, const TextSlotTable& slots, const TextAttributes& attributes, int32_t element) {
    MarkupReader reader(slots, attributes);
    if (const int32_t failure = reader.read(string)) {
        GKERR(failure, kKernelFails, "FE");
        return false;
    }
    const std::vector<int32_t>& bytes = reader.bytes();
    // Two header words, then four bytes to a word, rounded up: 5 bytes need 4 words, and an empty
    // string needs just the header.
    std::vector<int32_t> words(2 + (bytes.size() + 3) / 4, 0);
    words[0] = pack_text_attributes(attributes);
    words[1] = static_cast<int32_t>(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The first byte goes into the highest eight bits, so 65 and 66 alone give 0x41420000.
        // Shifting unsigned keeps a byte from 128 up from overflowing a signed word.
        words[2 + i / 4] |= static_cast<int32_t>(static_cast<uint32_t>(bytes[i]) << (24 - 8 * (i % 4)));
    }
    const auto count = static_cast<int32_t>(words.size());
    HLENIR(element, count);
    HPUTIA(element, 1, words, count);
    return true;
}

}  // namespace krv
