// Tube-like members and switched-off attachments on a branch of the
// catalogue p-point fixture: a fabricated tube counts its own centre line as
// tube, an attachment switched off is passed over and one switched on ends
// a run.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "database/access/tube_runs.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

// /TB runs east from 0 to 2000 through the fabricated tube /F1 (500, its
// centre line 400 to 600), the attachment /A1 (1000, switched off; its own
// ends are never read here) and the tube /F2 (1500), which is not
// tube-like. Each tube's ends lie 100 either side of its position.
class TubeLikeRuns : public PpointCatalogue {
protected:
    void SetUp() override {
        PpointCatalogue::SetUp();
        make("world", "CATE", "/CT");
        make("world", "PTSE", "/TPTS");
        make("/TPTS", "PTAX", "/TP1");
        make("/TPTS", "PTAX", "/TP2");
        go("/CT");
        ASSERT_TRUE(db_put_reference(name_code("PTRE"), words("/TPTS")));
        const int32_t bwd = name_code("BWD");
        int32_t number = 0;
        for (const auto& [point, axis] : {std::pair{"/TP1", 2}, std::pair{"/TP2", 1}}) {
            go(point);
            ASSERT_TRUE(db_put_integer(name_code("NUMB"), ++number));
            put_words(point, "PAXI", {axis, 1});
            put_dimension(point, "PDIS", literal(100.0F));
            put_dimension(point, "PBOR", literal(50.0F));
            put_words(point, "PCON", {40, 7, bwd / 1000, bwd % 1000});
        }
        make("world", "BRAN", "/TB");
        put_reals("/TB", "HPOS", {0, 0, 0});
        put_reals("/TB", "HDIR", {1, 0, 0});
        put_reals("/TB", "TPOS", {2000, 0, 0});
        put_reals("/TB", "TDIR", {-1, 0, 0});
        put_reals("/TB", "HBOR", {50});
        put_reals("/TB", "TBOR", {50});
        for (const auto& [type, name, x] : {std::tuple{"FTUB", "/F1", 500.0F}, std::tuple{"ATTA", "/A1", 1000.0F},
                                            std::tuple{"FTUB", "/F2", 1500.0F}}) {
            make("/TB", type, name);
            put_reals(name, "POS", {x, 0, 0});
            go(name);
            ASSERT_TRUE(db_put_reference(name_code("SPRE"), words("/CT")));
            ASSERT_TRUE(db_put_integer(name_code("ARRI"), 1));
            ASSERT_TRUE(db_put_integer(name_code("LEAV"), 2));
        }
        go("/F1");
        ASSERT_TRUE(db_put_logical(name_code("TULIKE"), -1));
        switch_attachment(false);
    }

    void switch_attachment(bool on) {
        go("/A1");
        ASSERT_TRUE(db_put_logical(name_code("SPKBRK"), on ? -1 : 0));
    }

    float total(std::string_view selector) {
        go("/TB");
        float length = -1.0F;
        int32_t status = -1;
        G1TTBL(pack_name(selector), length, status);
        EXPECT_EQ(status, 0) << selector;
        return length;
    }

    struct Run {
        float length = -1.0F;
        std::array<int32_t, 2> start{};
        std::array<int32_t, 2> end{};
    };
    Run run_at(std::string_view element, int32_t selector) {
        go(element);
        Run run;
        int32_t status = -1;
        G1TMTB(selector, run.length, run.start, run.end, status);
        EXPECT_EQ(status, 0) << element;
        return run;
    }
};

TEST_F(TubeLikeRuns, CentreLinesCountAsTubeAndAttachmentsBreakRunsOnlyWhenOn) {
    // Tubes 400 + 800 + 400, the attachment passed over; the tube-like
    // centre line of /F1 adds 200; every member's centre line 400.
    EXPECT_NEAR(total("BTUBL"), 1600.0F, 1e-2F);
    EXPECT_NEAR(total("TUCL"), 1800.0F, 1e-2F);
    EXPECT_NEAR(total("CLLE"), 2000.0F, 1e-2F);

    // The run round /F1 starts at the head and reaches /F2, passing over the
    // attachment: head to /F1, its centre line, on to /F2.
    Run run = run_at("/F1", name_code("MTLEN"));
    EXPECT_NEAR(run.length, 1400.0F, 1e-2F);
    EXPECT_EQ(run.start, words("/TB"));
    EXPECT_EQ(run.end, words("/F2"));

    // The tube after /F1 runs to /F2. The fixture's catalogue has no tube
    // component, so the tube itself qualifies as 0, and /F1's own centre
    // line is added. The attachment has no tube while it is off.
    go("/F1");
    float value = -1.0F;
    int32_t status = -1;
    G1TITB(name_code("ITLEN"), value, status);
    EXPECT_NEAR(value, 800.0F, 1e-2F);
    EXPECT_EQ(status, 0);
    float qualified = -1.0F;
    G1TITB(name_code("ITLE"), qualified, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(qualified, 200.0F, 1e-2F);
    go("/A1");
    G1TITB(name_code("ITLEN"), value, status);
    EXPECT_EQ(value, 0.0F);
    EXPECT_EQ(status, 0);

    // Switched on, the attachment ends the run.
    switch_attachment(true);
    run = run_at("/F1", 0);
    EXPECT_EQ(run.start, words("/TB"));
    EXPECT_EQ(run.end, words("/A1"));
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
