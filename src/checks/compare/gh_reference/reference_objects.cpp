// The reference graph's objects built from their database elements: items,
// links and connectors with their connections and attribute lists.
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_state.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace reference_graph;
using reference_status::kDatabase;

namespace {

constexpr int32_t kTextValue = 3;

// A list routine's failure as the builders pass it on: only memory stays.
int32_t list_failure(int32_t status) { return status == 0 || status == graph_status::kMemory ? status : 4; }

// The current element's name, empty when it has none; false on a database
// error.
bool current_name(std::string& name) {
    // CMDNAM returns false both for an element without a name and for an error; only the kernel
    // error tells them apart. A nameless element therefore gives true with an empty name.
    std::array<char, kAttributeTextLength> field{};
    int32_t length = 0;
    name.clear();
    if (!CMDNAM(field, length)) return take_kernel_error() == 0;
    name.assign(field.data(), static_cast<std::size_t>(length));
    return true;
}

// The sheet's name in the sheet set. A sheet without a name is left out: the
// object is still whole without it.
void store_sheet(int32_t list, int32_t& status) {
    std::string name;
    if (!current_name(name)) {
        status = kDatabase;
        return;
    }
    if (name.empty()) return;
    // The sheet's name is the key and the value is just a blank, so what the set records is which
    // sheets are present.
    ALSETA(list, kSheetSet, name, " ", kTextValue, status);
    status = list_failure(status);
}

// Builds the object of the current element through the steps; any failure
// frees it.
template <class Steps>
void build(int32_t graph, std::span<const int32_t, 2> element, int32_t kind, int32_t foreseen, int32_t& object,
           int32_t& status, Steps&& steps) {
    // The steps report only through status, which they share with this function by reference, as
    // they do the object handle. The foreseen count is 0 for items, whose connections are not
    // known until the steps read them, and 2 for links and connectors.
    status = 0;
    object = GHMKOB(graph, element, kind, foreseen);
    if (object == 0) {
        status = graph_status::kMemory;
        return;
    }
    steps();
    // Only status decides the outcome; a kernel error still pending after the steps is dropped.
    take_kernel_error();
    if (status == 0) return;
    // The release gets its own status so that the caller still sees why the build failed. The
    // handle is zeroed, so a caller gets either a complete object or 0.
    int32_t ignored = 0;
    GHOBFR(object, ignored);
    object = 0;
}

void add_connection(int32_t object, std::span<const int32_t, 2> id, int32_t& status) {
    // A null id is an open end, not an error: a link with a null start and an end of {7, 9} simply
    // gets one connection. Doing nothing once status is set lets the builders call this repeatedly
    // without checks.
    if (status != 0 || is_null(id)) return;
    GHADCN(object, id, 1, status);
}

// Gives the object the list to own; a list it could not take is freed.
void owned_by(int32_t object, int32_t list, int32_t& status) {
    // A status that was already set on entry also leads to the list being freed, which covers a
    // reader that failed after making one. Once GHADAL succeeds the list belongs to the object and
    // must not be freed here.
    if (status == 0) GHADAL(object, list, false, status);
    if (status == 0 || list == 0) return;
    int32_t ignored = 0;
    ALFREE(list, ignored);
}

// The user attributes as the object's own list, then its internal
// attributes.
int32_t attach_user_attributes(int32_t object, std::span<const int32_t, 2> element, int32_t& status) {
    int32_t list = 0;
    // GHRGAL reads the current element, so the position has to be set first.
    if (status == 0 && !go_to(element)) status = kDatabase;
    if (status == 0) GHRGAL(list, status);
    owned_by(object, list, status);
    if (status == 0) GHRMRB(element, list, status);
    // The 0 returned on failure always comes with a nonzero status, on which the store helpers
    // return before they touch the list.
    return status == 0 ? list : 0;
}

// The key is what the list stores and the attribute is what is read from the element. "SPEC" comes
// from ITSPEC on an item, LKSPE on a link and CSPEC on a connector, so all three kinds carry it
// under one key.
struct TextRole {
    std::string_view key;
    int32_t attribute;
};

void store_texts(int32_t list, std::span<const int32_t, 2> element, std::span<const TextRole> roles,
                 int32_t& status) {
    // GHRCAT reads from the current element, so this goes back to the element whatever the earlier
    // steps made current.
    if (status == 0 && !go_to(element)) status = kDatabase;
    for (const TextRole& role : roles) {
        // GHRCAT sets status to 0 on entry. Without this test before each call, a later text would
        // wipe out an earlier failure.
        if (status != 0) return;
        GHRCAT(list, kComparisonSet, role.key, role.attribute, status);
    }
}

void store_reference_name(int32_t list, std::span<const int32_t, 2> element, std::string_view key,
                          int32_t attribute, int32_t& status) {
    // GHRNMA resets status too, so an earlier failure must stop here. A null reference is passed
    // on and stores nothing.
    if (status != 0) return;
    ReferenceId reference{};
    if (!reference_of(element, attribute, reference)) {
        status = kDatabase;
        return;
    }
    GHRNMA(reference, list, ReferenceNameMode::kAttribute, key, status);
}

void store_sheets(int32_t list, std::span<const int32_t, 2> element, int32_t& status) {
    if (status != 0) return;
    // GHRSHE walks the members of the current element, so the element must be current again before
    // it starts.
    if (!go_to(element)) {
        status = kDatabase;
        return;
    }
    GHRSHE(list, status);
}

}  // namespace

