/*
 * Checks transforms made of a rotation matrix and a shift, which take a point to rotation times
 * point plus shift, and the pair of transforms that links a plane with the XY plane. A rotation
 * may be absent, and many tests cover that form beside the one with a matrix, because both must
 * give the same answers. Operations that can fail report it through their result, and the tests
 * then compare the target with its earlier value. Rounded results go through expect_near, exact
 * ones through plain equality.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/values/d3_plane_transform.h"
#include "geometry/values/d3_transform.h"
#include "tests/geometry/values/value_checks.h"

namespace {

// Column j is where the rotation sends axis j, so the frame tests can read the image of each axis
// straight from the matrix.
D3_Vector column(const D3_Matrix& m, int j) { return {m(0, j), m(1, j), m(2, j)}; }

// A turned and shifted transform with a general rotation.
D3_Transform placed() {
    D3_Transform t;
    // The order matters: rotations turn the shift as well, so translating last keeps the shift at
    // exactly (1, -2, 3).
    t.rotate(10, 20, 30);
    t.translate(D3_Vector(1, -2, 3));
    return t;
}

TEST(D3TransformTest, DefaultAndIdentityForms) {
    const D3_Transform none;
    EXPECT_TRUE(none.isIdentity());
    EXPECT_EQ(none.rotation(), D3_IdentityMatrix);
    std::ostringstream out;
    out << none;
    EXPECT_EQ(out.str(), "D3_Transform[\nNo rotation\n0 0 0]");

    // An exact identity matrix is held as no rotation; the numbers stay.
    const D3_Transform from_identity(D3_IdentityMatrix, D3_Vector(1, 2, 3));
    std::ostringstream shown;
    shown << from_identity;
    EXPECT_EQ(shown.str(), "D3_Transform[\nNo rotation\n1 2 3]");
    std::vector<double> twelve;
    from_identity.asVector(twelve);
    EXPECT_EQ(twelve, (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3}));

    // A matrix made by an operation stays even when it is the identity.
    D3_Transform turned;
    // Turning by zero degrees still creates a matrix, which the print shows as three rows in place
    // of "No rotation".
    turned.rotateZ(0);
    std::ostringstream rows;
    rows << turned;
    EXPECT_EQ(rows.str(), "D3_Transform[\n1 0 0\n0 1 0\n0 0 1\n0 0 0]");
    EXPECT_TRUE(turned.isRotationIdentity());
    EXPECT_EQ(turned, none);  // an explicit identity equals no rotation
    turned.setIdentity();
    EXPECT_EQ(turned, none);
}

TEST(D3TransformTest, TwelveNumberForm) {
    // The matrix comes first, column by column, then the shift. The first three numbers, (0, 1,
    // 0), are the image of the x axis, so (1, 0, 0) goes to (0, 1, 0) + (4, 5, 6) = (4, 6, 6).
    const std::vector<double> numbers{0, 1, 0, -1, 0, 0, 0, 0, 1, 4, 5, 6};
    const D3_Transform t(numbers);
    EXPECT_FALSE(t.isRotationIdentity());
    EXPECT_EQ(t.shift(), D3_Vector(4, 5, 6));
    EXPECT_EQ(t.apply(D3_Point(1, 0, 0)), D3_Point(4, 6, 6));
    // The old 99 must be gone afterwards: asVector replaces the contents and does not append to
    // them.
    std::vector<double> back{99};
    t.asVector(back);
    EXPECT_EQ(back, numbers);
    EXPECT_TRUE(D3_Transform(std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}).isIdentity());
}

TEST(D3TransformTest, ShortTwelveNumberFormIsRefused) {
    // Eleven numbers are one short of nine for the matrix and three for the shift.
    EXPECT_THROW(D3_Transform(std::vector<double>(11, 0.0)), std::invalid_argument);
    EXPECT_THROW(D3_Transform(std::vector<double>{}), std::invalid_argument);
}

TEST(D3TransformTest, RotationsTurnTheShiftToo) {
    D3_Transform t;
    t.rotateZ(90);
    expect_near(t.apply(D3_Point(1, 0, 0)), D3_Point(0, 1, 0));
    D3_Transform shifted(D3_IdentityMatrix, D3_Vector(1, 0, 0));
    shifted.rotateZ(90);
    expect_near(shifted.shift(), D3_Vector(0, 1, 0));
    // Every axis turns like the matrix's own rotations.
    D3_Matrix m;
    m.rotate(10, 20, 30);
    EXPECT_EQ(placed().rotation(), m);
    // The order of the turns shows in the shift: the turn about x takes (0, 0, 1) to (0, -1, 0),
    // and the turn about y then leaves it alone, since it lies on that axis.
    D3_Transform xy;
    xy.translate(D3_Vector(0, 0, 1));
    xy.rotateX(90);
    xy.rotateY(90);
    expect_near(xy.shift(), D3_Vector(0, -1, 0));
    D3_Transform skipped(D3_IdentityMatrix, D3_Vector(1, 2, 3));
    skipped.rotate(0, 0, 0);
    EXPECT_EQ(skipped.rotation(), D3_IdentityMatrix);
}

TEST(D3TransformTest, CompositionAppliesTheRightOperandFirst) {
    const D3_Transform a = placed();
    D3_Transform b;
    b.rotateY(-40);
    b.translate(D3_Vector(5, 0, -1));
    const D3_Point p(0.5, 7, -2);
    expect_near((a * b).apply(p), a.apply(b.apply(p)));
    const D3_Transform shift_a(D3_IdentityMatrix, D3_Vector(1, 0, 0));
    // The next two products mix an operand without a rotation with one that has a matrix, once on
    // each side, since either may be absent.
    expect_near((shift_a * b).apply(p), shift_a.apply(b.apply(p)));
    expect_near((a * shift_a).apply(p), a.apply(shift_a.apply(p)));

    // With no rotation on either side the product has none either, and the shifts simply add: (1,
    // 0, 0) + (0, 2, 0).
    const D3_Transform product = shift_a * D3_Transform(D3_IdentityMatrix, D3_Vector(0, 2, 0));
    std::ostringstream out;
    out << product;
    EXPECT_EQ(out.str(), "D3_Transform[\nNo rotation\n1 2 0]");
}

TEST(D3TransformTest, Inversion) {
    const D3_Transform a = placed();
    const D3_Point p(3, -1, 2);
    expect_near(a.inverse().apply(a.apply(p)), p);
    D3_Transform in_place = a;
    ASSERT_TRUE(in_place.invert());
    expect_near(in_place.apply(a.apply(p)), p);
    const D3_Transform shift(D3_IdentityMatrix, D3_Vector(1, 2, 3));
    EXPECT_EQ(shift.inverse().shift(), D3_Vector(-1, -2, -3));
    EXPECT_TRUE(shift.inverse().isRotationIdentity());
    D3_Transform target = a;  // a rotated target loses its matrix
    ASSERT_TRUE(shift.inverseInto(target));
    EXPECT_TRUE(target.isRotationIdentity());
}

TEST(D3TransformTest, SingularRotationIsNotInverted) {
    // An all-zero matrix has no inverse. inverse() has no way to report that and gives the
    // identity, while invert() and inverseInto() return false and leave their target as it was.
    const D3_Transform flat(D3_Matrix(0.0), D3_Vector(1, 2, 3));
    EXPECT_TRUE(flat.inverse().isIdentity());
    D3_Transform kept = flat;
    EXPECT_FALSE(kept.invert());
    EXPECT_EQ(kept, flat);
    D3_Transform target(D3_IdentityMatrix, D3_Vector(7, 8, 9));
    EXPECT_FALSE(flat.inverseInto(target));
    EXPECT_EQ(target.shift(), D3_Vector(7, 8, 9));
    D3_Plane plane(D3_ZAxis, D3_Point(0, 0, 5));
    EXPECT_FALSE(flat.applyToPlane(plane));
    EXPECT_EQ(plane.normal(), D3_ZAxis);
    EXPECT_EQ(plane.d(), -5.0);
}

TEST(D3TransformTest, PlanesAndBoxesMove) {
    const D3_Transform a = placed();
    const D3_Plane plane(D3_Vector(1, 2, 2), D3_Point(1, 1, 1));
    D3_Plane moved = plane;
    ASSERT_TRUE(a.applyToPlane(moved));
    // A rigid move keeps signed distances. The first point lies on the plane and the other two are
    // 2/3 behind it, for example 3/3 - 5/3 for (3, 0, 0), so a flipped normal would show.
    for (const D3_Point& p : {D3_Point(1, 1, 1), D3_Point(3, 0, 0), D3_Point(-3, 1, 2)}) {
        EXPECT_NEAR(moved.distance(a.apply(p)), plane.distance(p), 1e-12);
    }
    D3_Transform turn;
    turn.rotateZ(45);
    // The new box encloses the turned corners: (0, 1) goes to x = -0.7071, (1, 0) to x = 0.7071
    // and (1, 1) to y = 1.4142. The z range is untouched by a turn about z.
    const D3_Limits box = turn.applyToLimits(D3_Limits(0, 1, 0, 1, 0, 2));
    EXPECT_NEAR(box.minX(), -0.7071067811865476, 1e-15);
    EXPECT_NEAR(box.maxX(), 0.7071067811865476, 1e-15);
    EXPECT_NEAR(box.maxY(), 1.4142135623730951, 1e-15);
    EXPECT_EQ(box.maxZ(), 2.0);
    // The empty box has no corners to move: it stays empty.
    EXPECT_TRUE(a.applyToLimits(D3_Limits()).isEmpty());
    EXPECT_TRUE(D3_Transform().applyToLimits(D3_Limits()).isEmpty());
}

TEST(D3TransformTest, Frames) {
    D3_Transform t;
    // The direction is scaled to unit length and becomes the x column. The other two columns
    // complete a right-handed frame: (0, 0, 1) cross (0, -1, 0) is (1, 0, 0).
    ASSERT_TRUE(t.setFromOriginAndDirection(D3_Point(1, 2, 3), D3_Vector(0, 0, 5)));
    EXPECT_EQ(column(t.rotation(), 0), D3_Vector(0, 0, 1));
    EXPECT_EQ(column(t.rotation(), 1), D3_Vector(0, -1, 0));
    EXPECT_EQ(column(t.rotation(), 2), D3_Vector(1, 0, 0));
    EXPECT_EQ(t.shift(), D3_Vector(1, 2, 3));
    ASSERT_TRUE(t.setFromOriginAndDirection(D3_Point(), D3_Vector(1, 1, 0)));
    expect_near(t.applyToVector(D3_XAxis), D3_Vector(1, 1, 0).unit());
    EXPECT_NEAR(t.determinant(), 1.0, 1e-15);

    const D3_Transform before = t;
    EXPECT_FALSE(t.setFromOriginAndDirection(D3_Point(5, 5, 5), D3_Vector()));
    // (1, 1, 0) and (2, 2, 0) are parallel and span no plane, so no frame can be built from them.
    // None of the three refusals may move the origin to (5, 5, 5) either.
    EXPECT_FALSE(t.setFromOriginAndAxes(D3_Point(5, 5, 5), D3_Vector(1, 1, 0), D3_Vector(2, 2, 0)));
    EXPECT_FALSE(t.setFromOriginAndAxes(D3_Point(5, 5, 5), D3_Vector(), D3_Vector(0, 1, 0)));
    EXPECT_EQ(t, before);

    // Only the first axis is taken as it points. The second gives up its part along the first, so
    // (1, 1, 0) becomes (0, 1, 0) and the frame is the identity.
    ASSERT_TRUE(t.setFromOriginAndAxes(D3_Point(0, 0, 1), D3_Vector(2, 0, 0), D3_Vector(1, 1, 0)));
    EXPECT_EQ(t.rotation(), D3_IdentityMatrix);
    ASSERT_TRUE(t.setFromOriginAndAxes(D3_Point(), D3_Vector(0, 1, 0), D3_Vector(0, 0, 1)));
    expect_near(t.applyToVector(D3_ZAxis), D3_XAxis);
}

TEST(D3TransformTest, ZDirection) {
    D3_Transform t(D3_IdentityMatrix, D3_Vector(1, 1, 1));
    // This works the opposite way to the frames above: the rotation carries the given direction
    // onto +z, not an axis onto the direction. The shift is left alone.
    t.setZDirection(D3_Vector(0, 0, -1));
    EXPECT_EQ(t.rotation(), from_rows({-1, 0, 0, 0, 1, 0, 0, 0, -1}));
    EXPECT_EQ(t.shift(), D3_Vector(1, 1, 1));
    t.setZDirection(D3_Vector(1, 2, 3));
    expect_near(t.applyToVector(D3_Vector(1, 2, 3).unit()), D3_ZAxis);
    EXPECT_TRUE(t.isOrthogonal(1e-12));
    t.setZDirection(D3_Vector());
    EXPECT_EQ(t.rotation(), from_rows({0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(D3TransformTest, Mappings) {
    D3_Transform t;
    // The arguments are the source point, the target point, the source direction and the target
    // direction. Equal pairs must give a transform that moves nothing.
    ASSERT_TRUE(t.setMapping(D3_Point(1, 2, 3), D3_Point(1, 2, 3), D3_Vector(1, 2, 0), D3_Vector(1, 2, 0)));
    expect_near(t.apply(D3_Point(4, 5, 6)), D3_Point(4, 5, 6));
    ASSERT_TRUE(t.setMapping(D3_Point(), D3_Point(10, 0, 0), D3_Vector(0, 1, 1), D3_Vector(0, 1, 1)));
    expect_near(t.shift(), D3_Vector(10, 0, 0));
    expect_near(t.applyToVector(D3_Vector(1, 2, 3)), D3_Vector(1, 2, 3));
    ASSERT_TRUE(t.setMapping(D3_Point(1, 0, 0), D3_Point(0, 0, 5), D3_XAxis, D3_Vector(0, 3, 0)));
    // (3, 0, 0) lies 2 along x from the source point, so it lands 2 along y from the target point
    // (0, 0, 5).
    expect_near(t.apply(D3_Point(3, 0, 0)), D3_Point(0, 2, 5));

    const D3_Transform before = t;
    EXPECT_FALSE(t.setMapping(D3_Point(), D3_Point(), D3_Vector(), D3_XAxis));
    EXPECT_FALSE(t.setMapping(D3_Point(), D3_Point(), D3_XAxis, D3_Vector()));
    // The source pair is the x axis twice, which fixes no frame, although the target pair would.
    EXPECT_FALSE(t.setMappingByAxes(D3_Point(), D3_Point(), D3_XAxis, D3_XAxis, D3_XAxis, D3_YAxis));
    EXPECT_EQ(t, before);
    ASSERT_TRUE(t.setMappingByAxes(D3_Point(), D3_Point(0, 0, 1), D3_XAxis, D3_YAxis, D3_YAxis, D3_MinusXAxis));
    expect_near(t.apply(D3_Point(1, 0, 0)), D3_Point(0, 1, 1));
    // x goes to y and y to -x, so their cross product z stays where it is and only the shift moves
    // this point.
    expect_near(t.apply(D3_Point(0, 0, 1)), D3_Point(0, 0, 2));
}

TEST(D3TransformTest, OrthogonalityAndDeterminant) {
    const D3_Transform none;
    EXPECT_TRUE(none.isOrthogonal(0.001));
    EXPECT_TRUE(none.isOrthogonal(0.0));
    EXPECT_EQ(none.determinant(), 1.0);
    struct Case {
        double first_column_length;
        bool orthogonal;
    };
    // The tolerance bounds how far a column's length may be from one: 0.0009 off passes in either
    // direction, 0.001 off does not.
    for (const Case c : {Case{1.0009, true}, Case{1.001, false}, Case{0.9991, true}}) {
        const D3_Transform t(from_rows({c.first_column_length, 0, 0, 0, 1, 0, 0, 0, 1}), D3_Vector());
        EXPECT_EQ(t.isOrthogonal(0.001), c.orthogonal) << c.first_column_length;
    }
    // A reflection has perpendicular unit columns, so isOrthogonal accepts it. Only the sign of
    // the determinant tells it from a turn.
    const D3_Transform mirror(from_rows({-1, 0, 0, 0, 1, 0, 0, 0, 1}), D3_Vector());
    EXPECT_EQ(mirror.determinant(), -1.0);
    EXPECT_TRUE(mirror.isOrthogonal(0.0));
    EXPECT_NEAR(placed().determinant(), 1.0, 1e-15);
}

TEST(D3PlaneTransformTest, CarriesTheXYPlaneOntoThePlane) {
    const D3_PlaneTransform z5(D3_Plane(D3_ZAxis, D3_Point(0, 0, 5)));
    expect_near(z5.toPlane().apply(D3_Point()), D3_Point(0, 0, 5));
    // How the axes lie within the plane is left open, so just the height and the distance from the
    // origin are checked: (3, 4, 5) is sqrt(9 + 16) = 5 away from (0, 0, 5), the image of the
    // origin.
    const D3_Point flat = z5.fromPlane().apply(D3_Point(3, 4, 5));
    EXPECT_NEAR(flat.z(), 0.0, 1e-12);
    EXPECT_NEAR(flat.distance(D3_Point()), 5.0, 1e-12);

    const D3_Plane slanted(D3_Vector(1, -2, 2), D3_Point(4, 1, -3));
    D3_PlaneTransform t(slanted);
    // The constructor has already filled both transforms, as z5 above shows. compute() is called
    // here for its result, which tells whether the plane had a usable normal.
    ASSERT_TRUE(t.compute());
    for (const D3_Point& p : {D3_Point(), D3_Point(1, 0, 0), D3_Point(-7, 3, 0)}) {
        EXPECT_NEAR(slanted.distance(t.toPlane().apply(p)), 0.0, 1e-12);
        expect_near(t.fromPlane().apply(t.toPlane().apply(p)), p);
    }
    expect_near(t.toPlane().applyToVector(D3_ZAxis), slanted.normal());
}

TEST(D3PlaneTransformTest, PlaneWithoutNormalIsReported) {
    // The braces matter: with round ones this line would declare a function.
    D3_PlaneTransform t{D3_Plane()};
    EXPECT_FALSE(t.compute());
    EXPECT_TRUE(t.toPlane().isIdentity());
    EXPECT_TRUE(t.fromPlane().isIdentity());
}

TEST(D3PlaneTransformTest, PrintForm) {
    const D3_PlaneTransform t(D3_Plane(D3_ZAxis, D3_Point(0, 0, 2)));
    std::ostringstream out;
    out << t;
    const std::string text = out.str();
    // rfind with start 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(text.rfind("D3_PlaneTransform[\nD3_Plane[D3_Vector[0, 0, 1]  -2]\nD3_Transform[\n", 0), 0U) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "]\n]");
    // The shift (0, 0, 2) closes the first matrix, so toPlane is printed before fromPlane.
    EXPECT_NE(text.find("0 0 2]\nD3_Transform[\n"), std::string::npos) << text;
}

}  // namespace
