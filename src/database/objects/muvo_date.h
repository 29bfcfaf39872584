#pragma once
// A date attribute's value: the four integers in the order the kernel
// delivers them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

class MUVO_Date {
public:
    void update(std::span<const int32_t, 4> values) { std::copy(values.begin(), values.end(), values_.begin()); }
    int32_t operator[](int i) const { return values_[static_cast<std::size_t>(i)]; }
    const std::array<int32_t, 4>& values() const { return values_; }
    friend bool operator==(const MUVO_Date&, const MUVO_Date&) = default;

private:
    std::array<int32_t, 4> values_{};
};
