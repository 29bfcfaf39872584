// The displayed width of sheet texts and their cut to a width. In the
// multibyte edition "&~" opens a segment of two-character pairs and a blank
// followed by "&" closes it; the marks take no room on the sheet, nor does
// any other "&".
#include <algorithm>
#include <array>
#include <span>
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

// The cut text as it is built: sheet texts fit the words kept inline, so a
// cut allocates nothing; a longer text moves to the heap.
class CutText {
public:
    void push_back(int32_t c) {
        if (size_ < inline_.size()) {
            inline_[size_++] = c;
            return;
        }
        if (heap_.empty()) heap_.assign(inline_.begin(), inline_.end());
        heap_.push_back(c);
        ++size_;
    }
    void pop_back() {
        if (size_ == 0) return;
        --size_;
        if (!heap_.empty()) heap_.pop_back();
    }
    void resize(std::size_t size) {
        size_ = std::min(size, size_);
        if (!heap_.empty()) heap_.resize(size_);
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<const int32_t> words() const {
        return heap_.empty() ? std::span<const int32_t>(inline_).first(size_) : std::span<const int32_t>(heap_);
    }

private:
    std::array<int32_t, 256> inline_;  // only the first size_ words are read
    std::vector<int32_t> heap_;
    std::size_t size_ = 0;
};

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
    const std::span<const int32_t> source = used_part(text, count);
    const bool segments = multibyte();
    CutText out;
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
                out.push_back('&');
                out.push_back('~');
                ++i;
                continue;
            }
            if (segments && open && c == ' ' && i + 1 < source.size() && source[i + 1] == '&') {
                open = false;
                out.push_back(' ');
                out.push_back('&');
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
                out.push_back(' ');
                out.push_back('&');
            }
        }
        if (i >= source.size()) break;
        out.push_back(kLineEnd);
        ++i;
    }
    if (out.empty()) out.push_back(' ');
    const std::span<const int32_t> words = out.words();
    const std::size_t kept = std::min(words.size(), text.size());
    std::copy_n(words.begin(), kept, text.begin());
    count = static_cast<int32_t>(kept);
}

}  // namespace krv
