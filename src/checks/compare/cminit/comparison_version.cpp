// The comparison's version and years, as the module banner shows them.
#include <algorithm>
#include <array>
#include <string_view>

#include "checks/compare/cminit/comparison_version.h"
#include "checks/compare/comparison_start.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

struct VersionText {
    std::string_view key;
    std::string_view answer;
};
constexpr std::array<VersionText, 2> kVersionTexts{{
    {"VERSION", "2.8.0.0"},
    {"YEAR", "1992 to 2004"},
}};

}  // namespace

void CMPVER(std::string_view key, std::span<char> answer, int32_t& length) {
    for (const VersionText& text : kVersionTexts) {
        // Blank-padded keys: trailing blanks do not count, letter case does.
        if (trim_right(key) != text.key) continue;
        put_padded(answer, text.answer);
        length = static_cast<int32_t>(std::min(answer.size(), text.answer.size()));
        return;
    }
}

void CMPTXT(std::string_view keyword, std::span<char> text) {
    put_padded(text, {});
    int32_t length = 0;
    CMPVER(keyword, text, length);
}

}  // namespace krv
