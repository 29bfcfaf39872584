#pragma once
// An open chain of planar points whose segments carry integer labels:
// label i belongs to the segment from point i to point i + 1, so n points
// (n >= 1) have n - 1 labels and an empty chain has none. The closed
// labelled polygon builds itself from one and reads its labels.
#include <iosfwd>
#include <vector>

#include "geometry/planar/d2_fline.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"

class D2_PolyLine;

class D2_LabelledPolyLine {
public:
    D2_LabelledPolyLine() = default;
    // The points, every segment labelled 0.
    explicit D2_LabelledPolyLine(const D2_PolyLine& line);
    // The labels are cut, or filled with 0, to one per segment.
    D2_LabelledPolyLine(std::vector<D2_Point> points, std::vector<int> labels);
    // The segment's two points and the one label.
    D2_LabelledPolyLine(const D2_FLine& segment, int label);

    bool isEmpty() const { return points_.empty(); }
    int numberOfPoints() const;
    // Indices outside the chain, and the ends of an empty chain, throw
    // std::out_of_range.
    const D2_Point& point(int i) const;
    const D2_Point& firstPoint() const;
    const D2_Point& lastPoint() const;
    int label(int i) const;
    D2_FLine segment(int i) const;

    // 0 below two points.
    double length() const;
    // The empty box for an empty chain.
    D2_Limits limits() const;
    bool isCloseTo(const D2_Point& p, double tolerance) const;
    // The same number of points, each within the tolerance of its fellow.
    bool isCloseTo(const D2_LabelledPolyLine& other, double tolerance) const;
    // The first of the nearest; -1 for an empty chain (no segment: -1 below
    // two points).
    int nearestVertex(const D2_Point& p) const;
    int nearestSegment(const D2_Point& p) const;
    // Whether two segments cross, touch or overlap, or one turns straight
    // back along the one before; the first and last segments of a closed
    // chain count as neighbours.
    bool selfIntersects() const;

    bool operator==(const D2_LabelledPolyLine&) const = default;

    // The label is that of the new last segment, when there is one.
    void appendPoint(int label, const D2_Point& p);
    // After point i: a segment split keeps its label on both halves, and a
    // point after the last repeats the last label (0 after a lone point).
    void insertPoint(int i, const D2_Point& p);
    void insertPoint(int i, double x, double y) { insertPoint(i, D2_Point(x, y)); }
    // The other's points after this chain's last, the joining segment
    // labelled 0 unless the other starts within the tolerance of this end,
    // where its first point is left out; each further point brings the
    // label of the other's segment ending at it. Onto an empty chain the
    // other is copied as it is; appending a chain to itself does nothing.
    void append(const D2_LabelledPolyLine& other, double tolerance);
    // Point i and the label of segment i (of the last segment for the last
    // point).
    void removePoint(int i);
    void removeFirstPoint();
    void removeLastPoint();
    void setPoint(int i, double x, double y);
    // Only an existing segment takes a label; others are left alone.
    void setLabel(int i, int label);
    void setAllLabels(int label);
    void reverse();
    void clear();

    void translate(const D2_Vector& v);
    void translate(double dx, double dy) { translate(D2_Vector(dx, dy)); }
    void rotateRadians(double radians);
    void rotateRadians(double radians, const D2_Point& about);
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& about);
    void negateX();
    void negateY();
    void mirrorX(const D2_Point& p);
    void mirrorY(const D2_Point& p);
    void scale(double f);
    void scale(double f, const D2_Point& about);

    // "D2_LabelledPolyLine(n)[", a line per point with its index, the point
    // and, but for the last, its segment's label, then "]".
    void print(std::ostream& os) const;

private:
    template <typename Move>
    void each_point(Move move) {
        for (D2_Point& p : points_) move(p);
    }

    std::vector<D2_Point> points_;
    std::vector<int> labels_;
};

std::ostream& operator<<(std::ostream& os, const D2_LabelledPolyLine& line);
