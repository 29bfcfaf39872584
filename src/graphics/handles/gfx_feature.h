#pragma once
// Pickable features: a geometric detail of an element under the cursor that
// a handle move can snap to or align with (a point, vertex, edge, face,
// p-point, p-line, pipe connection or free direction). A feature converted
// to another kind, or reversed, keeps what it was: the conversion hangs on
// it as an inner feature that answers the geometric questions in its place.
// Implemented in gfx_feature.cpp, gfx_feature_kinds.cpp and
// gfx_feature_drawing.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/segments/gfx_segment_routines.h"

namespace krv {

class V3_View;

namespace feature_kind {
enum : int32_t {
    FAIL = 0, NONE = 1, VERTEX = 2, EDGE = 3, FACE = 4, POINT = 5, DIRECTION = 6, PPOINT = 7, PLINE = 8,
    PPOINT_DIRECTION = 9, PLINE_DIRECTION = 10, PIPE_CONNECTION = 11,
};
}

class GFX_Feature {
public:
    GFX_Feature(const GFX_Feature& other);
    GFX_Feature& operator=(const GFX_Feature&) = delete;
    virtual ~GFX_Feature();

    virtual std::unique_ptr<GFX_Feature> clone() const = 0;
    virtual bool getElementRef(GFX_SegmentName& reference) const;
    // Each answered by the innermost conversion.
    virtual D3_Point getPosition() const;
    virtual D3_Point getStart() const;
    virtual D3_Point getMiddle() const;
    virtual D3_Point getEnd() const;
    virtual std::string getDescription() const;
    virtual bool setViewCursor(V3_View& view) const;
    // Empties the current segment and draws the chain, innermost first.
    virtual void highlight() const;
    virtual void drawMarker() const {}
    virtual void convert(int32_t kind);
    virtual D3_Point snapPosition() const { return position_; }
    virtual D3_Point startPoint() const { return position_; }
    virtual D3_Point middlePoint() const { return position_; }
    virtual D3_Point endPoint() const { return position_; }
    virtual std::string description() const { return {}; }
    virtual bool setCursorStyle(V3_View& /*view*/) const { return false; }
    virtual void drawFeature() const;

    // Answered by the innermost feature of the chain.
    const D3_Point& basePosition() const { return innermost().position_; }
    const D3_Vector& direction() const { return innermost().direction_; }
    const D3_Vector& secondDirection() const { return innermost().second_direction_; }
    double size() const { return innermost().size_; }
    const D3_Point& pointA() const { return innermost().point_a_; }
    void setPointA(const D3_Point& p) { innermost().point_a_ = p; }
    const D3_Point& pointB() const { return innermost().point_b_; }
    void setPointB(const D3_Point& p) { innermost().point_b_ = p; }
    const D3_Transform& transform() const { return innermost().transform_; }
    void setTransform(const D3_Transform& t) { innermost().transform_ = t; }
    const GFX_Feature& innermost() const;
    GFX_Feature& innermost();
    const GFX_Feature* inner() const { return inner_.get(); }

    // This feature's own kind, whatever it holds.
    int32_t kind() const { return kind_; }
    bool isPointKind() const { return kind_ == 2 || kind_ == 5 || kind_ == 7; }
    bool isLineKind() const { return kind_ == 3 || kind_ == 8; }
    bool hasDirectedKind() const { return kind_ == 6 || kind_ == 9 || kind_ == 10; }
    bool isFaceKind() const { return kind_ == 4; }
    bool isPipeConnectionKind() const { return kind_ == 11; }
    bool isPointOrDirectionKind() const { return kind_ == 5 || kind_ == 6; }
    bool isLineOrDirectedKind() const { return isLineKind() || hasDirectedKind(); }
    // A point, line, face or directed feature: more than a null or fail one.
    bool isRecognisedKind() const { return isPointKind() || isLineKind() || isFaceKind() || hasDirectedKind(); }
    bool isSnappable() const { return kind_ != 0 && kind_ != 1; }

    void setSize(double size);
    // Hangs the feature (or none) on the innermost one; the chain takes this
    // feature's size.
    void setInner(std::unique_ptr<GFX_Feature> feature);
    void convertInnermost(int32_t kind) { innermost().convert(kind); }
    void unwrap() { inner_.reset(); }
    int32_t index() const { return number_[0] - 1; }
    const GFX_SegmentName& number() const { return number_; }
    const std::vector<D3_Point>& points() const { return points_; }
    const std::string& label() const { return label_; }
    void setLabel(std::string label) { label_ = std::move(label); }

protected:
    GFX_Feature(int32_t kind, const D3_Point& position, const D3_Vector& direction);
    void setIdentity(const GFX_SegmentName& number, const GFX_SegmentName& reference) {
        number_ = number;
        element_ref_ = reference;
    }
    void setPoints(std::vector<D3_Point> points) { points_ = std::move(points); }
    void setSecondDirection(const D3_Vector& d) { second_direction_ = d; }
    const D3_Point& position() const { return position_; }
    const D3_Vector& ownDirection() const { return direction_; }
    double ownSize() const { return size_; }
    const GFX_SegmentName& elementRef() const { return element_ref_; }
    // "P" and the p-point's index: p-point 1 is "P0".
    static std::string ppointLabel(const GFX_SegmentName& number);

private:
    D3_Point position_;
    D3_Vector direction_;
    D3_Vector second_direction_;
    D3_Point point_a_;
    D3_Point point_b_;
    std::vector<D3_Point> points_;
    D3_Transform transform_;
    int32_t kind_;
    double size_ = 100.0;
    std::unique_ptr<GFX_Feature> inner_;
    GFX_SegmentName number_{};
    GFX_SegmentName element_ref_{};
    std::string label_;
};

class GFX_FailFeature : public GFX_Feature {
public:
    GFX_FailFeature();
    std::unique_ptr<GFX_Feature> clone() const override;
};

class GFX_NullFeature : public GFX_Feature {
public:
    explicit GFX_NullFeature(const D3_Point& position);
    std::unique_ptr<GFX_Feature> clone() const override;
};

class GFX_PointFeature : public GFX_Feature {
public:
    explicit GFX_PointFeature(const D3_Point& position);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;

protected:
    GFX_PointFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction);
};

