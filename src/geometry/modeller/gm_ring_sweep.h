#pragma once
// What the two tori share about their sweep about the z axis: the extent
// over the sections of the swept arc, and the widening of a sector by a
// clearance.
#include <functional>

// low and high over the sections from start to finish (degrees, a full ring
// when gm_arcSegments says so) along a direction whose x and y parts are ux
// and uy. section (angle in degrees, low, high) gives one section's interval.
// The extremes lie at the ends of a sector or where the section's plane
// holds the direction's horizontal part.
void gm_ring_extent(double start, double finish, double ux, double uy,
                    const std::function<void(double angle, double& low, double& high)>& section, double& low,
                    double& high);

// A ring grown by a clearance, from radii already moved by it: the inner
// radius is kept from going below 0 and the outer at least minimum beyond
// it. The angles come into gm_arcSegments' range; a sector then widens by
// distance along the new outer radius at both ends, becoming the full ring 0
// to 360 when it reaches a turn, and is kept at least minimum along that
// radius.
void gm_grow_ring(double& inner, double& outer, double& start, double& finish, double distance, double minimum);
