#pragma once
// Checked narrowing, for sizes and positions handed to 32-bit words.
//
// A value that does not fit throws std::out_of_range instead of wrapping. It
// throws rather than asserts because an assertion is gone in a release build,
// where the wrapped value would carry on as a negative length or count; an
// exception is loud in every build (a test sees it, an uncaught one ends the
// process with its text) and lets a caller that can refuse the value do so.
#include <concepts>
#include <stdexcept>
#include <utility>

namespace krv {

template <std::integral To, std::integral From>
constexpr To narrow(From value) {
    if (!std::in_range<To>(value)) throw std::out_of_range("value does not fit its narrower type");
    return static_cast<To>(value);
}

}  // namespace krv
