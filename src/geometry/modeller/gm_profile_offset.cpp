/*
 * Offsets a closed outline of straight and arc spans by a signed distance, working on a copy so
 * that the source profile keeps its shape. Each span yields its end normals and a moved middle,
 * neighbouring spans' normals give the moved corners, and new bulges are worked out from those
 * points. When the owner is a revolution, each point is also kept from crossing its axis. An
 * outline that does not come out closed is put back and reported through failure.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_revolution.h"

namespace {

constexpr int32_t kNotAProfileFault = 540;
constexpr int32_t kRevolutionCode = 19;
// These two are separate bits, or-ed into the caller's failure, so one variable can gather the
// results of several profiles: 3 means both kinds occurred.
constexpr int32_t kExpansionFailed = 1;
constexpr int32_t kContractionFailed = 2;

// One span of the outline as the offset sees it: where it ends, the normals
// at both ends, and its middle point already moved.
struct OffsetSpan {
    D2_Point end;
    D2_Vector startNormal;
    D2_Vector endNormal;
    D2_Point movedMiddle;
};

struct Axis {
    bool present;
    D2_Point origin;
    double angle;
};

D2_Point moved(const D2_Point& point, const D2_Vector& displacement, const Axis& axis) {
    return gm_offsetPoint(point, displacement, axis.present, axis.origin, axis.angle);
}

std::vector<OffsetSpan> offset_spans(const D2_Profile& outline, double distance, const Axis& axis) {
    std::vector<OffsetSpan> spans;
    for (int32_t k = 1; k <= outline.numberOfSpans(); ++k) {
        const D2_Point start = outline.vertex(k - 1);
        const D2_Point end = outline.vertex(k);
        const D2_Vector chord = end - start;
        const double length = chord.length();
        // A span this short has no reliable direction, and a zero length would divide by zero
        // below. Its end is dropped with it, so the neighbouring spans meet directly.
        if (length <= GM_Profile::kCoincidence) continue;
        const D2_Vector u = chord / length;
        const D2_Vector n(u.y(), -u.x());
        // The arc's normals at its ends lean from the chord's normal by the
        // half-angle the bulge stands for.
        const double b = outline.bulge(k);
        // c and s are the cosine and sine of that half-angle. A straight span has b = 0, so c = 1,
        // s = 0 and both normals equal n; a semicircle has b = 1, so c = 0, s = 1 and the normals
        // are -u and u.
        const double c = (1.0 - b * b) / (1.0 + b * b);
        const double s = 2.0 * b / (1.0 + b * b);
        const D2_Point middle = start + chord * 0.5 + n * (b * length / 2.0);
        spans.push_back({end, n * c - u * s, n * c + u * s, moved(middle, n * distance, axis)});
    }
    return spans;
}

}  // namespace

D2_Point gm_offsetPoint(const D2_Point& point, const D2_Vector& displacement, bool has_axis,
                        const D2_Point& axis_origin, double axis_angle) {
    const D2_Point candidate = point + displacement;
    if (!has_axis) return candidate;
    // In a frame whose second axis is the revolution's axis, the first
    // co-ordinate is the signed distance from it.
    const double turn = 90.0 - axis_angle;
    D2_Vector before = point - axis_origin;
    D2_Vector after = candidate - axis_origin;
    if (axis_angle != 90.0) {
        before.rotate(turn);
        after.rotate(turn);
    }
    const double t = GM_Item::defaultNormalisationTolerance();
    // A point that starts on the axis, within t, fails both tests and so can only slide along it.
    // With a vertical axis through the origin, (3, 5) moved by (-4, 0) would reach x = -1 and is
    // returned as (0, 5).
    const bool same_side = (before.x() > t && after.x() > t) || (before.x() < -t && after.x() < -t);
    if (same_side) return candidate;
    D2_Vector on_axis(0.0, after.y());
    if (axis_angle != 90.0) on_axis.rotate(-turn);
    return axis_origin + on_axis;
}

GM_Item* GM_Profile::createExpandedTree(double distance, int32_t /*facet_allowance*/, double /*minimum_size*/,
                                        int32_t& failure, const GM_Item* owner) {
    GM_Item* copied = copy();
    auto* profile = dynamic_cast<GM_Profile*>(copied);
    if (profile == nullptr) {
        gm_internal_fault("GM_Profile", kNotAProfileFault);
        return copied;
    }
    const auto* revolution =
        owner != nullptr && owner->isOfType(kRevolutionCode) ? dynamic_cast<const GM_Revolution*>(owner) : nullptr;
    if (revolution != nullptr) {
        profile->offset(distance, true, revolution->origin(), revolution->axisAngle(), failure);
    } else {
        profile->offset(distance, false, D2_Point(), 0.0, failure);
    }
    return copied;
}

void GM_Profile::offset(double distance, bool has_axis, const D2_Point& axis_origin, double axis_angle,
                        int32_t& failure) {
    if (std::abs(distance) <= kCoincidence) return;
    // Outward is to the right of an anticlockwise outline only.
    const double d = area() > 0.0 ? distance : -distance;
    const Axis axis{has_axis, axis_origin, axis_angle};
    const std::vector<OffsetSpan> spans = offset_spans(profile_, d, axis);

    D2_Profile previous = profile_;
    if (!spans.empty()) {
        const std::size_t count = spans.size();
        std::vector<D2_Point> corners(count);
        for (std::size_t k = 0; k < count; ++k) {
            const OffsetSpan& here = spans[k];
            // The last span wraps round to the first, so corners.back() is also where span 0
            // starts.
            const OffsetSpan& next = spans[(k + 1) % count];
            // For a square corner q is 0 and the divisor 1, so normals (1, 0) and (0, 1) move the
            // corner by (d, d), leaving both sides exactly d away.
            const double q = here.endNormal.dot(next.startNormal);
            // A mitre, capped at twice the distance for sharp corners.
            const D2_Vector bisector = (here.endNormal + next.startNormal) * (d / std::max(1.0 + q, 0.5));
            corners[k] = moved(here.end, bisector, axis);
        }
        D2_Profile outline(corners.back(), static_cast<int>(count));
        D2_Point from = corners.back();
        for (std::size_t k = 0; k < count; ++k) {
            outline.addSpan(D2_Span(from, spans[k].movedMiddle, corners[k]).bulge(), corners[k]);
            from = corners[k];
        }
        profile_ = std::move(outline);
        edited();
    }
    if (state() == kStateClosed) return;
    profile_ = std::move(previous);
    edited();
    // The bit follows the caller's sign, not d, which is flipped for a clockwise outline.
    failure |= distance > 0.0 ? kExpansionFailed : kContractionFailed;
}
