// The debug dumps: an element's words, a range of them, words with their
// bytes and reals, the tree below an element, and the picture store's
// descriptions record by record.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/store_dumps.h"
#include "runtime/console/console.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Words per line for GKDMEL; the next two serve the range dump and the two tree dumps.
constexpr std::size_t kWordsAtOnce = 5;
constexpr std::size_t kRangeAtOnce = 10;
constexpr std::size_t kTreeAtOnce = 6;

// Every dump line goes to the trace unit, the console's standard output.
void dump_line(const std::string& text) { CONOUT(text); }

// The longest 32-bit value takes 11 characters, so a width of 12 keeps at least one blank between
// neighbours.
std::string integer_field(int32_t value) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%12d", value);
    return buffer.data();
}

std::string real_field(float value) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%14.6g", static_cast<double>(value));
    return buffer.data();
}

std::string heading(std::string_view label, int32_t element, int32_t words) {
    return std::string(label) + " element " + std::to_string(element) + " words " + std::to_string(words);
}

// Every name is seven characters long, padded with blanks where needed, so that the columns of a
// tree dump line up.
std::string type_name(int32_t type) {
    switch (type) {
        case kPictureTableType:
            return "PICTAB ";
        case kPictureType:
            return "PICTURE";
        case kSegmentType:
            return "SEGMENT";
        case 11:
            return "TXTROOT";
        case 60:
            return "STORSEG";
        case 62:
            return "STORDIR";
        case 0:
            return "WORK   ";
        default:
            return "???????";
    }
}

// Words first to last (from 1) of an element in lines, each announced by
// the index of its first word.
void word_lines(std::span<const int32_t> words, int32_t first, int32_t last, std::size_t at_once, bool reals,
                const std::string& indent = "  ") {
    // The inner loop advances i, so each line starts where the last one stopped and the final line
    // may be shorter. Nothing is checked here: callers must keep first at 1 or more and last
    // within the words.
    for (int32_t i = first; i <= last;) {
        std::string line = indent + std::to_string(i) + ":";
        for (std::size_t k = 0; k < at_once && i <= last; ++k, ++i) {
            const int32_t w = words[static_cast<std::size_t>(i - 1)];
            line += reals ? real_field(std::bit_cast<float>(w)) : integer_field(w);
        }
        dump_line(line);
    }
}

// The elements below one, depth first, with their depth and the link that
// reached them.
template <typename Visit>
void for_each_below(int32_t top, Visit&& visit) {
    // Walks without a stack by following child, sibling and owner links, so the tree must not
    // change during the visits. For a top with children A and B, and C below A, the order is top,
    // A, C, B with depths 0, 1, 2, 1.
    int32_t depth = 0;
    const char* link = "";
    for (int32_t e = top;;) {
        visit(e, depth, link);
        int32_t next = 0;
        if (kernel_tree_step(e, kFirstChild, next)) {
            e = next;
            ++depth;
            link = "(dfirst) ";
            continue;
        }
        link = "(next)";
        for (;;) {
            // Tested before the sibling step, otherwise the walk would run on into the siblings of
            // top. It also ends the walk at once when top has no children.
            if (e == top) return;
            if (kernel_tree_step(e, kNextSibling, next)) {
                e = next;
                break;
            }
            if (!kernel_tree_step(e, kOwner, next)) return;
            e = next;
            --depth;
            // The next element found is a sibling of an owner, not of the element last visited,
            // and its label says so.
            link = "(owner/next)";
        }
    }
}

}  // namespace

// Prints the whole element, choosing integers or reals for all its words together. A missing
// element prints nothing, not even the label.
void GKDMEL(int32_t element, std::string_view label) {
    if (!HQEXST(element)) return;
    const std::span<const int32_t> words = HQIXIR(element);
    const auto n = static_cast<int32_t>(words.size());
    dump_line(heading(label, element, n));
    if (n == 0) return;
    // A guess from the first word: below the element's length it may be a record length, so the
    // words print as integers. A 4 in an element of 20 words does that, while a leading real 1.0
    // has the bit pattern 1065353216 and makes them print as reals.
    const bool records = words[0] < n;
    word_lines(words, 1, n, kWordsAtOnce, !records);
}

// A first word below 1 is moved to 1 without shortening the count, so first 0 and count 5 print
// words 1 to 5. The end is cut to the element's length, and the heading is printed even when no
// word remains.
void GKDMRG(int32_t element, int32_t first, int32_t count, std::string_view label) {
    if (!HQEXST(element)) {
        dump_line(std::string(label) + " Element missing (" + std::to_string(element) + ")");
        return;
    }
    const std::span<const int32_t> words = HQIXIR(element);
    const int32_t from = std::max(first, 1);
    // The sum is formed in 64 bits, so a very large count meaning "to the end" cannot overflow
    // before it is cut.
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(int64_t{from} + count - 1, words.size()));
    dump_line(std::string(label) + " element " + std::to_string(element) + " words " + std::to_string(from) + " to " +
              std::to_string(last));
    if (last >= from) word_lines(words, from, last, kRangeAtOnce, false);
}

