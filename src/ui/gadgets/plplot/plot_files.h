#pragma once
// Plot files shown in 2D views: a binary drawing of pen moves and draws
// (signed 16-bit values, most significant byte first, in blocks of 440)
// read into a picture of the graphics kernel as polylines in segments and
// primitive groups; the free picture numbers; the size of a plot; the
// plotting layer's version.
// Implemented in plot_reader.cpp, plot_blocks.cpp, plot_queries.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The statuses of PLDRAW beside the file layer's (above 0).
namespace plot_status {
enum : int32_t {
    kKernelRefused = -996,
    kNoHeader = -997,
    kEmptyExtent = -998,
    kCodeword = -999,
};
}

// The lowest picture number from 1 to 8191 that the kernel does not use,
// -1 when all are used.
int32_t IFREPC();
// The picture numbers (index 1 to 8191) the kernel uses.
std::vector<bool> kernel_pictures_used();
// Reads the plot file of the open token into picture (above 0: defined and
// opened here; 0 or less: segments added to the picture open in the kernel).
// The pen of a pen change selects the line bundle pen + pen offset - 1. The
// extent (0, 0, width, height) is set once a header was read; status 0, a
// plot status or the file layer's status number. After a failure past the
// header, what was built is gone.
void PLDRAW(int32_t picture, int32_t file, int32_t pen_offset, std::array<float, 4>& extent, int32_t& status);
// The extent of a plot from its first header; false when it has none.
bool PLSIZE(int32_t file, std::array<float, 4>& extent);
// The plotting layer's version: the forms library's.
void PLVERS(std::span<char> text, int32_t& length);
// The same as the module's version plug asks it.
void plot_library_version(std::span<char> text, int32_t& status);

}  // namespace krv
