#pragma once
// While a scope is open, the spine routines keep what they read of each
// spine (its members, segments and carried y-directions) and answer later
// calls on the same spine from it, so building a section of n segments
// reads its spine once rather than once a segment. Open one only around
// work that changes no spine; the kept readings go when it closes. While
// any trace is on nothing is kept or answered from the kept.
// Implemented in plines/spine_read_cache.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

class SpineReadScope {
public:
    SpineReadScope();
    ~SpineReadScope();
    SpineReadScope(const SpineReadScope&) = delete;
    SpineReadScope& operator=(const SpineReadScope&) = delete;

private:
    bool m_outermost = false;
};

// A spine point's position as the open scope's reading of its spine read
// it, the spine read now if the scope has not yet; false when no scope is
// open, a trace is on or the reading holds none, and the caller reads it.
bool kept_spine_point_position(std::span<const int32_t, 2> point, std::array<double, 3>& position);

// Tests only: with false, scopes keep nothing and every call reads the
// spine again, the way the build read it before scopes kept readings.
void keep_spine_readings(bool keep);

}  // namespace krv
