// Views: each routine's checks in order and the one request it sends.
#include <functional>

#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/interface_fixture.h"

namespace krv::testing {
namespace {

class ViewRoutines : public InterfaceTest {};

TEST_F(ViewRoutines, StartViewNormalisesTheWindowAfterItsChecks) {
    define(3);
    int32_t view = 0;
    // The window is given as two opposite corners, (10, 20) and (0, 5). Sorting each axis by
    // itself gives the low corner (0, 5) and the high corner (10, 20) that the driver receives.
    GSTVEW(2, 3, {10, 20, 0, 5}, view);
    ASSERT_EQ(calls_of(10, 3).size(), 1u);
    const DriverCall call = calls_of(10, 3)[0];
    EXPECT_EQ(call.ints, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(call.reals, (std::vector<float>{0, 5, 10, 20}));
    EXPECT_EQ(view, 2);
    // Forgets the accepted request, so the empty check at the end covers just the three refused
    // calls.
    driver_calls().clear();
    // The window's extent is checked before the picture is looked up; the
    // picture's range before either.
    GSTVEW(2, 9, {1, 0, 1, 5}, view);
    EXPECT_EQ(codes(), (std::vector<int32_t>{41}));
    // Both x values are 1, so this window is empty too; 44 instead of 41 shows that the picture's
    // range is tested first.
    GSTVEW(2, 0, {1, 0, 1, 5}, view);
    EXPECT_EQ(codes(), (std::vector<int32_t>{44}));
    // With a window of real extent the lookup is reached at last, and picture 9, which was not
    // defined, gives 4.
    GSTVEW(2, 9, {0, 0, 1, 5}, view);
    EXPECT_EQ(codes(), (std::vector<int32_t>{4}));
    EXPECT_TRUE(driver_calls().empty());
}

TEST_F(ViewRoutines, WorkstationAndPictureRanges) {
    std::array<float, 4> values{1, 2, 3, 4};
    struct Case {
        const char* what;
        // Holds the call unexecuted until the loop has cleared the driver's list, so each row is
        // measured by itself.
        std::function<void()> call;
        std::vector<int32_t> errors;
        // Compared only when errors is empty; the 0 in the refused rows is not looked at.
        int32_t operation;  // sent when no error
        std::vector<int32_t> ints;
    };
    // Workstation 0 passes for update and regenerate but is refused by GFIVEW. Several routines
    // share an operation and differ in an integer: GSTBIX and GSTTHX send 11 with 1 or 2, and the
    // transient routines send 10 with 0, 1 or 3. The repair mode -7 goes out as -1, and a viewport
    // of four zeros is accepted where {0, 0, 0, 5} is not.
    const std::vector<Case> cases{
        {"update 0 0", [] { GUPVEW(0, 0); }, {}, 6, {0, 0}},
        {"regenerate 0 0", [] { GRGVEW(0, 0); }, {}, 12, {0, 0}},
        {"update 256", [] { GUPVEW(256, 1); }, {43}, 0, {}},
        {"regenerate picture 8192", [] { GRGVEW(1, 8192); }, {44}, 0, {}},
        {"finish 0", [] { GFIVEW(0); }, {43}, 0, {}},
        {"finish 4", [] { GFIVEW(4); }, {}, 4, {4}},
        {"change mode 5", [&] { GCHVEW(1, 5, values); }, {43}, 0, {}},
        {"change mode 4", [&] { GCHVEW(1, 4, values); }, {}, 5, {1, 4}},
        {"resize", [] { GRSVEW(9); }, {}, 7, {9}},
        {"repair, negative mode", [] { GRPVEW(2, {0, 0, 0, 0}, -7); }, {}, 8, {2, -1, 0, 0, 0, 0}},
        {"repair, empty viewport", [] { GRPVEW(2, {0, 0, 0, 5}, 1); }, {41}, 0, {}},
        {"attribute 1", [] { GSTBIX(3, 12); }, {}, 11, {3, 1, 12}},
        {"attribute 2", [] { GSTTHX(3, 7); }, {}, 11, {3, 2, 7}},
        {"segment highlight", [] { GSTSHX(5); }, {}, 15, {1, 5}},
        {"transient on", [] { GSTTMD(); }, {}, 10, {0}},
        {"transient off", [] { GFITMD(); }, {}, 10, {1}},
        {"transient option", [] { GSTTMX(false); }, {}, 10, {3}},
        {"colour", [] { GCHCOL(17); }, {}, 13, {17}},
    };
    for (const Case& c : cases) {
        driver_calls().clear();
        c.call();
        EXPECT_EQ(codes(), c.errors) << c.what;
        if (c.errors.empty()) {
            // Exactly one request is allowed, so a routine that sent a second one would fail. The
            // reals are not compared, which matters for GCHVEW.
            ASSERT_EQ(driver_calls().size(), 1u) << c.what;
            EXPECT_EQ(driver_calls()[0].operation, c.operation) << c.what;
            EXPECT_EQ(driver_calls()[0].ints, c.ints) << c.what;
        } else {
            EXPECT_TRUE(driver_calls().empty()) << c.what;
        }
    }
}

TEST_F(ViewRoutines, TheRepairWarningSendsNothing) {
    GRPVEW(2, {0, 0, 4, 0}, 1);
    // Uses take_errors because the severity, 1, is part of the check. The viewport here has no
    // height, while the table's refused one has no width.
    EXPECT_EQ(take_errors(), (ErrorList{{41, 1}}));
    EXPECT_TRUE(driver_calls().empty());
}

TEST_F(ViewRoutines, WindowQueriesByKeyword) {
    KernelWindow window{};
    GQUWIN(2, "A", window);
    GQUWIN(2, "r", window);
    GQUWIN(2, "REQUESTED", window);
    // Three queries but two requests: the lower-case one is stopped before the driver. The second
    // integer tells the keywords apart, 1 for "A" and 2 for "REQUESTED".
    ASSERT_EQ(calls_of(10, 14).size(), 2u);
    EXPECT_EQ(calls_of(10, 14)[0].ints, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(calls_of(10, 14)[1].ints, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));  // "r" is not upper case
    driver_calls().clear();
    GQUWIN(2, "X", window);
    // Has to come before codes(), which forgets the reports; back() needs one to be there. The
    // first 25 characters are just this phrase, so whatever follows it is left open.
    EXPECT_EQ(kernel_reports().back().texts[0].substr(0, 25), "FE Keyword not recognised");
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    GQUWIN(2, "  ", window);
    EXPECT_EQ(codes(), (std::vector<int32_t>{22}));
    // The keyword comes before the workstation.
    GQUWIN(0, "X", window);
    EXPECT_EQ(codes(), (std::vector<int32_t>{34}));
    // "ACT" is accepted as a shortened keyword, so the check moves on to workstation 0 and gives
    // 43.
    GQUWIN(0, "ACT", window);
    EXPECT_EQ(codes(), (std::vector<int32_t>{43}));
    EXPECT_TRUE(driver_calls().empty());
}

TEST_F(ViewRoutines, ItemsAndCursorPositions) {
    open_with_group(1);
    GTHITV(0, {segment_, 1, 0}, 1);
    EXPECT_TRUE(codes().empty());
    ASSERT_EQ(calls_of(2, 15).size(), 1u);
    EXPECT_EQ(calls_of(2, 15)[0].ints, (std::vector<int32_t>{0, segment_, 1, 0}));
    EXPECT_EQ(calls_of(2, 15)[0].reals, (std::vector<float>{1}));
    GTHITV(0, {0, 1, 0}, 1);
    EXPECT_EQ(codes(), (std::vector<int32_t>{61}));
    // The store checks the item; the driver answers whether it is shown.
    EXPECT_FALSE(GQUITV(3, {segment_, 9, 0}));
    EXPECT_EQ(codes(), (std::vector<int32_t>{6}));
    // False without an error: the recording driver copies the request and writes no answer into
    // it, so the item counts as not shown.
    EXPECT_FALSE(GQUITV(3, {segment_, 1, 0}));
    EXPECT_TRUE(codes().empty());
    // Starts at 9 so that the zeros expected below prove the routine wrote its result, even though
    // the recorder left the request's reals untouched.
    std::array<float, 2> result{9, 9};
    GUTPNT(4, {100, 200}, result);
    GUTVEC(4, {5, 6}, result);
    ASSERT_EQ(calls_of(10, 9).size(), 2u);
    // Points and vectors share one operation; the second integer, 0 or 1, tells them apart, and
    // the coordinates follow as integers.
    EXPECT_EQ(calls_of(10, 9)[0].ints, (std::vector<int32_t>{4, 0, 100, 200}));
    EXPECT_EQ(calls_of(10, 9)[1].ints, (std::vector<int32_t>{4, 1, 5, 6}));
    EXPECT_EQ(result, (std::array<float, 2>{0, 0}));
    GUTPNT(0, {1, 1}, result);
    EXPECT_EQ(codes(), (std::vector<int32_t>{43}));
}

}  // namespace
}  // namespace krv::testing
