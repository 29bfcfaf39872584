#include "geometry/backend/plines/pline_reads.h"

#include <cmath>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::pline_reads {

namespace {

inline constexpr int32_t kOwnerCode = name_code("OWNER");
inline constexpr int32_t kFirstMemberCode = 11547609;
inline constexpr int32_t kNextMemberCode = 942746;
inline constexpr float kNoHorizontalPart = 5e-6F;

bool cleared() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

bool go_to_owner() {
    Ref owner{};
    return read_reference(kOwnerCode, owner) && go_to_reference(owner);
}

std::vector<Ref> members_of(std::span<const int32_t, 2> r) {
    std::vector<Ref> members;
    int32_t number = 0;
    DSAVE(number);
    cleared();
    if (!is_null_reference(r) && go_to_reference(r)) {
        DFIND(kFirstMemberCode, 1);
        while (cleared()) {
            members.push_back(current_reference());
            DRETUR();
            cleared();
            DFIND(kNextMemberCode, 1);
        }
    }
    DRESTO(number);
    cleared();
    return members;
}

bool real(int32_t code, float& out) {
    float value = 0.0F;
    DGETR(code, value);
    if (!cleared()) return false;
    out = value;
    return true;
}

bool logical(int32_t code, bool& out) {
    int32_t value = 0;
    DGETL(code, value);
    if (!cleared()) return false;
    out = (value & 1) != 0;
    return true;
}

Vec3 direction_or(int32_t code, const Vec3& fallback) {
    Vec3 read{};
    if (!three_reals(code, read) || mathlib::length(read) <= 0.0) return fallback;
    return read;
}

Vec3 up_reference(const Vec3& direction) {
    const double horizontal = std::sqrt(static_cast<double>(direction[0]) * direction[0] +
                                        static_cast<double>(direction[1]) * direction[1]);
    return horizontal <= kNoHorizontalPart ? Vec3{0.0F, 1.0F, 0.0F} : Vec3{0.0F, 0.0F, 1.0F};
}

}  // namespace krv::pline_reads
