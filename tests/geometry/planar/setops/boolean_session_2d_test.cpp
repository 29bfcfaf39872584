// The front end as the profile object will call it: operands that may be
// empty, the operations decided without the driver when one is, results
// that come out empty, and the error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/boolean_session_2d.h"
#include "geometry/planar/setops/z2q_builder.h"

namespace krv::testing {
namespace {

class BooleanSession2DTest : public Z2QTest {
protected:
    void SetUp() override {
        Z2QTest::SetUp();
        session().reset();
    }
    static BooleanSession2D& session() { return BooleanSession2D::instance(); }

    // A square of side 10 at (x, y), or an empty profile.
    static void profile(bool present, double x = 0, double y = 0) {
        // An empty profile is an object begun and ended with no curve between. It still takes a
        // place among the session's objects and so counts as an operand.
        BooleanSession2D& s = session();
        EXPECT_EQ(s.beginObject(), 0);
        if (present) {
            EXPECT_EQ(s.beginKCurve(), 0);
            for (const auto& [px, py] : {std::pair{x, y}, {x, y + 10}, {x + 10, y + 10}, {x + 10, y}}) {
                EXPECT_EQ(s.addSpan(px, py, 0.0), 0);
            }
            EXPECT_EQ(s.endKCurve(), 0);
        }
        EXPECT_EQ(s.endObject(), 0);
    }