// Serves both the object builders and the graph's own description, which is why the name set is a
// parameter.
void GHRCAT(int32_t list, int32_t name_set, std::string_view key, int32_t attribute, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRCAT");
    status = 0;
    std::string text;
    if (!reader_pairs::read_text(attribute, text)) {
        status = kDatabase;
        return;
    }
    if (text.empty()) return;
    ALSETA(list, name_set, key, text, kTextValue, status);
    status = list_failure(status);
}

void GHRNMA(std::span<const int32_t, 2> reference, int32_t list, ReferenceNameMode mode, std::string_view key,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRNMA");
    status = 0;
    if (is_null(reference)) return;
    // Taken before go_to moves to the referenced element, so that the guard covers the whole
    // visit. The null test above comes earlier because it needs no move.
    const KeptStack kept;
    std::string name;
    if (!go_to(reference) || !current_name(name)) {
        status = kDatabase;
        return;
    }
    if (name.empty()) return;
    // The key is unused in label mode; GHRMKI passes an empty one.
    if (mode == ReferenceNameMode::kLabel) {
        ALSETL(list, name, status);
    } else {
        ALSETA(list, kComparisonSet, key, name, kTextValue, status);
    }
    status = list_failure(status);
}

void GHRMRB(std::span<const int32_t, 2> element, int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMRB");
    // Works from the reference passed in, not from the current element. Reference {12, 345} is
    // stored as MORB 12 and CON 345, the second only if the first succeeded.
    ALSETI(list, kInternalSet, "MORB", element[0], status);
    if (status == 0) ALSETI(list, kInternalSet, "CON", element[1], status);
    status = list_failure(status);
}

void GHRSHE(int32_t list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRSHE");
    status = 0;
    // Starts before the first member so that the forward search meets every sheet.
    DBEFOR();
    // A kind without members has no sheets.
    if (take_kernel_error() != 0) return;
    // Each pass finds the next sheet, reads its name while it is current, then returns to the
    // parent so that the search can go on from there. With two sheets the third search gives
    // kNoMoreMembers, which ends the loop with status still 0.
    while (status == 0) {
        DFINDI(kDbDirectionForward, kTypeAttribute, reference_kind::kSheet, reference_kind::kSheet);
        if (const int32_t code = take_kernel_error(); code != 0) {
            if (code != kNoMoreMembers) status = kDatabase;
            break;
        }
        store_sheet(list, status);
        DRETUR();
        // The return is made even after a failed store, but its own error never replaces the
        // earlier status.
        if (take_kernel_error() != 0 && status == 0) status = kDatabase;
    }
    DBEFOR();
    take_kernel_error();
}

