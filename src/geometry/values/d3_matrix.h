#pragma once
// A 3x3 matrix of doubles: an orientation (its columns are the axes of a frame
// in its owner's co-ordinates) or the rotation of a transform. Held by rows;
// exchanged with the transform, attribute and modelling code as nine doubles
// in column order. Orthonormality is tested on request, never enforced.
#include <iosfwd>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class D3_Matrix {
public:
    // The identity.
    constexpr D3_Matrix() : D3_Matrix(1.0) {}
    // s on the diagonal, 0 elsewhere.
    constexpr explicit D3_Matrix(double s) : m_{s, 0.0, 0.0, 0.0, s, 0.0, 0.0, 0.0, s} {}
    // From nine doubles in column order (element 3j + i is row i, column j);
    // a shorter vector is refused with std::invalid_argument.
    explicit D3_Matrix(const std::vector<double>& column_order);

    // The nine elements in column order.
    std::vector<double> asVector() const;

    // Rows and columns count from 0; an index other than 0 or 1 names 2, as
    // for the components of a point.
    constexpr double operator()(int row, int column) const { return m_[at(row, column)]; }
    constexpr double value(int row, int column) const { return m_[at(row, column)]; }
    constexpr double& element(int row, int column) { return m_[at(row, column)]; }
    constexpr const double& element(int row, int column) const { return m_[at(row, column)]; }
    // The three doubles of row i.
    constexpr double* row(int i) { return &m_[3 * vec3_index(i)]; }
    constexpr const double* row(int i) const { return &m_[3 * vec3_index(i)]; }

    // Exact tests.
    bool isIdentity() const;
    constexpr bool operator==(const D3_Matrix&) const = default;

    D3_Matrix operator+(const D3_Matrix& b) const;
    D3_Matrix operator-(const D3_Matrix& b) const;
    D3_Matrix& operator+=(const D3_Matrix& b);
    D3_Matrix& operator-=(const D3_Matrix& b);
    D3_Matrix operator*(double s) const;
    D3_Matrix& operator*=(double s);
    // Dividing by exactly 0 leaves the matrix as it is.
    D3_Matrix operator/(double s) const;
    D3_Matrix& operator/=(double s);

    // The product this * b.
    D3_Matrix operator*(const D3_Matrix& b) const;
    D3_Matrix& operator*=(const D3_Matrix& b);
    // M v.
    D3_Vector operator*(const D3_Vector& v) const;

    D3_Matrix transpose() const;
    double determinant() const;
    // A matrix is singular only when its determinant is exactly 0: then
    // inverseInto leaves out as it was and returns false, inverse gives the
    // zero matrix and invert leaves this matrix as it was and returns false.
    bool inverseInto(D3_Matrix& out) const;
    D3_Matrix inverse() const;
    bool invert();

    // Pre-multiply by the right-handed rotation about a world axis; degrees.
    void rotateX(double degrees);
    void rotateY(double degrees);
    void rotateZ(double degrees);
    // X, then Y, then Z; an angle of exactly 0 is skipped.
    void rotate(double ax, double ay, double az);

    // True when the squared Frobenius norm of (transpose * this - I) is at
    // most (2 tolerance)^2.
    bool isOrthonormal(double tolerance) const;

    // "D3_Matrix[", each row on a new line after ten blanks with every element
    // followed by ", ", then "]" with no new line.
    void print(std::ostream& os) const;

private:
    static constexpr int at(int row, int column) { return 3 * vec3_index(row) + vec3_index(column); }

    double m_[9]{};
};

// The row vector v times m: the transpose of m times v.
D3_Vector operator*(const D3_Vector& v, const D3_Matrix& m);

std::ostream& operator<<(std::ostream& os, const D3_Matrix& m);

inline constexpr D3_Matrix D3_IdentityMatrix{};
