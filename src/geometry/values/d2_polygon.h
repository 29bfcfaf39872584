#pragma once
// A closed outline in a plane with its signed area cached: the vertices of a
// D2_PolyLine whose last point repeats the first. Positive areas and winding
// numbers belong to anticlockwise outlines.
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d2_point_vector.h"

class D2_PolyLine;

class D2_Polygon {
public:
    // An empty outline.
    D2_Polygon();
    // Takes the outline over, closing it with a copy of its first point when
    // its last point differs; std::invalid_argument for a null outline.
    explicit D2_Polygon(std::unique_ptr<D2_PolyLine> outline);
    D2_Polygon(const D2_Polygon& other);
    D2_Polygon& operator=(const D2_Polygon& other);
    ~D2_Polygon();

    // Replaces the outline as given (no closing copy is added);
    // std::invalid_argument for a null outline.
    void setPolyLine(std::unique_ptr<D2_PolyLine> outline);

    // Outline points less one; 0 for an empty outline.
    int numberOfSides() const;
    bool isEmpty() const;
    // Vertex i for i = 0 .. numberOfSides, the last being the closing copy;
    // std::out_of_range otherwise.
    const D2_Point& vertex(int i) const;
    const D2_Point& firstPoint() const;
    const D2_Point& lastPoint() const;

    // Vertex 0 and the closing copy are set together.
    void setVertex(int i, const D2_Point& p);
    // Inserts before the closing copy, so the outline stays closed.
    void appendVertex(std::unique_ptr<D2_Point> point);
    // Inserts point as vertex position (0 .. numberOfSides). On an empty
    // outline a copy of the point closes it; at 0 the closing copy follows
    // the new vertex 0. std::out_of_range beyond the sides,
    // std::invalid_argument for a null point; nothing changes then.
    void insertVertex(int position, std::unique_ptr<D2_Point> point);

    // Signed area, positive anticlockwise.
    double area() const;
    // Non-zero inside: +1 for an anticlockwise outline, -1 for a clockwise one.
    int windingNumber(double x, double y) const;
    // The points where this outline's edges cross the other's, in the order
    // of this outline's edges, closed like any polygon.
    D2_Polygon boundaryIntersections(const D2_Polygon& other) const;
    // The pieces of the segment (x1, y1)-(x2, y2) inside the polygon as
    // parameter pairs (entry, exit) into out, 0 at the first end and 1 at the
    // second. Answers the number of values written, or, when no piece was
    // found, the winding number of the segment's midpoint with out (0, 1).
    int clipSegment(double x1, double y1, double x2, double y2, std::vector<double>& out, double tolerance) const;

    // Areas within 1e-6, the same sides and exactly equal vertices.
    bool operator==(const D2_Polygon& other) const;

    // "D2_Polygon[", the outline, "area = " the area, "]", one item a line.
    void print(std::ostream& os) const;

private:
    void changed() { area_ = 0.0; }
    void checkVertex(int i) const;

    std::unique_ptr<D2_PolyLine> outline_;
    // 0 means not yet computed, so a polygon of zero area is measured each time.
    mutable double area_ = 0.0;
};

std::ostream& operator<<(std::ostream& os, const D2_Polygon& polygon);
