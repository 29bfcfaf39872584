/*
 * Turns a profile into the packed point records of an extrusion's side faces and stores them in a
 * new element. The profile is first given a positive area, then each span is broken into points,
 * and each point gets a bottom and a top height plus the side normals of the spans arriving at it
 * and leaving it. The heights come from two optional cutting planes, or from 0 and the full height
 * for the variant. The order matters: the normals are derived from the direction of the spans, so
 * the profile must be oriented before its spans are read. Callers should look at produced, since
 * several inputs end with no element.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include "geometry/modeller/gm_cc_profiles.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {

namespace {

// Layout of one record: x, y and bottom height, x, y and top height, the arriving normal, then the
// leaving normal, three words each.
constexpr int32_t kWordsPerPoint = 12;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct OutlinePoint {
    D2_Point at;
    int span = 0;          // the span the point lies on (its start for a vertex)
    bool vertex = false;   // where one span ends and the next begins
};

// The last point of an arc's polyline is left out because the next span starts there: five points
// give four. A straight span, a tolerance that is not positive, or an arc the library refuses to
// divide yields just its start point.
std::vector<D2_Point> span_points(const D2_Span& span, double tolerance) {
    if (span.isStraight() || !(tolerance > 0.0)) return {span.start()};
    try {
        const D2_PolyLine line = span.polyLine(tolerance);
        std::vector<D2_Point> points;
        for (int i = 0; i + 1 < line.numberOfPoints(); ++i) points.push_back(line.point(i));
        return points;
    } catch (const std::invalid_argument&) {
        return {span.start()};
    }
}

// Positive degrees turn counterclockwise. A turn of -90 takes (1, 0) to (0, -1), which is the
// outer side of a counterclockwise outline.
D2_Vector turned(const D2_Vector& v, double degrees) {
    const double c = std::cos(degrees * kDegree);
    const double s = std::sin(degrees * kDegree);
    return {c * v.x() - s * v.y(), s * v.x() + c * v.y()};
}

D2_Vector unit(const D2_Vector& v) {
    const double length = std::hypot(v.x(), v.y());
    // A zero-length vector comes back as zero instead of being divided by its length.
    return length > 0.0 ? D2_Vector(v.x() / length, v.y() / length) : D2_Vector(0.0, 0.0);
}

// The side-face normal of the span at the point: from the arc's centre, or
// the straight span's direction turned a shade past square (a shade short of
// it after an arc), which is what the library's outline shading expects.
D2_Vector side_normal(const std::vector<D2_Span>& spans, int index, const D2_Point& at) {
    const D2_Span& span = spans[static_cast<std::size_t>(index)];
    if (!span.isStraight()) return unit(at - span.centre());
    const int count = static_cast<int>(spans.size());
    // Adding count before the remainder keeps the index from going negative: with four spans, the
    // one before span 0 is (0 + 4 - 1) % 4 = 3.
    const D2_Span& before = spans[static_cast<std::size_t>((index + count - 1) % count)];
    const double angle = before.isStraight() ? -90.1 : -89.9;
    return unit(turned(span.end() - span.start(), angle));
}

// Solves the plane equation for z at (x, y). With normal (1, 0, 1) through (0, 0, 100), np is 100
// and x = 30 gives a height of 70. A plane parallel to the extrusion axis has no single height
// there, so it falls back to otherwise, as an unknown plane does.
float cut_height(const CutPlane& plane, double x, double y, float otherwise) {
    if (!plane.known || plane.normal[2] == 0.0F) return otherwise;
    const double np = plane.normal[0] * plane.point[0] + plane.normal[1] * plane.point[1] +
                      plane.normal[2] * plane.point[2];
    return static_cast<float>((np - (plane.normal[0] * x + plane.normal[1] * y)) / plane.normal[2]);
}

}  // namespace

void build_extrusion_outline(float height, int32_t profile_item, const std::array<CutPlane, 2>& planes, bool variant,
                             int32_t& element, bool& produced) {
    // Cleared before the first early return, so a caller never sees values left from a previous
    // call.
    element = 0;
    produced = false;
    D2_Profile profile = gm_QueryProfile(profile_item);
    // A negative area means the outline runs the other way round, which would make the normals of
    // straight spans point inwards.
    if (profile.area() < 0.0) profile.reverse();
    std::vector<D2_Span> spans;
    profile.getSpans(spans);
    if (spans.empty()) return;
    float tolerance = 0.0F;
    GDARCT(tolerance);
    std::vector<OutlinePoint> points;
    for (int i = 0; i < static_cast<int>(spans.size()); ++i) {
        bool first = true;
        for (const D2_Point& p : span_points(spans[static_cast<std::size_t>(i)], tolerance)) {
            points.push_back({p, i, first});
            first = false;
        }
    }
    if (points.size() <= 3) return;
    const int count = static_cast<int>(spans.size());
    std::vector<float> words;
    words.reserve(points.size() * kWordsPerPoint);
    for (const OutlinePoint& point : points) {
        const double x = point.at.x();
        const double y = point.at.y();
        const float z1 = variant ? 0.0F : cut_height(planes[0], x, y, 0.0F);
        const float z2 = variant ? height : cut_height(planes[1], x, y, height);
        // At a vertex the two normals belong to different spans and may differ, giving a sharp
        // edge. Inside an arc both come from the same span, so they are equal and the face shades
        // smoothly.
        const int arriving = point.vertex ? (point.span + count - 1) % count : point.span;
        const D2_Vector in = side_normal(spans, arriving, point.at);
        const D2_Vector out = side_normal(spans, point.span, point.at);
        const float record[kWordsPerPoint] = {
            static_cast<float>(x),        static_cast<float>(y),        z1, static_cast<float>(x),
            static_cast<float>(y),        z2,                           static_cast<float>(in.x()),
            static_cast<float>(in.y()),   0.0F,                         static_cast<float>(out.x()),
            static_cast<float>(out.y()),  0.0F};
        words.insert(words.end(), std::begin(record), std::end(record));
    }
    PCRTAR();
    PCRTEL(static_cast<int32_t>(words.size()), 0, element);
    // An element number of 0 means none was created; produced stays false and no words are
    // written.
    if (element == 0) return;
    HPUTRA(element, 1, words, static_cast<int32_t>(words.size()));
    produced = true;
}

}  // namespace krv
