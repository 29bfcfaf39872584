// Outside diameters of components at their p-points, the reach of a
// circular face along a normal, and the marked p-point of a component.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/ppoint_attributes.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_roles.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace pp = ppoint_attributes;
namespace ppr = ppoint_roles;

// Works out outside diameters and two smaller p-point answers. PPOD chooses which element supplies
// the diameter at a p-point, namely the element itself, the member before it or the one connected
// there, and diameter_of turns that choice into a value through CGETOD. CGETOD reads the catalogue
// parameter lists by element reference. PPLIMI is geometry on the values it is given, and PPSPIN
// looks for a marked p-point after ruling out kinds that carry none.
constexpr std::array<int32_t, 2> kNoWrt{};
constexpr std::size_t kKeyLength = 4;

bool outside_list_value(std::span<const int32_t, 2> element, int32_t attribute, int32_t index, float& value,
                int32_t& status) {
    std::array<float, 1> values{};
    int32_t count = 0;
    // The same index is passed twice, so the request covers one value and the one-word buffer is
    // enough.
    GATREA(element, ppr::kBranchContext, attribute, index, index, 0, kNoWrt, 0, values, count, status);
    // An empty list gives false even with status 0, so a caller cannot take a zero status to mean
    // that value was written.
    if (status != 0 || count < 1) return false;
    value = values[0];
    return true;
}

float diameter_of(std::span<const int32_t, 2> element) {
    // The zero start matters because CGETOD can return status 0 without writing the diameter.
    float diameter = 0.0F;
    int32_t status = 0;
    CGETOD(element, false, diameter, status);
    return status == 0 ? diameter : 0.0F;
}

// The member before the element in its list (the last member for a branch),
// hidden members passed over.
float diameter_before() {
    const DB_StackGuard keep;
    // A branch starts after its last member so that the step back lands on it. Another element
    // starts from its own place in the list.
    if (current_element_type() == ppr::kBranch) {
        DAFTER();
    } else {
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) return 0.0F;
    }
    db_clear_error();
    NATTA(kDbDirectionBackward);
    db_clear_error();
    return diameter_of(current_reference());
}

float diameter_connected_at(std::span<const int32_t, 2> self, int32_t type, int32_t number) {
    std::array<int32_t, 2> connected{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(self, type, ppr::kConnectedAt, 1, 2, number, connected, count, status);
    // The reference needs both words and must not be null; an unconnected p-point gives a diameter
    // of 0.
    if (status != 0 || count < 2 || is_null_reference(connected)) return 0.0F;
    return diameter_of(connected);
}

// The first four characters of the element's key text.
std::string key_of(std::span<const int32_t, 2> self, int32_t type) {
    std::array<int32_t, 256> text{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(self, type, ppr::kKeyText, 0, text, length, status);
    std::string key;
    if (status != 0) return key;
    // The length is bounded three ways: a negative one counts as 0, and neither the buffer nor
    // four characters is exceeded. A length of 7 keeps 4 characters and -1 keeps none.
    const auto held = std::min<std::size_t>({static_cast<std::size_t>(std::max(length, 0)), text.size(), kKeyLength});
    for (std::size_t i = 0; i < held; ++i) key += static_cast<char>(text[i]);
    return key;
}

// The key has already been cut to four characters, so a whole key of four also matches a longer
// text that begins with it. An empty key leaves the decision to the type list.
bool carries_no_mark(std::string_view key, int32_t type) {
    for (const char* prefix : ppr::kUnmarkedKeyPrefixes) {
        if (key.starts_with(prefix)) return true;
    }
    for (const char* whole : ppr::kUnmarkedKeys) {
        if (key == whole) return true;
    }
    return std::find(ppr::kUnmarkedTypes.begin(), ppr::kUnmarkedTypes.end(), type) != ppr::kUnmarkedTypes.end();
}

}  // namespace

void CGETOD(std::span<const int32_t, 2> element, bool add, float& diameter, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/CGETOD");
    float outside = 0.0F;
    // On failure the caller's diameter is left as it was.
    if (!outside_list_value(element, ppr::kParam, 2, outside, status)) return;
    diameter = outside;
    float insulation = 0.0F;
    int32_t ignored = 0;
    // The insulation has its own status, so a missing one leaves the bare diameter and a good
    // result. With add set, 114 and an insulation of 50 give 164.
    if (add && outside_list_value(element, ppr::kIparam, 1, insulation, ignored)) diameter += insulation;
}

void PPOD(int32_t number, int32_t type, float own, float& diameter) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PPOD");
    diameter = 0.0F;
    // Types that are neither piping components nor branches do not look at neighbours: a hanger or
    // hanger component takes the caller's own value and the rest get 0.
    if (IPCOMP(type) <= 0 && type != ppr::kBranch) {
        if (type == ppr::kHanger || IHCOMP(type) > 0) diameter = own;
        return;
    }
    const ElementRef self = current_reference();
    const bool branch = type == ppr::kBranch;
    // A branch uses the fixed numbers 1 and 2, the same ones IHEAD and TAIL report; a component
    // replaces them with its own attributes.
    int32_t leave = 1;
    int32_t arrive = 2;
    if (!branch) {
        if (!read_integer(ppr::kLeave, leave)) leave = 0;
        if (!read_integer(ppr::kArrive, arrive)) arrive = 0;
    }
    // Leave is tested first, so when leave and arrive share a number the element's own diameter is
    // used.
    if (number == leave) {
        diameter = diameter_of(self);
    } else if (number == arrive) {
        diameter = diameter_before();
    } else {
        diameter = diameter_connected_at(self, type, number);
    }
    db_clear_error();
}

void PPLIMI(std::span<const int32_t, 2> first, int32_t /*ignored1*/, std::span<const int32_t, 2> second,
            int32_t /*ignored2*/, std::span<const float, 3> point, std::span<const float, 3> direction, float diameter,
            std::span<const float, 3> normal, std::span<float, 3> result) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PPLIMI");
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, second, first, status);
    std::array<float, 3> p{};
    TRAVEC(p, transform, point);
    std::array<float, 3> d{};
    // Only the nine matrix words are used, because a direction turns with the frame but does not
    // shift. The normal is not transformed, so it must already be in the frame of the result.
    MVMULT(d, std::span<const float, 9>(transform.data(), 9), direction);
    std::array<float, 3> across{};
    VCROSS(across, normal, d);
    // For unit vectors the cross product's length is the sine of the angle between them. With
    // diameter 100 the reach is 50 when they are perpendicular, 25 at 30 degrees and 0 when they
    // are parallel.
    const float reach = VLEN(across) * diameter * 0.5F;
    for (std::size_t i = 0; i < 3; ++i) result[i] = p[i] + reach * normal[i];
}

// The two results are separate: valid false means this kind carries no mark, while valid true with
// number -1 means that no marked p-point was found.
void PPSPIN(int32_t& number, bool& valid) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PPSPIN");
    number = -1;
    valid = true;
    const DB_StackGuard keep;
    const ElementRef self = current_reference();
    const int32_t type = current_element_type();
    if (carries_no_mark(key_of(self, type), type)) {
        valid = false;
        return;
    }
    int32_t status = 0;
    GTGOPS(type, status);
    if (status == 0) {
        DFINDI(kDbDirectionFromStart, ppr::kMarker, ppr::kMarkerValue, ppr::kMarkerValue);
        int32_t found = 0;
        if (db_last_error() == 0 && read_integer(pp::kNumber, found)) number = found;
    }
    db_clear_error();
}

}  // namespace krv
