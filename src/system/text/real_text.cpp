// A real as the macro language prints it.
#include <algorithm>
#include <array>
#include <string>

#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

namespace {

// Without a format the decimals shrink as the magnitude grows, so that about
// six significant digits show; negative values all take the finest form.
std::string format_by_magnitude(float value) {
    if (value >= 100000.0F) return "F0";
    if (value >= 10000.0F) return "F1";
    if (value >= 1000.0F) return "F2";
    if (value >= 100.0F) return "F3";
    if (value >= 10.0F) return "F4";
    if (value >= 1.0F) return "F5";
    return "F6";
}

}  // namespace

void ASSTRG(float value, std::span<const int32_t> format, std::span<int32_t> result,
            int32_t& result_length, int32_t& status) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASSTRG");
    status = 0;
    result_length = 0;
    std::string word;
    bool drop_zeros = false;
    if (format.empty()) {
        word = format_by_magnitude(value);
        drop_zeros = true;
    } else if (format.size() == 2 && (format[0] == 'D' || format[0] == 'd') && format[1] >= '0' &&
               format[1] <= '6') {
        word = {'F', static_cast<char>(format[1])};
    } else {
        status = bad_number_format_error;
        return;
    }
    std::array<char, 20> field{};
    const int32_t used = SYFMTR(value, word, field);
    std::string text(field.data(), std::min(field.size(), static_cast<std::size_t>(std::max(used, 0))));
    if (drop_zeros && text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    if (!text.empty() && text.back() == '.') text.pop_back();
    word_text::copy_out(text, result, result_length);
}

}  // namespace krv
