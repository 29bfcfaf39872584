// The interface routines of picture files: pictures saved with a title, and
// a file's version, header, contents list, fonts list and pictures read
// back.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kVersionLength = 5;
constexpr int32_t kFontGroupWords = 4;

// A request of class 1 about a file; true when the store's status is 1.
bool ask_file(int32_t function, std::span<int32_t> ints, std::span<float> reals = {}) {
    // Requests without real numbers still hand over four zeros, so the store gets a real array in
    // either case.
    std::array<float, 4> none{};
    GKCPS2(1, function, ints, reals.empty() ? std::span<float>(none) : reals);
    // The store answers in the first word, which is why the callers start their lists with 0 and
    // read further answers only after true.
    return ints[0] == 1;
}

// A number in a field of the width, stars when it does not fit.
std::string fixed_field(std::string text, std::size_t width) {
    // Stars keep the width, so the columns after an oversized number do not shift.
    if (text.size() > width) return std::string(width, '*');
    text.insert(0, width - text.size(), ' ');
    return text;
}

std::string decimals(float value, std::size_t width) {
    // The longest float in this format needs 43 characters, so 64 hold any value. In width 6, 0.85
    // becomes two blanks and 0.85, while 1234.5 needs seven characters and turns into six stars.
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", static_cast<double>(value));
    return fixed_field(buffer.data(), width);
}

// A line of the fonts list: an option text that GADTXF takes again.
std::string font_line(int32_t id, int32_t identifier, float expansion, float skew) {
    // The sign only selects the keyword, so -3 gives EXTFONT and 3 gives NAMFONT with the same
    // number. Widening to 64 bits first gives even the lowest 32-bit value a magnitude.
    const int64_t number = std::llabs(int64_t{id});
    std::string line = id < 0 ? "EXTFONT " : "NAMFONT ";
    line += fixed_field(std::to_string(number), 2);
    line += ",IDFONT ";
    line += fixed_field(std::to_string(std::llabs(int64_t{identifier})), 10);
    line += ",HEXP " + decimals(expansion, 6);
    line += ",SKEW " + decimals(skew, 5);
    // The fields above come to 51 characters whatever the values; the resize brings them to the
    // line length that GRTPF0 steps by.
    line.resize(kFontLineLength, ' ');
    return line;
}

}  // namespace

// Every number is checked before the scratch element is touched, so one undefined picture refuses
// the whole save. An empty list passes the checks and the request goes out with the title alone.
bool GSVPI0(int32_t file, std::string_view title, int32_t count, std::span<const int32_t> pictures) {
    bool saved = false;
    if (GKENTR(361)) {
        if (count < 0 || static_cast<std::size_t>(count) > pictures.size()) {
            fe_failed(fe_code::kListCount);
        } else {
            const std::span<const int32_t> numbers = pictures.first(static_cast<std::size_t>(count));
            if (std::any_of(numbers.begin(), numbers.end(), [](int32_t p) { return picture_attributes(p) == 0; })) {
                fe_failed(fe_code::kNoPicture);
            } else {
                const int32_t scratch = scratch_with_text(title);
                if (!numbers.empty()) HPUTIA(scratch, 0, numbers, static_cast<int32_t>(numbers.size()));
                // The request carries the title's length in characters but no count of the
                // pictures.
                std::array<int32_t, 4> ints{0, file, scratch, static_cast<int32_t>(title.size())};
                saved = ask_file(6, ints);
            }
        }
    }
    // The exit runs on every path, also when the entry was refused, and the other routines here
    // keep the same pairing.
    GKEXIT();
    return saved;
}

bool GRTPV0(int32_t file, std::span<char> text) {
    bool read = false;
    if (GKENTR(1021)) {
        // The room for five characters is checked before the file is asked, and text changes only
        // after a successful read.
        if (text.size() < kVersionLength) {
            fe_failed(fe_code::kTextShort);
        } else {
            const int32_t scratch = empty_scratch();
            std::array<int32_t, 3> ints{0, file, scratch};
            read = ask_file(11, ints);
            if (read) put_padded(text, text_of_words(scratch, 1, static_cast<int32_t>(kVersionLength)));
        }
    }
    GKEXIT();
    return read;
}

