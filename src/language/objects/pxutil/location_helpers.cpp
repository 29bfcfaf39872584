// The helpers the administration objects share for references, names,
// locations and sessions: a reference text read back to front, a name
// looked up in the multi-location database and then the system database,
// LOCATION and DBSESS objects filled from their elements, every location of
// the project, and the session of a database that follows another.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxutil/object_fields.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kLocationContext = name_code("LOC");
constexpr int32_t kDatabaseContext = name_code("DB");
constexpr int32_t kLocationIdentifier = name_code("LOCID");
constexpr int32_t kLocationDescription = name_code("DESC");
constexpr int32_t kSessionDate = name_code("DSESS");
constexpr int32_t kSessionAuthor = name_code("USESS");
constexpr int32_t kSessionComment = name_code("CSESS");
// The location world's list of locations and the reference each entry holds.
constexpr int32_t kLocationList = name_code("LOCLST");
constexpr int32_t kLocationReference = name_code("LOCREF");
constexpr int32_t kNextLatestQuery = name_code("LSESS");
constexpr int32_t kNextPreviousQuery = name_code("PRSESS");
constexpr std::size_t kLongestStoredName = 120;

void set_from_getter(int32_t token, std::string_view member, std::span<const int32_t, 2> element, int32_t context,
                     int32_t attribute, int32_t index) {
    if (const auto text = px_getter_text(element, context, attribute, index)) px_set_text(token, member, *text);
}

}  // namespace

bool PXTORF(std::span<const int32_t> text, int32_t length, std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())));
    std::size_t word = 1;
    int32_t power = 1;
    bool slash = false;
    for (std::size_t i = count; i-- > 0;) {
        const int32_t c = text[i];
        bool valid = true;
        if (c >= '0' && c <= '9') {
            reference[word] += (c - '0') * power;
            power *= 10;
        } else if (c == '/') {
            valid = !slash && i != 0;
            slash = true;
            word = 0;
            power = 1;
        } else {
            valid = c == '=' && i == 0 && slash;
        }
        if (!valid) {
            reference[0] = 0;
            return false;
        }
    }
    return true;
}

void PXTONM(std::span<int32_t> text, int32_t length, bool star, std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    if (text.size() < 2 || length < 1) return;
    length = std::min<int32_t>(length, static_cast<int32_t>(text.size()) - 1);
    std::size_t start = 1;
    const std::size_t end = 1 + static_cast<std::size_t>(length);
    if (text[1] == '/') ++start;
    // Stored names begin with "/".
    std::string stored = "/";
    if (star && (start == end || text[start] != '*')) stored += '*';
    for (std::size_t i = start; i < end; ++i) stored += static_cast<char>(text[i] & 0xFF);
    if (stored.size() > kLongestStoredName) return;
    for (const int32_t dbno : {kMultiLocationDbno, kSystemDbno}) {
        DNTGTS(dbno, kNameTable, stored, static_cast<int32_t>(stored.size()), reference);
        if (take_kernel_error() == 0 && !is_null_reference(reference)) return;
        reference[0] = 0;
        reference[1] = 0;
    }
}

bool PXGLOC(int32_t token, std::span<const int32_t, 2> location) {
    if (!px_is_type(token, "LOCATION")) return false;
    set_from_getter(token, "NAME", location, kLocationContext, kNameTable, 0);
    set_from_getter(token, "LOCID", location, kLocationContext, kLocationIdentifier, 0);
    set_from_getter(token, "DESCRIPTION", location, kLocationContext, kLocationDescription, 0);
    px_set_text(token, "REFNO", px_reference_text(location));
    std::array<char, 3> identifier{};
    ElementWords current{};
    CURLOC(identifier, current);
    ZEKSOB(token, "ISCURRENT", !is_null_reference(current) && EQREF(current, location));
    return true;
}

bool PXALOC(int32_t array, bool global) {
    std::array<int32_t, 2> world{};
    DNTGTS(kMultiLocationDbno, kNameTable, "/*GL", 4, world);
    if (take_kernel_error() != 0 || is_null_reference(world)) return false;
    const KeptPosition kept;
    if (!reach(world)) return false;
    // A location world without its list has no locations.
    if (!down_to_first(kLocationList)) return true;
    px_append_members(array, kLocationReference, "LOCATION", global, PXGLOC);
    return true;
}

bool PXGSS(int32_t token, std::span<const int32_t, 2> database, int32_t session) {
    if (!px_is_type(token, "DBSESS")) return false;
    ZEKSOR(token, "NUMBER", session);
    set_from_getter(token, "DATE", database, kDatabaseContext, kSessionDate, session);
    set_from_getter(token, "AUTHOR", database, kDatabaseContext, kSessionAuthor, session);
    set_from_getter(token, "COMMENT", database, kDatabaseContext, kSessionComment, session);
    return true;
}

void PXNXSE(int32_t database, int32_t extract, int32_t session, int32_t& next, bool& error) {
    next = 0;
    error = false;
    if (session == 0) {
        next = 1;
        return;
    }
    int32_t latest = 0;
    int32_t flag = 0;
    MQDB(database, kNextLatestQuery, latest, flag);
    if (flag != 0) {
        error = true;
        return;
    }
    if (session >= latest) return;
    int32_t later = latest;
    while (true) {
        int32_t previous = 0;
        MQDBS(database, extract, later, kNextPreviousQuery, previous, flag);
        if (flag != 0) {
            error = true;
            return;
        }
        // The earliest session is the one after any number before it.
        if (previous < 1 || previous <= session) {
            next = later;
            return;
        }
        later = previous;
    }
}

}  // namespace krv
