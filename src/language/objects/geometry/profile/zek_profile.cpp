// A PROFILE's geometry and plane, and its construction from positions,
// lines and arcs or as a copy of another profile.
#include "language/objects/geometry/profile/zek_profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/profile_store.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The handle is split at 16 bits: BOTTOM holds the low 16, TOP the rest.
constexpr double kHalf = 65536.0;

// The handle the two halves name; 0 when a half is no whole number in
// range, or both are 0.
uint64_t handle_of(double top, double bottom) {
    top = std::trunc(top);
    bottom = std::trunc(bottom);
    // The top limit is 2^36, which with 16 low bits covers the 52 bits a handle can use. The tests
    // are written as negations so that a NaN fails them too and gives 0. Halves of 65536 and 1
    // give 4294967297.
    if (!(top >= 0.0 && top < 68719476736.0) || !(bottom >= 0.0 && bottom < kHalf)) return 0;
    return static_cast<uint64_t>(top) * 65536u + static_cast<uint64_t>(bottom);
}

// The handle in POINTER; 0 when a half is unset.
uint64_t stored_handle(ZEKToken object) {
    const int32_t pointer = zek_member(object, "POINTER");
    if (pointer == 0) return 0;
    double top = 0.0;
    double bottom = 0.0;
    if (!geo_member_real(pointer, "TOP", top) || !geo_member_real(pointer, "BOTTOM", bottom)) return 0;
    return handle_of(top, bottom);
}

// Reads a member straight from the variable, as profile_destroyed needs, instead of through a
// token. The value is left untouched when the member is missing, is not a REAL or is unset.
bool set_real_member(const ZEKVariable& object, std::string_view name, double& value) {
    const ZEKVariable* member = object.findMember(name);
    if (member == nullptr) return false;
    member = member->resolve();
    if (member->typeCode() != zek_type::real || !member->isSet()) return false;
    value = member->realValue();
    return true;
}

void store_handle(ZEKToken object, uint64_t handle) {
    const int32_t pointer = zek_member(object, "POINTER");
    if (pointer == 0) return;
    // The upper half stays below 2^36, so it is exact as a double and handle_of gets the same
    // integer back.
    geo_set_member_real(pointer, "TOP", static_cast<double>(handle >> 16));
    geo_set_member_real(pointer, "BOTTOM", static_cast<double>(handle & 0xFFFFu));
}

void unset_handle(ZEKToken object) {
    const int32_t pointer = zek_member(object, "POINTER");
    if (pointer == 0) return;
    for (const char* half : {"TOP", "BOTTOM"}) {
        // An unset half makes stored_handle return 0, so the object no longer names any geometry.
        if (const int32_t member = zek_member(pointer, half)) zek_put_real(member, false, 0.0);
    }
}

void append_straight(D2_Profile& geometry, const D2_Point& end) { geometry.addSpan(0.0, end); }

// A span's start as addLine and addArc join it on: a straight span to it
// unless the last vertex is near, or the first vertex while the profile has
// none yet. A first vertex that a position set counts as one, so that a
// position followed by a line is kept.
void connect(D2_Profile& geometry, bool started, const D2_Point& start) {
    if (started || geometry.numberOfSpans() > 0) {
        // A gap of up to 0.0001 is absorbed: the next span begins at the last vertex, not at the
        // given start. After a vertex at (10, 0), a start at (10, 0.00005) adds nothing, while one
        // at (10, 1) adds a straight span to it.
        if (geometry.lastVertex().distance(start) > kProfileTolerance) append_straight(geometry, start);
    } else {
        geometry.setVertex(0, start);
    }
}

}  // namespace

void profile_trace(std::string_view line) {
    if (MTR_Entry::TestFlag(kMacroEngineFlag)) write_to_debug_stream(line);
}

ZEKToken profile_new_variable(std::string_view type) {
    return zek_create_variable({}, 0, type, static_cast<int32_t>(type.size()), false);
}

void profile_append(ZEKToken array, ZEKToken element) {
    int32_t error = 0;
    // Array indices start at 1, so an array reporting a size below 1 receives its first element
    // there.
    zek_set_element(array, zek_array_size(array) < 1 ? 1 : zek_array_size(array) + 1, element, error);
}

ZEKToken ZEKProfile::originToken() {
    if (origin_ == 0) origin_ = geo_new_world_dbref();
    return origin_;
}

D2_Profile* ZEKProfile::profileData() {
    // A null result is not remembered, so the lookup runs again on the next call and finds
    // geometry stored in the meantime.
    if (data_ == nullptr) data_ = profileDataOf(token_);
    return data_;
}

D2_Profile* ZEKProfile::requiredData() {
    D2_Profile* geometry = profileData();
    if (geometry == nullptr) geo_raise_error(2, 785, true);
    return geometry;
}

D2_Profile* ZEKProfile::profileDataOf(ZEKToken other) {
    const uint64_t handle = stored_handle(other);
    return handle == 0 ? nullptr : profile_store().find(handle);
}

