// The feature classes: what each is made from, its description and cursor,
// its reversal, and where an edge or a face is snapped to.
#include <cmath>

#include "graphics/handles/gfx_feature.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/resource_texts.h"

namespace krv {
namespace {

// The lookup runs at each call, so nothing is cached in the feature and the string is fetched when
// a description is asked for.
std::string text(std::string_view key) { return kandor::UI_get_resource_string(key); }

// Returns true whatever the style, so an override can set its cursor and report that it did so in
// one expression.
bool set_cursor(V3_View& view, int32_t style) {
    view.setCursorStyle(style);
    return true;
}

}  // namespace

// ---- Fail, null and point ----

GFX_FailFeature::GFX_FailFeature() : GFX_Feature(feature_kind::FAIL, D3_Point(), D3_Vector()) {}
// Each class copies itself through its own copy constructor: a clone inherited from a base would
// build the base type and lose the overridden description, cursor and reversal. A new feature
// class therefore needs its own clone.
std::unique_ptr<GFX_Feature> GFX_FailFeature::clone() const { return std::make_unique<GFX_FailFeature>(*this); }

// The position is kept, but the kind is NONE and the direction is the zero vector, which sets it
// apart from a point feature at the same place.
GFX_NullFeature::GFX_NullFeature(const D3_Point& position) : GFX_Feature(feature_kind::NONE, position, D3_Vector()) {}
std::unique_ptr<GFX_Feature> GFX_NullFeature::clone() const { return std::make_unique<GFX_NullFeature>(*this); }

GFX_PointFeature::GFX_PointFeature(const D3_Point& position)
    : GFX_Feature(feature_kind::POINT, position, D3_Vector()) {}
// Lets a derived class pass its own kind and direction through; GFX_VertexFeature uses it with
// VERTEX and a zero direction.
GFX_PointFeature::GFX_PointFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction)
    : GFX_Feature(kind, position, direction) {}
std::unique_ptr<GFX_Feature> GFX_PointFeature::clone() const { return std::make_unique<GFX_PointFeature>(*this); }
std::string GFX_PointFeature::description() const { return text("ID_PRESENTATION_POINT_FEATURE"); }

// ---- Vertex, p-point and pipe connection ----

GFX_VertexFeature::GFX_VertexFeature(const D3_Point& position, const GFX_SegmentName& number,
                                     const GFX_SegmentName& reference)
    : GFX_PointFeature(feature_kind::VERTEX, position, D3_Vector()) {
    // The base constructors carry the kind, position and direction alone, so the identity and
    // points are filled in here once the base is built.
    setIdentity(number, reference);
    setPoints({position});
}
// Leaves the identity and points to the derived class; the p-point constructor that calls it sets
// them in its own body.
GFX_VertexFeature::GFX_VertexFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction)
    : GFX_PointFeature(kind, position, direction) {}
std::unique_ptr<GFX_Feature> GFX_VertexFeature::clone() const { return std::make_unique<GFX_VertexFeature>(*this); }
std::string GFX_VertexFeature::description() const { return text("ID_PRESENTATION_VERTEX_FEATURE"); }
bool GFX_VertexFeature::setCursorStyle(V3_View& view) const { return set_cursor(view, 8); }

GFX_PpointFeature::GFX_PpointFeature(const D3_Point& position, const D3_Vector& direction,
                                     std::vector<D3_Point> points, const GFX_SegmentName& number,
                                     const GFX_SegmentName& reference)
    : GFX_PpointFeature(feature_kind::PPOINT, position, direction, std::move(points), number, reference) {}
GFX_PpointFeature::GFX_PpointFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction,
                                     std::vector<D3_Point> points, const GFX_SegmentName& number,
                                     const GFX_SegmentName& reference)
    : GFX_VertexFeature(kind, position, direction) {
    setIdentity(number, reference);
    setPoints(std::move(points));
    // The label is derived from the segment name, so a caller has none to pass. A pipe connection
    // replaces it afterwards.
    setLabel(ppointLabel(number));
}
std::unique_ptr<GFX_Feature> GFX_PpointFeature::clone() const { return std::make_unique<GFX_PpointFeature>(*this); }
std::string GFX_PpointFeature::description() const { return text("ID_PRESENTATION_PPOINT_FEATURE"); }

