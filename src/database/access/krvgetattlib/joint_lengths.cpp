// Lengths of linear joints: each span straight or an arc by its bulge, its
// corners filleted by their corner values.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "database/access/section_lengths.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/values/mathlib_vectors.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Computes the length of one span, or of a whole joint, from the vertices held in the database.
// GLJLEN sums CALSPA over a joint's vertices or hands it a single vertex; a span belongs to the
// vertex it starts at. CALSPA finds the neighbouring vertices, reads their positions, bulges and
// corner values, picks the corner normal and passes a JointSpan to joint_span_length. From there
// on the work is geometry without database reads, with the corner corrections coming from CALFLP.
// The entry points hold a DB_StackGuard because the reads move the current element, and a nonzero
// status stops the sum.
struct JointRoles {
    std::array<int32_t, 2> joints{name_code("LJOI"), name_code("PLJO")};
    std::array<int32_t, 2> vertices{name_code("VERT"), name_code("PAVE")};
    int32_t position = name_code("POS");
    int32_t bulge = name_code("BULG");
    int32_t corner = name_code("FRAD");
    int32_t orientation = name_code("ORI");
    // The ancestors whose Z axis is the corner normal: of vertices kinds 1
    // and 2, and of kind 3.
    int32_t flat_ancestor = name_code("PANE");
    int32_t spatial_ancestor = name_code("FRMW");
    // The span selector: every span, or those whose vertex has an end
    // reference.
    int32_t referenced_spans = name_code("CREF");
    int32_t end_reference = name_code("CREF");
};

constexpr JointRoles kJointRoles{};
constexpr float kStraightBulge = 0.001F;

using JointVector = std::array<float, 3>;

bool is_one(const std::array<int32_t, 2>& types, int32_t type) { return types[0] == type || types[1] == type; }

float span_chord(const JointVector& a, const JointVector& b) {
    return std::hypot(static_cast<double>(b[0]) - a[0], static_cast<double>(b[1]) - a[1],
                      static_cast<double>(b[2]) - a[2]);
}

float real_of(int32_t attribute) { return static_cast<float>(element_access::real_attribute(attribute)); }

// The vertices among the members of the current element, in order.
std::vector<ElementRef> member_vertices() {
    std::vector<ElementRef> vertices;
    // The owner must be current on entry. After return_up the forward move continues from the
    // member just visited. The first move that fails ends the walk and its error is cleared below,
    // so an owner without vertices gives an empty list.
    for (bool first = true; first ? move_down(kDbDirectionFromStart, 1) : move_down(kDbDirectionForward, 1);
         first = false) {
        if (is_one(kJointRoles.vertices, current_element_type())) vertices.push_back(current_reference());
        if (!return_up()) break;
    }
    db_clear_error();
    return vertices;
}

// One vertex's data; the vertex is current.
struct Vertex {
    JointVector position{};
    float bulge = 0.0F;
    float corner = 0.0F;
};

// Kind 4 takes its position from GTSEPS, the other kinds from the vertex's own attribute. Kinds 1
// and 2 lose their Z, so their spans are measured in the XY plane. After false, out may be partly
// filled.
bool read_vertex(const ElementRef& vertex, int32_t kind, Vertex& out) {
    if (kind == 4) {
        int32_t status = 0;
        GTSEPS(vertex, 0, out.position, status);
        if (status != 0) return false;
    } else {
        const DB_StackGuard keep;
        if (!go_to_reference(vertex)) return false;
        frame_reads::three_reals(kJointRoles.position, out.position);
        if (kind != 3) out.position[2] = 0.0F;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(vertex)) return false;
    out.bulge = real_of(kJointRoles.bulge);
    out.corner = real_of(kJointRoles.corner);
    // Errors from reading the two reals are dropped: a vertex that lacks them still counts as
    // read.
    db_clear_error();
    return true;
}

// Sets the status to 1 when the points coincide and otherwise leaves it untouched, so several
// calls can share one status that is checked after the last.
JointVector unit(const JointVector& from, const JointVector& to, int32_t& status) {
    JointVector d{to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const double n = std::hypot(static_cast<double>(d[0]), static_cast<double>(d[1]), static_cast<double>(d[2]));
    if (n == 0.0) {
        status = 1;
        return d;
    }
    for (float& c : d) c = static_cast<float>(c / n);
    return d;
}

// The Z axis of the nearest ancestor of the type.
JointVector ancestor_normal(const ElementRef& vertex, int32_t type) {
    // This default is answered whenever the vertex, the ancestor or its orientation cannot be had;
    // the caller is not told.
    JointVector normal{0.0F, 0.0F, 1.0F};
    const DB_StackGuard keep;
    if (!go_to_reference(vertex)) return normal;
    int32_t status = 0;
    CLIMB(type, status);
    if (status != 0) {
        db_clear_error();
        return normal;
    }
    std::array<float, 9> orientation{};
    GETORI(kJointRoles.orientation, orientation, status);
    if (status == 0) normal = {orientation[6], orientation[7], orientation[8]};
    db_clear_error();
    return normal;
}

}  // namespace

