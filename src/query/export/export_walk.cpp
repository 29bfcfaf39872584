// Writing the export list: listed elements become groups around their listed
// members, the rest of each subtree is scanned for primitives.
#include "query/export/export_walk.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "query/export/export_drawing.h"
#include "query/export/export_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Turns the export list into nested driver groups with primitives drawn inside them. EXPRCS orders
// the list's top nodes and hands them to EXLOOP, which recurses through listed members and passes
// the rest to EXSCAN, where scan draws whole subtrees. Drawing goes through the hooks of
// export_drawing(), and groups requested through EXPCNT land on the same stack of open groups as
// the walk's own. Each begin therefore needs its end in strict nesting order. Helpers that move
// the current element hold a DB_StackGuard and clear the database error they may cause.
constexpr int32_t kTubeOwnerType = name_code("BRAN");
// An element of one of these types is dropped by scan together with everything below it.
constexpr std::array<int32_t, 5> kSkippedTypes{name_code("TEXT"), name_code("RLST"), name_code("RRUL"),
                                               name_code("PTSE"), name_code("GMSE")};
constexpr int32_t kTubeLengthAttribute = name_code("ITLE");
constexpr int32_t kFirstChild = 5;
constexpr int32_t kNextSibling = 4;
constexpr std::size_t kGroupNameLength = 120;
constexpr std::size_t kNameRoom = 240;

// The groups open, innermost last: the element and whether the draw code's
// counter opened it (the walk's own group of an element with members stands
// for the counter's group of that element).
struct OpenGroup {
    ElementRef element{};
    // True for an entry pushed through EXPCNT; such an entry cannot absorb a further begin of the
    // same element.
    bool counted = false;
    // False marks an entry that stands for a group already open, so its end is popped without
    // telling the driver.
    bool written = false;
};
std::vector<OpenGroup>& open_groups() {
    static std::vector<OpenGroup> groups;
    return groups;
}

int32_t related(int32_t node, int32_t relation) {
    int32_t other = 0;
    return HQTREE(node, relation, other) ? other : 0;
}

// Answers 0 when the element cannot be reached, which scan takes as a reason to leave it out.
int32_t type_of(std::span<const int32_t, 2> element) {
    const DB_StackGuard kept;
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    return type;
}

// Collects the whole member list before the caller visits any of it, so that drawing or recursion
// cannot disturb the stepping. An unreachable element gives an empty list, the same as one without
// members.
std::vector<ElementRef> members_of(std::span<const int32_t, 2> element) {
    const DB_StackGuard kept;
    std::vector<ElementRef> members;
    if (!go_to_reference(element)) {
        db_clear_error();
        return members;
    }
    DFIND(kDbDirectionFromStart, 1);
    // The database error is the loop's end condition: running out of members sets it, and it is
    // cleared afterwards so that later calls do not see it.
    while (db_last_error() == 0) {
        members.push_back(current_reference());
        DRETUR();
        if (db_last_error() != 0) break;
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    return members;
}

// The colour rules' colour, else the one handed down.
int32_t element_colour(std::span<const int32_t, 2> element, int32_t type, int32_t inherited) {
    int32_t colour = 0;
    const ExportDrawing& drawing = export_drawing();
    // When the rule answers true its colour is taken even if it is 0; the inherited one serves
    // when no rule is set or none applies.
    if (drawing.rule_colour != nullptr && drawing.rule_colour(element, type, colour)) return colour;
    return inherited;
}

void begin_group(std::span<const int32_t, 2> element, int32_t type, std::string name, int32_t colour,
                 std::span<const float, 12> transform) {
    // Pushed before the driver is looked up, so that end_group finds a matching entry even when
    // there is no driver.
    open_groups().push_back({{element[0], element[1]}, false, true});
    ExportDriver* driver = export_driver();
    if (driver == nullptr) return;
    if (name.size() > kGroupNameLength) name.resize(kGroupNameLength);
    // Elements 9 to 11 of the transform are the translation; the orientation in 0 to 8 is not
    // passed to the driver.
    const std::array<float, 3> position{transform[9], transform[10], transform[11]};
    // Colour 0 means that none was found, and the driver is given 1 in its place.
    if (!driver->begin_group(element, type, name, position, colour == 0 ? 1 : colour)) report_driver_failure();
}

void end_group() {
    std::vector<OpenGroup>& groups = open_groups();
    // With an empty stack the end still goes to the driver; it is held back for an absorbed entry
    // alone.
    const bool written = groups.empty() || groups.back().written;
    if (!groups.empty()) groups.pop_back();
    if (!written) return;
    if (ExportDriver* driver = export_driver(); driver != nullptr && !driver->end_group()) report_driver_failure();
}

bool tube_long_enough(std::span<const int32_t, 2> element) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return false;
    float length = 0.0F;
    DGETR(kTubeLengthAttribute, length);
    // An element that keeps no tube length leaves the tube's own drawing to judge.
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    // The comparison is strict: a tube exactly as long as the tolerance is not drawn.
    return length > GETTOL();
}

