/*
 * Implements 3x3 matrix arithmetic, inversion, rotation and the orthonormality test on nine
 * doubles held by rows. Element (i, j) sits at index 3i + j, while the vector constructor and
 * asVector exchange the same numbers in column order. Determinant and inverse share one adjugate
 * and one expansion, and the rotations about the axes work in place on pairs of rows. The binary
 * operators work on a copy or a fresh result and leave their operands unchanged.
 */
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "geometry/values/axis_turn.h"
#include "geometry/values/d3_matrix.h"

namespace {

// The transposed cofactors of m, by rows: element (i, j) is the cofactor of
// element (j, i). Its first row dotted with m's first column is the
// determinant expanded along that column.
void adjugate(const D3_Matrix& m, double (&adj)[9]) {
    adj[0] = m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1);
    adj[1] = m(0, 2) * m(2, 1) - m(0, 1) * m(2, 2);
    adj[2] = m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1);
    adj[3] = m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2);
    adj[4] = m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0);
    adj[5] = m(0, 2) * m(1, 0) - m(0, 0) * m(1, 2);
    adj[6] = m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0);
    adj[7] = m(0, 1) * m(2, 0) - m(0, 0) * m(2, 1);
    adj[8] = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
}

// adj must be the adjugate of this same m. Both determinant and inverseInto come through here, so
// they agree exactly on which matrices are singular.
double first_column_expansion(const D3_Matrix& m, const double (&adj)[9]) {
    return m(0, 0) * adj[0] + m(1, 0) * adj[1] + m(2, 0) * adj[2];
}

// Turns the rows of the matrix as the turn says.
void turn_rows(D3_Matrix& m, const AxisTurn& turn) {
    // Combining two rows column by column is the same as multiplying by the rotation on the left;
    // the row of the rotation axis itself does not change.
    for (int k = 0; k < 3; ++k) turn_pair(m.element(turn.first, k), m.element(turn.second, k), turn);
}

}  // namespace

D3_Matrix::D3_Matrix(const std::vector<double>& column_order) {
    // Only a shortage is refused; elements after the ninth are ignored.
    if (column_order.size() < 9) {
        throw std::invalid_argument("D3_Matrix: nine numbers in column order are needed");
    }
    for (int j = 0; j < 3; ++j) {
        // The two index forms swap the roles of row and column: column_order[1] is row 1, column
        // 0, and goes to m_[3].
        for (int i = 0; i < 3; ++i) m_[3 * i + j] = column_order[static_cast<std::size_t>(3 * j + i)];
    }
}

std::vector<double> D3_Matrix::asVector() const {
    std::vector<double> out(9);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) out[static_cast<std::size_t>(3 * j + i)] = m_[3 * i + j];
    }
    return out;
}

bool D3_Matrix::isIdentity() const { return *this == D3_IdentityMatrix; }

D3_Matrix D3_Matrix::operator+(const D3_Matrix& b) const {
    D3_Matrix r = *this;
    return r += b;
}

D3_Matrix D3_Matrix::operator-(const D3_Matrix& b) const {
    D3_Matrix r = *this;
    return r -= b;
}

D3_Matrix& D3_Matrix::operator+=(const D3_Matrix& b) {
    for (int k = 0; k < 9; ++k) m_[k] += b.m_[k];
    return *this;
}

D3_Matrix& D3_Matrix::operator-=(const D3_Matrix& b) {
    for (int k = 0; k < 9; ++k) m_[k] -= b.m_[k];
    return *this;
}

D3_Matrix D3_Matrix::operator*(double s) const {
    D3_Matrix r = *this;
    return r *= s;
}

D3_Matrix& D3_Matrix::operator*=(double s) {
    for (double& e : m_) e *= s;
    return *this;
}

D3_Matrix D3_Matrix::operator/(double s) const {
    D3_Matrix r = *this;
    return r /= s;
}

D3_Matrix& D3_Matrix::operator/=(double s) {
    if (s == 0.0) return *this;
    for (double& e : m_) e /= s;
    return *this;
}

D3_Matrix D3_Matrix::operator*(const D3_Matrix& b) const {
    D3_Matrix r(0.0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += m_[3 * i + k] * b.m_[3 * k + j];
            r.m_[3 * i + j] = sum;
        }
    }
    return r;
}