GFX_PipeConnectionFeature::GFX_PipeConnectionFeature(const D3_Point& position, const D3_Vector& direction,
                                                     std::string label, std::vector<D3_Point> points,
                                                     const GFX_SegmentName& number,
                                                     const GFX_SegmentName& reference)
    : GFX_PpointFeature(feature_kind::PIPE_CONNECTION, position, direction, std::move(points), number, reference) {
    // Runs after the p-point constructor has set a label from the number, so the label given here
    // replaces that one.
    setLabel(std::move(label));
}
std::unique_ptr<GFX_Feature> GFX_PipeConnectionFeature::clone() const {
    return std::make_unique<GFX_PipeConnectionFeature>(*this);
}
std::string GFX_PipeConnectionFeature::description() const { return text("ID_PRESENTATION_PIPE_CONNECTION_FEATURE"); }
// Style 29 takes the place of the 8 that the vertex class sets further up the same chain.
bool GFX_PipeConnectionFeature::setCursorStyle(V3_View& view) const { return set_cursor(view, 29); }

// ---- Directions ----

GFX_DirectionFeature::GFX_DirectionFeature(const D3_Point& position, const D3_Vector& direction)
    : GFX_DirectionFeature(feature_kind::DIRECTION, position, direction) {}
GFX_DirectionFeature::GFX_DirectionFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction)
    : GFX_Feature(kind, position, direction) {
    // A bare direction has no extent, so both ends are the position. The edge constructor later
    // overwrites them with real ends.
    setPoints({position, position});
}
std::unique_ptr<GFX_Feature> GFX_DirectionFeature::clone() const {
    return std::make_unique<GFX_DirectionFeature>(*this);
}
std::string GFX_DirectionFeature::description() const { return text("ID_PRESENTATION_DIRECTION_FEATURE"); }
// Asking for the feature's own kind means reversal; another kind is left to the base class. The
// reversed copy becomes the inner feature and this one stays around it, so a direction of (1, 0,
// 0) gets an inner one of (-1, 0, 0) at the same position.
void GFX_DirectionFeature::convert(int32_t kind) {
    // The parameter hides the method of the same name, hence this->kind().
    if (kind != this->kind()) return GFX_Feature::convert(kind);
    setInner(std::make_unique<GFX_DirectionFeature>(position(), -ownDirection()));
}

// Built through the public direction constructor, so its kind is DIRECTION and a test of the kind
// cannot tell it from a plain direction; the description does differ.
GFX_QPR_EndHandleFeature::GFX_QPR_EndHandleFeature(const D3_Point& position, const D3_Vector& direction)
    : GFX_DirectionFeature(position, direction) {}
std::unique_ptr<GFX_Feature> GFX_QPR_EndHandleFeature::clone() const {
    return std::make_unique<GFX_QPR_EndHandleFeature>(*this);
}
std::string GFX_QPR_EndHandleFeature::description() const { return text("ID_PRESENTATION_QPR_END_HANDLE_FEATURE"); }

GFX_PpointDirectionFeature::GFX_PpointDirectionFeature(const D3_Point& position, const D3_Vector& direction,
                                                       const GFX_SegmentName& number,
                                                       const GFX_SegmentName& reference)
    : GFX_DirectionFeature(feature_kind::PPOINT_DIRECTION, position, direction) {
    // The base constructor has already set both points to the position, so the identity and label
    // are what is left to add.
    setIdentity(number, reference);
    setLabel(ppointLabel(number));
}
std::unique_ptr<GFX_Feature> GFX_PpointDirectionFeature::clone() const {
    return std::make_unique<GFX_PpointDirectionFeature>(*this);
}
std::string GFX_PpointDirectionFeature::description() const {
    return text("ID_PRESENTATION_PPOINT_DIRECTION_FEATURE");
}
// The reversal of the base class would build a plain direction and lose the p-point, so this one
// passes on the number and element reference. The label needs no passing, because the constructor
// derives it again from the number.
void GFX_PpointDirectionFeature::convert(int32_t kind) {
    if (kind != this->kind()) return GFX_Feature::convert(kind);
    setInner(std::make_unique<GFX_PpointDirectionFeature>(position(), -ownDirection(), number(), elementRef()));
}

