// ---- Values of the VAR command: literal texts and a typed line ---------------------
#include <algorithm>
#include <array>
#include <span>

#include "database/project/command_abort.h"
#include "language/macro/engine/error_alerts.h"
#include "language/macro/var_command.h"
#include "language/macro/varutil/var_state.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "system/process/terminal_input.h"

namespace krv {
namespace {

constexpr int32_t kLongestTypedLine = 120;
constexpr std::string_view kValuePrompt = "Enter variable: ";

}  // namespace

void VVALS(int32_t& step) {
    switch (step) {
        case 2: {
            std::array<int32_t, var_command::kShortValue> codes{};
            const int32_t n = std::clamp<int32_t>(TKNUMA(codes), 0, var_command::kShortValue);
            query_append_codes(std::span<const int32_t>(codes).first(static_cast<std::size_t>(n)));
            return;
        }
        case 3: return;
        default: return var_command::start_query_buffer(false);
    }
}

void VQNVRD(std::span<int32_t> value) {
    if (value.empty()) return;
    value[0] = 0;
    if (zek_graphics_mode()) {
        refuse_command(41, 366);
        return;
    }
    // Word 0 the count, then the characters: two words more than the line.
    std::array<int32_t, kLongestTypedLine + 2> counted{};
    TSINPS(kValuePrompt, 0, counted, static_cast<int32_t>(counted.size()));
    const int32_t n = std::clamp<int32_t>(counted[0], 0, std::min<int32_t>(kLongestTypedLine, static_cast<int32_t>(value.size()) - 1));
    std::copy_n(counted.begin() + 1, n, value.begin() + 1);
    value[0] = n;
}

}  // namespace krv