    // The top object's curves: how many, and the first point of each.
    static std::string top_curves() {
        BooleanSession2D& s = session();
        // A starting value that is no valid count, so that an openObject() which reports success
        // without setting it shows up in the text.
        int32_t records = -1;
        const int32_t opened = s.openObject(0, records);
        if (opened != 0) return "open " + std::to_string(opened);
        std::string text = std::to_string(records) + ":";
        if (records == 0) return text;
        int32_t outer = 0;
        for (int32_t e = s.openKCurve(outer); e == 0; e = s.openKCurve(outer)) {
            double x = 0, y = 0, b = 0;
            // One span per curve is enough for its first point. The next curve can be opened
            // without reading the rest of this one.
            s.readSpan(x, y, b);
            text += " (" + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) + ")";
        }
        return text;
    }
};

TEST_F(BooleanSession2DTest, EmptyOperandsAreDecidedWithoutTheDriver) {
    struct Row {
        const char* what;
        bool lower, top;
        int32_t op;
        const char* result;
        int32_t driver_objects;
    };
    // Operation 2 is lower minus top and 3 is top minus lower. An empty operand has no object in
    // the driver, so the last column is 1 only where the square survives. In the fourth row the
    // square is the part subtracted, and its driver object has to go although the other operand
    // was never there.
    for (const Row row : {Row{"empty with a square", false, true, 1, "1: (0 0)", 1},
                          Row{"square minus empty", true, false, 2, "1: (0 0)", 1},
                          Row{"empty minus square", false, true, 2, "0:", 0},
                          Row{"square minus empty, top minus lower", true, false, 3, "0:", 0},
                          Row{"intersection with empty", false, true, 4, "0:", 0},
                          Row{"both empty", false, false, 1, "0:", 0}}) {
        session().reset();
        profile(row.lower);
        profile(row.top);
        EXPECT_EQ(session().operate(row.op), 0) << row.what;
        // Two operands become a single entry even when the result is empty, so operations can be
        // chained without counting which results had area.
        EXPECT_EQ(session().states().size(), 1U) << row.what;
        EXPECT_EQ(top_curves(), row.result) << row.what;
        EXPECT_EQ(z2q_work_area().objectCount, row.driver_objects) << row.what;
    }
}

TEST_F(BooleanSession2DTest, AnEmptyResultIsDeletedAndMarkedEmpty) {
    profile(true, 0, 0);
    // The squares span x = 0 to 10 and 50 to 60, so their intersection is empty although both
    // operands are present and the driver has to work it out.
    profile(true, 50, 0);
    EXPECT_EQ(session().operate(4), 0);
    EXPECT_EQ(session().states(), std::vector<int32_t>{0});
    EXPECT_EQ(z2q_work_area().objectCount, 0);
    EXPECT_EQ(top_curves(), "0:");
    session().reset();
    profile(true, 0, 0);
    profile(true, 5, 5);
    EXPECT_EQ(session().operate(1), 0);
    EXPECT_EQ(top_curves(), "1: (0 0)");
}

TEST_F(BooleanSession2DTest, ErrorsAndTheirTexts) {
    // The order matters: with nothing on the stack the code is -12, and after one profile the same
    // operation gives -13.
    EXPECT_EQ(session().operate(1), -12);
    EXPECT_EQ(BooleanSession2D::errorText(-12), "No objects for boolean operation");
    profile(true);
    EXPECT_EQ(session().operate(1), -13);
    EXPECT_EQ(BooleanSession2D::errorText(-13), "Only one object for boolean operation");
    int32_t curves = 0;
    // Index 0 is the top, so with one object in place 1 is the first index that does not exist.
    EXPECT_EQ(session().openObject(1, curves), -14);
    EXPECT_EQ(BooleanSession2D::errorText(-14), "Unknown object");
    EXPECT_EQ(BooleanSession2D::errorText(-11), "Too many spans");
    EXPECT_EQ(BooleanSession2D::errorText(-10), "Out of memory");
    EXPECT_EQ(BooleanSession2D::errorText(-20), "Set operation failed");
    // A code without a message gives an empty text.
    EXPECT_EQ(BooleanSession2D::errorText(-3), "");
    // Codes outside the operations, and an end with nothing begun, change nothing.
    EXPECT_EQ(session().operate(9), 0);
    EXPECT_EQ(session().operate(11), 0);
    EXPECT_EQ(session().endObject(), 0);
    EXPECT_EQ(session().states(), std::vector<int32_t>{1});
    // A k-curve of one point has no span.
    EXPECT_EQ(session().beginObject(), 0);
    EXPECT_EQ(session().beginKCurve(), 0);
    EXPECT_EQ(session().addSpan(1, 1, 0), 0);
    EXPECT_EQ(session().endKCurve(), -12);
}

TEST_F(BooleanSession2DTest, TheFiftyFirstProfileIsRefused) {
    for (int i = 0; i < kMaxObjects; ++i) profile(true, 20.0 * i, 0);
    EXPECT_EQ(session().beginObject(), 0);
    // The limit is met at the first curve and not at beginObject(), which still succeeds when the
    // driver is full.
    EXPECT_EQ(session().beginKCurve(), -11);
    EXPECT_EQ(BooleanSession2D::errorText(-11), "Too many spans");
    EXPECT_EQ(session().buildState(), 0);
    // The refused profile leaves no entry in the session and no object in the driver, so the
    // profiles before it remain usable.
    EXPECT_EQ(session().states().size(), static_cast<std::size_t>(kMaxObjects));
    EXPECT_EQ(z2q_work_area().objectCount, kMaxObjects);
}

TEST_F(BooleanSession2DTest, RemovingTheTop) {
    profile(true);
    profile(false);
    EXPECT_EQ(session().operate(10), 0);
    EXPECT_EQ(session().states(), std::vector<int32_t>{1});
    // The top was the empty profile, so removing it takes away an entry but no driver object. Only
    // the second removal brings the driver's count down to 0.
    EXPECT_EQ(z2q_work_area().objectCount, 1);
    EXPECT_EQ(session().operate(10), 0);
    EXPECT_TRUE(session().states().empty());
    EXPECT_EQ(z2q_work_area().objectCount, 0);
    EXPECT_EQ(session().operate(10), -12);
}

TEST_F(BooleanSession2DTest, AOneObjectOperationOnAnEmptyTopDoesNothing) {
    profile(false);
    EXPECT_EQ(session().operate(5), 0);
    EXPECT_EQ(top_curves(), "0:");
    // The empty entry stays underneath. The operation works on the top object alone, and a
    // clockwise square comes through it unchanged, still starting at (0, 0).
    profile(true, 0, 0);
    EXPECT_EQ(session().operate(5), 0);
    EXPECT_EQ(top_curves(), "1: (0 0)");
}

}  // namespace
}  // namespace krv::testing
