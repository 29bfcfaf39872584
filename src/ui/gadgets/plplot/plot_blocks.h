#pragma once
// The blocks of a plot file: 880 bytes read sequentially, taken as 440
// signed 16-bit values most significant byte first.
// Implemented in plot_blocks.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kPlotBlockValues = 440;
using PlotBlock = std::array<int32_t, kPlotBlockValues>;

// Reads the next block; false after a failed read, whose status text then
// stands as a line on standard output.
bool read_plot_block(int32_t file, PlotBlock& values);

}  // namespace krv
