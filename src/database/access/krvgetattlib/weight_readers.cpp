/*
 * Supplies the tube and spool readers that the branch weights call through a shared table of
 * functions. Installation fills the table's four entries, and until then those readers are not in
 * place. The spool reader collects its entries in a scratch element before copying them to the
 * caller's vector.
 */
#include "database/access/krvgetattlib/weight_readers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/access/tube_runs.h"
#include "database/changes/element_history.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The elements a spool or field lists.
constexpr int32_t kListed = name_code("SPLIDS");
// Room for the entries of one spool: a spool holds far fewer components.
constexpr int32_t kMostListed = 2000;

void listed_elements(std::span<const int32_t, 2> element, int32_t type, std::vector<int32_t>& entries,
                     int32_t& status) {
    entries.clear();
    status = 0;
    const ScratchElement listed(3 * kMostListed, 0);
    if (listed.element() == 0) return;
    int32_t count = 0;
    GATIDR(element, type, kListed, 0, listed.element(), count, status);
    if (status != 0) return;
    // The clamp keeps the count from going negative in the resize and from reading past the
    // scratch area's 3 * 2000 integers.
    count = std::clamp(count, 0, kMostListed);
    entries.resize(static_cast<std::size_t>(3 * count));
    for (int32_t n = 0; n < count; ++n) {
        // An entry is three integers and the scratch index starts at 1: entry 0 is read from 1,
        // entry 1 from 4.
        HGETIA(listed.element(), 3 * n + 1, std::span<int32_t>(entries).subspan(static_cast<std::size_t>(3 * n), 3), 3);
    }
}

}  // namespace

void install_weight_readers() {
    WeightReaders& readers = weight_readers();
    // The table's signature has no selector, so the wrapper fixes it to the plain length.
    readers.tube_length = [](float& length, int32_t& status) {
        G1TITB(tube_walk::kTubeRoles.plain_length, length, status);
    };
    readers.tube_middle = G3TITB;
    readers.centre_line = G1TCCL;
    readers.identified = listed_elements;
}

}  // namespace krv
