// The model graph's objects: items of elements, with their connectors read
// from the connection table or worked out by the connection search, and the
// connectors and links of the table's entries.
#include <array>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_korval/model_state.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace model_graph;

namespace {

// Builds the three kinds of graph object on request: items for elements, and connectors and links
// for entries of the connection table. An item takes its connections from the table when entries
// for its element exist, and otherwise starts the connection search that suits its type. Links and
// connectors carry a negative first id word and the entry number in the second, and everything
// they know about their ends is read back from that entry. The makers share one scheme: create the
// object, add connections, attach an attribute list, fill it. A nonzero status skips the remaining
// steps, and the half-made object is then freed and its handle zeroed.
void release(int32_t& object) {
    int32_t ignored = 0;
    GHOBFR(object, ignored);
    object = 0;
}

// A new attribute list the object owns; status as the list routines give.
int32_t own_list(int32_t object, int32_t& status) {
    // The list belongs to the object only once GHADAL has succeeded. If attaching fails, the list
    // is freed here, because freeing the object would not reach it, and 0 is returned with the
    // status set.
    int32_t list = 0;
    ALCREA(list, status);
    if (status == 0) GHADAL(object, list, false, status);
    if (status != 0 && list != 0) {
        int32_t ignored = 0;
        ALFREE(list, ignored);
        list = 0;
    }
    status = list_failure(status);
    return list;
}

// Records a model reference as two integers in the internal set. Which reference it is depends on
// the object: an item stores its own element, a link the branch that names it, a connector the
// element at its end.
void store_identity(int32_t list, std::span<const int32_t, 2> element, int32_t& status) {
    ALSETI(list, kInternalSet, "MORB", element[0], status);
    if (status == 0) ALSETI(list, kInternalSet, "CON", element[1], status);
    status = list_failure(status);
}

// Does nothing once status is set, so calls can follow one another without tests between them. A
// null id is skipped too, which lets an object have fewer than two connections.
void add_connection(int32_t object, std::span<const int32_t, 2> id, int32_t& status) {
    if (status != 0 || is_null(id)) return;
    GHADCN(object, id, 1, status);
}

struct Entry {
    ModelId a{};
    ModelId b{};
    ConnectionCode code{};
};

// Returns false in two different cases: with a nonzero status when GHDGIP fails, and with status 0
// when the entry has no chain shape (p is 0). Callers must turn the second case into an error
// themselves.
bool read_entry(int32_t graph, int32_t e, Entry& entry, int32_t& status) {
    int32_t p = 0;
    GHDGIP(graph, e, entry.a, entry.b, p, entry.code.q, entry.code.r, entry.code.s, entry.code.n, entry.code.t,
           status);
    entry.code.p = p;
    return status == 0 && p > 0;
}

// The branch that identifies a link by its naming rule; the current element
// is kept.
void identifying_element(const Entry& entry, ModelId& identity, int32_t& status) {
    const KeptStack kept;
    const int32_t n = entry.code.n;
    // Rules 1 and 2 name the link by an end of the entry itself, the first or the second, so
    // nothing is read from the model.
    if (n == 1 || n == 2) {
        identity = n == 1 ? entry.a : entry.b;
        return;
    }
    // From rule 4 on, even rules work from the first end and odd ones from the second. Rule 6, for
    // example, reads the CREF of entry.a, and rule 7 that of entry.b.
    const ModelId& element = (n == 4 || n == 6 || n == 8) ? entry.a : entry.b;
    if (n == 4 || n == 5) {
        if (!go_to(element)) {
            status = database_error("GHDMKL", 3);
            return;
        }
        int32_t owner_type = 0;
        GHDOWN(owner_type, identity, status);
        // The owner must be a branch. GHDOWN reports a missing owner with status 0 and
        // kNoOwnerType, so this test catches that case as well.
        if (status == 0 && owner_type != type::kBranch) status = internal_error("GHDMKL", 4);
        return;
    }
    if (n == 6 || n == 7) {
        if (!go_to(element)) {
            status = database_error("GHDMKL", 5);
            return;
        }
        if (!try_reference(attr::kCref, identity)) {
            status = internal_error("GHDMKL", 6);
            return;
        }
        // An unset CREF is an inconsistency in the model data, so both ends are written out for
        // the user before the link is given up with an internal status.
        if (is_null(identity)) {
            GHDIOS("START");
            OCMES(prefix());
            write_reference("ERROR - CREF unset on =$S/", element, "$S. See implied pipe ");
            write_reference("=$S/", entry.a, "$S ---> ");
            write_reference("=$S/", entry.b, "$S$/");
            GHDIOS("END");
            status = model_status::kInternal;
            return;
        }
        int32_t t = 0;
        if (!type_of(identity, t) || t != type::kBranch) status = internal_error("GHDMKL", 7);
        return;
    }
    if (n == 8 || n == 9) {
        // The p-point has to belong to the same end as the element: q for the first end, r for the
        // second. With n = 8 and q = 2, the branch connected at p-point 2 of entry.a is taken.
        GHDCRF(element, n == 8 ? entry.code.q : entry.code.r, identity, status);
        if (status == 0 && is_null(identity)) status = internal_error("GHDMKL", 8);
        return;
    }
    // Rule 3, which means no naming rule, and values outside 1 to 9 arrive here. A link can
    // therefore be made only from an entry that has a naming rule.
    status = internal_error("GHDMKL", 9);
}

}  // namespace

