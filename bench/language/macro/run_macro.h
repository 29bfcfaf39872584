#pragma once
// A macro of the given lines run through the whole engine, as a macro file
// is run: its lines in an input buffer, a macro scope over them, the driver.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"

namespace krv::bench {

inline void run_macro(const std::vector<std::string>& lines) {
    SourceIterator held;
    zek_file_manager().newInputBuffer("LOOP", held);
    for (const std::string& line : lines) held.appendLine(CommandText(std::string_view(line)));
    auto macro = std::make_unique<ZEKMacroScope>("LOOP");
    macro->sourceIterator().attach(*held.buffer());
    if (zek_push_scope(std::move(macro))) ZEKDRV();
}

// The value of a global variable the macro set, for the benchmark's check:
// its text (empty when there is none) or its real (0).
inline std::string global_text(std::string_view name) {
    const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true);
    std::vector<int32_t> words(128);
    int32_t count = 0;
    if (token == 0 || !ZEKGSV(token, words, static_cast<int32_t>(words.size()), count)) return {};
    return std::string(words.begin(), words.begin() + count);
}

inline double global_real(std::string_view name) {
    const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true);
    double value = 0.0;
    if (token != 0) ZEKGRV(token, value);
    return value;
}

}  // namespace krv::bench