// Works out the corner at p1 between the spans p0-p1 and p1-p2: the length taken off each span and
// the arc put in. Corners are worked only between two straight spans; if either bulge is nonzero
// the results stay 0 with status 0. Coinciding neighbours give status 1, even when the corner
// value is 0.
void CALFLP(std::span<const float, 3> p0, std::span<const float, 3> p1, std::span<const float, 3> p2,
            std::span<const float, 3> normal, float bulge0, float corner, float bulge1, float& tangent,
            float& arc, float& tangent_again, int32_t& status) {
    tangent = arc = tangent_again = 0.0F;
    status = 0;
    if (bulge0 != 0.0F || bulge1 != 0.0F) return;
    const JointVector a{p0[0], p0[1], p0[2]};
    const JointVector b{p1[0], p1[1], p1[2]};
    const JointVector c{p2[0], p2[1], p2[2]};
    const JointVector e = unit(a, b, status);
    const JointVector l = unit(b, c, status);
    if (status != 0) return;
    const float cosine = l[0] * e[0] + l[1] * e[1] + l[2] * e[2];
    // The angle by which the direction turns, 0 when the spans run straight on. Rounding can push
    // the product of two unit vectors just past 1, outside the domain of the arc cosine, hence the
    // clamp.
    const double theta = SACOS(std::clamp(cosine, -1.0F, 1.0F));
    if (corner > 0.0F) {
        // A positive corner is the radius of an arc tangent to both spans. With 100 at a
        // right-angle turn theta is pi/2, so the arc is 157.08 and the tangent 100.
        arc = static_cast<float>(corner * theta);
        tangent = static_cast<float>(corner * std::tan(theta / 2.0));
    } else {
        const double s = std::fabs(corner);
        const JointVector cross{l[1] * e[2] - l[2] * e[1], l[2] * e[0] - l[0] * e[2], l[0] * e[1] - l[1] * e[0]};
        // A negative corner is an arc of radius s centred on the vertex, so it cuts s from both
        // spans whatever the angle. The sign of side tells which way the joint turns about the
        // normal, and so whether the arc is more or less than a half circle. Turning from +X to +Y
        // with a +Z normal gives side -1, and s = 50 gives 50 * pi / 2 = 78.54. A corner of 0
        // makes both results 0.
        const double side = cross[0] * normal[0] + cross[1] * normal[1] + cross[2] * normal[2];
        tangent = static_cast<float>(s);
        arc = static_cast<float>(side > 0.0 ? s * (std::numbers::pi + theta) : s * (std::numbers::pi - theta));
    }
    tangent_again = tangent;
}

// Starts from the span without fillets; at an end with a neighbour it takes off the tangent and
// adds half the arc, because the two spans at a corner share it. A right-angle corner of radius
// 100 changes the span by 78.54 - 100 = -21.46. If CALFLP fails, the length so far is returned
// along with the status.
float joint_span_length(const JointSpan& span, int32_t& status) {
    status = 0;
    const float chord = span_chord(span.start, span.end);
    double length = chord;
    // The bulge is the tangent of a quarter of the arc's angle. Chord 100 with bulge 1 gives
    // radius 50 and length 4 * (pi / 4) * 50 = 157.08, a half circle. A negative bulge makes both
    // radius and angle negative, so the length stays positive. The radius divides by the bulge, so
    // a span close to straight keeps its chord.
    if (!REQTOL(span.bulge, 0.0F, kStraightBulge)) {
        const double b = span.bulge;
        const double radius = (b * b + 1.0) * (chord / 2.0) / (2.0 * b);
        length = 4.0 * std::atan(b) * radius;
    }
    float tangent = 0.0F;
    float arc = 0.0F;
    float again = 0.0F;
    if (span.has_previous) {
        CALFLP(span.previous, span.start, span.end, span.normal, span.previous_bulge, span.corner, span.bulge, tangent,
               arc, again, status);
        if (status != 0) return static_cast<float>(length);
        length += arc / 2.0 - tangent;
    }
    if (span.has_after) {
        CALFLP(span.start, span.end, span.after, span.normal, span.bulge, span.end_corner, span.end_bulge, tangent, arc,
               again, status);
        if (status != 0) return static_cast<float>(length);
        length += arc / 2.0 - tangent;
    }
    return static_cast<float>(length);
}

