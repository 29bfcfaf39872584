#pragma once
// A small dense linear solver: Gauss-Jordan elimination with the largest
// pivot of each column. Implemented in linear_solver.cpp.
#include <vector>

// Solves the n x n system a x = b. A column whose largest pivot is below
// 1e-6 counts in singular and is skipped; true when none is. False too when
// the matrix has fewer than n rows or a row fewer than n entries, or b fewer
// than n entries.
bool solveLinear(unsigned n, const std::vector<std::vector<double>>& a, const std::vector<double>& b,
                 std::vector<double>& x, int& singular);
