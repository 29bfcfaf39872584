/*
 * Fills a selector gadget with lines for the current database element: its chain of owners, its
 * members, or both, depending on the mode. KRVDBO gathers the references first, moving the current
 * element about as it goes, and then revisits each one to build its line with add_line. The
 * helpers share the database's current element and its last error, so each step must leave both as
 * the next one expects. An element that cannot have members is shown among its owner's members
 * instead. At the end one line is selected, and install_database_selector plugs the routine into
 * the forms layer.
 */
#include "ui/forms/fmdevice/database_selector.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_search.h"
#include "language/values/element_identifiers.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmdevice/running_names.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {
namespace {

// The element definition lists at most this many member types.
constexpr std::size_t kMemberTypes = 50;
constexpr std::size_t kDisplayLength = 131;
constexpr std::size_t kNameLength = 120;
constexpr int32_t kNoType = name_code("NULL");
constexpr int32_t kNumberWorld = name_code("MNUM");
constexpr int32_t kMapWorld = name_code("SMAP");
constexpr int32_t kPointWorld = name_code("PTWL");
// Bounds both member walks, so a list that never reports its end cannot loop forever.
constexpr int32_t kMaxMembers = 100'000;

// The selector and the attribute each line shows with its true, false and
// unreadable markers.
struct Listing {
    int32_t selector = 0;
    int32_t attribute = 0;
    std::array<char, 3> markers{' ', ' ', ' '};
};

// FQUSAT delivers the markers as integer character codes, which are narrowed here in the order
// add_line indexes them: true, false, unreadable.
Listing listing_of(int32_t selector) {
    Listing listing{selector, 0, {}};
    std::array<int32_t, 3> codes{};
    FQUSAT(selector, listing.attribute, codes[0], codes[1], codes[2]);
    for (std::size_t i = 0; i < codes.size(); ++i) listing.markers[i] = static_cast<char>(codes[i]);
    return listing;
}

// HSHTXT gives one character code per integer. The result is padded to a fixed width so that the
// names after it line up.
std::string type_name(int32_t type) {
    std::array<int32_t, kPlainNameLength> text{};
    int32_t length = 0;
    HSHTXT(type, text, static_cast<int32_t>(text.size()), length);
    std::string name;
    for (int32_t i = 0; i < length && i < static_cast<int32_t>(text.size()); ++i) {
        name += static_cast<char>(text[static_cast<std::size_t>(i)]);
    }
    name.resize(kPlainNameLength, ' ');
    return name;
}

bool is_world_type(int32_t type) { return type == kWorldType || type == kNumberWorld || type == kMapWorld; }

// The line of the element (current while this runs).
void add_line(const Listing& listing, const ElementRef& element, bool in_path, bool current, bool top) {
    const int32_t type = current_element_type();
    std::string display;
    // An element of type kNoType gets no marker and no blank, so its line starts directly with the
    // type name.
    if (type != kNoType) {
        int32_t value = 0;
        DGETL(listing.attribute, value);
        // A failed read picks marker 2; otherwise the lowest bit decides, so 1 picks marker 0 and
        // 0 picks marker 1. The error is cleared next, or the following line would look unreadable
        // too.
        const int marker = db_last_error() != 0 ? 2 : ((value & 1) != 0 ? 0 : 1);
        db_clear_error();
        display += listing.markers[static_cast<std::size_t>(marker)];
        display += ' ';
    }
    display += type_name(type);
    display += in_path && current ? "->" : "  ";
    std::array<char, kNameLength> name{};
    int32_t length = 0;
    UTNMFS(element, type, name, length);
    display.append(name.data(), static_cast<std::size_t>(length));
    if (display.size() > kDisplayLength) display.resize(kDisplayLength);
    std::string value;
    if (top) {
        value = type == kNumberWorld ? "/**" : type == kMapWorld ? "/***" : "/*";
    } else {
        // The value identifies the element by its reference, so reference words 12 and 345 give
        // "=12/345". A world at the top of the path gets a fixed slash form instead.
        value = "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
    }
    FADLVD(listing.selector, display, value);
}

// The members of the current element in the navigation direction.
std::vector<ElementRef> members_of_current() {
    std::vector<ElementRef> members;
    const bool forward = IDQFOR();
    int32_t direction = forward ? kDbDirectionFromStart : kDbDirectionFromEnd;
    while (members.size() < kMaxMembers && move_down(direction, 1)) {
        members.push_back(current_reference());
        // Climbing back after each member makes the listed element current again before the next
        // relative move; if that fails, the walk ends with what it has.
        if (!return_up()) break;
        // The first move enters from one end of the list; the later ones step relative to the
        // member just visited.
        direction = forward ? kDbDirectionForward : kDbDirectionBackward;
    }
    db_clear_error();
    return members;
}

// The top-level elements across the MDB's databases of the world's type.
std::vector<ElementRef> members_across_mdb(int32_t type) {
    std::vector<ElementRef> members;
    const ElementRef world = current_reference();
    int32_t direction = IDQFOR() ? kDbDirectionFromStart : kDbDirectionFromEnd;
    while (members.size() < kMaxMembers) {
        MDFIND(direction, type);
        if (db_last_error() != 0) break;
        members.push_back(current_reference());
        // Going back to the world before the next MDFIND keeps each search starting from the same
        // element, while the changed direction asks for the next match.
        go_to_reference(world);
        direction = IDQFOR() ? kDbDirectionForward : kDbDirectionBackward;
    }
    db_clear_error();
    go_to_reference(world);
    return members;
}

}  // namespace