// One line per word: integer, four characters and real side by side. A missing element, an empty
// one and an empty range all print the bare label.
void GKDMWD(int32_t element, int32_t first, int32_t count, std::string_view label) {
    const std::span<const int32_t> words = HQEXST(element) ? HQIXIR(element) : std::span<const int32_t>{};
    const int32_t from = std::max(first, 1);
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(int64_t{from} + count - 1, words.size()));
    if (words.empty() || last < from) {
        dump_line(std::string(label));
        return;
    }
    dump_line(std::string(label) + " element " + std::to_string(element) + " words " + std::to_string(from) + " to " +
              std::to_string(last));
    for (int32_t i = from; i <= last; ++i) {
        const int32_t w = words[static_cast<std::size_t>(i - 1)];
        std::string bytes;
        // From the highest byte down, so packed text reads left to right. Bytes outside 32 to 126
        // become blanks, which keeps the field four characters wide.
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto b = static_cast<unsigned char>((static_cast<uint32_t>(w) >> shift) & 0xFF);
            bytes += b >= 32 && b <= 126 ? static_cast<char>(b) : ' ';
        }
        dump_line("  " + std::to_string(i) + ":" + integer_field(w) + " '" + bytes + "'" +
                  real_field(std::bit_cast<float>(w)));
    }
}

// The label is printed before the element is looked up, so the dump leaves a trace even for a
// missing one. The unit is ignored, as all lines go out through dump_line.
void GKDMTR(int32_t /*unit*/, int32_t element, std::string_view label) {
    dump_line(std::string(label));
    if (!HQEXST(element)) return;
    dump_line(" element " + std::to_string(element) + " words " + std::to_string(HQLNIR(element)));
    for_each_below(element, [](int32_t e, int32_t depth, const char*) {
        const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
        // A link of the tree can name an element that is gone; it is reported in its place and the
        // walk goes on.
        if (!HQEXST(e)) {
            dump_line(indent + "Element missing (" + std::to_string(e) + ")");
            return;
        }
        const std::span<const int32_t> words = HQIXIR(e);
        dump_line(indent + std::to_string(e) + " type " + std::to_string(HQTYPE(e)) + " " + type_name(HQTYPE(e)) +
                  " words " + std::to_string(words.size()));
        if (!words.empty()) word_lines(words, 1, static_cast<int32_t>(words.size()), kTreeAtOnce, false, indent + "  ");
    });
}

// Differs from GKDMTR in showing the link that reached each element and in splitting segments into
// their records; other types are still printed as plain words.
void GKDMST(int32_t element, std::string_view label) {
    dump_line(std::string(label));
    if (!HQEXST(element)) return;
    for_each_below(element, [](int32_t e, int32_t depth, const char* link) {
        std::string indent;
        for (int32_t i = 0; i < depth; ++i) indent += " :";
        const std::span<const int32_t> words = HQIXIR(e);
        dump_line(indent + " " + link + std::to_string(e) + " type " + std::to_string(HQTYPE(e)) + " words " +
                  std::to_string(words.size()));
        if (HQTYPE(e) != kSegmentType) {
            if (!words.empty()) word_lines(words, 1, static_cast<int32_t>(words.size()), kTreeAtOnce, false, indent + "   ");
            return;
        }
        // The records of a description: its header, then groups and their records.
        for (std::size_t at = 0; at < words.size();) {
            // Each header word is split by GKRHDR, and the position printed with it counts from 1,
            // hence at + 1.
            int32_t type = 0, number = 0, length = 0, fourth = 0;
            GKRHDR(words[at], type, number, length, fourth);
            dump_line(indent + "   type " + std::to_string(type) + " number " + std::to_string(number) + " length " +
                      std::to_string(length) + " value " + std::to_string(fourth) + ", at '" + std::to_string(at + 1));
            // A length below 1 gives no way to the next record. This leaves only the visit of this
            // segment; the elements after it are still dumped.
            if (length < 1) return;
            const bool group = header_class(words[at]) >= 15;
            // A group advances by its header word alone, so that the records inside it are listed
            // too; any other record is passed over whole by its length.
            at += group ? 1 : static_cast<std::size_t>(length);
        }
    });
}

// Splits a header word by its sign. A non-negative one holds the type in its top five bits, then
// 13 bits of number and 14 of length: 0x1000C005 gives type 2, number 3, length 5 and a fourth
// value of 0.
void GKRHDR(int32_t header, int32_t& type, int32_t& number, int32_t& length, int32_t& fourth) {
    const auto u = static_cast<uint32_t>(header);
    number = static_cast<int32_t>((u >> 14) & 0x1FFF);
    length = static_cast<int32_t>(u & 0x3FFF);
    if (header >= 0) {
        type = static_cast<int32_t>(u >> 27);
        fourth = 0;
        return;
    }
    const auto top = static_cast<int32_t>(u >> 30);
    // The sign bit is set here, so the top two bits are 2 or 3 and become the types -2 and -1.
    type = top >= 2 ? top - 4 : top;
    fourth = static_cast<int32_t>((u >> 22) & 0xFF);
}

}  // namespace krv
