/*
 * Writes texts into fixed columns of a growing block of lines and trims finished lines. A caller
 * places one column after another into the same block; each placement lengthens the block and its
 * lines as needed and pads them with blanks.
 */
#include "drawings/isometric/cutlist/cut_text_block.h"

#include <algorithm>

namespace krv {
namespace {

// Placements that would reach past this make no line: a format's widths and
// gaps are outside text, and no report line is near this long.
constexpr int64_t kLineCapacity = 64 * 1024;

}  // namespace

void ipp_placeText(IPP_Block& block, std::string_view text, int32_t position, int32_t width, bool rightAlign,
                   std::size_t firstLine) {
    if (width <= 0 || position < 0 || int64_t{position} + width > kLineCapacity) return;
    const auto at = static_cast<std::size_t>(position);
    const auto w = static_cast<std::size_t>(width);
    std::size_t offset = 0;
    for (std::size_t line = firstLine;; ++line) {
        // Comes before the text is looked at, so an empty text still makes one line of blanks.
        if (block.size() < line + 1) block.resize(line + 1);
        std::string& target = block[line];
        if (target.size() < at + w) target.resize(at + w, ' ');
        std::string_view rest = text.substr(std::min(offset, text.size()));
        const std::size_t first = rest.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            offset += first;
            rest.remove_prefix(first);
        }
        std::string_view part = rest;
        if (rest.size() > w) {
            // The search includes index w, so a word that ends exactly at the width stays whole:
            // ABC DEF in a width of 3 gives ABC, then DEF. A word longer than the width is cut
            // there, which keeps the loop moving.
            const std::size_t blank = rest.rfind(' ', w);
            part = rest.substr(0, blank == std::string_view::npos || blank == 0 ? w : blank);
        }
        if (rightAlign && part.size() < w) {
            std::fill_n(target.begin() + static_cast<std::ptrdiff_t>(at), w - part.size(), ' ');
            target.replace(at + w - part.size(), part.size(), part);
        } else {
            target.replace(at, part.size(), part);
        }
        offset += part.size();
        if (offset >= text.size()) return;
    }
}

std::string ipp_trimRight(std::string_view text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

}  // namespace krv
