// The pieces of the last split stored as texts of their references in an
// array variable of the macro language: a variable named whole is replaced
// by an array from index 1, an element of an array takes the pieces from
// its index on.
#include <algorithm>
#include <array>
#include <vector>

#include "language/macro/macro_variables.h"
#include "model/modelling/split/panel_split.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace split_variable {

constexpr std::size_t kVariableRecord = 3 + 80;
constexpr int32_t kWholeName = 1;
constexpr int32_t kElement = 2;
constexpr int32_t kWhole = 3;
constexpr int32_t kNotFound = 2;

// "=first/second" as a counted text, the digits as the reference printing
// gives them.
std::vector<int32_t> reference_text(const ElementRef& reference) {
    std::array<int32_t, 119> first{};
    std::array<int32_t, 119> second{};
    int32_t first_length = 0;
    int32_t second_length = 0;
    UTINTA(reference[0], first, 119, first_length);
    UTINTA(reference[1], second, 117 - first_length, second_length);
    std::vector<int32_t> text{first_length + second_length + 2, '='};
    text.insert(text.end(), first.begin(), first.begin() + first_length);
    text.push_back('/');
    text.insert(text.end(), second.begin(), second.begin() + second_length);
    return text;
}

void report(const std::vector<int32_t>& variable, int32_t status, bool name_it) {
    constexpr std::array<int32_t, 7> kMessages{0, 40, 28, 42, 46, 43, 44};
    if (status < 1 || status > 6) return;
    if (name_it) MRSNNR(1, std::span<const int32_t>(variable).subspan(2));
    ERROR(46, kMessages[static_cast<std::size_t>(status)], true);
}

}  // namespace split_variable

void store_split_pieces() {
    using namespace split_variable;
    const SplitRecord& record = SPLCOM();
    std::vector<int32_t> variable(kVariableRecord, 0);
    variable.resize(static_cast<std::size_t>(std::clamp(TKVARI(variable), 0, static_cast<int32_t>(kVariableRecord))));
    if (variable.size() < 3) return;
    int32_t status = 0;
    if (variable[0] == kWholeName) {
        variable[0] = kWhole;
        ZEKKNV(variable, status);
        if (status != 0 && status != kNotFound) return report(variable, status, true);
        variable[0] = kElement;
        variable[1] = 1;
    }
    int32_t slots = 0;
    int32_t highest = 0;
    ZEKANV(variable, slots, highest, status);
    if (status == kNotFound) {
        const std::array<int32_t, 1> empty{0};
        ZEKSNV(variable, empty, status);
        if (status == 0) ZEKKNV(variable, status);
    }
    if (status != 0 && status != kNotFound) return report(variable, status, true);
    status = 0;
    for (int32_t c = 0; c < record.pieces_count; ++c) {
        ZEKSNV(variable, reference_text(record.pieces[static_cast<std::size_t>(c)]), status);
        if (status != 0 && status != kNotFound) return report(variable, status, true);
        ++variable[1];
    }
    report(variable, status, false);
}

}  // namespace krv
