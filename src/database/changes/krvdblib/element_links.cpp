// The link references of the panel and section vertices that join their
// edges to each other.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/element_history.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 2> kLinkTypes = {name_code("PAVE"), name_code("SEVE")};
constexpr int32_t kLinkReferences = name_code("LNFA");
constexpr int32_t kLinkRoom = 480;
constexpr int32_t kNoLinks = 201;

}  // namespace

// Hands out the links as pairs of words. The count goes on past the room in references, so a
// caller can see that its span was too short: with 8 words and 6 links, four are copied and count
// is 6.
void LINKS(int32_t type, std::span<int32_t> references, int32_t& count, int32_t& status) {
    count = 0;
    if (std::find(kLinkTypes.begin(), kLinkTypes.end(), type) == kLinkTypes.end()) {
        status = kNoLinks;
        return;
    }
    status = 0;
    std::vector<int32_t> words(2 * kLinkRoom, 0);
    int32_t held = kLinkRoom;
    DGETFA(kLinkReferences, words, held);
    const bool read = db_last_error() == 0;
    db_clear_error();
    // A vertex whose attribute cannot be read answers status 0 and count 0, the same as one
    // without links.
    if (!read) return;
    // The count that came back bounds the index into words below, so it is held to the room of
    // that buffer.
    held = std::clamp(held, 0, kLinkRoom);
    const auto room = static_cast<int32_t>(references.size() / 2);
    // The links end at the first null entry.
    while (count < held && (words[static_cast<std::size_t>(2 * count)] != 0 ||
                            words[static_cast<std::size_t>(2 * count + 1)] != 0)) {
        if (count < room) {
            references[static_cast<std::size_t>(2 * count)] = words[static_cast<std::size_t>(2 * count)];
            references[static_cast<std::size_t>(2 * count + 1)] = words[static_cast<std::size_t>(2 * count + 1)];
        }
        ++count;
    }
}

}  // namespace krv
