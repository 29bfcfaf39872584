#pragma once
// The function interface's leaf items: each answers the new item's id (0 and
// no object when an id argument fails its check). Every item takes the
// default label in force; the kinds with a chord tolerance take the default
// facet tolerance, the extrusion its profile's. Sizes are stored as given:
// the item's own validation judges them when it is first used.
#include <cstdint>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"

int32_t gm_CreateMark(const D3_Point& position);
int32_t gm_CreateStraight(const D3_Point& p0, const D3_Point& p1);
int32_t gm_CreateBezier(const D3_Point& p0, const D3_Point& p1, const D3_Point& pc, double weight);
int32_t gm_CreateArc(const D2_Point& p0, double bulge, const D2_Point& p1);
int32_t gm_CreateBox(double xLength, double yLength, double zLength);
int32_t gm_CreateCylinder(double radius, double height);
int32_t gm_CreatePyramid(double xBottom, double yBottom, double xTop, double yTop, double height, double xShift,
                         double yShift);
int32_t gm_CreateSnout(double bottomRadius, double topRadius, double height, double xShift, double yShift);
// Base angles before top angles; the item holds the top angles first.
int32_t gm_CreateSlopeEndedCylinder(double radius, double height, double xBaseAngle, double yBaseAngle,
                                    double xTopAngle, double yTopAngle);
int32_t gm_CreateNull();
int32_t gm_CreateRectangularTorus(double innerRadius, double outerRadius, double height, double startAngle,
                                  double finishAngle);
int32_t gm_CreateCircularTorus(double innerRadius, double outerRadius, double startAngle, double finishAngle);
int32_t gm_CreateSphere(double radius);
int32_t gm_CreateSphericalDish(double radius, double height);
int32_t gm_CreateEllipticalDish(double baseRadius, double height, double knuckleRadius);
// The profile is shared, not copied.
int32_t gm_CreateExtrusion(int32_t profile, double height);
int32_t gm_CreateRevolution(double startAngle, double finishAngle, const D2_Point& origin, double axisAngle,
                            int32_t profile);
int32_t gm_CreateRuledSolid(double height, int32_t baseProfile, int32_t topProfile);
// Adds profile as a further (inner) profile of the swept solid.
void gm_AddCurve(int32_t profile, int32_t sweptSolid);
