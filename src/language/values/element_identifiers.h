#pragma once
// The evaluator of compiled element identifiers and the navigation mode it
// keeps. A block's first word is its length L (the block holds words 1 to L),
// its second the mode: 1 leaves the database at the element found (a
// navigation), any other restores the current element afterwards.
// References are two words.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The evaluator proper: the element the block names and its type, with tube
// the implied-tube flag of the element evaluation starts from. Status 0, or
// the message number (module 2) of the failure, its inserts set.
void IDEVSF(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status);
// IDEVSF with the library's tube flag, the type then turned into the type
// the element's definition gives it.
void IDEVST(std::span<const int32_t> block, std::span<int32_t, 2> reference, int32_t& type, int32_t& status);
// IDEVST with an explicit tube flag.
void IDEVS2(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status);

// The library's implied-tube flag that IDEVST starts from.
void IDSTFL(bool tube);
// Navigation in backward mode (NEXT and PREV, FIRST and LAST exchanged) and
// back in forward mode.
void BACKWA();
void FORWAR();

}  // namespace krv
