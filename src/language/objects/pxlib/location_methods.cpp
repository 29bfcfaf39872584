// The LOCATION methods: the databases a location holds and the sessions
// working at it, the location found by its NAME in the multi-location
// database.
#include <array>
#include <optional>
#include <string>

#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/administration_lookup.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// A location's list of databases and the database each entry names.
constexpr int32_t kLocationDatabaseList = name_code("LOCDBL");
constexpr int32_t kLocationDatabaseReference = name_code("LDBREF");

// The location element the object names, or the ERROR (2, 109) naming it.
int32_t find_location(std::span<const int32_t> tokens, ElementWords& location) {
    location = {};
    if (tokens.empty()) return 0;
    const int32_t error = px_find_object_element(tokens[0], kLocationKind, location);
    if (error != 0 || !is_null_reference(location)) return error;
    // An unset NAME names no location either.
    MRSNCH(1, "", 0);
    return ZEKCEO(2, 109, true);
}

}  // namespace

int32_t PXLCD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXLCD");
    ElementWords location{};
    if (const int32_t error = find_location(tokens, location); error != 0) return error;
    const int32_t result = px_new_object("ARRAY", false);
    const KeptPosition kept;
    // A location without its list holds no databases.
    if (!reach(location) || !down_to_first(kLocationDatabaseList)) return result;
    px_append_members(result, kLocationDatabaseReference, "DB", false, PXGDB);
    return result;
}

int32_t PXLCSS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXLCSS");
    ElementWords location{};
    if (const int32_t error = find_location(tokens, location); error != 0) return error;
    const int32_t result = px_new_object("ARRAY", false);
    std::array<char, 3> identifier{};
    ElementWords current{};
    CURLOC(identifier, current);
    if (!is_null_reference(current) && EQREF(current, location)) {
        PXASES(result, false);
    } else {
        PXRSES(result, location, false);
    }
    take_kernel_error();
    return result;
}

}  // namespace krv
