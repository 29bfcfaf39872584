// The event-script reader of krvhost --graphics: the input is the script. A
// script is read whole or refused with the number of a line that exists and
// a reason; the events read name widgets the way the toolkit names them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_input.h"
#include "platform/kandor/event_script.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto read = kandor::read_event_script(text, true);
    if (const auto* fault = std::get_if<kandor::ScriptFault>(&read)) {
        require(fault->line >= 1 && fault->line <= lines, "a refusal names a line of the script");
        require(!fault->reason.empty(), "a refusal says why");
        return 0;
    }
    for (const kandor::ScriptEvent& event : std::get<kandor::EventScript>(read).events) {
        require(event.line >= 1 && event.line <= lines, "an event comes from a line of the script");
        require(event.widget.size() <= kandor::kMaxScriptName, "a name is at most 256 characters");
        require(event.text.size() <= kandor::kMaxScriptLine, "a text fits its line");
    }
    return 0;
}
