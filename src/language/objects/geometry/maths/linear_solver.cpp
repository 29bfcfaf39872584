/*
 * Checks the sizes of a system held in vectors, then solves a copy of it.
 */
#include "language/objects/geometry/maths/linear_solver.h"

#include <utility>

bool solveLinear(unsigned n, const std::vector<std::vector<double>>& a, const std::vector<double>& b,
                 std::vector<double>& x, int& singular) {
    singular = 0;
    if (a.empty() || b.empty() || b.size() < n || a.size() < n) return false;
    for (unsigned i = 0; i < n; ++i) {
        if (a[i].size() < n) return false;
    }
    std::vector<std::vector<double>> m(a.begin(), a.begin() + n);
    std::vector<double> r(b.begin(), b.begin() + n);
    singular = eliminateLinear(n, m, r);
    // x is written even when columns were singular, so it is a solution only if the answer is
    // true.
    x = std::move(r);
    return singular == 0;
}
