// The free picture numbers, the size of a plot and the plotting layer's version.
#include <algorithm>

#include "graphics/kernel/interface/kernel_pictures.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"
#include "ui/forms/interaction_manager.h"
#include "ui/gadgets/plplot/plot_blocks.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

// Answers questions about the kernel's pictures and about a plot file without drawing anything.
// The table of used numbers is filled page by page from the kernel's list, and the search for a
// free number walks it upwards from 1. The size query reads one block and takes the first header
// value it meets there. The version queries pass on the forms library's answer.
constexpr int32_t kLargestPictureNumber = 8191;
constexpr int32_t kListedAtOnce = 100;
// Where the size query looks for the first header.
constexpr int32_t kFirstLooked = 9;
constexpr int32_t kLastLooked = 436;

}  // namespace

std::vector<bool> kernel_pictures_used() {
    std::vector<bool> used(kLargestPictureNumber + 1, false);
    std::array<int32_t, kListedAtOnce> numbers{};
    for (int32_t first = 1;; first += kListedAtOnce) {
        int32_t total = 0;
        GQUPIL(first, kListedAtOnce, numbers, total);
        // The total counts the whole list, not this page, so the last page is cut to what remains:
        // with 250 pictures the pages from 1, 101 and 201 hold 100, 100 and 50 numbers.
        const int32_t listed = std::clamp(total - first + 1, 0, kListedAtOnce);
        for (int32_t i = 0; i < listed; ++i) {
            const int32_t n = numbers[static_cast<std::size_t>(i)];
            if (n >= 1 && n <= kLargestPictureNumber) used[static_cast<std::size_t>(n)] = true;
        }
        if (first + kListedAtOnce > total) return used;
    }
}

int32_t IFREPC() {
    const std::vector<bool> used = kernel_pictures_used();
    for (int32_t n = 1; n <= kLargestPictureNumber; ++n) {
        if (!used[static_cast<std::size_t>(n)]) return n;
    }
    return -1;
}

bool PLSIZE(int32_t file, std::array<float, 4>& extent) {
    extent = {0.0f, 0.0f, 0.0f, 0.0f};
    FHSWIT(file, "READ");
    PlotBlock values{};
    if (!read_plot_block(file, values)) return false;
    for (int32_t p = kFirstLooked; p <= kLastLooked; ++p) {
        const int32_t v = values[static_cast<std::size_t>(p - 1)];
        if (v != 8 && v != 11) continue;
        const int32_t first = values[static_cast<std::size_t>(p)];
        const int32_t second = values[static_cast<std::size_t>(p + 1)];
        if (first <= 0 || second <= 0) return false;
        // The height comes before the width in the file, both in tenths: 8, 2100, 2970 gives the
        // extent 0, 0, 297, 210.
        extent = {0.0f, 0.0f, static_cast<float>(second) / 10.0f, static_cast<float>(first) / 10.0f};
        return true;
    }
    return false;
}

void PLVERS(std::span<char> text, int32_t& length) {
    int32_t status = 0;
    forms_library_version(text, status);
    length = LENTRM(view_of(text));
}

void plot_library_version(std::span<char> text, int32_t& status) {
    int32_t length = 0;
    PLVERS(text, length);
    status = 0;
}

}  // namespace krv
