#pragma once
// The calculator's module-wide record: the operation queue and the stored
// constructions and operands that one step leaves for the next, and for the
// next command.
#include <array>
#include <cstdint>
#include <span>

#include "language/values/geometric_calculator.h"

namespace krv::calc {

// Word 1 of a queue whose question was refused.
inline constexpr int32_t kVoidQueue = -1;

// A store of up to kCalculatorStoreWords words with the count in use.
struct CalcStore {
    std::array<int32_t, kCalculatorStoreWords> words{};
    int32_t used = 0;
    std::span<const int32_t> content() const {
        return std::span<const int32_t>(words).first(static_cast<std::size_t>(used));
    }
};

struct CalculatorRecord {
    std::array<int32_t, kCalculatorQueueWords> queue{};
    int32_t next_free = 1;
    // The line and plane constructions and the relative clause each keep
    // their own length, so that a stored line is appended whole whatever was
    // built after it.
    CalcStore line;
    CalcStore plane;
    CalcStore relative;
    CalcStore ppoint;   // [length, kind, words]; used is its word 1
    CalcStore through;  // [40, compiled position code]
    CalcStore start;    // [40, compiled position code]: where a line or plane given by two operands starts
    CalcStore held_angle;
    bool angle_held = false;
    CalcStore held_direction;
    int32_t held_distance_tag = 0;
    CalcStore held_distance;  // a compiled block or a p-point operand
    CalcStore held_position;
    CalcStore held_plane;
};

CalculatorRecord& calculator_record();

}  // namespace krv::calc
