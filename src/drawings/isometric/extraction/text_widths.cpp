// The displayed width of sheet texts and their cut to a width. In the
// multibyte edition "&~" opens a segment of two-character pairs and a blank
// followed by "&" closes it; the marks take no room on the sheet, nor does
// any other "&".
#include <algorithm>
#include <vector>

#include "drawings/isometric/extraction/transfer_texts.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace {

constexpr int32_t kLineEnd = 10;

bool multibyte() { return UQMBYT() > 1; }

std::span<const int32_t> used_part(std::span<const int32_t> text, int32_t count) {
    return text.first(std::min(text.size(), static_cast<std::size_t>(std::max(count, int32_t{0}))));
}

// The width of one line and where it ends.
struct LineScan {
    std::size_t end = 0;
    int32_t width = 0;
};

LineScan scan_line(std::span<const int32_t> text, std::size_t start, bool segments) {
    LineScan scan{start, 0};
    bool open = false;
    std::size_t i = start;
    while (i < text.size() && text[i] != kLineEnd) {
        const int32_t c = text[i];
        if (segments && c == '&') {
            if (!open && i + 1 < text.size() && text[i + 1] == '~') {
                open = true;
                i += 2;
                continue;
            }
            ++i;
            continue;
        }
        if (segments && open && c == ' ' && i + 1 < text.size() && text[i + 1] == '&') {
            open = false;
            i += 2;
            continue;
        }
        ++scan.width;
        ++i;
    }
    scan.end = i;
    return scan;
}

}  // namespace

int32_t TXTLEN(std::span<const int32_t> text, int32_t count) {
    const std::span<const int32_t> used = used_part(text, count);
    const bool segments = multibyte();
    int32_t widest = 0;
    std::size_t start = 0;
    while (start <= used.size()) {
        const LineScan line = scan_line(used, start, segments);
        widest = std::max(widest, line.width);
        start = line.end + 1;
    }
    return widest;
}

void TXTRUN(std::span<int32_t> text, int32_t& count, int32_t width) {
    const std::vector<int32_t> source(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(used_part(text, count).size()));
    const bool segments = multibyte();
    std::vector<int32_t> out;
    std::size_t i = 0;
    while (true) {
        int32_t shown = 0;
        bool open = false;
        std::size_t in_segment = 0;  // characters copied since the segment opened
        std::size_t opened_at = 0;
        bool stopped = false;
        for (; i < source.size() && source[i] != kLineEnd; ++i) {
            if (stopped) continue;
            const int32_t c = source[i];
            if (segments && c == '&' && !open && i + 1 < source.size() && source[i + 1] == '~') {
                if (shown >= width) {
                    stopped = true;
                    continue;
                }
                open = true;
                in_segment = 0;
                opened_at = out.size();
                out.insert(out.end(), {'&', '~'});
                ++i;
                continue;
            }
            if (segments && open && c == ' ' && i + 1 < source.size() && source[i + 1] == '&') {
                open = false;
                out.insert(out.end(), {' ', '&'});
                ++i;
                continue;
            }
            if (segments && c == '&') {
                out.push_back(c);
                continue;
            }
            if (shown >= width) {
                stopped = true;
                continue;
            }
            out.push_back(c);
            ++shown;
            if (open) ++in_segment;
        }
        if (open) {
            // A pair cut in half loses its first half; the close mark then
            // stands where it stood, never before the segment's opening.
            if (in_segment % 2 == 1) out.pop_back();
            if (out.size() == opened_at + 2 && in_segment <= 1) {
                out.resize(opened_at);
            } else {
                out.insert(out.end(), {' ', '&'});
            }
        }
        if (i >= source.size()) break;
        out.push_back(kLineEnd);
        ++i;
    }
    if (out.empty()) out.push_back(' ');
    const std::size_t kept = std::min(out.size(), text.size());
    std::copy_n(out.begin(), kept, text.begin());
    count = static_cast<int32_t>(kept);
}

}  // namespace krv
