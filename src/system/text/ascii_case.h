#pragma once
// Case folding of the letters A to Z only. The host's locale must not change
// how names sort or compare: a host that calls setlocale would otherwise fold
// other bytes of a code page too.
namespace krv {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace krv
