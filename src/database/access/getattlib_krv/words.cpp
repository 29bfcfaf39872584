// The words of modelling elements: the design parameters as whole numbers,
// the type words of the catalogue component's geometry and the connection
// types of its p-points, connection types at the p-point selectors and of
// ports. Words are name codes.
#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/delegated_rows.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace word_rows {

using namespace modelling_rows;

// Answers requests for word-valued attributes by writing into the caller's span. KRVPWD resets
// found, status and count, binds them by reference into a WordRequest, and answer_word picks the
// row function for the attribute. A row checks the room, reads the catalogue, a port or a p-point,
// stores its words and sets the count last, so a request that fails leaves the count at 0.
// Attributes without a row here go to delegated_word_rows and, if refused there too, end as not
// served.
constexpr int32_t kDesignWords = name_code("WDES");
constexpr int32_t kGeometryTypes = name_code("GMTYPS");
constexpr int32_t kGeometryKind = name_code("GMRE");
constexpr int32_t kPpointConnections = name_code("PTCONS");
constexpr int32_t kPpointKind = name_code("PTRE");
constexpr int32_t kConnectionAttribute = name_code("PCON");
constexpr int32_t kCataloguePpointConnection = name_code("CPCON");
constexpr int32_t kMemberPurpose = name_code("CMPURP");
constexpr int32_t kPurpose = name_code("PURP");
constexpr int32_t kPortConnection = name_code("POCO");
constexpr int32_t kQConnection = name_code("PPCO");
constexpr int32_t kArriveConnection = name_code("ACON");
constexpr int32_t kLeaveConnection = name_code("LCON");
constexpr std::array<int32_t, 4> kEndConnections{name_code("PHCO"), name_code("PTCO"), name_code("HHCO"),
                                                 name_code("HTCO")};
constexpr int32_t kElementPpointConnection = name_code("DPCO");
// The one SPPOIN status that catalogue_connection_row reports as no_value; its other failures only
// turn found to false.
constexpr int32_t kStoppedSearch = 1;

// Carries one request through the row functions. The count, found and status members are
// references to KRVPWD's own arguments, so a row that assigns them answers the caller directly.
// The size of values is the room the caller gave, and a request must not outlive the call that
// built it.
struct WordRequest {
    GetterElement element;
    int32_t type;
    int32_t attribute;
    int32_t qualifier;
    std::span<int32_t> values;
    int32_t& count;
    bool& found;
    int32_t& status;
};

// Rows call this before they write, since nothing else bounds the writes into values. With room
// for 2 words, a count of 2 passes and a count of 3 ends the request as too_small.
bool word_room(WordRequest& request, int32_t count) {
    if (static_cast<std::size_t>(count) <= request.values.size()) return true;
    pseudo_fail(getter_status::too_small, request.found, request.status);
    return false;
}

void design_words_row(WordRequest& request) {
    std::array<float, kGetterCodeRoom> reals{};
    int32_t held = 0;
    bool found = false;
    // The parameters are read as reals into a local buffer first, so that the caller's span is
    // touched only once the number held is known to fit.
    GATRRE(kDesignParameters, reals, held, found, request.status);
    if (request.status != 0 || !found) {
        request.found = false;
        return;
    }
    // The count comes from the reader and is used for iterator arithmetic below, so it is kept
    // within the local buffer.
    held = std::clamp(held, 0, kGetterCodeRoom);
    if (!word_room(request, held)) return;
    std::transform(reals.begin(), reals.begin() + held, request.values.begin(), whole_word);
    request.count = held;
}

// The words of the integer attribute of every member of the catalogue
// element the kind leads to, the zeros left out when asked.
void member_words_row(WordRequest& request, int32_t kind, int32_t attribute, bool skip_zeros) {
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    // The kind decides which component is looked up: kGeometryKind for the type words, kPpointKind
    // for the connection types.
    GATCAT(request.element, request.type, kind, component, status);
    if (status != 0) {
        // The flag also selects this fallback: only the kPpointConnections request passes true, so
        // a missing geometry component ends as no_value instead.
        if (skip_zeros) {
            // No such component: the property keys of the element's first
            // p-point member answer.
            first_member_property_keys(request.element, request.type, request.values, request.count,
                                       request.status);
            if (request.status != 0) request.found = false;
            return;
        }
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    // Declared before DGOTO moves the current element, and in scope for the whole walk, so that
    // its lifetime ends on whichever return is taken.
    const GetterFrame frame;
    DGOTO(component);
    if (db_last_error() != 0) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    int32_t written = 0;
    // The first pass searches from the start and each later one goes forward from there. The loop
    // has no count to stop at: it ends when DFIND leaves an error, or when the room runs out.
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        DFIND(direction, 1);
        if (db_last_error() != 0) break;
        int32_t word = 0;
        // The word must be read before DRETUR, while the member found is still the current
        // element. DRETUR then goes back to the component, from where the next search goes on, so
        // it has to run for skipped members too.
        const bool read = stored_integer(attribute, word);
        DRETUR();
        // Members without a readable word are left out, so a word's place in the answer need not
        // be its member's place. Stored words 5, 0, 7 give 5, 7 with skip_zeros and 5, 0, 7
        // without.
        if (!read || (skip_zeros && word == 0)) continue;
        // Words already stored stay in the span when the room runs out, but the count is still 0
        // because it is assigned only after the loop.
        if (!word_room(request, written + 1)) return;
        request.values[static_cast<std::size_t>(written++)] = word;
    }
    // The error that ended the search is the normal end of the members, not a failure of the
    // request.
    db_clear_error();
    request.count = written;
}

