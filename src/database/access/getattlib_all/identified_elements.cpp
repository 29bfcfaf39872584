// Identified elements of every database type: members in either order, the
// claims of the hierarchy, the changed connections and the connected
// elements. Entries (reference, type) are appended to the list handed in;
// the count is what this routine appended.
#include <array>
#include <vector>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/claims.h"
#include "database/changes/element_history.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_changed_connections.h"
#include "database/objects/db_utils.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace all_types;

// Members walked forwards from the first or the last, and backwards.
struct MemberWalk {
    int32_t code;
    int32_t direction;
};
constexpr std::array kMemberWalks{MemberWalk{name_code("MID"), kDbDirectionForward},
                                  MemberWalk{name_code("MIDBK"), kDbDirectionBackward},
                                  MemberWalk{name_code("MBACK"), kDbDirectionFromEnd},
                                  MemberWalk{name_code("MEMB"), kDbDirectionFromStart}};

struct ClaimList {
    int32_t code;
    bool extract;
    int32_t state;
};
constexpr std::array kClaimLists{ClaimList{name_code("EXCLHI"), true, 1}, ClaimList{name_code("EXNCLH"), true, 2},
                                 ClaimList{name_code("USCLHI"), false, 1}, ClaimList{name_code("USNCLH"), false, 2}};

constexpr int32_t kReleasable = name_code("OKRLEH");
constexpr int32_t kDroppable = name_code("OKDRPH");
constexpr int32_t kConnected = name_code("CONNEC");

// The changed connections: of the element or of the modified elements of
// its hierarchy; all, those needing no claim, those needing one; in the
// one-argument form or with the flag false.
struct ChangedConnections {
    int32_t code;
    bool hierarchy;
    DB_ChangedConnections::Kind kind;
    bool flagged;
};
constexpr std::array kChangedConnections{
    ChangedConnections{name_code("EXTCON"), false, DB_ChangedConnections::Kind::all, false},
    ChangedConnections{name_code("EXTCNN"), false, DB_ChangedConnections::Kind::noclaim, false},
    ChangedConnections{name_code("EXTCNC"), false, DB_ChangedConnections::Kind::claim, false},
    ChangedConnections{name_code("EXTRCO"), false, DB_ChangedConnections::Kind::all, true},
    ChangedConnections{name_code("EXTRCN"), false, DB_ChangedConnections::Kind::noclaim, true},
    ChangedConnections{name_code("EXHCON"), true, DB_ChangedConnections::Kind::all, false},
    ChangedConnections{name_code("EXHCNN"), true, DB_ChangedConnections::Kind::noclaim, false},
    ChangedConnections{name_code("EXHCNC"), true, DB_ChangedConnections::Kind::claim, false},
    ChangedConnections{name_code("EXHRCO"), true, DB_ChangedConnections::Kind::all, true},
    ChangedConnections{name_code("EXHRCN"), true, DB_ChangedConnections::Kind::noclaim, true}};

void changed_connections(GetterElement element, bool hierarchy, DB_ChangedConnections::Kind kind, bool flagged,
                         int32_t list, int32_t& count) {
    const DB_Element own(DB_Ref(element[0], element[1]));
    std::vector<DB_Element> elements;
    if (hierarchy) {
        DB_Utils::extractModified(own, elements);
    } else {
        elements.push_back(own);
    }
    std::vector<DB_Element> connected;
    DB_ChangedConnections::extractChangedConnectionsRecursive(elements, kind, !flagged, connected);
    for (const DB_Element& c : connected) {
        const std::array<int32_t, 2> reference{c->asPointer()[0], c->asPointer()[1]};
        const std::array<int32_t, 3> entry{reference[0], reference[1], CGETTY(reference)};
        HADDIA(list, 0, entry, 3);
        ++count;
    }
}

int32_t identified_elements_answer(GetterElement element, int32_t attribute, int32_t qualifier, int32_t list,
                                   int32_t& count) {
    int32_t status = 0;
    for (const MemberWalk& w : kMemberWalks) {
        if (w.code != attribute) continue;
        GATMEM(w.direction, qualifier, list, count);
        return 0;
    }
    for (const ClaimList& c : kClaimLists) {
        if (c.code != attribute) continue;
        int32_t handle = list;
        if (c.extract) {
            CLMQEX(c.state, handle, count, status);
        } else {
            CLMQUS(c.state, handle, count, status);
        }
        return status;
    }
    for (const ChangedConnections& c : kChangedConnections) {
        if (c.code != attribute) continue;
        changed_connections(element, c.hierarchy, c.kind, c.flagged, list, count);
        return 0;
    }
    if (attribute == kReleasable || attribute == kDroppable) {
        int32_t handle = list;
        if (attribute == kReleasable) {
            OKRLEH(element, handle, count, status);
        } else {
            OKDRPH(element, handle, count, status);
        }
        return status;
    }
    if (attribute == kConnected) {
        CONNEC(element, list, count, status);
        return status;
    }
    return kNotServed;
}

}  // namespace

void GALPID(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPID");
    found = true;
    count = 0;
    status = identified_elements_answer(element, attribute, qualifier, list, count);
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