bool GRTPH0(int32_t file, int32_t first, int32_t count, std::span<char> text, int32_t& total) {
    bool read = false;
    if (GKENTR(371)) {
        if (first <= 0) {
            fe_failed(fe_code::kListFirst);
        } else if (count < 0 || static_cast<std::size_t>(count) > text.size()) {
            fe_failed(fe_code::kHeaderCount);
        } else {
            const int32_t scratch = empty_scratch();
            // A count of 0 asks for as much as the caller's text holds, capped at the largest
            // 32-bit number because the request words are 32-bit.
            const int32_t asked = count == 0 ? static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX)) : count;
            std::array<int32_t, 6> ints{0, file, first, asked, scratch, 0};
            read = ask_file(7, ints);
            if (read) {
                total = ints[5];
                // The shortest of three lengths is used: the one asked for, the rest of the header
                // from first on, and what arrived in the scratch element. With 80 asked from
                // character 41 of 100, at most 60 are taken.
                const int32_t n = std::min({asked, total - first + 1, HQLNIR(scratch)});
                // A first beyond the end makes n zero or negative; the target is then an empty
                // span instead of one with a wrapped size.
                put_padded(text.first(static_cast<std::size_t>(std::max(n, 0))), text_of_words(scratch, 1, n));
            }
        }
    }
    GKEXIT();
    return read;
}

bool GRTPC0(int32_t file, int32_t first, int32_t count, std::span<int32_t> numbers, int32_t& total) {
    bool read = false;
    if (GKENTR(381)) {
        if (first <= 0) {
            fe_failed(fe_code::kListFirst);
        } else if (count < 0 || static_cast<std::size_t>(count) > numbers.size()) {
            fe_failed(fe_code::kContentsCount);
        } else {
            const int32_t scratch = empty_scratch();
            // As with the header, 0 means as many numbers as the caller has room for.
            const int32_t asked =
                count == 0 ? static_cast<int32_t>(std::min<std::size_t>(numbers.size(), INT32_MAX)) : count;
            std::array<int32_t, 6> ints{0, file, first, asked, scratch, 0};
            read = ask_file(8, ints);
            if (read) {
                // The store's count is taken as starting at first, so the entries before it are
                // added back: 5 from entry 4 on make a total of 8. GRTPH0 uses the answer as it
                // comes.
                total = ints[5] + first - 1;
                const std::span<const int32_t> held = HQIXIR(scratch);
                // Only the numbers that arrived are copied, and the places behind them keep their
                // old content.
                std::copy_n(held.begin(), std::min(held.size(), static_cast<std::size_t>(asked)), numbers.begin());
            }
        }
    }
    GKEXIT();
    return read;
}

bool GRTPF0(int32_t file, int32_t first, int32_t count, std::span<char> lines, int32_t& total) {
    bool read = false;
    // The lines are blanked before the entry check, so they are blank after a refused or failed
    // call too.
    put_padded(lines, "");
    if (GKENTR(391)) {
        // Only whole lines count as room, and a remainder shorter than a line stays blank.
        const std::size_t room = lines.size() / kFontLineLength;
        if (first <= 0) {
            fe_failed(fe_code::kListFirst);
        } else if (count < 0 || static_cast<std::size_t>(count) > room) {
            fe_failed(fe_code::kFontsCount);
        } else {
            const int32_t scratch = empty_scratch();
            // A count of 0 goes to the store unchanged here, and the limit to the caller's room is
            // applied to the answer below.
            std::array<int32_t, 6> ints{0, file, first, count, scratch, 0};
            read = ask_file(10, ints);
            if (read) {
                total = ints[5];
                const std::span<const int32_t> held = HQIXIR(scratch);
                // The words are copied out, so building the lines does not depend on the scratch
                // element staying as it is.
                const std::vector<int32_t> groups(held.begin(), held.end());
                // An incomplete group at the end is ignored: 10 words give 2 fonts.
                const std::size_t n = std::min(groups.size() / kFontGroupWords, room);
                for (std::size_t f = 0; f < n; ++f) {
                    const std::size_t at = f * kFontGroupWords;
                    // Expansion and skew lie in integer words as the bits of a float, so they are
                    // reinterpreted; a numeric conversion would give wrong values.
                    const std::string line = font_line(groups[at], groups[at + 1], std::bit_cast<float>(groups[at + 2]),
                                                       std::bit_cast<float>(groups[at + 3]));
                    put_padded(lines.subspan(f * kFontLineLength, kFontLineLength), line);
                }
            }
        }
    }
    GKEXIT();
    return read;
}

// The number must be free, since loading does not replace a defined picture. The store reads
// first, and only success creates the attribute record, so a failed read leaves the number
// undefined.
bool GRTPI0(int32_t file, int32_t picture, int32_t number) {
    bool read = false;
    if (GKENTR(401)) {
        if (picture < 1 || picture > kLargestPicture || number < 1 || number > kLargestPicture) {
            fe_failed(fe_code::kPictureRange);
        } else if (picture_attributes(number) != 0) {
            fe_failed(fe_code::kPictureDefined);
        } else {
            std::array<int32_t, 4> ints{0, file, picture, number};
            std::array<float, 4> bounds{};
            read = ask_file(9, ints, bounds);
            // The bounds answered by the store serve as the window from which GKNPIC derives the
            // text height.
            if (read) GKNPIC(number, bounds);
        }
    }
    GKEXIT();
    return read;
}

}  // namespace krv
