// A date attribute of an element as the text the session listings show.
#include <algorithm>
#include <array>

#include "database/changes/element_history.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

constexpr int32_t kNoHistory = 201;

}  // namespace

// Goes to the element, reads the attribute's four-word stamp and decodes it, then returns to the
// caller's position. A failed move or read gives 201; a stamp that is short or all zero gives
// status 0 with no text.
void DATCON(std::span<const int32_t, 2> element, int32_t /*unused*/, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    length = 0;
    status = 0;
    int32_t stack = 0;
    DSAVE(stack);
    // Remembered so that the restore at the end runs only when a position was really saved.
    const bool saved = db_last_error() == 0;
    db_clear_error();
    std::array<int32_t, 4> stamp{};
    int32_t count = static_cast<int32_t>(stamp.size());
    DGOTO(element);
    if (db_last_error() == 0) DGETIA(attribute, stamp, count);
    if (db_last_error() != 0) {
        status = kNoHistory;
    } else if (count == static_cast<int32_t>(stamp.size()) &&
               std::any_of(stamp.begin(), stamp.end(), [](int32_t word) { return word != 0; })) {
        // Four zeros is the stamp of a moment not yet come.
        std::array<char, 17> characters{};
        int32_t written = 0;
        DECDAT(stamp, characters, written);
        // Bounded both by the 17 characters of the buffer and by the caller's room: 17 written for
        // a text of 10 words gives a length of 10.
        length = std::min(std::clamp(written, 0, static_cast<int32_t>(characters.size())),
                          static_cast<int32_t>(text.size()));
        std::transform(characters.begin(), characters.begin() + length, text.begin(),
                       [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    }
    db_clear_error();
    if (saved) DRESTO(stack);
    db_clear_error();
}

}  // namespace krv
