// Who holds a claim, as text, and the listing of elements with their
// claimers.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claims.h"
#include "database/dictionary/attlib.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/session_slots.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Turns a claim holder, coded as one signed number, into text, and prints lists of elements with
// that text. Both entry points get the text from the same helper: one cuts and blank-pads it into
// the caller's field, the other writes it uncut to the query buffer. The listing remembers the
// texts found during one call, keyed by database and holder; nothing is kept between calls.
constexpr std::size_t kClaimerRoom = 50;
// Claimers already named in one listing: most lists have few holders.
constexpr std::size_t kClaimerCacheSize = 100;

// The sign picks the lookup: a positive holder is a user slot, a negative one a negated extract
// number, so -7 asks for extract 7, and 0 needs no lookup.
std::string claimer(int32_t dbno, int32_t holder) {
    if (holder > 0) {
        std::array<char, kClaimerRoom> name{};
        int32_t length = 0;
        bool dead = false;
        WHOISC(holder, kWhoName, name, length, dead);
        return std::string(name.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kClaimerRoom)));
    }
    if (holder < 0) {
        std::array<int32_t, kClaimerRoom> name{};
        int32_t length = 0;
        int32_t flag = 0;
        MDBPNX(dbno, -holder, name, length, flag);
        std::string text = "Extract ";
        // One character comes in each word. A non-zero flag skips the loop and leaves just the
        // prefix.
        for (int32_t i = 0; flag == 0 && i < std::clamp<int32_t>(length, 0, kClaimerRoom); ++i) {
            text.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
        }
        return text;
    }
    return "This Extract";
}

}  // namespace

void CLQUSR(int32_t dbno, int32_t holder, std::span<char> text, int32_t& length) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLQUSR");
    std::string found = claimer(dbno, holder);
    // The prefix counts towards the 50: a 45-character extract name makes 53 and loses its last 3.
    // A shorter field cuts further, which keeps the copy below inside it.
    found.resize(std::min({found.size(), kClaimerRoom, text.size()}));
    std::fill(text.begin(), text.end(), ' ');
    std::copy(found.begin(), found.end(), text.begin());
    length = static_cast<int32_t>(found.size());
}

void CLQOUT(int32_t list, int32_t count, bool show) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLQOUT");
    if (count <= 0) {
        QADCHS("none");
        QADNL();
        return;
    }
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::string>> named;
    for (int32_t entry = 1; entry <= count; ++entry) {
        std::array<int32_t, 2> element{};
        // Entry 2 has its reference in words 4 and 5 and its type in word 6.
        HGETIA(list, 3 * entry - 2, element, 2);
        const int32_t type = HGETI1(list, 3 * entry);
        bool listed = trace_flag<kDebugListingFlag>() != 0;
        if (!listed) {
            int32_t status = 0;
            ATNLOG(type, kClaimListingProperty, listed, status);
            listed = listed && status == 0;
        }
        if (!listed) continue;
        QADRFF(element, 3, 1);
        if (show) {
            int32_t slot = 0;
            int32_t extract = 0;
            CLUSER(element, slot, extract);
            const int32_t dbno = current_database();
            const int32_t own = database_property(kDbExtractProperty);
            // A user slot wins over an extract. With own extract 3, slot 0 and extract 7 give -7,
            // while extract 3 gives 0.
            const int32_t holder = slot > 0 ? slot : extract != 0 && extract != own ? -extract : 0;
            const auto key = std::make_pair(dbno, holder);
            auto cached = std::find_if(named.begin(), named.end(), [&](const auto& known) { return known.first == key; });
            if (cached == named.end()) {
                // When full, the oldest entry goes. Erasing and appending can invalidate
                // iterators, so cached is set again afterwards.
                if (named.size() == kClaimerCacheSize) named.erase(named.begin());
                named.emplace_back(key, claimer(dbno, holder));
                cached = std::prev(named.end());
            }
            QADCHS(" ");
            QADCHS(cached->second);
        }
        QADNL();
    }
}

}  // namespace krv
