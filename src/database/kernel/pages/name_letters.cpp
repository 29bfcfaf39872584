/*
 * Turns a name code into letters for messages, peeling off base-27 digits with the lowest first.
 */
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

// Code 531470 leaves 29, which gives 'B' (2), then 'A' (1): "BA". Codes up to 531441 give an empty
// text.
const char* db1_dehash(int32_t name_code, DbNameText& text) {
    const Db5Section section("1.1.7", "db1_dehash");
    constexpr int32_t kFirstNameCode = 531441;
    int64_t value = static_cast<int64_t>(name_code) - kFirstNameCode;
    std::size_t length = 0;
    while (value > 0 && length + 1 < text.size()) {
        const auto digit = static_cast<int32_t>(value % 27);
        text[length++] = digit == 0 ? '@' : static_cast<char>('A' + digit - 1);
        value /= 27;
    }
    // The loop stops at length 7 at the latest, so the terminator fits.
    text[length] = '\0';
    return text.data();
}

}  // namespace krv