void CALSPA(std::span<const int32_t, 2> vertex, float& length, int32_t& status) {
    length = 0.0F;
    status = 0;
    const DB_StackGuard keep;
    const ElementRef own{vertex[0], vertex[1]};
    int32_t kind = 0;
    ElementRef owner{};
    if (!go_to_reference(own) || !is_one(kJointRoles.vertices, current_element_type())) {
        status = 1;
        return;
    }
    GTVTTP(own, kind, owner);
    if (kind < 1 || kind > 4) {
        status = 1;
        return;
    }
    // The vertices around this one in their owner's list: previous, this,
    // next and the one after.
    if (!go_to_reference(owner)) {
        status = 1;
        return;
    }
    const std::vector<ElementRef> vertices = member_vertices();
    // The neighbours are defined by list position, so a vertex that is not found among its owner's
    // members is a failure.
    const auto at = std::find(vertices.begin(), vertices.end(), own);
    if (at == vertices.end()) {
        status = 1;
        return;
    }
    const auto index = static_cast<std::ptrdiff_t>(at - vertices.begin());
    const auto count = static_cast<std::ptrdiff_t>(vertices.size());
    std::array<ElementRef, 4> around{};
    std::array<bool, 4> present{};
    for (std::ptrdiff_t k = 0; k < 4; ++k) {
        // Slot 1 is this vertex. For the first vertex i runs through -1, 0, 1, 2, so slot 0 is
        // absent; the list does not wrap round.
        const std::ptrdiff_t i = index - 1 + k;
        present[static_cast<std::size_t>(k)] = i >= 0 && i < count;
        if (present[static_cast<std::size_t>(k)]) around[static_cast<std::size_t>(k)] = vertices[static_cast<std::size_t>(i)];
    }
    // The last vertex starts no span: length 0 with status 0, which lets GLJLEN sum over all
    // vertices.
    if (!present[2]) return;

    std::array<Vertex, 4> data{};
    for (std::size_t k = 0; k < 4; ++k) {
        if (present[k] && !read_vertex(around[k], kind, data[k])) {
            status = 1;
            return;
        }
    }
    JointSpan span;
    span.start = data[1].position;
    span.end = data[2].position;
    span.bulge = data[1].bulge;
    span.corner = data[1].corner;
    span.has_previous = present[0];
    span.previous = data[0].position;
    span.previous_bulge = data[0].bulge;
    span.has_after = present[3];
    span.after = data[3].position;
    span.end_corner = data[2].corner;
    span.end_bulge = data[2].bulge;
    if (kind == 4) {
        // The normal matters just at corners, so a span without neighbours does not ask for it.
        if (present[0] || present[3]) {
            std::array<float, 9> orientation{};
            int32_t ignored = 0;
            GLJORI(own, orientation, ignored);
            span.normal = {orientation[6], orientation[7], orientation[8]};
        }
    } else {
        span.normal = ancestor_normal(own, kind == 3 ? kJointRoles.spatial_ancestor : kJointRoles.flat_ancestor);
    }
    length = joint_span_length(span, status);
}

// A type that is neither joint nor vertex, a joint that cannot be reached and a vertex the
// selector rejects all give length 0 with status 0.
void GLJLEN(std::span<const int32_t, 2> element, int32_t type, int32_t selector, float& length, int32_t& status) {
    length = 0.0F;
    status = 0;
    const DB_StackGuard keep;
    auto accepted = [&](const ElementRef& vertex) {
        if (selector != kJointRoles.referenced_spans) return true;
        const DB_StackGuard at;
        ElementRef reference{};
        const bool read = go_to_reference(vertex) && read_reference(kJointRoles.end_reference, reference);
        return read && !is_null_reference(reference);
    };
    const ElementRef own{element[0], element[1]};
    if (is_one(kJointRoles.vertices, type)) {
        if (accepted(own)) CALSPA(own, length, status);
        return;
    }
    if (!is_one(kJointRoles.joints, type) || !go_to_reference(own)) return;
    double sum = 0.0;
    for (const ElementRef& vertex : member_vertices()) {
        if (!accepted(vertex)) continue;
        float span = 0.0F;
        CALSPA(vertex, span, status);
        // A failing span ends the sum; the length then covers the spans added before it.
        if (status != 0) break;
        sum += span;
    }
    length = static_cast<float>(sum);
}

}  // namespace krv
