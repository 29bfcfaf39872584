#include "language/objects/geometry/maths/linear_solver.h"

#include <cmath>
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
    for (unsigned j = 0; j < n; ++j) {
        unsigned f = j;
        for (unsigned i = j + 1; i < n; ++i) {
            if (std::fabs(m[i][j]) > std::fabs(m[f][j])) f = i;
        }
        if (!(std::fabs(m[f][j]) >= 1e-6)) {
            ++singular;
            continue;
        }
        std::swap(m[f], m[j]);
        std::swap(r[f], r[j]);
        const double pivot = m[j][j];
        m[j][j] = 1.0;
        for (unsigned k = j + 1; k < n; ++k) m[j][k] /= pivot;
        r[j] /= pivot;
        for (unsigned i = 0; i < n; ++i) {
            if (i == j) continue;
            const double factor = m[i][j];
            for (unsigned k = j + 1; k < n; ++k) m[i][k] -= factor * m[j][k];
            r[i] -= factor * r[j];
            m[i][j] = 0.0;
        }
    }
    x = std::move(r);
    return singular == 0;
}
