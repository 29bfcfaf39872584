/*
 * Passes each call on to whichever store zek_current_store gives at that moment; no store is kept
 * between calls.
 */
#include "geometry/values/macro_value_calls.h"

#include <algorithm>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

bool zek_invoke_method(std::string_view name, int32_t length, std::span<const int32_t> arguments, int32_t count,
                       int32_t& result) {
    // The smaller of size and n, with a negative n as 0 because the cast would make it huge; 9
    // asked of 4 arguments gives 4.
    const auto cut = [](std::size_t size, int32_t n) { return std::min(size, n < 0 ? 0 : static_cast<std::size_t>(n)); };
    return zek_current_store().invokeMethod(name.substr(0, cut(name.size(), length)),
                                            arguments.first(cut(arguments.size(), count)), result);
}

bool zek_value_as_string(int32_t token, std::string& text) { return zek_current_store().getStringValue(token, text); }

bool zek_value_as_real(int32_t token, double& value) { return zek_current_store().getRealValue(token, value); }

}  // namespace krv
