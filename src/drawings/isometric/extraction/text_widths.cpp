// The displayed width of sheet texts and their cut to a width. In the
// multibyte edition "&~" opens a segment of two-character pairs and a blank
// followed by "&" closes it; the marks take no room on the sheet, nor does
// any other "&".
#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <span>
#include <vector>

#include "drawings/isometric/extraction/iso_shortcuts.h"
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

// From start, where no segment is open and width places are taken already.
LineScan scan_line(std::span<const int32_t> text, std::size_t start, bool segments, int32_t width = 0) {
    LineScan scan{start, width};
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

// Where the line from start ends or, with marks, where its first "&"
// stands if that is sooner: before it each character takes one place. Eight
// words at a time while none is either.
std::size_t find_stop(std::span<const int32_t> text, std::size_t start, bool marks) {
    std::size_t i = start;
    const int32_t mark = marks ? '&' : kLineEnd;
#ifdef __SSE2__
    const __m128i line_ends = _mm_set1_epi32(kLineEnd);
    const __m128i marks_too = _mm_set1_epi32(mark);
    while (i + 8 <= text.size()) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 4));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(low, line_ends), _mm_cmpeq_epi32(low, marks_too)),
                                          _mm_or_si128(_mm_cmpeq_epi32(high, line_ends), _mm_cmpeq_epi32(high, marks_too)));
        if (_mm_movemask_epi8(hits) != 0) break;
        i += 8;
    }
#endif
    while (i < text.size() && text[i] != kLineEnd && text[i] != mark) ++i;
    return i;
}

bool at_line_end(std::span<const int32_t> text, std::size_t at) { return at >= text.size() || text[at] == kLineEnd; }

// The cut text as it is built: sheet texts fit the words kept inline, so a
// cut allocates nothing; a longer text moves to the heap.
class CutText {
public:
    void push_back(int32_t c) {
        if (size_ < inline_.size()) [[likely]] {
            inline_[size_++] = c;
            return;
        }
        push_to_heap(c);
    }
    void pop_back() {
        if (size_ == 0) return;
        --size_;
        if (!heap_.empty()) heap_.pop_back();
    }
    void append(std::span<const int32_t> words) {
        if (heap_.empty() && size_ + words.size() <= inline_.size()) {
            std::copy(words.begin(), words.end(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
            size_ += words.size();
            return;
        }
        for (const int32_t c : words) push_back(c);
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
    [[gnu::noinline]] void push_to_heap(int32_t c) {
        if (heap_.empty()) heap_.assign(inline_.begin(), inline_.end());
        heap_.push_back(c);
        ++size_;
    }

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
    const bool short_way = iso_shortcuts_on();
    while (start <= used.size()) {
        if (short_way) {
            const std::size_t stop = find_stop(used, start, segments);
            const auto plain = static_cast<int32_t>(stop - start);
            if (at_line_end(used, stop)) {
                widest = std::max(widest, plain);
                start = stop + 1;
                continue;
            }
            const LineScan line = scan_line(used, stop, segments, plain);
            widest = std::max(widest, line.width);
            start = line.end + 1;
            continue;
        }
        const LineScan line = scan_line(used, start, segments);
        widest = std::max(widest, line.width);
        start = line.end + 1;
    }
    return widest;
}

void TXTRUN(std::span<int32_t> text, int32_t& count, int32_t width) {
    const std::span<const int32_t> source = used_part(text, count);
    const bool segments = multibyte();
    const bool short_way = iso_shortcuts_on();
    CutText out;
    std::size_t i = 0;
    while (true) {
        int32_t shown = 0;
        if (short_way) {
            // The characters before the line's first mark in one piece.
            const std::size_t stop = find_stop(source, i, segments);
            const std::size_t plain = stop - i;
            const std::size_t kept = std::min(plain, static_cast<std::size_t>(std::max(width, int32_t{0})));
            out.append(source.subspan(i, kept));
            shown = static_cast<int32_t>(kept);
            // Cut short, the rest of the line is passed over, marks and all.
            i = kept < plain && !at_line_end(source, stop) ? find_stop(source, stop, false) : stop;
        }
        bool open = false;
        std::size_t in_segment = 0;  // characters copied since the segment opened
        std::size_t opened_at = 0;
        bool stopped = false;
        for (; i < source.size() && source[i] != kLineEnd; ++i) {
            if (stopped) {
                // Nothing after the stop is copied.
                if (short_way) i = find_stop(source, i, false) - 1;
                continue;
            }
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
