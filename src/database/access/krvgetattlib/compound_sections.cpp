// Lengths of compound sections through the parts of their part list.
#include "database/access/krvgetattlib/compound_sections.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "system/text/name_codes.h"

namespace krv::compound_sections {
namespace {

struct CompoundRoles {
    int32_t part_list = name_code("CSLIST");
    int32_t part = name_code("GSEC");
    // The element whose members the section's ends overhang.
    int32_t measured_against = name_code("CREF");
};

constexpr CompoundRoles kCompoundRoles{};
constexpr int32_t kCatalogueDatabase = 2;
constexpr float kNoOverhang = -1e9F;
constexpr float kSomeOverhang = -1e8F;

using Vector = std::array<float, 3>;

// The members of the current element of one type, in order.
std::vector<ElementRef> members_of_type(int32_t type) {
    std::vector<ElementRef> found;
    for (bool first = true; first ? move_down(kDbDirectionFromStart, 1) : move_down(kDbDirectionForward, 1);
         first = false) {
        if (current_element_type() == type) found.push_back(current_reference());
        if (!return_up()) break;
    }
    db_clear_error();
    return found;
}

// The parts of the compound's first part list; empty when it has none.
std::vector<ElementRef> parts() {
    const std::vector<ElementRef> lists = members_of_type(kCompoundRoles.part_list);
    if (lists.empty()) return {};
    const DB_StackGuard keep;
    if (!go_to_reference(lists.front())) {
        db_clear_error();
        return {};
    }
    return members_of_type(kCompoundRoles.part);
}

// The compound's own profile gives its p-lines: the section lookups'
// type test does not know compounds, so their unchecked forms are used.
void principal_pline(std::array<int32_t, 2>& pline, int32_t& status) {
    int32_t key = 0;
    std::array<int32_t, 2> set{};
    GTNAID(key, pline, set);
    status = is_null_reference(pline) ? kPlineNotFound : 0;
}

float dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector carried(const std::array<float, 12>& t, const Vector& p) {
    return {t[0] * p[0] + t[3] * p[1] + t[6] * p[2] + t[9], t[1] * p[0] + t[4] * p[1] + t[7] * p[2] + t[10],
            t[2] * p[0] + t[5] * p[1] + t[8] * p[2] + t[11]};
}

// A part's box in its own frame; false when it has none.
bool part_box(const ElementRef& part, std::array<float, 6>& box) {
    const DB_StackGuard keep;
    if (!go_to_reference(part)) return false;
    const std::array<float, 12> unit{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::array<int32_t, 3> flags{};
    int32_t ierr = 0;
    MBXSTL(unit, kCompoundRoles.part, box, flags, 0, ierr);
    return ierr == 0;
}

Vector pline_point(const ElementRef& member, float proportion, int32_t& status) {
    Vector point{};
    std::array<float, 9> orientation{};
    Vector y{};
    Vector z{};
    std::array<int32_t, 2> used{};
    float along = 0.0F;
    const std::array<int32_t, 2> axis{};
    GPLDPC(member, axis, false, 0, false, proportion, 0.0F, point, orientation, y, z, used, along, status);
    return point;
}

}  // namespace

void compound_pline_length(std::span<const int32_t, 2> pline, float& length, int32_t& status) {
    length = 0.0F;
    status = 0;
    const std::vector<ElementRef> list = parts();
    if (list.empty()) {
        status = kNoPlineLength;
        return;
    }
    for (const ElementRef& part : list) {
        float along = 0.0F;
        int32_t ierr = 0;
        generic_pline_length(part, pline, along, ierr);
        if (ierr != 0) break;
        length += along;
    }
    db_clear_error();
}

void compound_cut_length(float& length, int32_t& status) {
    std::array<int32_t, 2> pline{};
    principal_pline(pline, status);
    if (status == kPlineNotFound) {
        status = 0;
        return;
    }
    if (status != 0) return;
    compound_pline_length(pline, length, status);
    if (status != 0) return;
    const std::vector<ElementRef> list = parts();
    std::array<float, 6> first{};
    std::array<float, 6> last{};
    if (list.empty() || !part_box(list.front(), first) || !part_box(list.back(), last)) {
        status = kPartsMissing;
        return;
    }
    length += last[5] - first[2];
}

void compound_steel_length(std::span<const int32_t, 2> element, int32_t type, float& length, int32_t& status) {
    if (parts().size() < 2) {
        status = kPartsMissing;
        return;
    }
    std::array<int32_t, 2> pline{};
    principal_pline(pline, status);
    if (status != 0) {
        status = kPartsMissing;
        return;
    }
    compound_pline_length(pline, length, status);
    if (status != 0) return;
    std::array<int32_t, 2> referred{};
    GATRF1(element, type, kCompoundRoles.measured_against, referred, status);
    if (status != 0 || is_null_reference(referred)) return;
    if (MDBTYP(referred) != kCatalogueDatabase) return;
    std::array<float, 12> transform{};
    GETRAM(transform);
    std::vector<ElementRef> members;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(referred)) {
            db_clear_error();
            return;
        }
        for (bool first = true; first ? move_down(kDbDirectionFromStart, 1) : move_down(kDbDirectionForward, 1);
             first = false) {
            members.push_back(current_reference());
            if (!return_up()) break;
        }
        db_clear_error();
    }
    float start_overhang = kNoOverhang;
    float end_overhang = kNoOverhang;
    bool visited = false;
    for (const ElementRef& member : members) {
        Vector s1{};
        Vector s2{};
        Vector u1{};
        Vector u2{};
        Vector z1{};
        Vector z2{};
        int32_t failed = 0;
        GSPLNU(element, member, s1, s2, u1, z1, u2, z2, failed);
        if (failed != 0) {
            db_clear_error();
            continue;
        }
        visited = true;
        const Vector t1 = carried(transform, pline_point(member, 0.0F, failed));
        const Vector t2 = carried(transform, pline_point(member, 1.0F, failed));
        start_overhang = std::max(start_overhang, -dot({t1[0] - s1[0], t1[1] - s1[1], t1[2] - s1[2]}, z1));
        end_overhang = std::max(end_overhang, dot({t2[0] - s2[0], t2[1] - s2[1], t2[2] - s2[2]}, z2));
    }
    if (visited && start_overhang > kSomeOverhang && end_overhang > kSomeOverhang)
        length += start_overhang + end_overhang;
    db_clear_error();
}

}  // namespace krv::compound_sections
