// The lookups with the element's type and the result checked, the member
// line, the p-line flags and the start of the p-line routines.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/pline_lookups.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;

constexpr int32_t kMemberLineKey = name_code("MEML");
constexpr int32_t kPlineLevels = name_code("LEVE");
constexpr int32_t kCentreLineFlag = name_code("CLFL");
constexpr int32_t kTubeFlag = name_code("TUFL");
// Stops the build if name_code ever packs this name differently.
static_assert(kMemberLineKey == 777262);

void clear_pair(std::span<int32_t, 2> a, std::span<int32_t, 2> b) {
    std::fill(a.begin(), a.end(), 0);
    std::fill(b.begin(), b.end(), 0);
}

// A failed read leaves value alone and clears the error, so a default set by the caller survives.
bool read_logical(int32_t attribute, bool& value) {
    int32_t word = 0;
    DGETL(attribute, word);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    value = word != 0;
    return true;
}

}  // namespace

void GTMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTMLID");
    key = 0;
    clear_pair(pline, set);
    // Missing is assumed until the lookup yields a p-line. When the key is set but no p-line
    // answers to it, key keeps its value while status stays kPlineDataMissing.
    status = kPlineDataMissing;
    if (!read_integer(kMemberLineKey, key) || key == 0) {
        key = 0;
        db_clear_error();
        return;
    }
    GTPLID(key, pline, set);
    if (!is_null_reference(pline)) status = 0;
}

void PINAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PINAID");
    key = kPlineDefaultKey;
    clear_pair(pline, set);
    const int32_t type = current_element_type();
    if (!pline_reads::is_member(type) && !pline_reads::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    GTNAID(key, pline, set);
    status = is_null_reference(pline) ? kPlineNotFound : 0;
}

void PIJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIJLID");
    key = kPlineDefaultKey;
    clear_pair(pline, set);
    // Status reports only whether the element's type suits. A lookup that finds nothing still ends
    // with 0, so pline has to be tested for null, unlike after PINAID.
    status = 0;
    const int32_t type = current_element_type();
    // A compound's part is a generic section of its own type.
    if (pline_reads::is_member(type) || type == types::kCompoundPart) {
        GTJLID(key, pline, set);
    } else if (pline_reads::is_joint(type)) {
        GTNAID(key, pline, set);
    } else {
        status = kPlineUnsuitableElement;
    }
}

void PIMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIMLID");
    key = 0;
    clear_pair(pline, set);
    if (!pline_reads::is_member(current_element_type())) {
        status = kPlineUnsuitableElement;
        return;
    }
    GTMLID(key, pline, set, status);
    // GTMLID's missing data becomes not found, the status that PINAID and PIPLID also give for a
    // null p-line.
    if (status != 0) status = kPlineNotFound;
}

void PIPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLID");
    clear_pair(pline, set);
    const int32_t type = current_element_type();
    if (type != types::kFixing && !pline_reads::is_member(type) && !pline_reads::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    // On a member this key stands for the member line, whose real key GTMLID reads from the
    // element, so the call is redirected and the key found is dropped. A joint or fixing with the
    // same key goes through the plain lookup.
    if (key == kMemberLineKey && pline_reads::is_member(type)) {
        int32_t found = 0;
        PIMLID(found, pline, set, status);
        return;
    }
    GTPLID(key, pline, set);
    status = is_null_reference(pline) ? kPlineNotFound : 0;
}

void PIPLFL(std::span<const int32_t, 2> pline, std::span<int32_t, 2> pair, bool& first, bool& second,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLFL");
    // The defaults are set before any test, so they also hold on failure and for an element that
    // is not a catalogue p-line, where status stays 0.
    pair[0] = 0;
    pair[1] = 10;
    first = second = false;
    status = 0;
    const DB_StackGuard keep;
    if (is_null_reference(pline) || !go_to_reference(pline)) {
        db_clear_error();
        status = kPlineDataMissing;
        return;
    }
    if (current_element_type() != types::kCataloguePline) return;
    GPLFLG(pair, first, second);
}

// Works on the current element and writes only what it can read, so the caller sets the defaults
// first, as PIPLFL does.
void GPLFLG(std::span<int32_t, 2> pair, bool& first, bool& second) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLFLG");
    std::array<int32_t, 2> levels{};
    int32_t count = static_cast<int32_t>(levels.size());
    DGETIA(kPlineLevels, levels, count);
    // Both levels are taken or neither: a count other than 2 leaves the pair as it was.
    if (db_last_error() == 0 && count == 2) std::copy(levels.begin(), levels.end(), pair.begin());
    db_clear_error();
    read_logical(kCentreLineFlag, first);
    read_logical(kTubeFlag, second);
}

void PLLINI() {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PLLINI");
    pline_cache_create();
}

}  // namespace krv
