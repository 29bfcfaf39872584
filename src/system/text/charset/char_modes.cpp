/*
 * Holds the process-wide mode word and folds case in place in texts of one code per word. Both
 * folding routines hand their own range table to one shared loop, so a new range needs only a
 * table entry.
 */
#include "system/text/charset/char_modes.h"

namespace krv {

CharacterModeRecord& character_mode() {
    static CharacterModeRecord record;
    return record;
}

int32_t UQMBYT() { return character_mode().mode; }

int32_t USMBYT(int32_t mode) {
    int32_t previous = character_mode().mode;
    if (mode == 0 || mode > 1) character_mode().mode = mode;
    return previous;
}

namespace {
// A range of codes and the amount its codes move by.
struct CaseShift {
    int32_t first;
    int32_t last;
    int32_t by;
};

constexpr CaseShift kToUpper[] = {{97, 122, -32}, {224, 255, -32}, {176, 191, -16}};
constexpr CaseShift kToLower[] = {{65, 90, 32}, {192, 223, 32}, {160, 175, 16}};

void shift_codes(std::span<int32_t> text, std::span<const CaseShift> shifts) {
    for (int32_t& code : text) {
        for (const CaseShift& shift : shifts) {
            if (code >= shift.first && code <= shift.last) {
                code += shift.by;
                // The ranges within a table do not overlap, so one match settles a code: 241 lies
                // in 224..255 and becomes 209.
                break;
            }
        }
    }
}
}  // namespace

void UPCINT(std::span<int32_t> text) { shift_codes(text, kToUpper); }

void LOCINT(std::span<int32_t> text) { shift_codes(text, kToLower); }

}  // namespace krv
