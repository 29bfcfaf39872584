#pragma once
// Printing router geometry and counting a branch's members for the line
// checks of the auto-router's tests.
#include <string>
#include <string_view>

#include "autorouter_site.h"
#include "geometry/values/d3_point_vector.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {

inline std::string xyz(const D3_Vector& v) {
    return rounded(static_cast<float>(v.x())) + " " + rounded(static_cast<float>(v.y())) + " " +
           rounded(static_cast<float>(v.z()));
}

inline std::string xyz(const D3_Point& p) { return xyz(p - D3_Point()); }

// The members of the branch element in the database.
inline int member_count(std::string_view branch) {
    int count = 0;
    for (DB_Element m = named(branch)->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) ++count;
    return count;
}

}  // namespace krv::testing
