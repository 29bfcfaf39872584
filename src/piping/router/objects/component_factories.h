#pragma once
// The router's factories: the class of a wrapper from the element's type.
// Each answers a new object its caller owns, or null for a type it has no
// class for (said on the error stream under debug bit 10).
// Implemented in component_factories.cpp.
#include "database/objects/db_element.h"

class RR_Branch;
class RR_BendOrElbow;
class RR_MUVOComponent;
class RR_PipingComponent;
class RR_RoutingPlane;
class RR_RoutingPlaneGroup;

// Any member or end of a branch; null for the null element.
RR_MUVOComponent* RRconstructForRouter(const DB_Element& element);
// For elements the router has just made: connection components come plain.
RR_PipingComponent* RRconstructPipingComponentForRouter(const DB_Element& element);
RR_BendOrElbow* RRconstructBendOrElbowForRouter(const DB_Element& element);
RR_RoutingPlane* RRconstructRoutingPlaneForRouter(const DB_Element& element);
RR_RoutingPlaneGroup* RRconstructRoutingPlaneGroupForRouter(const DB_Element& element);
RR_Branch* RRconstructBranchForRouter(const DB_Element& element);