// The old geometry is removed first, so its slot may be reused at once, but under a new generation
// and hence a new handle. The raw pointer is taken before ownership moves to the store, as the
// unique_ptr is empty afterwards.
void ZEKProfile::setProfileData(std::unique_ptr<D2_Profile> geometry) {
    if (const uint64_t old = stored_handle(token_)) profile_store().remove(old);
    data_ = geometry.get();
    store_handle(token_, profile_store().add(std::move(geometry)));
}

// Only forgets the handle and the cached pointer; it frees nothing. The handle is the object's
// only link to its geometry, so deleteProfile frees that first.
void ZEKProfile::clearProfileData() {
    unset_handle(token_);
    data_ = nullptr;
}

void profile_destroyed(const ZEKVariable& variable) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/deleteProfile");
    // Variables below first_object are not objects and have no POINTER to look up; the same test
    // is made on POINTER itself before its halves are read.
    if (variable.typeCode() < zek_type::first_object) return;
    const ZEKVariable* pointer = variable.findMember("POINTER");
    if (pointer == nullptr) return;
    pointer = pointer->resolve();
    if (pointer->typeCode() < zek_type::first_object) return;
    double top = 0.0;
    double bottom = 0.0;
    if (!set_real_member(*pointer, "TOP", top) || !set_real_member(*pointer, "BOTTOM", bottom)) return;
    // A handle that names no live geometry frees nothing.
    if (const uint64_t handle = handle_of(top, bottom)) profile_store().remove(handle);
}

void ZEKProfile::deleteProfile() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/deleteProfile");
    // A handle that names no live geometry frees nothing.
    if (const uint64_t handle = stored_handle(token_)) profile_store().remove(handle);
    clearProfileData();
}

// Builds the plane from the object's members on every call, so a changed POSITION or ORIENTATION
// takes effect at once. Unreadable members raise an error, but a plane that is merely invalid
// returns false without one.
bool ZEKProfile::orientedPlane(mthOrientedPlane& plane) {
    D3_Point origin;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    if (!geo_position_wrt_mm(zek_member(token_, "POSITION"), originToken(), origin) ||
        !geo_orientation_wrt(zek_member(token_, "ORIENTATION"), originToken(), alpha, beta, gamma)) {
        geo_raise_error(2, 833, true);
        return false;
    }
    plane = mthOrientedPlane(origin, alpha, beta, gamma);
    return plane.isValid();
}

// Both members are read before either is written, so after an error the returned PLANE has had
// neither filled in.
ZEKToken ZEKProfile::plane() {
    const ZEKToken result = profile_new_variable("PLANE");
    D3_Point origin;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    if (!geo_orientation_wrt(zek_member(token_, "ORIENTATION"), originToken(), alpha, beta, gamma) ||
        !geo_position_wrt_mm(zek_member(token_, "POSITION"), originToken(), origin)) {
        geo_raise_error(2, 833, true);
        return result;
    }
    geo_set_orientation(zek_member(result, "ORIENTATION"), originToken(), {alpha, beta, gamma});
    geo_set_position_mm(zek_member(result, "POSITION"), originToken(), origin);
    return result;
}

// Builds the outline element by element in array order. The inputs are checked before anything is
// replaced, so a bad position or orientation or an empty array leaves the old geometry in place.
void ZEKProfile::createProfile(ZEKToken position, ZEKToken orientation, ZEKToken array) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/createProfile(ZEKToken,ZEKToken,ZEKToken)");
    D3_Point point;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    const int32_t size = zek_array_size(array);
    if (!geo_position_mm(position, point) || !geo_orientation(orientation, alpha, beta, gamma) || size < 1) {
        geo_raise_error(2, 785, true);
        return;
    }
    // The empty geometry and the two members must be in place before the loop, because the add
    // methods fetch the geometry through profileData and project into the plane those members
    // give.
    setProfileData(std::make_unique<D2_Profile>(0));
    zek_assign(zek_member(token_, "POSITION"), position);
    zek_assign(zek_member(token_, "ORIENTATION"), orientation);

    bool first = true;
    bool restart = true;
    int32_t index = 0;
    int32_t element = 0;
    int32_t status = 0;
    std::string type;
    while (index < size && zek_next_element(array, restart, false, index, element, status)) {
        restart = false;
        zek_type_name(element, type);
        if (type == "ARC") {
            // A full circle starts and ends at the same point, and addArc would drop it for having
            // no chord.
            if (isFullCircle(element)) {
                addCircle(element);
            } else {
                mthOrientedPlane arcPlane;
                mth2Arc arc;
                if (geo_arc_wrt_mm(element, originToken(), arcPlane, arc)) addArc(arc, arcPlane);
            }
        } else if (type == "LINE") {
            D3_Point a;
            D3_Point b;
            if (geo_line_wrt_mm(element, originToken(), a, b)) addLine(a, b);
        } else if (type == "POSITION") {
            D3_Point p;
            if (geo_position_wrt_mm(element, originToken(), p)) addPosition(p, first);
        } else {
            // An element of another type ends the construction; spans added before it stay in the
            // profile.
            geo_raise_error(2, 832, true);
            return;
        }
        first = false;
    }
    closeSmallGap(kProfileTolerance);
}