GFX_PlineDirectionFeature::GFX_PlineDirectionFeature(const D3_Point& position, const D3_Vector& direction,
                                                     std::string label, const GFX_SegmentName& number,
                                                     const GFX_SegmentName& reference)
    : GFX_DirectionFeature(feature_kind::PLINE_DIRECTION, position, direction) {
    setIdentity(number, reference);
    setLabel(std::move(label));
}
std::unique_ptr<GFX_Feature> GFX_PlineDirectionFeature::clone() const {
    return std::make_unique<GFX_PlineDirectionFeature>(*this);
}
std::string GFX_PlineDirectionFeature::description() const {
    return text("ID_PRESENTATION_PLINE_DIRECTION_FEATURE");
}
// Unlike the p-point version, this reversal has to hand the label over, since the constructor
// takes it as given and does not derive it from the number.
void GFX_PlineDirectionFeature::convert(int32_t kind) {
    if (kind != this->kind()) return GFX_Feature::convert(kind);
    setInner(std::make_unique<GFX_PlineDirectionFeature>(position(), -ownDirection(), label(), number(), elementRef()));
}

// ---- Edges and p-lines ----

GFX_EdgeFeature::GFX_EdgeFeature(const D3_Point& position, const D3_Vector& direction, const D3_Point& first,
                                 const D3_Point& second, const GFX_SegmentName& number,
                                 const GFX_SegmentName& reference)
    : GFX_EdgeFeature(feature_kind::EDGE, position, direction, first, second, number, reference) {}
GFX_EdgeFeature::GFX_EdgeFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction,
                                 const D3_Point& first, const D3_Point& second, const GFX_SegmentName& number,
                                 const GFX_SegmentName& reference)
    : GFX_DirectionFeature(kind, position, direction) {
    setIdentity(number, reference);
    // Replaces the two equal points set by the direction constructor. The methods below count on
    // two points being held, the start first and the end second.
    setPoints({first, second});
}
std::unique_ptr<GFX_Feature> GFX_EdgeFeature::clone() const { return std::make_unique<GFX_EdgeFeature>(*this); }
std::string GFX_EdgeFeature::description() const { return text("ID_PRESENTATION_LINEAR_EDGE_FEATURE"); }
bool GFX_EdgeFeature::setCursorStyle(V3_View& view) const { return set_cursor(view, 9); }
// Reversal swaps the ends as well as negating the direction, so that start and end keep agreeing
// with the way the edge runs. An edge from A to B gets an inner edge from B to A, whose startPoint
// is B. The position, number and element reference carry over unchanged.
void GFX_EdgeFeature::convert(int32_t kind) {
    if (kind != this->kind()) return GFX_Feature::convert(kind);
    setInner(std::make_unique<GFX_EdgeFeature>(position(), -ownDirection(), points()[1], points()[0], number(),
                                               elementRef()));
}

// Snaps to the start, the middle or the end by how far the position lies from the start. On an
// edge 100 long, a distance of 20 gives the start, 60 the middle and 80 the end; exactly 25 still
// gives the start and exactly 75 the middle.
D3_Point GFX_EdgeFeature::snapPosition() const {
    const D3_Point& first = points().front();
    const D3_Point& second = points().back();
    const double length = first.distance(second);
    // A plain distance, not a signed projection: on an edge 100 long, a position 10 before the
    // start counts as 10 along and snaps to the start.
    const double along = first.distance(position());
    if (along <= 0.25 * length) return first;
    if (along <= 0.75 * length) return middlePoint();
    // An edge of zero length with its position elsewhere also falls through to here; the result is
    // the same, as both ends coincide.
    return second;
}
D3_Point GFX_EdgeFeature::startPoint() const { return points().front(); }
// Half the way from start to end, whatever the feature's position: ends at (0, 0, 0) and (10, 4,
// 0) give (5, 2, 0).
D3_Point GFX_EdgeFeature::middlePoint() const { return points().front() + (points().back() - points().front()) * 0.5; }
D3_Point GFX_EdgeFeature::endPoint() const { return points().back(); }

