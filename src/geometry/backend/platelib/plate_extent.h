#pragma once
// The extent the plate query reports along one axis: the co-ordinates
// bubble-sorted with a tolerance, so that values within it of each other may
// change places on every pass, the last one's less the first one's.
// Implemented in plate_extent.cpp.
#include <span>

namespace platelib {

// The extent of the values after n - 1 tolerance passes over all of them.
// Only the two ends of the sorted values can be read, so only the values
// that can reach an end are passed over, which gives the same answer as
// every pass over every value.
double tolerance_sorted_extent(std::span<const double> values);

// The same, every pass over every value: the long way, which
// measure_plates_by_every_pass(true) makes tolerance_sorted_extent take.
double tolerance_sorted_extent_by_passes(std::span<const double> values);

}  // namespace platelib
