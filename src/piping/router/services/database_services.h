#pragma once
// The router's reads and changes of the database: each service hands one
// component's element to a routine of the router's routine layer, widens
// what comes back to the object layer's values and reports a failing
// status once, answering false, null or its own code.
// Implemented in database_services.cpp, constraint_reading.cpp.
#include <vector>

#include "database/objects/db_client_element.h"
#include "database/objects/db_element.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"

class RR_BendOrElbow;
class RR_Branch;
class RR_PipingComponent;
class RR_RouteConstraint;

// An element in the way of a route, with its box.
struct RR_Obstruction {
    D3_Limits box;
    DB_Element element;
};

// Gated by POSI (positions) or ORIL (directions), in the owner's frame.
bool rr_getArrivePosition(const DB_ClientElement& component, D3_Point& position);
bool rr_getArriveDirection(const DB_ClientElement& component, D3_Vector& direction);
bool rr_getLeavePosition(const DB_ClientElement& component, D3_Point& position);
bool rr_getLeaveDirection(const DB_ClientElement& component, D3_Vector& direction);
// Ungated: 0, or 12 (13) when the end cannot be read.
int rr_getArrive(const DB_ClientElement& component, D3_Vector& direction, D3_Point& position);
int rr_getLeave(const DB_ClientElement& component, D3_Vector& direction, D3_Point& position);
// P-point number in the owner's frame; any out may be null. 0, or 9.
int rr_getPPoint(const DB_ClientElement& component, int number, D3_Vector* direction, D3_Point* position,
                 float* bore, int* connection);
// A bend's or elbow's own arrive (leave) p-point: 0, or 10 (11).
int rr_getPArrive(const DB_ClientElement& component, D3_Vector* direction, D3_Point* position, int* number,
                  double* bore);
int rr_getPLeave(const DB_ClientElement& component, D3_Vector* direction, D3_Point* position, int* number,
                 double* bore);

// The clash flags of the component (1 itself, 2 its arrive side, filling
// the first box, 4 its leave side, filling the second) ignoring the two
// lists; 0, 1 when the check failed, 17 when the lists cannot be handed on.
int rr_clashCheck(const DB_ClientElement& component, std::vector<DB_Element> first, std::vector<DB_Element> second,
                  int& flags, D3_Limits* first_box, D3_Limits* second_box);
int rr_clashCheckSimple(const DB_ClientElement& component, int& flags);
// The elements in the volume less 1 mm each side, with their boxes: the
// world box of a tube or branch member, of anything else the part inside.
std::vector<RR_Obstruction> rr_getObstructions(const D3_Limits& volume);

// A bend or elbow after the component (flag 0; a branch's first member) or
// before it (a branch's last), chosen from its specification and placed by
// the router; null, reported, when none can be made.
RR_BendOrElbow* rr_createBendOrElbow(int flag, const DB_ClientElement& component);
bool rr_positionBendOrElbow(RR_PipingComponent& component, const D3_Point& position, const D3_Vector& direction,
                            bool backward);
bool rr_positionFitting(RR_PipingComponent& component, const D3_Point& position, const D3_Vector& arrive,
                        const D3_Vector& leave, float selection);

// The branch's stored point and plane constraints in database order; the
// status 0 when all were read, 1 when one was refused, 2 or 3 when the
// branch's points cannot be counted or typed.
std::vector<RR_RouteConstraint*> rr_getUserConstraints(RR_Branch& branch, int& status);
// The point constraint is answered through its base until its class is
// built.
int rr_getPointConstraint(RR_Branch& branch, int number, RR_RouteConstraint*& constraint);
int rr_getPlaneConstraint(RR_Branch& branch, int number, RR_RouteConstraint*& constraint);

// With debug bit 8, the drawing brought up to date after a change.
void rr_updateGraphics();
