#pragma once
// The outline of a plate face as the plate query scores it: the faces that
// may be the plate's, the edges of one closed outline with their scores, and
// the measuring of a plate item in the frame of its best edge.
// Implemented in plate_outline.cpp and plate_size.cpp.
#include <cstdint>

#include "geometry/backend/platelib/plate_containers.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class AM_Face;
class AM_Vertex;

namespace platelib {

struct panel_face {
    double score = 0.0;
    double perimeter = 0.0;
    const AM_Face* face = nullptr;
};

struct circuit_edge {
    circuit_edge(const AM_Vertex* from, const AM_Vertex* to);
    double score = 0.0;
    double length = 0.0;
    const AM_Vertex* start = nullptr;
    const AM_Vertex* end = nullptr;
    D3_Vector direction;  // unit, start to end; zero for a point edge
};

class circuit_info : public score_table<circuit_edge> {
public:
    // The outer loop of the face, one edge per co-edge.
    explicit circuit_info(const AM_Face& face);
    void calculateScores() override;
    const D3_Point& centre() const { return centre_; }
    const D3_Vector& normal() const { return normal_; }
    // False when no edge turns about the centre by a cross product of 0.1:
    // the outline has no normal.
    bool hasNormal() const { return has_normal_; }

private:
    const D3_Point& vertexAt(int32_t i);
    void scorePairs();
    void scoreSymmetry();

    D3_Point centre_;
    D3_Vector normal_;
    bool has_normal_ = false;
};

// The length of the face's outer loop.
double outer_loop_length(const AM_Face& face);

// A plate item measured: to_world takes the item's co-ordinates to world,
// the angle is that of the best edge in the frame angle_frame takes to
// world, own_z is the element's own z axis in world. 0, or 12 when the item
// gives no plate face (the outputs then unwritten). The item is left to the
// caller.
int32_t measure_plate_item(int32_t item, const D3_Transform& to_world, const D3_Transform& angle_frame,
                           const D3_Vector& own_z, double& length, double& width, double& angle);

}  // namespace platelib
