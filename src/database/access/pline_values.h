#pragma once
// P-line values in a frame, the composite text of an element and bore
// ranges of the specification table. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A p-line point's position in the wrt frame; the eight p-line arguments go
// to the p-line routines unchanged.
void GATPLP(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 8> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> position, int32_t& status);
// The direction of the p-line that the request names, in the frame of the
// code (Y or Z of the p-line's own frame).
void GATPLD(std::span<const int32_t, 32> request, int32_t frame, std::span<float, 3> direction, int32_t& status);
// The composite text (one character per word).
void GATCTX(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            bool& found);
// Pairs of reals of the specification table for the key and code.
void GTRANG(std::span<const int32_t, 2> element, int32_t type, int32_t key, int32_t code, std::span<float> values,
            int32_t& count, int32_t& status);

}  // namespace krv
