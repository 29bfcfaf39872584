// Listing mode's printers. Items stand in columns of the listing column
// width on lines of the listing line width; described graphs stand on lines
// of their own.
#include "module/sp/graph_listing.h"

#include <string>

#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner.h"
#include "runtime/output/channels.h"
#include "system/process/process_exit.h"

namespace krv {
namespace {

// Formats what may come next and sends it out a line at a time on the CPMES channel. Keywords and
// token classes go through place, which sets them in columns, while graph descriptions flush the
// line and stand alone. The text being built and the column in the interpreter's listing state
// describe the same line and must change together. An interrupt sets terminated, which silences
// later items until CILBEG clears it. ci_listing_begin and ci_listing_end must be paired, as they
// save and restore the output selection.
constexpr int32_t kKeywordQuoteWidth = 3;  // two apostrophes and a "/"
constexpr int32_t kHiddenKeywordLength = 10;

// The listing's line being built; output goes out line by line.
struct ListingLine {
    std::string text;
};

ListingLine& listing_line() {
    static ListingLine record;
    return record;
}

// The characters of packed words (four per word, first in the high byte),
// up to count characters or the first 0.
std::string unpack(std::span<const int32_t> words, std::size_t count) {
    std::string text;
    for (int32_t word : words) {
        // The word 0x41424300 gives "ABC": its low byte is 0 and ends the text even when count
        // allows more.
        for (int shift = 24; shift >= 0 && text.size() < count; shift -= 8) {
            const auto c = static_cast<char>((static_cast<uint32_t>(word) >> shift) & 0xFF);
            if (c == '\0') return text;
            text.push_back(c);
        }
    }
    return text;
}

void flush_line() {
    CiListingState& listing = ci_interpreter().listing_state;
    std::string& text = listing_line().text;
    // An empty line writes nothing, so flushing twice leaves no blank line.
    if (listing.column > 0 || !text.empty()) {
        OCTEXT(text);
        OCFLSH();
    }
    text.clear();
    listing.column = 0;
}

// After every printed item an interrupt stops the listing's output.
void check_interrupt() {
    CiListingState& listing = ci_interpreter().listing_state;
    if (!SYINTR()) return;
    // The items already placed go out ahead of the notice.
    flush_line();
    OCTEXT("$Q output terminated>");
    OCFLSH();
    listing.terminated = true;
}

void place(const std::string& item, int32_t extra) {
    CiListingState& listing = ci_interpreter().listing_state;
    if (listing.terminated) return;
    const CiLimits& limits = ci_limits();
    const int32_t width = limits.listing_column;
    const auto length = static_cast<int32_t>(item.size());
    // Without a column width each item gets its own line; this also keeps the division below from
    // dividing by zero.
    if (width < 1) {
        flush_line();
        listing_line().text = item;
        listing.column = length;
        flush_line();
        check_interrupt();
        return;
    }
    // With width 20, column 7 continues at 20 and column 20 at 40, so at least one blank parts two
    // items.
    int32_t start = listing.column == 0 ? 0 : (listing.column / width + 1) * width;
    // The first item on a line is never wrapped, so one longer than the line is printed whole.
    if (listing.column > 0 && start + length + extra > limits.listing_width) {
        flush_line();
        start = 0;
    }
    std::string& text = listing_line().text;
    text.resize(static_cast<std::size_t>(start), ' ');
    text += item;
    listing.column = start + length;
    check_interrupt();
}

}  // namespace

void CILBEG() {
    CiListingState& listing = ci_interpreter().listing_state;
    SYINTR();
    listing.column = 0;
    listing.terminated = false;
    listing_line().text.clear();
}

void CILKEY(std::span<const int32_t> entry) {
    // The sign only tells the matcher to store the full keyword; the size is the shortest
    // abbreviation. LIST with minimum 3 prints as 'LIS/T', and with minimum 4 as 'LIST'.
    const int32_t minimum = entry[0] < 0 ? -entry[0] : entry[0];
    const int32_t length = entry[2];
    // entry[1] counts the length word as well as the text words, hence the minus one.
    const std::string keyword = unpack(entry.subspan(3, static_cast<std::size_t>(entry[1] - 1)),
                                       static_cast<std::size_t>(length));
    // Such keywords still match when typed; they are only left out of the listing.
    if (length >= kHiddenKeywordLength && keyword.starts_with("VOSK")) return;
    std::string item = "'" + keyword.substr(0, static_cast<std::size_t>(minimum));
    if (length > minimum) item += "/" + keyword.substr(static_cast<std::size_t>(minimum));
    item += "'";
    place(item, kKeywordQuoteWidth);
}

void CILCLS(int32_t token_class) {
    if (token_class == 99) return;
    std::array<int32_t, 64> name{};
    int32_t length = 0;
    CICLNM(token_class, name, length);
    std::string item;
    for (int32_t i = 0; i < length; ++i) item.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    place(item, 0);
}

void CILGRF(int32_t number, std::span<const int32_t> description, bool numbered) {
    CiListingState& listing = ci_interpreter().listing_state;
    if (listing.terminated) return;
    flush_line();
    // A description carries no letter count, so its whole room is unpacked and the trailing blanks
    // are dropped.
    std::string text = unpack(description, description.size() * 4);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::string line;
    if (numbered) {
        // The path numbers already followed come first: at depth 3 with path 2, 5, graph number 4
        // prints as "2.5.4".
        for (int32_t i = 0; i + 1 < listing.depth && i < kMaxListingPath; ++i) {
            line += std::to_string(listing.path[static_cast<std::size_t>(i)]) + ".";
        }
        line += std::to_string(number) + "  <" + text + ">";
    } else {
        line = text;
    }
    listing_line().text = line;
    listing.column = static_cast<int32_t>(line.size());
    flush_line();
    check_interrupt();
}

void CILMOR() { place("...", 0); }

void CILEND() { flush_line(); }

void ci_listing_begin(bool range) {
    CiListingState& listing = ci_interpreter().listing_state;
    OCPUSH();
    OCSEL("CPMES");
    CILBEG();
    listing.range = range;
    listing.depth = 1;
    listing.counter = 0;
    // A range that starts past item 1 shows that earlier items were left out.
    if (range && listing.from > 1) CILMOR();
}

void ci_listing_end() {
    CiListingState& listing = ci_interpreter().listing_state;
    // The walk goes on counting past the range: with to at 10 and 14 tests met, the counter ends
    // at 14 and "..." follows.
    if (listing.range && listing.counter > listing.to) CILMOR();
    // Must come before OCPOP, or the last part line would miss the channel selected for the
    // listing.
    CILEND();
    OCPOP();
    // Depth starts at 1 and grows with each path number found. A path of two numbers ends at depth
    // 3; depth 2 means the second matched no graph.
    if (!listing.range && listing.depth <= listing.path_length) CIERR(60);
}

bool ci_listing_is_range() { return ci_interpreter().listing_state.range; }

}  // namespace krv
