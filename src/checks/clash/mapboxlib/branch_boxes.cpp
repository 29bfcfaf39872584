// The members of a branch and its implied tubes, filed from the end of the
// member list to its start, so that each tube is known to end at a member
// already looked at.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapboxlib/branch_boxes.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplist/change_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "model/catalogue/catalogue_context.h"

namespace krv {
namespace {

using Point = std::array<float, 3>;

// The catalogue's evaluation context, as it was, again when this goes.
class CatalogueContextKept {
public:
    CatalogueContextKept() { CGTCT2(element_, type_); }
    ~CatalogueContextKept() { CSTCT2(element_, type_); }
    CatalogueContextKept(const CatalogueContextKept&) = delete;
    CatalogueContextKept& operator=(const CatalogueContextKept&) = delete;

private:
    std::array<int32_t, 2> element_{};
    int32_t type_ = 0;
};

bool logical(int32_t word) { return (word & 1) != 0; }

bool is_real_member(int32_t type) {
    return type != clash_codes::kMarkerType || logical_is_set(clash_codes::kMarkerIsReal);
}

Point placed(const MapTransform& transform, const Point& local) {
    Point world{};
    TRAVEC(world, transform, local);
    return world;
}

Point turned(const MapTransform& transform, const Point& local) {
    MapTransform rotation = transform;
    rotation[9] = rotation[10] = rotation[11] = 0.0F;
    return placed(rotation, local);
}

// The tube entry of the current element (a member or the branch), of the
// transform given: the run from its leave point (the head) to the next
// real member's arrive point (the tail).
void file_tube(const MapTransform& transform, bool clash_visible) {
    const ElementRef here = current_reference();
    Point start{};
    Point start_direction{};
    Point end{};
    Point end_direction{};
    float start_bore = 0.0F;
    float end_bore = 0.0F;
    int32_t connection = 0;
    std::array<int32_t, 4> flags{};
    std::array<int32_t, 2> named{};
    std::array<float, 9> duct{};
    {
        // The ends' p-points are evaluated for the element as its own type;
        // whoever evaluates next finds the context it left.
        const CatalogueContextKept context;
        CSTCT2(here, current_element_type());
        GTTUBE(here, start, start_direction, start_bore, connection, flags[0], flags[1], named, end, end_direction,
               end_bore, connection, flags[2], flags[3], duct);
    }
    db_clear_error();
    bool aligned = false;
    const bool both = LIMPOK(start, start_direction, start_bore, logical(flags[0]), logical(flags[1]), end,
                             end_direction, end_bore, logical(flags[2]), logical(flags[3]), aligned);
    const Point p1 = placed(transform, start);
    const Point p2 = placed(transform, end);
    const float squared = (p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                          (p2[2] - p1[2]) * (p2[2] - p1[2]);
    TubeSection section;
    bool found = false;
    if (both && aligned && squared >= 1.0F) MGTUBE(here, section, found);
    std::array<float, 6> box{};
    if (found && section.kind == TubeKind::round) {
        MBXCY2(p1, p2, section.diameter / 2.0F, box);
    } else if (found) {
        std::array<float, 9> frame{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const Point column = turned(transform, {duct[3 * axis], duct[3 * axis + 1], duct[3 * axis + 2]});
            std::copy(column.begin(), column.end(), frame.begin() + static_cast<std::ptrdiff_t>(3 * axis));
        }
        MBXDUC(p1, p2, section.offsets, frame, section.width, std::sqrt(squared), section.height, box);
    }
    MBXGO(box, section.flags, true, found, clash_visible);
}

struct Member {
    ElementRef reference{};
    int32_t type = 0;
};

std::vector<Member> members_here() {
    std::vector<Member> members;
    DBEFOR();
    while (db_last_error() == 0 && move_down(kDbDirectionForward, 1)) {
        members.push_back({current_reference(), current_element_type()});
        if (!return_up()) break;
    }
    db_clear_error();
    return members;
}

}  // namespace

void MBXCOM(std::span<const float, 12> member_transform, std::span<float, 6> box, bool& found,
            std::span<int32_t, 3> flags) {
    const CatalogueContextKept context;
    int32_t ierr = 0;
    std::fill(flags.begin(), flags.end(), 0);
    BOXELE(current_element_type(), member_transform, box, flags, ierr);
    db_clear_error();
    found = ierr == 0;
    if (found) return;
    // A member without catalogue geometry is the point at its origin.
    for (std::size_t i = 0; i < 3; ++i) box[i] = box[i + 3] = member_transform[9 + i];
}

bool MBXPAR(int32_t change_node, std::span<const int32_t, 2> element) {
    if (change_node == 0) return true;
    int32_t found = 0;
    if (GLSFND(change_node, element, found)) return true;
    const ChangeNode node = read_change_node(change_node);
    return node.element == ElementRef{element[0], element[1]} && node.flag == 1;
}

void MPBXBR(std::span<const float, 12> world, int32_t change_node, int32_t /*type*/, bool clash_visible) {
    const DB_StackGuard kept;
    MapTransform branch{};
    std::copy(world.begin(), world.end(), branch.begin());
    const ElementRef self = current_reference();
    const std::vector<Member> members = members_here();
    // Whether the nearest real member downstream was refiled as listed: the
    // tube of the member before it ends there and must follow it.
    bool downstream_listed = false;
    bool first_listed = members.empty();
    for (auto at = members.rbegin(); at != members.rend(); ++at) {
        if (!go_to_reference(at->reference)) continue;
        const bool listed = MBXPAR(change_node, at->reference);
        const bool real = is_real_member(at->type);
        const bool tube_only = !listed && real && downstream_listed;
        if (real) downstream_listed = listed;
        if (at == std::prev(members.rend())) first_listed = listed;
        if (!listed && !tube_only) continue;
        MapTransform local{};
        GETRAM(local);
        db_clear_error();
        MapTransform transform{};
        CONCAT(transform, branch, local);
        if (listed) {
            std::array<float, 6> box{};
            std::array<int32_t, 3> flags{};
            bool found = false;
            MBXCOM(transform, box, found, flags);
            MBXGO(box, flags, false, true, clash_visible);
        }
        if (real) {
            file_tube(transform, clash_visible);
        } else {
            MAPREM(true);
        }
    }
    if (!go_to_reference(self)) return;
    if (change_node != 0 && !first_listed && !MBXPAR(change_node, self)) return;
    file_tube(branch, clash_visible);
}

}  // namespace krv
