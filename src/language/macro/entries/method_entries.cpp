// Method calls from the routine layer, and the engine's version.
#include <algorithm>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/process/process_timers.h"

namespace krv {
namespace {

constexpr std::string_view kVersion = "3adev08";
// The version's length as it has always been given: the text and one blank.
constexpr int32_t kVersionLength = 8;

}  // namespace

int32_t ZEKMIN(std::string_view method, std::span<const int32_t> arguments, int32_t count, int32_t& result) {
    const std::span<const int32_t> given =
        arguments.first(static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(arguments.size()))));
    const bool traced = zek_entry_tracing();
    TimerRecord timer{};
    if (traced) {
        SYTIM0(timer);
        std::string line = ".(ZEKMIN  ->  '" + std::string(method) + "' [ ";
        for (const int32_t token : given) line += std::to_string(token) + " ";
        zek_entry_trace(line + "] )");
    }
    result = 0;
    const int32_t pending_before = zek_run_state().pending_error;
    bool succeeded = zek_current_store().invokeMethod(method, given, result);
    if (zek_run_state().pending_error != 0 && zek_run_state().pending_error != pending_before) {
        succeeded = false;
        result = zek_take_pending_error();
    }
    if (traced) {
        const auto milliseconds = static_cast<int32_t>(SYTIMF(timer) * 1000.0F);
        zek_entry_trace(".(ZEKMIN  <-  '" + std::string(method) + "' " + std::to_string(result) +
                        (succeeded ? " OK" : " FAILED") + ") [" + std::to_string(milliseconds) + "msec]");
    }
    return succeeded ? 1 : 0;
}

void ZEKVER(std::span<char> text, int32_t& length) {
    zek_copy_to_field(text, kVersion);
    length = kVersionLength;
}

}  // namespace krv
