#pragma once
// How finely the modelling library facets circles and arcs.
#include <cstdint>

// The number of segments of a full circle of radius r faceted to the chord
// tolerance t: 1 when r is not greater than 0 (a NaN radius too); otherwise a
// multiple of 4, at least 8 (also for a NaN or infinite tolerance), with no
// upper limit.
int32_t gm_circleSegments(double r, double t);

// The number of segments of the arc from start to finish (degrees). The
// finish is first brought into (start, start + 360]; a sweep within 1e-6 of
// 0 or 360 is a full circle: full_circle is set, the angles become 0 and 360
// and the answer is gm_circleSegments. Any other arc has at least 2
// segments. An angle that is not finite counts as a full circle.
int32_t gm_arcSegments(double r, double t, double& start, double& finish, bool& full_circle);