// Naming mode 1: each implied tube of a branch is a group of its own.
std::string tube_group_name(int32_t number, std::span<const int32_t, 2> owner) {
    const std::string owner_name = export_element_name(owner);
    std::string name = "TUBE " + std::to_string(number);
    name += owner_name.starts_with('/') ? " of BRANCH " : " of ";
    return name + owner_name;
}

void draw_tube(std::span<const int32_t, 2> element, std::span<const int32_t, 2> branch, int32_t colour,
               int32_t& tube_number) {
    const ExportDrawing& drawing = export_drawing();
    if (drawing.draw_implied_tube == nullptr || !tube_long_enough(element)) return;
    const ExportSettings& settings = export_settings();
    if (settings.naming == 1) {
        std::array<float, 12> transform{};
        EXTRAM(element, transform);
        // The number is raised here, after the length test, so tubes too short to draw leave no
        // gaps in the numbering.
        begin_group(element, kTubeOwnerType, tube_group_name(++tube_number, branch), colour, transform);
    }
    drawing.draw_implied_tube(element);
    if (settings.naming == 1) end_group();
}

void scan(std::span<const int32_t, 2> element, int32_t inherited, std::span<const int32_t, 2> branch,
          int32_t& tube_number, int32_t depth) {
    // Asked before anything else, because a match uses up the exclusion and must drop the element
    // with its whole subtree.
    if (take_exclusion(element)) return;
    const int32_t type = type_of(element);
    if (type == 0 || std::find(kSkippedTypes.begin(), kSkippedTypes.end(), type) != kSkippedTypes.end()) return;
    // A corrupt hierarchy must not walk for ever.
    if (depth > kMaxOwnerSteps) return;
    const int32_t colour = element_colour(element, type, inherited);
    const ExportSettings& settings = export_settings();
    const std::vector<ElementRef> members = members_of(element);
    const bool component = IPCOMP(type) != 0;
    // Naming mode 3 gives a component a group of its own, and mode 2 keeps
    // the one the draw code opens for it open until its implied tube is in:
    // either way the tube after a component goes into the component's group.
    const bool own_group =
        component && type != kTubeOwnerType && (settings.naming == 2 || settings.naming == 3);
    // A component without members gets no group here in the other naming modes; whatever group it
    // has then comes from the draw code through EXPCNT.
    const bool grouped = !members.empty() || own_group;
    if (grouped) {
        std::array<float, 12> transform{};
        EXTRAM(element, transform);
        begin_group(element, type, export_element_name(element), colour, transform);
    }
    // Called with the element's group already open, so that a begin the draw code asks for on the
    // same element is absorbed by it.
    if (const ExportDrawing& drawing = export_drawing(); drawing.draw_element != nullptr) drawing.draw_element(element);
    if (type == kTubeOwnerType) {
        // Each branch counts its tubes from 1. Its own tube is drawn before its members, which
        // share this counter however deeply they are nested.
        int32_t numbering = 0;
        draw_tube(element, element, colour, numbering);
        for (const ElementRef& member : members) scan(member, colour, element, numbering, depth + 1);
    } else {
        if (component) draw_tube(element, branch, colour, tube_number);
        // Branch and counter are passed on unchanged, so tubes further down are still named after
        // the nearest branch above.
        for (const ElementRef& member : members) scan(member, colour, branch, tube_number, depth + 1);
    }
    if (grouped) end_group();
}

}  // namespace

ExportDrawing& export_drawing() {
    static ExportDrawing drawing;
    return drawing;
}

