#pragma once
// A macro of the given lines run through the whole engine, as a macro file
// is run: its lines in an input buffer, a macro scope over them, the driver.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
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

}  // namespace krv::bench