// Missing points are filled with the position, so the edge base gets two ends whatever the caller
// has: with no points both ends are the position, with one the line runs from that point to the
// position. Points past the second are dropped.
GFX_PlineFeature::GFX_PlineFeature(const D3_Point& position, const D3_Vector& direction,
                                   const D3_Vector& second_direction, std::string label,
                                   const std::vector<D3_Point>& points, const GFX_SegmentName& number,
                                   const GFX_SegmentName& reference)
    : GFX_EdgeFeature(feature_kind::PLINE, position, direction, points.empty() ? position : points[0],
                      points.size() < 2 ? position : points[1], number, reference) {
    setSecondDirection(second_direction);
    setLabel(std::move(label));
}
std::unique_ptr<GFX_Feature> GFX_PlineFeature::clone() const { return std::make_unique<GFX_PlineFeature>(*this); }
std::string GFX_PlineFeature::description() const { return text("ID_PRESENTATION_PLINE_FEATURE"); }
// Here the position moves too: the reversed line is placed at the old second point, which becomes
// its new start, whereas a reversed edge keeps its position. The second direction and the label
// pass through unchanged.
void GFX_PlineFeature::convert(int32_t kind) {
    if (kind != this->kind()) return GFX_Feature::convert(kind);
    // Both points can be indexed because the constructor stores two, even when it was given fewer.
    setInner(std::make_unique<GFX_PlineFeature>(points()[1], -ownDirection(), secondDirection(), label(),
                                                std::vector<D3_Point>{points()[1], points()[0]}, number(),
                                                elementRef()));
}

// ---- Faces ----

GFX_FaceFeature::GFX_FaceFeature(const D3_Point& position, const D3_Vector& normal, std::vector<D3_Point> corners,
                                 const GFX_SegmentName& number, const GFX_SegmentName& reference)
    : GFX_Feature(feature_kind::FACE, position, normal) {
    setIdentity(number, reference);
    // The corners keep the order given, and snapPosition relies on it: with four, the first and
    // third must be opposite each other.
    setPoints(std::move(corners));
}
std::unique_ptr<GFX_Feature> GFX_FaceFeature::clone() const { return std::make_unique<GFX_FaceFeature>(*this); }
std::string GFX_FaceFeature::description() const { return text("ID_PRESENTATION_PLANAR_FACE_FEATURE"); }
bool GFX_FaceFeature::setCursorStyle(V3_View& view) const { return set_cursor(view, 10); }

// Looks for a centre that depends on the corners alone, so different positions on the same face
// snap to the same place. The position is the fallback where no centre is found.
D3_Point GFX_FaceFeature::snapPosition() const {
    const std::vector<D3_Point>& p = points();
    switch (p.size()) {
        case 1: return p[0];
        case 2: return p[0] + (p[1] - p[0]) * 0.5;
        // The mean of the three corners, written as an offset from the first: (0, 0, 0), (3, 0, 0)
        // and (0, 3, 0) give (1, 1, 0).
        case 3: return p[0] + ((p[1] - p[0]) + (p[2] - p[0])) * (1.0 / 3.0);
        // Corners (0, 0, 0), (4, 0, 0), (4, 2, 0) and (0, 2, 0) give across (16, -32, 0), along
        // (-4, 2, 0) and meet -128. The dot product of across with p0 - p1 is -64, so the factor
        // is 0.5 and the result is (2, 1, 0), where the diagonals cross.
        case 4: {
            // The line p1 to p3 meets the plane through the diagonal p0 to p2
            // that stands across the face.
            const D3_Vector across = (p[2] - p[0]).cross((p[1] - p[0]).cross(p[2] - p[0]));
            const D3_Vector along = p[3] - p[1];
            const double meet = across.dot(along);
            // A value near zero means that p1 to p3 runs parallel to the plane, or that plane or
            // line is missing because p0, p1 and p2 are in line or p1 and p3 coincide. The
            // division below would then give no usable point.
            if (std::fabs(meet) < 1e-12) return position();
            return p[1] + along * (across.dot(p[0] - p[1]) / meet);
        }
        // With no corners or more than four, no centre is worked out and the position stands.
        default: return position();
    }
}

}  // namespace krv
