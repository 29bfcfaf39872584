#pragma once
// A planar outline of spans: n + 1 vertices and n bulges, span i (from 1)
// running from vertex i - 1 to vertex i with bulge i. A profile always has
// its first vertex; it is closed when its last vertex equals its first.
#include <iosfwd>
#include <vector>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_poly_line.h"
#include "geometry/values/d2_span.h"

class D2_Profile {
public:
    // Room for n spans; the first vertex is start, (0, 0) by default.
    explicit D2_Profile(int n);
    D2_Profile(const D2_Point& start, int n);

    void addSpan(double bulge, const D2_Point& end);
    // The span back to vertex 0.
    void close(double bulge) { addSpan(bulge, vertices_.front()); }

    int numberOfSpans() const;
    int numberOfVertices() const;
    // Vertices count from 0, spans and their bulges from 1. An index outside
    // the profile throws std::out_of_range and changes nothing.
    const D2_Point& vertex(int i) const;
    void setVertex(int i, const D2_Point& p);
    const D2_Point& firstVertex() const { return vertices_.front(); }
    const D2_Point& lastVertex() const { return vertices_.back(); }
    double bulge(int i) const;
    // A fresh span each time, with an empty cache.
    D2_Span span(int i) const;
    void getSpans(std::vector<D2_Span>& out) const;

    // The empty box when there is no span.
    D2_Limits limits() const;
    // Span i's box at place i - 1; kept, with the area, from the first time
    // either is asked for until the outline changes.
    const std::vector<D2_Limits>& spanBoxes() const;
    // Signed, positive anticlockwise, for a closed profile.
    double area() const;
    // With false, the boxes and the area are worked out afresh at each
    // call, as they always were (for tests comparing the two).
    static void keepMeasures(bool keep);
    // The spans faceted in turn, shared vertices once; empty without spans.
    D2_PolyLine facet(double tolerance) const;

    // Runs every span backwards along the same curve.
    void reverse();
    void shift(const D2_Vector& v);
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& c);
    // Reflections negate the bulges, as they turn the sense of every arc.
    void mirrorX();
    void mirrorX(const D2_Point& p);
    void mirrorY();
    void mirrorY(const D2_Point& p);
    void scale(double f);
    void scale(double f, const D2_Point& c);

    bool operator==(const D2_Profile& other) const {
        return vertices_ == other.vertices_ && bulges_ == other.bulges_;
    }
    // A copy without zero-length spans (exactly equal neighbours) and their
    // bulges.
    D2_Profile compressed() const;

    // The number of spans and a line end, then one line per span: start
    // vertex ", " bulge ", " end vertex (the first vertex alone without
    // spans), at precision 8.
    void print(std::ostream& os) const;

private:
    void checkSpan(int i) const;
    // Every change of a vertex or a bulge forgets what was kept.
    void changed() { kept_ = {}; }

    struct Kept {
        std::vector<D2_Limits> boxes;
        bool boxes_known = false;
        double area = 0.0;
        bool area_known = false;
    };

    std::vector<D2_Point> vertices_;
    std::vector<double> bulges_;
    mutable Kept kept_;
};

std::ostream& operator<<(std::ostream& os, const D2_Profile& profile);