// With room for 50 types and 63 defined, the first call fails but sets count to 63. A second call
// reads all 63, the first 50 are copied and 50 is returned. Any other failure answers 0, which the
// caller takes as no member types.
int32_t allowed_member_types(int32_t type, std::span<int32_t> types) {
    const auto capacity = static_cast<int32_t>(types.size());
    int32_t count = capacity;
    if (db_get_element_list(type, kDbListMembers, types, count)) return count;
    db_clear_error();
    // The definition refuses a list too short for all its types but tells
    // how many there are: they are read in full and the first ones kept.
    if (count <= capacity) return 0;
    std::vector<int32_t> all(static_cast<std::size_t>(count));
    int32_t size = count;
    const bool read = db_get_element_list(type, kDbListMembers, all, size);
    db_clear_error();
    if (!read) return 0;
    std::copy_n(all.begin(), types.size(), types.begin());
    return capacity;
}

void KRVDBO(int32_t selector, int32_t mode) {
    // Runs ahead of the checks, so it takes effect even when there is no current element to list.
    FCLLID(selector);
    const ElementRef current = current_reference();
    if (db_last_error() != 0 || is_null_reference(current)) {
        db_clear_error();
        return;
    }
    const int32_t database_type = MDBTYP(current);
    if (database_type == 0 || db_last_error() != 0) {
        db_clear_error();
        return;
    }
    const Listing listing = listing_of(selector);
    const DB_StackGuard guard;
    if (!go_to_reference(current)) return;
    const int32_t type = current_element_type();
    std::array<int32_t, kMemberTypes> member_types{};
    const int32_t allowed = allowed_member_types(type, member_types);

    std::vector<ElementRef> members;
    bool owners_members = false;
    int32_t position = 0;
    if (type == kNumberWorld || type == kMapWorld) {
        // none
    } else if (type == kWorldType) {
        members = members_across_mdb(database_type);
    } else {
        members = members_of_current();
        // An element that may have members but has none keeps an empty list. The owner's members
        // are used when no member types are allowed, or the type is kPointWorld or passes LPRMTV.
        if (members.empty() && (allowed == 0 || type == kPointWorld || LPRMTV(type))) {
            owners_members = true;
            const ElementRef owner = current_owner();
            if (go_to_reference(owner)) members = members_of_current();
            const auto found = std::find(members.begin(), members.end(), current);
            // One-based place of the element among its owner's members; 0 means it was not found
            // and leads to no selection.
            position = found != members.end() ? static_cast<int32_t>(found - members.begin()) + 1 : 0;
            // The owner climb below starts from the current element, so it has to be made current
            // again after the detour.
            go_to_reference(current);
        }
    }

    std::vector<ElementRef> path{current};
    // The path is collected from the element upwards, at most kMaxOwnerSteps owners, and then
    // reversed so that the topmost comes first and the element last.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) break;
        path.push_back(owner);
    }
    db_clear_error();
    std::reverse(path.begin(), path.end());

    int32_t lines = 0;
    int32_t current_line = 0;
    // Mode 1 lists path and members, mode 2 the path alone and mode 3 the members alone.
    if (mode == 1 || mode == 2) {
        for (std::size_t level = 0; level < path.size(); ++level) {
            if (!go_to_reference(path[level])) break;
            const bool is_current = level + 1 == path.size();
            add_line(listing, path[level], true, is_current, level == 0 && is_world_type(current_element_type()));
            ++lines;
            if (is_current) current_line = lines;
        }
    }
    const int32_t path_lines = lines;
    if (mode == 1 || mode == 3) {
        UTNMST();
        for (const ElementRef& member : members) {
            if (!go_to_reference(member)) break;
            add_line(listing, member, false, false, false);
        }
    }
    db_clear_error();

    int32_t select = 0;
    if (mode == 2) {
        select = 1;
    } else if (!owners_members) {
        select = mode == 1 ? current_line : (mode == 3 ? 1 : 0);
    } else {
        select = mode == 1 ? (position != 0 ? position + path_lines : 0) : (mode == 3 ? position : 0);
    }
    if (select != 0) FSLLFD(selector, select);
}

void install_database_selector() { FSTPLG(static_cast<SelectorPlug>(&KRVDBO), forms_plug::kSelector); }

}  // namespace krv
