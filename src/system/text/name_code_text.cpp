// Name codes read from and shown as texts.
#include <algorithm>
#include <array>

#include "system/text/name_codes.h"
#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/int_text_routines.h"
#include "system/text/text_toolkit.h"

namespace krv {

int32_t UTHASS(std::string_view text) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTHASS");
    std::array<int32_t, 4> words{};
    const std::size_t n = std::min(text.size(), words.size());
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(text[i]);
    int32_t code = 0;
    HSHPK4(words, static_cast<int32_t>(n), code);
    return code;
}

void UTHSWD(int32_t code, std::span<int32_t, 5> text) {
    if (code <= 0) {
        constexpr std::string_view word = "word ";
        std::copy(word.begin(), word.end(), text.begin());
        return;
    }
    int32_t length = 0;
    HSHTXT(code, text, narrow<int32_t>(text.size()), length);
    // Two four-letter codes stand for longer words, and show with the fifth
    // letter of the word.
    static_assert(name_code("DRAW") == 985369 && name_code("EXTR") == 900968);
    if (code == name_code("DRAW")) text[4] = 'I';
    if (code == name_code("EXTR")) text[4] = 'U';
}

}  // namespace krv
