#pragma once
// Reads of the current element that the element p-points share. Each
// clears the kernel error it meets and answers whether it worked.
// Implemented in ppoint_reads.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace krv::ppoint_reads {

using Vector = std::array<float, 3>;

bool real(int32_t attribute, float& value);
// Three reals; values untouched unless all three were read.
bool three_reals(int32_t attribute, std::span<float, 3> values);

// Makes each member of the current element current in list order until
// matches answers true, which leaves that member current; false, the owner
// current again, when none does.
bool find_member(const std::function<bool()>& matches);

// Keeps the kernel's current-element stack across a scope.
class StackKeeper {
public:
    StackKeeper();
    ~StackKeeper();
    StackKeeper(const StackKeeper&) = delete;
    StackKeeper& operator=(const StackKeeper&) = delete;

private:
    int32_t number_ = 0;
    bool saved_ = false;
};

}  // namespace krv::ppoint_reads
