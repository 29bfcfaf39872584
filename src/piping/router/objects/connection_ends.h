#pragma once
// A component's end as the connection operations name it: end 1 its
// arrive end, where the previous member meets it; any other end its leave
// end and the next member.
// Implemented in connection_checks.cpp.
#include "geometry/values/d3_point_vector.h"
#include "system/text/name_codes.h"

// Results of the connection operations, their message, and the connection
// type that needs no connection component.
inline constexpr int kConnectionDone = 0;
inline constexpr int kConnectionFailed = 13;
inline constexpr int kConnectionNotApplicable = 21;
inline constexpr int kConnectionMessage = 734;
inline constexpr int kNoConnectionType = krv::name_code("CLOS");

class RR_PipingComponent;

bool rr_pointAtEnd(const RR_PipingComponent& component, int end, D3_Point& position);
void rr_setExtensionAtEnd(RR_PipingComponent& component, int end, double length);
double rr_minTubeAtEnd(const RR_PipingComponent& component, int end);
