// Starting a macro file by its name as given (no library search): a macro
// scope pushed over the caller, which stops at the end of its step.
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"

namespace krv {

int32_t zek_start_macro(std::string_view file_name) {
    auto scope = std::make_unique<ZEKMacroScope>(std::string(file_name));
    if (!zek_file_manager().openSource(file_name, scope->sourceIterator(), false)) return 7;
    const bool below = zek_depth() >= 1;
    if (below && zek_top_scope().onErrorMode() == 1) scope->setOnErrorMode(1);
    if (!zek_push_scope(std::move(scope))) return 7;
    if (below) zek_run_state().stack[zek_run_state().stack.size() - 2]->markFinished();
    return 0;
}

int32_t ZEKMAC(std::span<const int32_t> name, int32_t length) {
    // The whole name, however long: the file layer refuses what it cannot
    // open as it stands, so no shortened name ever reaches another file.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(name.size())));
    std::string bytes;
    bytes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(name[i] & 0xFF);
    return zek_start_macro(bytes);
}

}  // namespace krv
