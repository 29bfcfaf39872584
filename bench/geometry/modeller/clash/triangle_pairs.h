#pragma once
// The plain answer to "do two closed triangle meshes clash": every triangle
// pair by Moller's interval test, then, when no pair meets, whether a vertex
// of either lies inside the other by the parity of a ray's crossings.
#include <array>
#include <vector>

namespace clash_bench {

using Vec = std::array<double, 3>;
using Triangle = std::array<Vec, 3>;

bool triangles_meet(const Triangle& t, const Triangle& u);
// Odd crossings of the ray from p along a fixed skew direction.
bool inside(const Vec& p, const std::vector<Triangle>& mesh);
bool meshes_clash(const std::vector<Triangle>& a, const std::vector<Triangle>& b);

}  // namespace clash_bench
