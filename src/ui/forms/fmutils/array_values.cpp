/*
 * Copies the elements of a macro-language array to the end of a store element, provided they fit
 * one requested type. FCHARH walks the array and gives each token to append_value, which picks the
 * conversion. The first element that does not fit ends the walk with false, and what was appended
 * before it stays.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

constexpr std::size_t kTypeNameLength = 64;

std::string type_of(int32_t token) {
    std::array<char, kTypeNameLength> type{};
    ZEKGTY(token, type);
    return std::string(trim_right(view_of(type)));
}

// A real as the integer word it is truncated to, held inside the word's range.
int32_t truncated(double value) {
    constexpr double kLargest = 2'000'000'000.0;
    // The clamp comes first because casting a double outside the integer's range is undefined: 3e9
    // gives 2000000000, and -2.7 gives -2.
    return static_cast<int32_t>(std::trunc(std::clamp(value, -kLargest, kLargest)));
}

// Appends one array element by the requested type; false when its type is
// not the one asked for.
bool append_value(int32_t element, std::string_view requested, int32_t token, std::vector<int32_t>& words) {
    const std::string type = type_of(token);
    if (requested == "STRING" && type == "STRING") {
        int32_t count = 0;
        if (!ZEKGSV(token, words, narrow<int32_t>(words.size()), count) || count <= 0) {
            // An empty or unreadable string becomes one blank, so the element still gets a string
            // for it.
            HPUTS1(element, 0, " ", 1);
            return true;
        }
        const std::string text(words.begin(), words.begin() + count);
        HPUTS1(element, 0, text, count);
        return true;
    }
    if (requested == "REAL" && type == "REAL") {
        double value = 0.0;
        if (ZEKGRV(token, value)) HPUTR1(element, 0, static_cast<float>(value));
        return true;
    }
    if (requested == "INTEGER" && type == "REAL") {
        double value = 0.0;
        if (ZEKGRV(token, value)) HPUTI1(element, 0, truncated(value));
        return true;
    }
    if (requested == "BOOLEAN" && type == "BOOLEAN") {
        bool value = false;
        const bool set = ZEKGBV(token, value);
        // A boolean without a value is stored as 0.
        HPUTI1(element, 0, set && value ? 1 : 0);
        return true;
    }
    if (requested == "ARRAY" && type == "ARRAY") {
        // A nested array is stored as its token; its elements are not copied.
        HPUTI1(element, 0, token);
        return true;
    }
    return false;
}

}  // namespace

bool FCHARH(int32_t array, std::string_view type, bool strict, int32_t element) {
    if (!strict && ZEKNDE(array) < ZEKNAE(array)) return false;
    const std::string_view requested = trim_right(type);
    // One buffer of the greatest string length serves the whole walk.
    std::vector<int32_t> words(static_cast<std::size_t>(kKestroMaxStringLength));
    int32_t index = 0;
    int32_t token = 0;
    // The first call starts the walk with true; the later ones continue it from index.
    for (bool more = ZEKNAI(array, true, false, index, token); more; more = ZEKNAI(array, false, false, index, token)) {
        if (!append_value(element, requested, token, words)) return false;
    }
    return true;
}

}  // namespace krv
