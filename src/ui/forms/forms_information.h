#pragma once
// The information texts that describe the application running on the forms
// layer: its name, versions and the handler of its version request.
// Until the help requests are built this is a stand-in in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Text number (1 to 7) := the first length characters of the text, at most
// 256; another number is ignored.
void FSTINF(int32_t number, int32_t length, std::string_view text);

}  // namespace krv