std::string export_element_name(std::span<const int32_t, 2> element) {
    // One word more than the name's room, since word 0 holds the length.
    std::array<int32_t, kNameRoom + 1> name{};
    DDECOD(element, name, static_cast<int32_t>(kNameRoom));
    db_clear_error();
    // A length outside 1 to 240 counts as no name, and reference 12, 34 is then written as
    // "=12/34".
    if (name[0] > 0 && static_cast<std::size_t>(name[0]) <= kNameRoom) return counted_text(name);
    return "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

int32_t report_driver_failure() {
    ExportDriver* driver = export_driver();
    if (driver == nullptr) return 0;
    int32_t status = 0;
    // A true answer from last_error means the status may be passed over; it is still returned to
    // the caller, but no error is raised.
    if (!driver->last_error(status) && status != 0) ERROR(kExportDriverModule, status, true);
    return status;
}

bool take_exclusion(std::span<const int32_t, 2> element) {
    const int32_t area = export_settings().exclude_area;
    if (area == 0) return false;
    int32_t entry = 0;
    while (HSCNAR(area, entry)) {
        std::array<int32_t, 2> words{};
        // An entry too short to hold a reference is stepped over and stays in the list.
        if (HQLNIR(entry) < 2) continue;
        HGETIA(entry, 1, words, 2);
        if (words[0] == element[0] && words[1] == element[1]) {
            // One entry goes per call, so an element entered twice is excluded on two encounters.
            // Returning at once also keeps the scan from going on from a deleted entry.
            HDLTEL(entry);
            return true;
        }
    }
    return false;
}

void EXPCNT(int32_t what) {
    if (!export_settings().exporting) return;
    const DB_StackGuard kept;
    const ElementRef element = current_reference();
    std::vector<OpenGroup>& groups = open_groups();
    // With the walk's group of E on top, a begin for E pushes a second, unwritten entry; the
    // matching end pops just that one, and the walk's group stays open for the implied tube. A
    // further begin for E nested inside finds a counted entry on top and opens a real group.
    if (what == 1 && !groups.empty() && !groups.back().counted && groups.back().element == element) {
        groups.push_back({element, true, false});
        return;
    }
    if (what == 1) {
        std::array<float, 12> transform{};
        EXTRAM(element, transform);
        begin_group(element, current_element_type(), export_element_name(element), export_settings().colour,
                    transform);
        // begin_group pushes its entry as uncounted, so the mark has to be set afterwards.
        groups.back().counted = true;
    } else {
        end_group();
    }
}

bool export_driver_count(int32_t slot, int32_t count) {
    ExportDriver* driver = export_driver();
    if (driver == nullptr) return false;
    if (driver->representation(slot, count)) return true;
    int32_t status = 0;
    // A failed count still answers true when the driver's last error may be passed over; no error
    // is raised here.
    return driver->last_error(status);
}

void EXTRAM(std::span<const int32_t, 2> element, std::span<float, 12> transform) {
    const DB_StackGuard kept;
    std::fill(transform.begin(), transform.end(), 0.0F);
    // Starts from the identity, which is what the caller gets when the element cannot be reached.
    transform[0] = transform[4] = transform[8] = 1.0F;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    int32_t status = 0;
    WSTRAM(transform, status);
    db_clear_error();
}

void EXSCAN(std::span<const int32_t, 2> element, int32_t inherited_colour) {
    // Tube numbering starts afresh with each call, and no branch is known until scan enters one.
    int32_t tube_number = 0;
    const ElementRef none{};
    scan(element, inherited_colour, none, tube_number, 0);
}

void EXLOOP(int32_t node, int32_t inherited_colour) {
    const ExportDrawing& drawing = export_drawing();
    if (drawing.list_node == nullptr || drawing.list_find == nullptr) return;
    const ExportListNode entry = drawing.list_node(node);
    int32_t colour = element_colour(entry.element, entry.type, inherited_colour);
    // The entry's own colour comes last: with no rule, an inherited 3 wins over an entry's 5, and
    // the 5 is used when 0 was handed down.
    if (colour == 0) colour = entry.colour;
    if (related(node, kFirstChild) == 0) {
        // A leaf of the list for which no colour was found writes nothing.
        if (colour != 0) EXSCAN(entry.element, colour);
        return;
    }
    std::array<float, 12> transform{};
    EXTRAM(entry.element, transform);
    begin_group(entry.element, entry.type, export_element_name(entry.element), colour, transform);
    // Members are taken in database order, not in the order in which they were listed.
    for (const ElementRef& member : members_of(entry.element)) {
        int32_t listed = 0;
        if (drawing.list_find(node, member, listed)) {
            // Exclusion is tested here because EXLOOP does not test its own element before opening
            // a group.
            if (!take_exclusion(member)) EXLOOP(listed, colour);
        } else if (entry.colour != 0) {
            EXSCAN(member, colour);
        }
    }
    end_group();
}

void EXPRCS() {
    const ExportDrawing& drawing = export_drawing();
    const int32_t root = export_settings().export_list;
    if (root == 0 || drawing.list_find == nullptr) return;
    // Drops entries left from an earlier run, which would otherwise be taken for enclosing groups.
    open_groups().clear();
    // The list's top nodes are the top elements below the worlds, taken in
    // the MDB's order of their databases and, within one, as they were listed.
    std::vector<std::pair<int32_t, int32_t>> tops;
    for (int32_t node = related(root, kFirstChild); node != 0; node = related(node, kNextSibling)) {
        const DB_StackGuard kept;
        const ExportListNode entry = drawing.list_node(node);
        // An element that cannot be reached gets position 0 but stays in the list.
        const int32_t position = go_to_reference(entry.element) ? mdb_current_position() : 0;
        db_clear_error();
        tops.emplace_back(position, node);
    }
    // The sort must be stable to keep the listed order within a database: nodes A, B, C at
    // positions 2, 1, 2 come out as B, A, C.
    std::stable_sort(tops.begin(), tops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, node] : tops) {
        (void)position;
        // Colour 0 says that nothing is inherited, so a top element relies on its rule or its
        // entry's colour.
        EXLOOP(node, 0);
    }
}

}  // namespace krv
