// Owner and type questions on references, on the design tree: each answers
// without moving the current element or its stack.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class ReferenceQueries : public NavigationTree {};

TEST_F(ReferenceQueries, AnswersLeaveTheCurrentElementAndItsStack) {
    descend({"/S1", "/Z1", "/P1", "/B1", "/B1C2"});
    const auto unmoved = [&] {
        EXPECT_EQ(here(), "/B1C2");
        EXPECT_EQ(below(), "/B1");
        EXPECT_EQ(db_last_error(), 0);
    };

    struct Owner {
        std::string_view type;
        int32_t status;
        std::string_view element;
    };
    const Owner owners[] = {{"PIPE", 0, "/P1"}, {"VALV", 0, "/B1C2"}, {"SITE", 0, "/S1"},
                            {"EQUI", 111, ""}};
    for (const Owner& o : owners) {
        int32_t status = -1;
        std::array<int32_t, 2> found{-1, -1};
        CGETEL(pack_name(o.type), status, found);
        EXPECT_EQ(status, o.status) << o.type;
        if (o.status == 0) {
            EXPECT_EQ(name_of(found), o.element) << o.type;
        } else {
            EXPECT_EQ(found, (std::array<int32_t, 2>{0, 0})) << o.type;
        }
        unmoved();
    }

    EXPECT_EQ(CGETTY(words("/E1X")), name_code("BOX"));
    EXPECT_EQ(CGETTY(words("world")), name_code("WORL"));
    EXPECT_EQ(CGETTY(std::array<int32_t, 2>{0, 0}), 0);
    EXPECT_EQ(CGETTY(std::array<int32_t, 2>{words("/E1X")[0], words("/E1X")[1] + 999}), 0);
    unmoved();

    std::array<int32_t, 2> reference{};
    int32_t type = -1;
    CGETF(name_code("OWNER"), reference, type);
    EXPECT_EQ(name_of(reference), "/B1");
    EXPECT_EQ(type, name_code("BRAN"));
    CGETF(name_code("HREF"), reference, type);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0})) << "an attribute the element lacks";
    EXPECT_EQ(type, 0);
    unmoved();
}

TEST_F(ReferenceQueries, TheFrameOwnerIsTheOwnerOrTheElementItselfAtTheTop) {
    go("/B1C2");
    struct Case {
        std::string_view element;
        std::string_view owner;
        std::string_view owner_type;
    };
    const Case cases[] = {{"/E1X", "/E1", "EQUI"}, {"/B1C1", "/B1", "BRAN"}, {"/S1", "world", "WORL"},
                          {"world", "world", "WORL"}};
    for (const Case& c : cases) {
        std::array<int32_t, 2> owner{-1, -1};
        int32_t owner_type = -1;
        int32_t status = -1;
        DBOWNR(words(c.element), CGETTY(words(c.element)), owner, owner_type, status);
        EXPECT_EQ(status, 0) << c.element;
        EXPECT_EQ(name_of(owner), c.owner) << c.element;
        EXPECT_EQ(owner_type, pack_name(c.owner_type)) << c.element;
        EXPECT_EQ(here(), "/B1C2");
    }
    std::array<int32_t, 2> owner{-1, -1};
    int32_t owner_type = -1;
    int32_t status = -1;
    DBOWNR(std::array<int32_t, 2>{0, 0}, 0, owner, owner_type, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(owner, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(owner_type, 0);
    EXPECT_EQ(here(), "/B1C2");
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
