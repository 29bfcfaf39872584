/*
 * The first half checks a dividing line as a signed distance, and how a tolerance turns that
 * distance into a side. The second half checks that a labelled region owns its outlines: square()
 * builds them, the region takes them over, and copies must be independent. Printing is compared
 * with the text of the parts, so their own formats can change without breaking these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "geometry/planar/d2_divide_line.h"
#include "geometry/planar/d2_labelled_region.h"

namespace {

TEST(D2DivideLineTest, ValuesAndSides) {
    // The normal (0, 2) is scaled to length 1 and the distance is minus its product with the
    // point, -3. The value at (1, 4) is then 4 - 3 = 1, which is side 1 at tolerance 0.5 but side
    // 0 at tolerance 2.
    const D2_DivideLine line(D2_Vector(0, 2), D2_Point(5, 3));
    EXPECT_EQ(line.normal(), D2_Vector(0, 1));
    EXPECT_EQ(line.distance(), -3.0);
    EXPECT_EQ(line.value({1, 4}), 1.0);
    EXPECT_EQ(line.side({1, 4}, 0.5), 1);
    EXPECT_EQ(line.side({1, 4}, 2.0), 0);
    EXPECT_EQ(line.side({1, 0}, 2.0), -1);

    const D2_DivideLine cut(D2_Vector(1, 0), -5.0);
    EXPECT_EQ(cut.value({5, 7}), 0.0);
    EXPECT_EQ(cut.side({4, 0}, 1e-6), -1);  // the kept side

    // A zero normal cannot be scaled and stays zero, so the value is the distance everywhere.
    const D2_DivideLine zero(D2_Vector(0, 0), D2_Point(5, 3));
    EXPECT_EQ(zero.normal(), D2_Vector());
    EXPECT_EQ(zero.value({100, -100}), zero.distance());
    EXPECT_EQ(D2_DivideLine(D2_Vector(), 2.5).value({7, 7}), 2.5);

    std::ostringstream os;
    os << cut;
    std::ostringstream normal;
    normal << D2_Vector(1, 0);
    EXPECT_EQ(os.str(), "D2_DivideLine[" + normal.str() + " -5]");
}

// The order of the corners sets the sign of the area: clockwise, size 2 gives -4, as the inner
// outline below expects.
std::unique_ptr<D2_LabelledPolygon> square(double size, bool clockwise) {
    auto p = std::make_unique<D2_LabelledPolygon>();
    p->addVertex(0, 0, 1);
    if (clockwise) {
        p->addVertex(0, size, 2);
        p->addVertex(size, size, 3);
        p->addVertex(size, 0, 4);
    } else {
        p->addVertex(size, 0, 2);
        p->addVertex(size, size, 3);
        p->addVertex(0, size, 4);
    }
    return p;
}

TEST(D2LabelledRegionTest, OwnsAndCopiesItsOutlines) {
    D2_LabelledRegion region(square(10, false));
    region.addInner(square(2, true));
    EXPECT_EQ(region.outer().area(), 100.0);
    ASSERT_EQ(region.numberOfInners(), 1);
    EXPECT_EQ(region.inner(0).area(), -4.0);
    EXPECT_THROW(region.inner(1), std::out_of_range);

    D2_LabelledRegion copy = region;
    EXPECT_EQ(copy, region);
    EXPECT_NE(&copy.outer(), &region.outer());
    // Labels take part in equality, so changing one in the copy shows that the outlines are not
    // shared.
    copy.outer().setLabel(0, 9);
    EXPECT_FALSE(copy == region);
    copy = region;
    EXPECT_EQ(copy, region);
    // Self-assignment must not release the outlines before reading them.
    copy = copy;
    EXPECT_EQ(copy, region);
    copy.addInner(square(1, true));
    EXPECT_FALSE(copy == region);

    EXPECT_THROW(D2_LabelledRegion(nullptr), std::invalid_argument);
    EXPECT_THROW(region.addInner(nullptr), std::invalid_argument);
    // The refused null leaves the count at 1.
    EXPECT_EQ(region.numberOfInners(), 1);
    EXPECT_EQ(D2_LabelledRegion().outer().numberOfVertices(), 0);
}

TEST(D2LabelledRegionTest, PrintForm) {
    const D2_LabelledRegion region(square(1, true));
    std::ostringstream os;
    os << region;
    std::ostringstream outer;
    outer << region.outer();
    // The INNERS heading is printed even when there are none.
    EXPECT_EQ(os.str(), "D2_LabelledRegion[\nouter = \n" + outer.str() + "\nINNERS:\n]");
}

}  // namespace
