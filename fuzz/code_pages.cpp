// The code-page and character-mode conversions: local bytes of every edition
// into the internal text and back out to the local code page, EUC and UTF-8,
// the double-byte look-ups, and the escape-string routines on what came in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/edition.h"
#include "fuzz/fuzz_input.h"
#include "system/text/charset/code_pages.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/charset/local_text.h"

using krv::fuzzing::require;

namespace {

// A count equal to the room passes, so a conversion may fill its buffer exactly. With no room only
// a count of 0 does.
bool within(int32_t count, std::size_t room) { return count >= 0 && static_cast<std::size_t>(count) <= room; }

}  // namespace

// The first draws pick the edition, code page and buffer room, and what remains is the local text.
// Their order is the input format: changing it gives every saved input another meaning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const krv::fuzzing::Edition edition(input.small(0, 6));
    const int32_t code_page = input.word() % 1300;
    // The room is 0, 64, 128 or 192, so the output field below has 8 to 200 characters however
    // long the text is, and long texts meet fields too short for them.
    const auto room = static_cast<std::size_t>(input.small(0, 3) * 64);
    const std::string_view local = input.rest();

    std::vector<int32_t> text(room + local.size() * 2);
    const int32_t length = krv::CHMBLI(local, text);
    require(within(length, text.size()), "CHMBLI stays in its text");
    require(within(krv::CHSBLI(local, text), text.size()), "CHSBLI stays in its text");
    require(within(krv::internal_text_of(local, text), text.size()), "internal_text_of stays in its text");
    bool refused = false;
    // All four readers write over the same buffer. Only this last count is kept for the steps
    // below, so its check must come before the span is made from it.
    const int32_t line = krv::local_line_to_internal(local, text, refused);
    require(within(line, text.size()), "a line read stays in its text");

    const std::span<int32_t> internal(text.data(), static_cast<std::size_t>(line));
    std::vector<char> out(room + 8);
    require(within(krv::CHMBIL(internal, out), out.size()), "CHMBIL stays in its field");
    require(within(krv::CHMBIE(internal, out), out.size()), "CHMBIE stays in its field");
    require(within(krv::CHMBIU(internal, out), out.size()), "CHMBIU stays in its field");
    require(within(krv::local_text_of(internal, out), out.size()), "local_text_of stays in its field");
    require(within(krv::CHMBBL(local, static_cast<int32_t>(local.size()), out), out.size()), "CHMBBL stays in its field");

    std::vector<int32_t> codes(internal.size());
    const int32_t code_count = krv::CHMBT6(internal, codes);
    // This check guards the calls to first() below, which are undefined for a count beyond the
    // vector's size.
    require(within(code_count, codes.size()), "CHMBT6 stays in its codes");
    std::vector<int32_t> back(room + 4);
    require(within(krv::CHMB6T(std::span(codes).first(static_cast<std::size_t>(code_count)), back), back.size()),
            "CHMB6T stays in its text");
    krv::CHMBLG(internal);
    krv::CHMBCL(local);
    krv::CHMBDW(std::span(codes).first(static_cast<std::size_t>(code_count)));
    int32_t position = 1, start = 0, end = 0, found = 0, width = 0;
    for (int segment = 0; krv::CHMBXA(internal, position, start, end, krv::kSegmentAny, found); ++segment) {
        // Turns an endless walk into a failure. A line of 3 words may give segments 0 to 3, and a
        // fifth one fails; an empty line may still give one.
        require(segment <= line, "the segments come to an end");
    }
    krv::CHMBXW(local, start, end, width);
    krv::CHMBAW(internal, start, end, width);
    std::vector<char> bytes(local.begin(), local.end());
    std::vector<char> cut(room + 2);
    int32_t next = 0, written = 0, taken = 0;
    krv::CHMBSS(bytes, static_cast<int32_t>(room) + 1, next, cut, written, taken);
    krv::CHMBTR(internal, static_cast<int32_t>(room));

    krv::UPCINT(internal);
    krv::LOCINT(internal);
    // CHSBIL maps the text in place first: give it its own copy.
    std::vector<int32_t> single(internal.begin(), internal.end());
    require(within(krv::CHSBIL(single, out), out.size()), "CHSBIL stays in its field");

    if (krv::CHSBCP(code_page)) {
        for (char c : local) krv::CHSBUN(static_cast<unsigned char>(c));
        // Runs only after the page was accepted, so that the next input in the same process does
        // not start with this one's page.
        krv::CHSBCP(1);
    }
    for (char c : local) {
        // Where char is signed, a direct conversion would make byte 0xE9 into -23; through
        // unsigned char it is 233.
        const int32_t byte = static_cast<unsigned char>(c);
        krv::CHJPUN(byte);
        krv::CHCNUN(byte);
        krv::CHKRUN(byte);
        krv::CHTWUN(byte);
    }
    for (int32_t value : std::span(codes).first(static_cast<std::size_t>(code_count))) {
        // Four bytes hold the longest UTF-8 sequence.
        std::array<char, 4> utf8{};
        int32_t count = 0;
        bool error = false;
        krv::CHUTF8(value, count, utf8, error);
    }
    return 0;
}
