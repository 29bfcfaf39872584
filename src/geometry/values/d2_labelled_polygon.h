#pragma once
// A closed planar outline held by value, with an integer label on every side:
// label i belongs to the side from vertex i to vertex i + 1, the last side
// ending at vertex 0. No closing vertex is repeated.
#include <iosfwd>
#include <vector>

#include "geometry/planar/d2_fline.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"

class D2_LabelledPolyLine;

class D2_LabelledPolygon {
public:
    D2_LabelledPolygon() = default;
    // The polyline's vertices and segment labels. When its last vertex lies
    // within tolerance of its first, that vertex is dropped (the closing
    // side is its last segment); otherwise every vertex is kept and the
    // closing side gets label 0.
    D2_LabelledPolygon(const D2_LabelledPolyLine& polyline, double tolerance);

    int numberOfVertices() const { return static_cast<int>(vertices_.size()); }
    // std::out_of_range outside 0 .. numberOfVertices - 1, here and below
    // wherever a vertex or side is named by index.
    const D2_Point& vertex(int i) const;
    int label(int i) const;

    void addVertex(const D2_Point& point, int label);
    void addVertex(double x, double y, int label) { addVertex(D2_Point(x, y), label); }
    void setVertex(int i, const D2_Point& point);
    void setVertex(int i, double x, double y) { setVertex(i, D2_Point(x, y)); }
    void setLabel(int i, int label);
    // Splits side i: the point becomes vertex i + 1 with a copy of label i.
    void insertVertexAfter(int i, const D2_Point& point);
    void insertVertexAfter(int i, double x, double y) { insertVertexAfter(i, D2_Point(x, y)); }
    void removeVertex(int i);
    void removeFirstVertex();
    void removeLastVertex();
    void clear();

    // The side from vertex i to the next, the last ending at vertex 0.
    D2_FLine side(int i) const;
    // side (i modulo the number of vertices), for any i.
    D2_FLine sideModulo(int i) const;

    // Runs the other way round from vertex 0, each label staying on its side.
    void reverse();

    // The empty box without vertices.
    D2_Limits limits() const;
    // Signed, positive anticlockwise; 0 below three vertices.
    double area() const;
    // Including the closing side; 0 below two vertices.
    double perimeter() const;
    // +1 inside an anticlockwise outline, -1 inside a clockwise one, 0 outside.
    int windingNumber(const D2_Point& p) const;
    bool contains(const D2_Point& p) const { return windingNumber(p) != 0; }
    bool isOnBoundary(const D2_Point& p, double tolerance) const;
    // The first of equal distances wins; -1 without vertices.
    int nearestVertex(const D2_Point& p) const;
    int nearestSide(const D2_Point& p) const;

    // The same vertices exactly and the same labels, in order.
    bool operator==(const D2_LabelledPolygon& other) const = default;
    bool isEqual(const D2_LabelledPolygon& other) const { return *this == other; }
    // The same number of vertices, each within tolerance of its counterpart.
    bool isCloseTo(const D2_LabelledPolygon& other, double tolerance) const;
    // The same outline within tolerance whatever the starting vertex and
    // sense; labels play no part.
    bool isSameShape(const D2_LabelledPolygon& other, double tolerance) const;

    void shift(double x, double y) { shift(D2_Vector(x, y)); }
    void shift(const D2_Vector& v);
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& centre);
    void rotateRadians(double radians);
    void rotateRadians(double radians, const D2_Point& centre);
    // The order of vertices and labels stays, so a mirrored outline runs the
    // other way round.
    void mirrorX();
    void mirrorX(const D2_Point& p);
    void mirrorY();
    void mirrorY(const D2_Point& p);
    void scale(double f);
    void scale(double f, const D2_Point& centre);

    // "D2_LabelledPolygon[", one line "i: vertex label" per vertex, "]".
    void print(std::ostream& os) const;

private:
    void checkVertex(int i) const;

    std::vector<D2_Point> vertices_;
    std::vector<int> labels_;
};

std::ostream& operator<<(std::ostream& os, const D2_LabelledPolygon& polygon);

// Rotates every point about the origin.
void rotatePoints(std::vector<D2_Point>& points, double degrees);
