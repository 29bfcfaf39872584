/*
 * Answers which location the process works at and which location is primary for a database or
 * another location, by following reference attributes in the system and multi-location databases.
 * INILOC puts the current location into the shared record; GETLOC, CURLOC, CHLOC, CHPRDB and
 * ATPRIM compare or return that stored value, so until INILOC has found one, and again after
 * RINLOC, they work with a null reference. ADMLOC instead reads the open system database on each
 * call. Routines that move the current element hold a KeptPosition while they do so.
 */
#include <algorithm>
#include <string_view>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/log_file.h"
#include "system/text/terminal_writer.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kCurrentLocation = name_code("CURLOC");
constexpr int32_t kHubLocation = name_code("HUBRF");
constexpr int32_t kPrimaryLocation = name_code("PRMRF");
constexpr int32_t kSecondLocation = name_code("SECLC");
constexpr int32_t kLocationId = name_code("LOCID");
constexpr int32_t kExtractOwner = name_code("EXTOWN");
constexpr int32_t kLocationMember = name_code("LOCMEM");
constexpr std::size_t kIdentifierLength = 3;

void blank(std::span<char> identifier) { std::fill(identifier.begin(), identifier.end(), ' '); }

// LOCID of the current element into the field; false (the error cleared)
// when it cannot be read.
bool read_identifier(std::span<char> identifier) {
    // Reading into a local array first leaves the caller's field untouched when the read fails.
    // The copy takes the shorter of the two lengths, so a field of five gets three characters and
    // two blanks.
    std::array<char, kIdentifierLength> text{};
    int32_t characters = 0;
    DGETS(kLocationId, text, characters);
    if (take_kernel_error() != 0) return false;
    blank(identifier);
    std::copy_n(text.begin(), std::min(identifier.size(), text.size()), identifier.begin());
    return true;
}

}  // namespace

void INILOC() {
    const Trace trace("plzdblib/INILOC");
    MultiLocationRecord& state = multi_location();
    if (is_null_reference(state.current_location) && ISPLZN()) {
        const KeptPosition kept;
        if (reach_named(kSystemDbno, "/*S")) state.current_location = read_reference(kCurrentLocation);
    }
    if (trace_flag(kStartupDebugFlag) > 1) {
        TTYTXT("True Current Location is ");
        TTYREF(state.current_location);
        TTYEOL();
    }
}

void GETLOC(ElementWords& reference) {
    const Trace trace("plzdblib/GETLOC");
    reference = multi_location().current_location;
}

void RINLOC() {
    const Trace trace("plzdblib/RINLOC");
    multi_location().current_location = {};
}

void CURLOC(std::span<char> identifier, ElementWords& reference) {
    const Trace trace("plzdblib/CURLOC");
    reference = multi_location().current_location;
    blank(identifier);
    // With a kernel error already pending the element is not visited: the caller still gets the
    // reference, with a blank identifier.
    if (is_null_reference(reference) || db_last_error() != 0) return;
    const KeptPosition kept;
    if (!reach(reference)) {
        SYLOGW("CURLOC is illegal Refno");
        return;
    }
    if (!read_identifier(identifier)) SYLOGW("CURLOC is not a LOC element");
}

void ADMLOC(std::span<char> identifier, ElementWords& reference) {
    const Trace trace("plzdblib/ADMLOC");
    reference = {};
    blank(identifier);
    if (!ISPLZN()) return;
    const KeptPosition kept;
    if (!reach_named(kSystemDbno, "/*S")) return;
    // Taken from the database and not from the shared record, so it can differ from what CURLOC
    // returns. The reference is handed out only once its element has been reached.
    const ElementWords location = read_reference(kCurrentLocation);
    if (!reach(location)) return;
    reference = location;
    read_identifier(identifier);
}

void CHLOC(ElementWords& reference, bool& hub) {
    const Trace trace("plzdblib/CHLOC");
    reference = multi_location().current_location;
    // Set before the early returns, so a single-location project also counts as being at its hub.
    hub = true;
    if (!ISPLZN()) return;
    const KeptPosition kept;
    if (!reach_named(kMultiLocationDbno, "/*GL")) return;
    hub = read_reference(kHubLocation) == reference;
}

void PRMLOC(std::span<const int32_t, 2> location, ElementWords& result) {
    const Trace trace("plzdblib/PRMLOC");
    result = {};
    if (!ISPLZN()) return;
    const KeptPosition kept;
    if (!reach(location)) return;
    const ElementWords primary = read_reference(kPrimaryLocation);
    const ElementWords second = read_reference(kSecondLocation);
    // A location with neither reference set is its own primary. With only the second one set, the
    // result is the null primary, so the caller sees that there is none.
    if (is_null_reference(primary) && is_null_reference(second)) {
        result = {location[0], location[1]};
        return;
    }
    result = primary;
}

void PRDLOC(std::span<const int32_t, 2> database, ElementWords& result) {
    const Trace trace("plzdblib/PRDLOC");
    result = {};
    if (!ISPLZN()) return;
    const KeptPosition kept;
    if (!reach(database)) return;
    // A database without a location member of its own takes the one of its extract owner. Only one
    // step up is made: an owner without a member leaves the result null.
    if (!down_to_first(kLocationMember)) {
        const ElementWords owner = read_reference(kExtractOwner);
        if (!reach(owner) || !down_to_first(kLocationMember)) return;
    }
    result = read_reference(kCurrentLocation);
}

bool CHPRDB(std::span<const int32_t, 2> database) {
    const Trace trace("plzdblib/CHPRDB");
    if (!ISPLZN()) return true;
    ElementWords primary{};
    PRDLOC(database, primary);
    // The null test comes first because an unset current location would otherwise equal the null
    // result of a database that has no primary.
    return !is_null_reference(primary) && primary == multi_location().current_location;
}

bool ATPRIM() {
    const Trace trace("plzdblib/ATPRIM");
    if (!ISPLZN()) return true;
    std::array<char, kIdentifierLength> identifier{};
    // Both lookups must be given an identifier field, but only the references are compared here.
    ElementWords administering{};
    ADMLOC(identifier, administering);
    ElementWords primary{};
    PRMLOC(administering, primary);
    ElementWords current{};
    CURLOC(identifier, current);
    return primary == current;
}

}  // namespace krv
