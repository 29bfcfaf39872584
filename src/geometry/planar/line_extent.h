#pragma once
// What the extent codes of the plane and space lines mean for a parameter t
// along the carrier line (0 at start, 1 at end): 0 infinite, 1 from start
// onwards, 2 up to end, 3 between the two.

enum class LineExtentPlace { start, end, within };

// Whether t lies within the extent; false for an unknown code.
inline bool line_extent_contains(int type, double t) {
    switch (type) {
        case 0:
            return true;
        case 1:
            return t >= 0.0;
        case 2:
            return t <= 1.0;
        case 3:
            return t >= 0.0 && t <= 1.0;
        default:
            return false;
    }
}

// Where the point of the extent nearest the foot at t lies; an unknown code
// is unbounded.
inline LineExtentPlace line_extent_nearest(int type, double t) {
    if ((type == 1 || type == 3) && t < 0.0) return LineExtentPlace::start;
    if ((type == 2 || type == 3) && t > 1.0) return LineExtentPlace::end;
    return LineExtentPlace::within;
}