void GHRMKI(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMKI");
    build(graph, element, object_kind::kItem, 0, object, status, [&] {
        std::vector<ReferenceId> connections;
        // When the read fails, the status set here makes the loop below add nothing, whatever the
        // vector holds by then.
        if (!connections_of(element, connections)) status = kDatabase;
        for (const ReferenceId& c : connections) add_connection(object, c, status);
        const int32_t list = attach_user_attributes(object, element, status);
        static constexpr std::array<TextRole, 4> kTexts{{{"TYPE", name_code("ITTYPE")},
                                                         {"SPEC", name_code("ITSPEC")},
                                                         {"SIZE", name_code("ITSIZE")},
                                                         {"REVSTAT", name_code("ITREV")}}};
        store_texts(list, element, kTexts, status);
        // The item is passed as its own reference, so its name becomes the list's label; an
        // unnamed item stays without one. The test is needed because GHRNMA resets status.
        if (status == 0) GHRNMA(element, list, ReferenceNameMode::kLabel, "", status);
        store_reference_name(list, element, "OWNER", name_code("ITOWN"), status);
        store_reference_name(list, element, "LINE", name_code("ITLINE"), status);
        store_sheets(list, element, status);
    });
}

void GHRMKL(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMKL");
    build(graph, element, object_kind::kLink, 2, object, status, [&] {
        ReferenceId in{};
        ReferenceId out{};
        // For a merged link these are the ends of the whole chain, while the attributes below
        // still come from this one element.
        GHRLIO(element, in, out, status);
        add_connection(object, in, status);
        add_connection(object, out, status);
        const int32_t list = attach_user_attributes(object, element, status);
        static constexpr std::array<TextRole, 2> kTexts{{{"SPEC", name_code("LKSPE")}, {"SIZE", name_code("LKSIZ")}}};
        store_texts(list, element, kTexts, status);
        store_reference_name(list, element, "LINE", name_code("LKLN"), status);
        store_sheets(list, element, status);
    });
}

void GHRMKC(int32_t graph, std::span<const int32_t, 2> element, int32_t& object, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMKC");
    build(graph, element, object_kind::kConnector, 2, object, status, [&] {
        ReferenceId item{};
        // The owning item is added first and the far side second. A connection leading nowhere has
        // a null far side and keeps only the item.
        if (!owner_of(element, item)) status = kDatabase;
        add_connection(object, item, status);
        ReferenceId far{};
        if (status == 0) GHRCCL(element, far, status);
        add_connection(object, far, status);
        int32_t list = 0;
        // Unlike items and links, a connector gets a new list without user attributes. The object
        // owns it before it is filled, so a later failure needs no separate release here.
        if (status == 0) ALCREA(list, status);
        owned_by(object, list, status);
        // GHRMRB overwrites status, so a failure must leave before it is called.
        if (status != 0) return;
        GHRMRB(element, list, status);
        static constexpr std::array<TextRole, 4> kTexts{{{"CONPOINT", name_code("CNAME")},
                                                         {"SPEC", name_code("CSPEC")},
                                                         {"SIZE", name_code("CSIZE")},
                                                         {"FLOW", name_code("CFLOW")}}};
        store_texts(list, element, kTexts, status);
        ReferenceId sheet{};
        if (status == 0 && !reference_of(element, name_code("CPAID"), sheet)) status = kDatabase;
        // A connector names its sheet through an attribute instead of having sheet members.
        // Without one the object is still complete, and status stays 0.
        if (status != 0 || is_null(sheet)) return;
        const KeptStack kept;
        if (!go_to(sheet)) {
            status = kDatabase;
            return;
        }
        store_sheet(list, status);
    });
}

}  // namespace krv