// Works on the current element. No owner is a normal answer, with kNoOwnerType, a null reference
// and status 0; kWarning means the owner could not be read, and kDatabase that its type could not.
void GHDOWN(int32_t& owner_type, std::span<int32_t, 2> owner, int32_t& status) {
    owner_type = kNoOwnerType;
    owner[0] = owner[1] = 0;
    status = 0;
    const ModelId element = own_reference();
    ModelId up{};
    if (!try_reference(kDbOwnerAttribute, up)) {
        status = model_status::kWarning;
        return;
    }
    if (is_null(up)) return;
    int32_t t = 0;
    if (!type_of(up, t)) {
        status = model_status::kDatabase;
        return;
    }
    owner_type = t;
    owner[0] = up[0];
    owner[1] = up[1];
    // The owner's list position at the element.
    DFINDF(kDbDirectionFromStart, kOwnAttribute, element);
    if (take_error() == 0) DRETUR();
    // An error from finding the list position is dropped here, so it neither changes the answer
    // nor shows up in a later call's error check.
    take_error();
}

// Finds the branch connected at one p-point of an element with several connections. A null branch
// with status 0 means that there is none, and the caller decides whether that is an error.
void GHDCRF(std::span<const int32_t, 2> element, int32_t ppoint, std::span<int32_t, 2> branch, int32_t& status) {
    branch[0] = branch[1] = 0;
    status = 0;
    const KeptStack kept;
    int32_t t = 0;
    if (!type_of(element, t)) {
        status = model_status::kDatabase;
        return;
    }
    std::array<int32_t, 20> crfa{};
    int32_t held = static_cast<int32_t>(crfa.size() / 2);
    DGETFA(attr::kCrfa, crfa, held);
    // The values read into crfa are not used further; the read only settles whether the element
    // has the attribute. Without it the answer stays null with status 0.
    if (take_error() != 0) return;
    bool has_cref = false;
    std::array<int32_t, 20> references{};
    std::array<int32_t, 10> ppoints{};
    int32_t count = 0;
    GHDMUL(has_cref, references, count, ppoints, status);
    for (int32_t i = 0; i < count; ++i) {
        if (ppoints[static_cast<std::size_t>(i)] != ppoint) continue;
        // References are packed two words each while p-points take one. A match at i = 3 is thus
        // read from words 6 and 7, and the first match wins.
        branch[0] = references[static_cast<std::size_t>(2 * i)];
        branch[1] = references[static_cast<std::size_t>(2 * i + 1)];
        return;
    }
}

void GHDMKI(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDMKI");
    object = 0;
    status = 0;
    // The element must already be current, because the type test and the searches below read from
    // the current element.
    if (!same(own_reference(), element)) {
        status = internal_error("GHDMKI", 1);
        return;
    }
    object = GHMKOB(graph, element, object_kind::kItem, 0);
    if (object == 0) {
        status = model_status::kMemory;
        return;
    }
    int32_t first = 0;
    GHDQPT(graph, element, first, status);
    // A nonzero first entry means that connections of this element are already in the table, so
    // they are taken from there and the model is not searched again.
    if (status == 0 && first != 0) {
        GHDCNL(object, element, first, status);
    } else if (status == 0) {
        int32_t t = 0;
        if (!type_of_current(t)) status = database_error("GHDMKI", 2);
        if (status == 0 && t == type::kEquipment) {
            bool unused = true;
            GHDLST(object, type::kEquipment, type::kNozzle, unused, status);
        } else if (status == 0 && t == type::kNozzle) {
            GHDNOZ(object, status);
        } else if (status == 0 && t != type::kSubEquipment && t != type::kTemplate) {
            // Any other type has to be a member of a branch. Sub-equipment and templates fall
            // through all the cases and become items without connections.
            int32_t owner_type = 0;
            ModelId owner{};
            GHDOWN(owner_type, owner, status);
            if (status != 0 || owner_type != type::kBranch) {
                status = internal_error("GHDMKI", 3);
            } else if (!go_to(element)) {
                status = database_error("GHDMKI", 4);
            } else {
                GHDITM(object, status);
            }
        }
    }
    const int32_t list = status == 0 ? own_list(object, status) : 0;
    // The connection search moves through the model, so the element is made current again before
    // its name and attributes are read.
    if (status == 0 && !go_to(element)) status = database_error("GHDMKI", 5);
    if (status == 0 && !same(own_reference(), element)) status = internal_error("GHDMKI", 6);
    if (status == 0) {
        std::array<char, 120> name{};
        int32_t length = static_cast<int32_t>(name.size());
        if (GHDNAM(name, length)) {
            ALSETL(list, std::string_view(name.data(), static_cast<std::size_t>(length)), status);
            status = list_failure(status);
        }
        // An element without a name is not a failure: the item simply gets no label, and the
        // pending error is cleared before the next reads.
        take_error();
    }
    if (status == 0) store_identity(list, element, status);
    if (status == 0) GHDTOP(element, list, status);
    if (status == 0) GHDGIA(element, ModelMode::kItem, list, status);
    if (status != 0) release(object);
}

