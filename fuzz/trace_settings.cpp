// The text of MUVO_TRACE, any bytes, as the start of the module reads it:
// pairs of a flag number and its value. Every pair kept names a trace flag,
// and the pairs written out again read back as the same pairs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "runtime/trace/trace_environment.h"
#include "runtime/trace/trace_flags.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = krv::trace_settings(text);
    require(settings.size() <= size / 2 + 1, "no more pairs than the text has room for");
    std::string again;
    for (const auto& [flag, value] : settings) {
        require(krv::is_trace_flag_number(flag), "a kept pair names a trace flag");
        again += std::to_string(flag) + " " + std::to_string(value) + " ";
    }
    require(krv::trace_settings(again) == settings, "the pairs written out read back the same");
    return 0;
}