void catalogue_connection_row(WordRequest& request) {
    if (!word_room(request, 1)) return;
    const GetterFrame frame;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t extra = 0;
    int32_t status = 0;
    // The qualifier selects the p-point. The routine delivers position, direction and bore as
    // well, but only the connection is kept.
    SPPOIN(request.qualifier, position, direction, bore, connection, extra, 0, status);
    if (status == kStoppedSearch) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    // Here the local status is not handed on: the request ends with found false and its own status
    // still 0.
    if (status != 0) {
        request.found = false;
        return;
    }
    request.values[0] = connection;
    request.count = 1;
}

void member_purpose_row(WordRequest& request) {
    if (!word_room(request, 1)) return;
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    GATCAT(request.element, request.type, kGeometryKind, component, status);
    const GetterFrame frame;
    // Without a component there is nothing to go to, so the move and the search are both skipped
    // and the test below sees the failure.
    if (status == 0) DGOTO(component);
    if (status == 0 && db_last_error() == 0) {
        // Looks for the geometry member whose number attribute equals the qualifier and makes it
        // current for the read of its purpose.
        DFINDI(kDbDirectionFromStart, kNumberAttribute, request.qualifier, request.qualifier);
    }
    int32_t word = 0;
    // The order of the tests matters: the purpose is read only if the component and the member
    // were both reached, otherwise it would come from another element. All three failures give the
    // same no_value.
    if (status != 0 || db_last_error() != 0 || !stored_integer(kPurpose, word)) {
        db_clear_error();
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    request.values[0] = word;
    request.count = 1;
}

void port_connection_row(WordRequest& request) {
    if (!word_room(request, 1)) return;
    PortData port{};
    const GetterFrame frame;
    // The reader writes straight into the request's status, so a port that cannot be read keeps
    // the reader's own status.
    read_port(request.qualifier, port, request.status);
    if (request.status != 0) {
        request.found = false;
        return;
    }
    request.values[0] = port.connection;
    request.count = 1;
}

// The connection type at the selector; the heads and tails pass their
// statuses, the others answer found false without a p-point.
void selected_connection_row(WordRequest& request, PpointSelector selector) {
    if (!word_room(request, 1)) return;
    SelectedPpoint ppoint;
    if (!read_selected_ppoint(request.element, request.type, selector, request.qualifier, kPpointConnection,
                              ppoint, request.status)) {
        request.found = false;
        return;
    }
    request.values[0] = ppoint.connection;
    request.count = 1;
}

// True means that a row took the attribute, not that it succeeded; a failure is told by found and
// status. False leaves the request untouched, so that KRVPWD can offer it to the delegated rows.
bool answer_word(WordRequest& request) {
    const int32_t a = request.attribute;
    if (a == kDesignWords) {
        design_words_row(request);
    } else if (a == kGeometryTypes) {
        member_words_row(request, kGeometryKind, kTypeWordAttribute, false);
    } else if (a == kPpointConnections) {
        member_words_row(request, kPpointKind, kConnectionAttribute, true);
    } else if (a == kCataloguePpointConnection) {
        catalogue_connection_row(request);
    } else if (a == kMemberPurpose) {
        member_purpose_row(request);
    } else if (a == kPortConnection) {
        port_connection_row(request);
    } else if (a == kQConnection) {
        selected_connection_row(request, PpointSelector::Q);
    } else if (a == kArriveConnection) {
        selected_connection_row(request, PpointSelector::A);
    } else if (a == kLeaveConnection) {
        selected_connection_row(request, PpointSelector::L);
    } else if (serves(kEndConnections, a)) {
        // The two arrays are paired by position, so their orders must change together: PTCO is at
        // index 1 and uses kEndSelectors[1]. The serves test ensures that the index exists.
        selected_connection_row(request, kEndSelectors[static_cast<std::size_t>(index_of(kEndConnections, a))]);
    } else if (a == kElementPpointConnection) {
        selected_connection_row(request, PpointSelector::D);
    } else {
        return false;
    }
    return true;
}

}  // namespace word_rows

void KRVPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPWD");
    found = true;
    status = 0;
    count = 0;
    word_rows::WordRequest request{element, type, attribute, qualifier, values, count, found, status};
    // The delegated rows are tried only when answer_word returns false, so a row that failed here
    // is not asked a second time.
    if (!word_rows::answer_word(request) && !modelling_rows::delegated_word_rows(element, type, attribute, qualifier, values, count, status)) {
        pseudo_not_served(found, status);
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