// The product is complete in a separate matrix before the assignment, so multiplying a matrix by
// itself this way is correct too.
D3_Matrix& D3_Matrix::operator*=(const D3_Matrix& b) { return *this = *this * b; }

D3_Vector D3_Matrix::operator*(const D3_Vector& v) const {
    D3_Vector r;
    for (int i = 0; i < 3; ++i) r[i] = m_[3 * i] * v.x() + m_[3 * i + 1] * v.y() + m_[3 * i + 2] * v.z();
    return r;
}

D3_Vector operator*(const D3_Vector& v, const D3_Matrix& m) { return m.transpose() * v; }

D3_Matrix D3_Matrix::transpose() const {
    D3_Matrix r(0.0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.m_[3 * j + i] = m_[3 * i + j];
    }
    return r;
}

double D3_Matrix::determinant() const {
    double adj[9];
    adjugate(*this, adj);
    return first_column_expansion(*this, adj);
}

bool D3_Matrix::inverseInto(D3_Matrix& out) const {
    double adj[9];
    adjugate(*this, adj);
    const double d = first_column_expansion(*this, adj);
    // The test is exact, with no tolerance for small determinants: a diagonal of 0.001 has a
    // determinant of about 1e-9 and still inverts, to a diagonal of about 1000.
    if (d == 0.0) return false;
    // Every element comes from the adjugate, so out may be this matrix.
    for (int k = 0; k < 9; ++k) out.m_[k] = adj[k] / d;
    return true;
}

D3_Matrix D3_Matrix::inverse() const {
    // This starting value is what the caller gets for a singular matrix, as inverseInto then
    // leaves r alone. The flag is dropped here, so callers that must tell the cases apart need
    // inverseInto or invert.
    D3_Matrix r(0.0);
    inverseInto(r);
    return r;
}

bool D3_Matrix::invert() { return inverseInto(*this); }

void D3_Matrix::rotateX(double degrees) { turn_rows(*this, axis_turn(0, degrees)); }

void D3_Matrix::rotateY(double degrees) { turn_rows(*this, axis_turn(1, degrees)); }

void D3_Matrix::rotateZ(double degrees) { turn_rows(*this, axis_turn(2, degrees)); }

// Each turn multiplies on the left, so the result is Rz Ry Rx times the old matrix, and the order
// matters. For 90, 0, 90 on the identity, the y column turns to z about X and then stays there
// about Z; with Z first it would end at -x.
void D3_Matrix::rotate(double ax, double ay, double az) {
    if (ax != 0.0) rotateX(ax);
    if (ay != 0.0) rotateY(ay);
    if (az != 0.0) rotateZ(az);
}

bool D3_Matrix::isOrthonormal(double tolerance) const {
    // Storage is by rows, so column i is found at i, 3 + i and 6 + i.
    const auto column_dot = [this](int i, int j) {
        return m_[i] * m_[j] + m_[3 + i] * m_[3 + j] + m_[6 + i] * m_[6 + j];
    };
    // Written as "not at least 0" so that a NaN anywhere fails the test
    // instead of slipping past every comparison.
    double budget = 4.0 * tolerance * tolerance;
    // The diagonal of transpose times matrix holds the squared column lengths, which should be 1.
    // With tolerance 0.001 the budget is 4e-6: a column of length 1.0009 uses about 3.24e-6 of it,
    // while one of length 1.001 uses about 4.004e-6 and fails. The budget is common to all the
    // terms and only shrinks, so a negative value can end the test early.
    for (int j = 0; j < 3; ++j) {
        const double off = column_dot(j, j) - 1.0;
        budget -= off * off;
        if (!(budget >= 0.0)) return false;
    }
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pair : kPairs) {
        const double d = column_dot(pair[0], pair[1]);
        // The product is symmetric, so each pair of columns appears twice off the diagonal; the
        // factor 2 counts both while only three pairs are visited.
        budget -= 2.0 * d * d;
        if (!(budget >= 0.0)) return false;
    }
    return true;
}

void D3_Matrix::print(std::ostream& os) const {
    os << "D3_Matrix[";
    for (int i = 0; i < 3; ++i) {
        os << "\n          ";
        for (int j = 0; j < 3; ++j) os << m_[3 * i + j] << ", ";
    }
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D3_Matrix& m) {
    m.print(os);
    return os;
}
