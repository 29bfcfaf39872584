#include "geometry/backend/plines/fitting_frames.h"

#include <algorithm>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/joint_frames.h"
#include "geometry/backend/plines/keyed_axes.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
using rd::Mat3;
using rd::Ref;
using rd::Vec3;

namespace {

inline constexpr int32_t kFittingUnsuitable = 210;
inline constexpr int32_t kFittingMissing = 211;
inline constexpr int32_t kFittingUnreachable = 1;
// A copied fitting is followed through at most this many references, so
// that copies referring to each other end.
inline constexpr int32_t kCopiedFittingDepth = 16;
inline constexpr int32_t kCopiedFrom = name_code("FREF");
inline constexpr int32_t kCopiedFrame = name_code("RREF");
inline constexpr int32_t kFittingDistance = name_code("ZDIS");

bool is_fitting(int32_t t) { return t == rd::type::kFitting || t == rd::type::kCompoundFitting; }
bool is_panel_fitting(int32_t t) {
    return t == rd::type::kPanelFitting || t == rd::type::kCopiedFitting || t == rd::type::kCompoundPanelFitting;
}

Mat3 frame_of(std::span<const float, 9> m) { return mathlib::load(m); }

// The copied fitting's referenced fitting and the transform that carries
// values from the system the referenced fitting is placed in (its owner's)
// into the copy's reference frame (RREF, else the copy's owner). Neither is
// the copy itself, whose own placement comes from this.
int32_t copied_source(Ref& source, std::array<float, 12>& t) {
    Ref frame{};
    if (!rd::reference(kCopiedFrom, source) || rd::is_null(source) || rd::type_of(source) == 0) {
        return kFittingUnreachable;
    }
    if (!rd::reference(kCopiedFrame, frame) || rd::is_null(frame)) rd::reference(name_code("OWNER"), frame);
    Ref placed{};
    {
        const DB_StackGuard keep;
        if (!rd::go_to(source) || !rd::reference(name_code("OWNER"), placed)) return kFittingUnreachable;
    }
    int32_t failed = 0;
    CSTRAM(t, frame, placed, failed);
    db_clear_error();
    return failed == 0 ? 0 : kFittingUnreachable;
}

void panel_orientation(std::span<const int32_t, 2> fitting, int32_t depth, Mat3& m, int32_t& status) {
    const DB_StackGuard keep;
    m = mathlib::kIdentity;
    status = 0;
    if (!rd::go_to(fitting)) {
        status = kFittingUnreachable;
        return;
    }
    const int32_t type = rd::current_type();
    if (type == rd::type::kCopiedFitting) {
        if (depth >= kCopiedFittingDepth) {
            status = kFittingUnreachable;
            return;
        }
        Ref source{};
        std::array<float, 12> t{};
        status = copied_source(source, t);
        if (status != 0) return;
        Mat3 from{};
        panel_orientation(source, depth + 1, from, status);
        if (status == 0) m = mathlib::multiply(mathlib::rotation_of(t), from);
        return;
    }
    if (!is_panel_fitting(type)) {
        status = kFittingUnsuitable;
        return;
    }
    int32_t beta = 0;
    if (!rd::integer(rd::code::kBeta, beta)) {
        status = kFittingUnsuitable;
        return;
    }
    m = rd::turned_about_z(m, rd::beta_radians());
}

void panel_origin(std::span<const int32_t, 2> fitting, int32_t depth, Vec3& p, int32_t& status) {
    const DB_StackGuard keep;
    status = 0;
    if (!rd::go_to(fitting)) {
        status = kFittingUnreachable;
        return;
    }
    const int32_t type = rd::current_type();
    if (type == rd::type::kCopiedFitting) {
        if (depth >= kCopiedFittingDepth) {
            status = kFittingUnreachable;
            return;
        }
        Ref source{};
        std::array<float, 12> t{};
        status = copied_source(source, t);
        if (status != 0) return;
        Vec3 from{};
        panel_origin(source, depth + 1, from, status);
        if (status == 0) TRAVEC(p, t, from);
        return;
    }
    if (!is_panel_fitting(type)) {
        status = kFittingUnsuitable;
        return;
    }
    if (!rd::three(rd::code::kPosition, p)) status = kFittingMissing;
}

// The owner's origin and orientation of a sub-fitting.
int32_t owner_frame(const Ref& owner, Vec3& origin, Mat3& m, bool& panel) {
    const int32_t type = rd::type_of(owner);
    std::array<float, 9> orientation{};
    std::array<float, 3> point{};
    int32_t status = 0;
    panel = type == rd::type::kCompoundPanelFitting;
    if (type == rd::type::kCompoundFitting) {
        GFIORI(owner, orientation, status);
        if (status == 0) GFIORG(owner, point, status);
    } else if (panel) {
        GPFORI(owner, orientation, status);
        if (status == 0) GPFORG(owner, point, status);
    } else {
        return kFittingUnsuitable;
    }
    origin = point;
    m = frame_of(orientation);
    return status;
}

}  // namespace

