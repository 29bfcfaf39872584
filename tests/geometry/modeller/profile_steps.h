#pragma once
// Profiles written as their start and the spans that follow it, each span as
// its bulge and the point it ends at.
#include <vector>

#include "geometry/modeller/gm_profile.h"
#include "geometry/values/d2_point_vector.h"

namespace gm_testing {

struct ProfileStep {
    double bulge;
    double x, y;
};

// Adds the spans and, unless the profile is left open, the closing one.
inline void add_steps(GM_Profile& profile, const std::vector<ProfileStep>& steps, bool closed, double closing_bulge) {
    for (const ProfileStep& s : steps) profile.addSpan(s.bulge, D2_Point(s.x, s.y));
    if (closed) profile.close(closing_bulge);
}

}  // namespace gm_testing
