#pragma once
// A status pair names a numbered message: the message module (1 to 240) and
// the number within it (1 to 900). Module 0 is success.
#include <cstdint>

namespace krv {

struct StatusPair {
    int32_t module = 0;
    int32_t number = 0;

    constexpr bool ok() const { return module == 0; }
    friend constexpr bool operator==(StatusPair, StatusPair) = default;
};

}  // namespace krv