// Copies plane and geometry. A source without geometry leaves this profile without any as well,
// though its POSITION and ORIENTATION have been taken over.
void ZEKProfile::createProfile(ZEKToken source) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/createProfile(ZEKToken)");
    zek_assign(zek_member(token_, "POSITION"), zek_member(source, "POSITION"));
    zek_assign(zek_member(token_, "ORIENTATION"), zek_member(source, "ORIENTATION"));
    const D2_Profile* from = profileDataOf(source);
    if (from == nullptr) {
        deleteProfile();
        return;
    }
    if (source == token_) return;
    // Geometry that already exists is overwritten in place and keeps its handle; only a profile
    // without any gets a new store entry.
    if (D2_Profile* to = profileData()) {
        *to = *from;
    } else {
        setProfileData(std::make_unique<D2_Profile>(*from));
    }
}

// The first position only places the start vertex. Each later one adds a straight span unless it
// lies within 0.0001 of the last vertex, so (0, 0), (10, 0), (10, 0), (10, 5) gives two spans.
bool ZEKProfile::addPosition(const D3_Point& p, bool first) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/addPosition(D3_Point)");
    D2_Profile* geometry = profileData();
    mthOrientedPlane plane;
    if (geometry == nullptr || !orientedPlane(plane)) return false;
    const D2_Point q = plane.to2D(p);
    if (first) {
        geometry->setVertex(0, q);
        started_ = true;
    } else if (q.distance(geometry->lastVertex()) > kProfileTolerance) {
        append_straight(*geometry, q);
    }
    return true;
}

bool ZEKProfile::addLine(const D3_Point& a, const D3_Point& b) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/addLine(D3_Point&,d3_Point&)");
    D2_Profile* geometry = profileData();
    mthOrientedPlane plane;
    if (geometry == nullptr || !orientedPlane(plane)) return false;
    // started_ is passed before it is set, because connect needs to know whether an earlier
    // element has already placed the first vertex.
    connect(*geometry, started_, plane.to2D(a));
    started_ = true;
    append_straight(*geometry, plane.to2D(b));
    return true;
}

bool ZEKProfile::addArc(const mth2Arc& arc, const mthOrientedPlane& arcPlane) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/addArc(mth2Arc&,mthOrientedPlane&)");
    if (!arc.isValid()) return false;
    mthOrientedPlane plane;
    D2_Profile* geometry = profileData();
    if (geometry == nullptr || !orientedPlane(plane)) return false;
    // The end points go from the arc's own plane through space into the profile's plane.
    const D2_Point s = plane.to2D(arcPlane.to3D(arc.start()));
    const D2_Point e = plane.to2D(arcPlane.to3D(arc.end()));
    connect(*geometry, started_, s);
    started_ = true;
    // A bulge describes an arc relative to its chord, so without a chord there is no arc to add.
    // The connection to the start point has already been made by then.
    if (s.distance(e) <= kProfileTolerance) return false;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN, hence the clamp.
    const double angle = std::acos(std::clamp(plane.normal().unit().dot(arcPlane.normal().unit()), -1.0, 1.0));
    // Seen from the opposite side an anticlockwise arc runs clockwise, so the bulge changes sign
    // when the normals are more than 90 degrees apart.
    const double sign = angle > std::numbers::pi / 2.0 ? -1.0 : 1.0;
    geometry->addSpan(sign * arc.bulge(), e);
    return true;
}

// Adds a full circle as two half arcs, because a single span cannot end where it starts. With a
// start angle of 90 degrees they run between 90 and 270 and between 270 and 90, both in the
// circle's own sense. Only the plane is used from geo_arc_wrt_mm; angles, radius and sense come
// from the ARC's members.
bool ZEKProfile::addCircle(ZEKToken arc) {
    double start = 0.0;
    double end = 0.0;
    double radius = 0.0;
    bool anticlockwise = true;
    mthOrientedPlane arcPlane;
    mth2Arc whole;
    // The circle's plane is brought into the world like every other element.
    if (!geo_arc_members_mm(arc, start, end, radius, anticlockwise) ||
        !geo_arc_wrt_mm(arc, originToken(), arcPlane, whole)) {
        return false;
    }
    // The halves are centred on the origin of the arc's plane, and addArc carries them from there
    // into the profile's plane.
    const D2_Point centre(0.0, 0.0);
    const mth2Arc first(centre, radius, mthAngle(start, mthAngle::Degrees), mthAngle(start + 180.0, mthAngle::Degrees),
                        anticlockwise);
    const mth2Arc second(centre, radius, mthAngle(start + 180.0, mthAngle::Degrees),
                         mthAngle(start, mthAngle::Degrees), anticlockwise);
    addArc(first, arcPlane);
    addArc(second, arcPlane);
    return true;
}

}  // namespace krv
