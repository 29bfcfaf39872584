// "$" doubled where a text goes into a command line that the command reader
// is to take literally: only outside the escape strings of a multibyte
// edition, whose bytes are no characters of their own.
#include <algorithm>
#include <vector>

#include "language/macro/command_engine.h"
#include "support/narrow.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

constexpr int32_t kMostDollars = 100;
constexpr int32_t kDollar = '$';

}  // namespace

void DOLESC(std::span<int32_t> text, int32_t& count, int32_t capacity, int32_t& status) {
    status = 0;
    const int32_t length = std::min(std::max(count, 0), narrow<int32_t>(text.size()));
    const std::span<const int32_t> line(text.data(), static_cast<std::size_t>(length));
    std::vector<bool> plain(static_cast<std::size_t>(length), false);
    int32_t position = 1;
    int32_t start = 0;
    int32_t end = 0;
    int32_t found = 0;
    while (CHMBXA(line, position, start, end, kSegmentPlain, found)) {
        for (int32_t i = start; i <= end; ++i) plain[static_cast<std::size_t>(i - 1)] = true;
    }
    int32_t dollars = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (plain[static_cast<std::size_t>(i)] && line[static_cast<std::size_t>(i)] == kDollar) ++dollars;
    }
    if (dollars > kMostDollars) {
        status = 2;
        return;
    }
    const int32_t room = std::min(capacity, narrow<int32_t>(text.size()));
    if (length + dollars > room) {
        status = 1;
        return;
    }
    std::vector<int32_t> doubled;
    doubled.reserve(static_cast<std::size_t>(length + dollars));
    for (int32_t i = 0; i < length; ++i) {
        const int32_t c = line[static_cast<std::size_t>(i)];
        doubled.push_back(c);
        if (plain[static_cast<std::size_t>(i)] && c == kDollar) doubled.push_back(c);
    }
    std::copy(doubled.begin(), doubled.end(), text.begin());
    count = narrow<int32_t>(doubled.size());
}

}  // namespace krv