class GFX_VertexFeature : public GFX_PointFeature {
public:
    GFX_VertexFeature(const D3_Point& position, const GFX_SegmentName& number, const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void drawMarker() const override;
    bool setCursorStyle(V3_View& view) const override;

protected:
    GFX_VertexFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction);
};

class GFX_PpointFeature : public GFX_VertexFeature {
public:
    GFX_PpointFeature(const D3_Point& position, const D3_Vector& direction, std::vector<D3_Point> points,
                      const GFX_SegmentName& number, const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void drawFeature() const override;

protected:
    GFX_PpointFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction,
                      std::vector<D3_Point> points, const GFX_SegmentName& number, const GFX_SegmentName& reference);
};

class GFX_PipeConnectionFeature : public GFX_PpointFeature {
public:
    GFX_PipeConnectionFeature(const D3_Point& position, const D3_Vector& direction, std::string label,
                              std::vector<D3_Point> points, const GFX_SegmentName& number,
                              const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    // Drawn only while the connection state is 1 or 4.
    void drawMarker() const override;
    bool setCursorStyle(V3_View& view) const override;
    void drawFeature() const override;

    void setState(int32_t state) { state_ = state; }
    int32_t state() const { return state_; }
    void setConnected(bool connected) { connected_ = connected; }
    bool connected() const { return connected_; }
    void setBore(double bore) { bore_ = bore; }
    double bore() const { return bore_; }

private:
    bool shown() const { return state_ == 1 || state_ == 4; }
    int32_t state_ = 0;
    bool connected_ = false;
    double bore_ = 0.0;
};

class GFX_DirectionFeature : public GFX_Feature {
public:
    GFX_DirectionFeature(const D3_Point& position, const D3_Vector& direction);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void drawMarker() const override;
    // Asked for its own kind it reverses.
    void convert(int32_t kind) override;
    void drawFeature() const override;

    void setSolid(bool solid) { solid_ = solid; }
    bool solid() const { return solid_; }

protected:
    GFX_DirectionFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction);
    void drawArrow(double length, double head_scale) const;

private:
    bool solid_ = true;
};

// The end of a quick route being dragged.
class GFX_QPR_EndHandleFeature : public GFX_DirectionFeature {
public:
    GFX_QPR_EndHandleFeature(const D3_Point& position, const D3_Vector& direction);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void drawMarker() const override;
    void convert(int32_t kind) override { GFX_Feature::convert(kind); }
    void drawFeature() const override;
};

class GFX_PpointDirectionFeature : public GFX_DirectionFeature {
public:
    GFX_PpointDirectionFeature(const D3_Point& position, const D3_Vector& direction, const GFX_SegmentName& number,
                               const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void convert(int32_t kind) override;
    void drawFeature() const override;
};

class GFX_PlineDirectionFeature : public GFX_DirectionFeature {
public:
    GFX_PlineDirectionFeature(const D3_Point& position, const D3_Vector& direction, std::string label,
                              const GFX_SegmentName& number, const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void convert(int32_t kind) override;
    void drawFeature() const override;
};

class GFX_EdgeFeature : public GFX_DirectionFeature {
public:
    GFX_EdgeFeature(const D3_Point& position, const D3_Vector& direction, const D3_Point& first,
                    const D3_Point& second, const GFX_SegmentName& number, const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void drawMarker() const override;
    void convert(int32_t kind) override;
    // The first point within a quarter of the length, the second beyond
    // three quarters, else the midpoint.
    D3_Point snapPosition() const override;
    D3_Point startPoint() const override;
    D3_Point middlePoint() const override;
    D3_Point endPoint() const override;
    bool setCursorStyle(V3_View& view) const override;
    void drawFeature() const override;

protected:
    GFX_EdgeFeature(int32_t kind, const D3_Point& position, const D3_Vector& direction, const D3_Point& first,
                    const D3_Point& second, const GFX_SegmentName& number, const GFX_SegmentName& reference);
};

class GFX_PlineFeature : public GFX_EdgeFeature {
public:
    // The pick gives three points; the edge runs between the first two.
    GFX_PlineFeature(const D3_Point& position, const D3_Vector& direction, const D3_Vector& second_direction,
                     std::string label, const std::vector<D3_Point>& points, const GFX_SegmentName& number,
                     const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    void convert(int32_t kind) override;
    void drawFeature() const override;
};

class GFX_FaceFeature : public GFX_Feature {
public:
    GFX_FaceFeature(const D3_Point& position, const D3_Vector& normal, std::vector<D3_Point> corners,
                    const GFX_SegmentName& number, const GFX_SegmentName& reference);
    std::unique_ptr<GFX_Feature> clone() const override;
    std::string description() const override;
    // The crossing of the diagonals of four corners, the centroid of three,
    // the midpoint of two, the corner of one; else the position.
    D3_Point snapPosition() const override;
    bool setCursorStyle(V3_View& view) const override;
};

}  // namespace krv
