#include "runtime/trace/trace_environment.h"

#include <array>

#include "runtime/trace/trace_flags.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr std::size_t kValueLength = 120;

TraceFlagChange& trace_flag_change() {
    static TraceFlagChange change = nullptr;
    return change;
}

// Reads the next integer after blanks; false at the end or at anything that
// is not an integer.
bool next_integer(std::string_view text, std::size_t& position, int32_t& value) {
    while (position < text.size() && text[position] == ' ') ++position;
    if (position >= text.size()) return false;
    int32_t used = 0;
    if (!SYRINT(text.substr(position), value, used) || used <= 0) return false;
    position += static_cast<std::size_t>(used);
    return true;
}

}  // namespace

std::vector<std::pair<int32_t, int32_t>> trace_settings(std::string_view text) {
    std::vector<std::pair<int32_t, int32_t>> settings;
    std::size_t position = 0;
    int32_t flag = 0;
    int32_t value = 0;
    while (next_integer(text, position, flag) && next_integer(text, position, value)) {
        if (is_trace_flag_number(flag)) settings.emplace_back(flag, value);
    }
    return settings;
}

void set_trace_flag_change(TraceFlagChange change) { trace_flag_change() = change; }

void TRCENV() {
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 0);
    std::array<char, kValueLength> value;
    if (SYGENV("MUVO_TRACE", value) == 0) return;
    // The flag is set again after its side effects, which may have changed it.
    for (const auto& [flag, setting] : trace_settings(view_of(value))) {
        MTRSFL(flag, setting);
        if (const TraceFlagChange change = trace_flag_change()) {
            int32_t changed = setting;
            change(flag, 0, changed);
        }
        MTRSFL(flag, setting);
    }
}

}  // namespace krv
