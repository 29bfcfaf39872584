#pragma once
// A small dense linear solver: Gauss-Jordan elimination with the largest
// pivot of each column. The sized form works on fixed arrays, so that the
// intersections solve their 2 x 2 systems without a heap; both forms run the
// one elimination and give the same answers.
// Implemented in linear_solver.cpp.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

// Solves the n x n system a x = b. A column whose largest pivot is below
// 1e-6 counts in singular and is skipped; true when none is. False too when
// the matrix has fewer than n rows or a row fewer than n entries, or b fewer
// than n entries.
bool solveLinear(unsigned n, const std::vector<std::vector<double>>& a, const std::vector<double>& b,
                 std::vector<double>& x, int& singular);

// The elimination itself, on the first n rows of m and entries of r, in
// place; r ends as the answer. Answers the number of singular columns.
template <class Rows, class Values>
int eliminateLinear(unsigned n, Rows& m, Values& r) {
    int singular = 0;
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
    return singular;
}

// The same on an N x N system held by value.
template <unsigned N>
bool solveLinear(std::array<std::array<double, N>, N> m, std::array<double, N> r, std::array<double, N>& x,
                 int& singular) {
    singular = eliminateLinear(N, m, r);
    x = r;
    return singular == 0;
}
