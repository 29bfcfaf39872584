/*
 * Wraps the kernel's attribute reads and moves so that each reports success as a bool and leaves
 * no error pending. The reads work on the current element, so a caller goes to an element first;
 * type_of and members_of save and restore the current element around their own moves. A few small
 * frame and direction helpers build on these reads.
 */
#include "geometry/backend/plines/pline_reads.h"

#include <cmath>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::pline_reads {

namespace {

inline constexpr int32_t kTypeCode = name_code("TYPE");
inline constexpr int32_t kReferenceCode = name_code("REF");
inline constexpr int32_t kOwnerCode = name_code("OWNER");
// Hundredths of a degree in a radian.
inline constexpr float kHundredthsPerRadian = 5729.578125F;
// Compared with the raw length of the X and Y parts, so it suits directions of about unit length.
inline constexpr float kNoHorizontalPart = 5e-6F;

// Answers for the last kernel call and clears its error. An error left standing would make the
// next read look failed even if it had worked.
bool cleared() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

bool is_joint(int32_t t) {
    return t == type::kSubJoint || t == type::kSecondaryCutJoint || t == type::kPrimaryCutJoint ||
           t == type::kPrimaryJoint || t == type::kSecondaryJoint;
}
bool is_member(int32_t t) { return t == type::kSection || t == type::kGenericSection; }
bool names_joint_line(int32_t t) {
    return is_member(t) || t == type::kCompoundSection || t == type::kCompoundPart;
}
bool is_primary_joint(int32_t t) { return t == type::kPrimaryJoint || t == type::kPrimaryCutJoint; }
bool is_secondary_joint(int32_t t) { return t == type::kSecondaryJoint || t == type::kSecondaryCutJoint; }

bool is_null(std::span<const int32_t, 2> r) { return r[0] == 0 && r[1] == 0; }

int32_t current_type() {
    int32_t t = 0;
    return integer(kTypeCode, t) ? t : 0;
}

bool is_spine_part(int32_t t) { return t == type::kSpine || t == type::kSpinePoint || t == type::kCurve; }

Ref current_reference() {
    Ref r{};
    return reference(kReferenceCode, r) ? r : Ref{};
}

bool go_to(std::span<const int32_t, 2> r) {
    // A null reference is refused before the kernel is called, so the current element stays as it
    // was.
    if (is_null(r)) return false;
    DGOTO(r);
    return cleared();
}

bool go_to_owner() {
    Ref owner{};
    return reference(kOwnerCode, owner) && go_to(owner);
}

int32_t type_of(std::span<const int32_t, 2> r) {
    int32_t number = 0;
    DSAVE(number);
    // Drops any error from the save, so that go_to answers for its own move alone.
    cleared();
    const int32_t t = go_to(r) ? current_type() : 0;
    DRESTO(number);
    cleared();
    return t;
}

// Walks from the first member to the next until a move fails, which is the normal end of the loop.
// An element that has no members or cannot be reached gives an empty list.
std::vector<Ref> members_of(std::span<const int32_t, 2> r) {
    std::vector<Ref> members;
    int32_t number = 0;
    DSAVE(number);
    cleared();
    if (go_to(r)) {
        DFIND(move::kFirstMember, 1);
        while (cleared()) {
            members.push_back(current_reference());
            DRETUR();
            // The loop test must see only the error of the DFIND below, so one left by DRETUR is
            // cleared first.
            cleared();
            DFIND(move::kNextMember, 1);
        }
    }
    DRESTO(number);
    cleared();
    return members;
}

// Reads into a local first, as the other reads do, so out keeps the caller's value when the read
// fails.
bool integer(int32_t code, int32_t& out) {
    int32_t value = 0;
    DGETI(code, value);
    if (!cleared()) return false;
    out = value;
    return true;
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
    // Only the lowest bit counts: 1 and 3 are true, 0 and 2 are false.
    out = (value & 1) != 0;
    return true;
}

bool reference(int32_t code, Ref& out) {
    Ref value{};
    DGETF(code, value);
    if (!cleared()) return false;
    out = value;
    return true;
}

bool three(int32_t code, Vec3& out) {
    std::array<float, 3> values{};
    int32_t count = 3;
    DGETRA(code, values, count);
    // The count goes in as 3 and must come back as 3, so an array of another length is refused.
    if (!cleared() || count != 3) return false;
    out = values;
    return true;
}

Vec3 direction_or(int32_t code, const Vec3& fallback) {
    Vec3 read{};
    // A direction of no length cannot be normalised, so it is treated like one that is unset.
    if (!three(code, read) || mathlib::length(read) <= 0.0) return fallback;
    return read;
}

float beta_radians() {
    int32_t beta = 0;
    if (!integer(code::kBeta, beta)) return 0.0F;
    // A beta of 9000 gives 9000 / 5729.578, about 1.5708, a quarter turn.
    return static_cast<float>(beta) / kHundredthsPerRadian;
}

Mat3 turned_about_z(const Mat3& m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec3 x = mathlib::column(m, 0);
    const Vec3 y = mathlib::column(m, 1);
    Mat3 out = m;
    // The columns are the axes. A quarter turn of the unit frame puts X on (0, 1, 0) and Y on (-1,
    // 0, 0).
    mathlib::set_column(out, 0, {c * x[0] + s * y[0], c * x[1] + s * y[1], c * x[2] + s * y[2]});
    mathlib::set_column(out, 1, {-s * x[0] + c * y[0], -s * x[1] + c * y[1], -s * x[2] + c * y[2]});
    return out;
}

Vec3 up_reference(const Vec3& direction) {
    const double horizontal = std::sqrt(static_cast<double>(direction[0]) * direction[0] +
                                        static_cast<double>(direction[1]) * direction[1]);
    // World Z would be parallel to a vertical direction and could not fix a frame with it, so (0,
    // 0, 1) gets world Y while (1, 0, 1) gets world Z.
    return horizontal <= kNoHorizontalPart ? Vec3{0.0F, 1.0F, 0.0F} : Vec3{0.0F, 0.0F, 1.0F};
}

}  // namespace krv::pline_reads
