#pragma once
// Catalogue values, catalogue section shapes and p-line data for the item
// classes, widened to doubles and value objects. Each answers a status: 0
// success, else the routine's status (1 for a kernel error it left), and on
// failure leaves its outputs as they were.
// Implemented in catalogue_section_access.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

namespace krv::element_access {

int32_t catalogue_parameter(int32_t code, double& value);

// A catalogue section's place and the sine and cosine of its x axis.
struct SectionPlace {
    double px = 0.0;
    double py = 0.0;
    double plaxsin = 0.0;
    double plaxcos = 1.0;
};
// A rectangular section: base width and height, the top's offset and growth.
struct SectionRectangle {
    SectionPlace place;
    double pxlen = 0.0;
    double pylen = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    double dxl = 0.0;
    double dyl = 0.0;
};
// An annular section: outer radius, radial width and sector angle (radians),
// the top's offset and growth.
struct SectionAnnulus {
    SectionPlace place;
    double pradi = 0.0;
    double pwidt = 0.0;
    double pang = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    double drad = 0.0;
    double dwid = 0.0;
};
// The values of the current catalogue section: its place (PX, PY) and the
// axis of its p-line (PLA) from the section queries; the sizes by the
// catalogue's names (PXLE, PYLE; PRAD, PWID), the annulus angle in radians,
// and the top's offset and growth from the query's four plain values
// (PVALA to PVALD). Status 0 or the query's.
int32_t section_profile_values(SectionPlace& out);
int32_t section_rectangle_values(SectionRectangle& out);
int32_t section_annulus_values(SectionAnnulus& out);

// The next primitive of the current geometry set (the first while first is
// set, which it clears).
int32_t primitive_member(int32_t& type, bool& first);

// The segment of the spine that begins at the spine point: its converted
// kind, centre, start, through and end points, bulge and radius. 210 and 211
// leave the outputs untouched.
struct SpineSegmentGeometry {
    int32_t subtype = 0;
    D3_Point centre;
    D3_Point start;
    D3_Point through;
    D3_Point end;
    double bulge = 0.0;
    double radius = 0.0;
};
int32_t generic_section_data(const DB_Ref& reference, SpineSegmentGeometry& out);
// The position of a section end from its section's p-line.
int32_t section_position(const DB_Ref& reference, int32_t type, D3_Point& out);
// The origin of the current element.
int32_t origin_position(D3_Point& out);
// The orientation turned onto the joint line and the joint line's x and y.
int32_t joint_orientation_values(const DB_Ref& reference, const D3_Matrix& orientation, D3_Matrix& turned,
                                 double& x, double& y);
// The y-directions at the start and end of the spine point's segment and its
// start and end tangents, components within 1e-6 of 0 made 0.
int32_t spine_directions(const DB_Ref& reference, std::array<D3_Vector, 4>& directions);
// The p-line of the key and its set (never fails; null when none).
void pline_id(int32_t key, DB_Ref& pline, DB_Ref& set);
int32_t pline_start(const DB_Ref& pline, D3_Point& out);
int32_t pline_end(const DB_Ref& pline, D3_Point& out);
// The profile origin of the current section: where its joint line (its
// neutral axis when it has none) lies in the profile; (0, 0) when neither is
// found. Always 0.
int32_t profile_origin(double& x, double& y);
// Where the p-line (null: the current section's neutral axis) lies in the
// profile, and where the neutral axis does; the p-line status, zeros on
// failure.
int32_t pline_profile_offsets(const DB_Ref& pline, double& x, double& y, double& axis_x, double& axis_y);
// The catalogue records of the p-line, its neutral axis and its joint line
// (x, y, angle and the changes of x and y along the member), as doubles.
int32_t pline_differences(const DB_Ref& pline, std::vector<double>& pline_data, std::vector<double>& neutral_axis,
                          std::vector<double>& joint_line);
// The member line's points at its start and its end.
int32_t member_extents(const DB_Ref& reference, D3_Point& start, D3_Point& end);
// Always 0.
int32_t joint_fitting_data();
// The circle through three points: its centre, the normal of its plane and
// its radius; 1 when the points are collinear.
int32_t circle_through(const D3_Point& a, const D3_Point& b, const D3_Point& c, D3_Point& centre,
                       D3_Vector& normal, double& radius);

}  // namespace krv::element_access
