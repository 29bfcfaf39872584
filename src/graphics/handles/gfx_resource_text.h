#pragma once
// The toolkit's resource texts used as formats. The texts come from a table
// anyone can edit, so they are never handed to printf: each conversion
// (%s, %d, %f, %g, %e, with flags, width and precision) takes the next
// argument, one the caller did not give is left out, and %% is a percent.
// Implemented in gfx_resource_text.cpp.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace krv {

using GFX_TextArgument = std::variant<double, std::string>;

std::string gfx_format_text(std::string_view format, std::initializer_list<GFX_TextArgument> arguments);
// The key's resource text (the key itself without one) as the format.
std::string gfx_resource_text(std::string_view key, std::initializer_list<GFX_TextArgument> arguments);

}  // namespace krv