void GFIPOS(std::span<const int32_t, 2> fitting, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIPOS");
    const DB_StackGuard keep;
    status = 0;
    if (!rd::go_to(fitting)) {
        status = kFittingMissing;
        return;
    }
    if (!is_fitting(rd::current_type())) {
        status = kFittingUnsuitable;
        return;
    }
    float distance = 0.0F;
    rd::real(kFittingDistance, distance);
    if (!rd::go_to_owner()) {
        status = kFittingMissing;
        return;
    }
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    GTPSPE(start, end, status);
    if (status != 0) return;
    std::array<float, 3> ds{};
    std::array<float, 3> de{};
    std::array<float, 3> reference{};
    std::array<float, 3> axis{};
    GTDIRS(ds, de, reference, axis, status);
    if (status != 0) return;
    mathlib::store(point, mathlib::add(start, mathlib::scale(axis, distance)));
}

void GFIORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIORI");
    const DB_StackGuard keep;
    mathlib::store(orientation, mathlib::kIdentity);
    if (!rd::go_to(fitting)) {
        status = kFittingMissing;
        return;
    }
    if (!is_fitting(rd::current_type())) {
        status = kFittingUnsuitable;
        return;
    }
    int32_t key = 0;
    if (!rd::integer(rd::code::kJointKey, key)) {
        status = kFittingMissing;
        return;
    }
    const float beta = rd::beta_radians();
    const Vec3 fallback = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
    if (!rd::go_to_owner()) {
        status = kFittingMissing;
        return;
    }
    Vec3 z{};
    Vec3 reference{};
    status = rd::keyed_axes(rd::current_reference(), key, fallback, z, reference);
    if (status != 0) return;
    std::array<float, 9> frame{};
    ORNMAT(z, reference, frame, status);
    if (status == 0) mathlib::store(orientation, rd::turned_about_z(frame_of(frame), beta));
}

void GFIORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GFIORG");
    const DB_StackGuard keep;
    std::array<float, 3> base{};
    GFIPOS(fitting, base, status);
    if (status != 0) return;
    rd::go_to(fitting);
    int32_t key = 0;
    rd::integer(rd::code::kJointKey, key);
    if (key == kStartDirectionKey || key == kEndDirectionKey) {
        mathlib::store(origin, base);
        return;
    }
    Vec3 offset{};
    rd::three(rd::code::kJointOffset, offset);
    if (!rd::go_to_owner()) {
        status = kFittingMissing;
        return;
    }
    const Ref section = rd::current_reference();
    Ref pline{};
    Ref set{};
    if (key != 0) GTPLID(key, pline, set);
    if (rd::is_null(pline)) {
        int32_t found = 0;
        GTNAID(found, pline, set);
    }
    Vec3 p = base;
    if (!rd::is_null(pline)) {
        std::array<std::array<float, 3>, 6> line{};
        int32_t failed = 0;
        GSPLNU(section, pline, line[0], line[1], line[2], line[3], line[4], line[5], failed);
        std::array<float, 3> axis{};
        if (failed == 0) GSCDIR(section, axis, failed);
        Vec3 d = mathlib::subtract(line[1], line[0]);
        float s = 0.0F;
        if (failed == 0 && mathlib::normalise(d)) {
            ISPLLN(line[0], d, axis, mathlib::dot(axis, base), s, failed);
            if (failed == 0) p = mathlib::add(line[0], mathlib::scale(d, s));
        }
    }
    std::array<float, 9> m{};
    int32_t turned = 0;
    GFIORI(fitting, m, turned);
    if (turned == 0) p = mathlib::add(p, mathlib::multiply(frame_of(m), offset));
    mathlib::store(origin, p);
    status = 0;
}

void GPFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPFORI");
    Mat3 m{};
    panel_orientation(fitting, 0, m, status);
    mathlib::store(orientation, status == 0 ? m : mathlib::kIdentity);
}

void GPFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPFORG");
    Vec3 p{};
    panel_origin(fitting, 0, p, status);
    if (status == 0) mathlib::store(origin, p);
}

void GSFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSFORI");
    const DB_StackGuard keep;
    mathlib::store(orientation, mathlib::kIdentity);
    Ref owner{};
    if (!rd::go_to(fitting) || !rd::reference(rd::code::kAttached, owner)) {
        status = kFittingMissing;
        return;
    }
    const float beta = rd::beta_radians();
    const Vec3 direction = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
    Vec3 origin{};
    Mat3 f{};
    bool panel = false;
    status = owner_frame(owner, origin, f, panel);
    if (status != 0) return;
    const Vec3 z = mathlib::multiply(f, direction);
    std::array<float, 9> frame{};
    ORNMAT(z, mathlib::column(f, 1), frame, status);
    if (status != 0) ORNMAT(z, mathlib::column(f, 2), frame, status);
    if (status == 0) mathlib::store(orientation, rd::turned_about_z(frame_of(frame), beta));
}

void GSFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSFORG");
    const DB_StackGuard keep;
    Ref owner{};
    if (!rd::go_to(fitting) || !rd::reference(rd::code::kAttached, owner)) {
        status = kFittingMissing;
        return;
    }
    Vec3 offset{};
    rd::three(rd::code::kJointOffset, offset);
    std::array<float, 3> arrive{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PARRIV(arrive, direction, bore, connection, number, found);
    Vec3 p{};
    Mat3 f{};
    bool panel = false;
    status = owner_frame(owner, p, f, panel);
    if (status != 0) return;
    if (panel) offset[2] = 0.0F;
    p = mathlib::add(p, mathlib::multiply(f, arrive));
    mathlib::store(origin, mathlib::add(p, mathlib::multiply(f, offset)));
}

}  // namespace krv