void GHDMKL(int32_t graph, std::span<const int32_t, 2> id, std::span<const int32_t, 2> first,
            std::span<const int32_t, 2> second, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDMKL");
    object = 0;
    status = 0;
    // A first word of zero or more would be an ordinary element reference, which cannot stand for
    // a link.
    if (id[0] >= 0) {
        status = internal_error("GHDMKL", 1);
        return;
    }
    object = GHMKOB(graph, id, object_kind::kLink, 2);
    if (object == 0) {
        status = model_status::kMemory;
        return;
    }
    add_connection(object, first, status);
    add_connection(object, second, status);
    const int32_t list = status == 0 ? own_list(object, status) : 0;
    Entry entry;
    if (status == 0 && !read_entry(graph, id[1], entry, status)) {
        if (status == 0) status = internal_error("GHDMKL", 2);
    }
    ModelId identity{};
    if (status == 0) identifying_element(entry, identity, status);
    if (status == 0) store_identity(list, identity, status);
    if (status == 0) {
        ALSETA(list, kComparisonSet, "LINKISREAL", entry.code.t ? "TRUE" : "FALSE", 3, status);
        status = list_failure(status);
    }
    // Link attributes are read only where pipe runs between the ends. Otherwise the list holds
    // just the identity and LINKISREAL as FALSE.
    if (status == 0 && entry.code.t) {
        const KeptStack kept;
        GHDGLA(identity, ModelMode::kLink, list, status);
    }
    if (status != 0) release(object);
}

void GHDMKC(int32_t graph, std::span<const int32_t, 2> id, std::span<const int32_t, 2> first,
            std::span<const int32_t, 2> second, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_korval/GHDMKC");
    object = 0;
    status = 0;
    object = GHMKOB(graph, id, object_kind::kConnector, 2);
    if (object == 0) {
        status = model_status::kMemory;
        return;
    }
    // Tested after the object exists, so a bad id takes the common way out below, which releases
    // the object.
    if (id[0] >= 0) status = internal_error("GHDMKC", 1);
    add_connection(object, first, status);
    add_connection(object, second, status);
    const int32_t list = status == 0 ? own_list(object, status) : 0;
    Entry entry;
    if (status == 0 && !read_entry(graph, id[1], entry, status)) {
        if (status == 0) status = internal_error("GHDMKC", 2);
    }
    ModelId owner{};
    int32_t ppoint = 0;
    if (status == 0) {
        // Connector 1 is the first end and connector p the second. In an entry with p = 3, id (-3,
        // 12) gives entry.b at p-point r, while (-2, 12) is refused. With p = 1 both tests would
        // match, and the first end is taken.
        if (id[0] == -1) {
            owner = entry.a;
            ppoint = entry.code.q;
        } else if (id[0] == -entry.code.p) {
            owner = entry.b;
            ppoint = entry.code.r;
        } else {
            status = internal_error("GHDMKC", 3);
        }
    }
    int32_t flow = kNoFlow;
    if (status == 0) {
        const bool at_first = id[0] == -1;
        // The end kind s describes the first end only, so the second gets the opposite flow. With
        // s = 4 (leave), connector -1 is flow out and connector -p flow in; with s = 7 it is the
        // reverse, and 3 leaves no flow.
        if (entry.code.s == 4) {
            flow = at_first ? kFlowOut : kFlowIn;
        } else if (entry.code.s == 7) {
            flow = at_first ? kFlowIn : kFlowOut;
        } else if (entry.code.s != 3) {
            status = internal_error("GHDMKC", 4);
        }
    }
    if (status == 0) store_identity(list, owner, status);
    // GHDFLW may replace the flow worked out above. It is asked only when there is a flow and the
    // entry has a naming rule, since it needs that rule.
    if (status == 0 && flow != kNoFlow && entry.code.n != 3) {
        GHDFLW(entry.a, entry.b, entry.code.q, entry.code.r, entry.code.n, flow, status);
    }
    if (status == 0) {
        const KeptStack kept;
        GHDGCA(owner, ppoint, flow, list, status);
    }
    if (status != 0) release(object);
}

}  // namespace krv
