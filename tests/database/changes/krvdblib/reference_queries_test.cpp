// Owner and type questions on references, on the design tree: each answers
// without moving the current element or its stack.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class ReferenceQueries : public NavigationTree {};

TEST_F(ReferenceQueries, AnswersLeaveTheCurrentElementAndItsStack) {
    descend({"/S1", "/Z1", "/P1", "/B1", "/B1C2"});
    // Run after each group of questions. Checking the entry below as well catches a call that
    // comes back to the right element with its stack lost.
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
    // The search starts at the current element itself, so VALV answers /B1C2. EQUI fails with 111
    // and a null reference although /Z1 holds the equipment /E1, because only the line of owners
    // counts.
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
    // The second word is shifted so that the reference names no element. The type is then 0, as
    // for the null reference, and no error is left behind.
    EXPECT_EQ(CGETTY(std::array<int32_t, 2>{words("/E1X")[0], words("/E1X")[1] + 999}), 0);
    unmoved();

    std::array<int32_t, 2> reference{};
    int32_t type = -1;
    CGETF(name_code("OWNER"), reference, type);
    EXPECT_EQ(name_of(reference), "/B1");
    EXPECT_EQ(type, name_code("BRAN"));
    // The reference and type still hold /B1 and BRAN from the call before, so the zeros show that
    // CGETF clears both when the attribute is missing.
    CGETF(name_code("HREF"), reference, type);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0})) << "an attribute the element lacks";
    EXPECT_EQ(type, 0);
    unmoved();
}

// CGETEL climbs by the owner each element holds; the climb by returns to
// the owners, which finds each element among its owner's members, gives
// the same answers from every element, reached by reference or by moves
// down, and from one whose owner is gone.
TEST_F(ReferenceQueries, TheClimbByOwnerReferencesAnswersAsTheClimbByReturns) {
    const std::string_view types[] = {"SITE", "ZONE", "EQUI", "PIPE", "BRAN", "BOX", "ELBO", "VALV", "GASK", "WORL"};
    // Status and reference are compared together, so the two climbs must also agree on what they
    // return when nothing is found.
    struct Answer {
        int32_t status = -1;
        std::array<int32_t, 2> found{-1, -1};
        bool operator==(const Answer&) const = default;
    };
    // Asks for the ten types first with the climb by owner references, then with the climb by
    // returns, and compares the first ten answers with the last ten. The function passed in puts
    // the current element in place.
    const auto answers = [&](const auto& reach) {
        std::vector<Answer> all;
        for (const bool by_owners : {true, false}) {
            set_owner_reference_climbs(by_owners);
            for (const std::string_view type : types) {
                // Placed anew for each question, so every answer starts from the same element and
                // the same stack.
                reach();
                const std::string start = here();
                Answer answer;
                CGETEL(pack_name(type), answer.status, answer.found);
                EXPECT_EQ(here(), start) << type;
                EXPECT_EQ(db_last_error(), 0) << type;
                all.push_back(answer);
            }
        }
        // The setting outlasts the loop, so the climb by owner references is switched back on for
        // whatever runs next.
        set_owner_reference_climbs(true);
        const std::size_t half = all.size() / 2;
        return std::vector<Answer>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(half)) ==
               std::vector<Answer>(all.begin() + static_cast<std::ptrdiff_t>(half), all.end());
    };
    // Reached by reference, an element has no owners on its stack. The two descents that follow
    // repeat the comparison with the owners stacked.
    for (const std::string_view element : {"world", "/S1", "/Z1", "/E1", "/E1X", "/E2", "/P1", "/B1", "/B1C1",
                                           "/B1C2", "/B1C3", "/B2", "/B2C1", "/B2C2"}) {
        EXPECT_TRUE(answers([&] { go(element); })) << element;
    }
    EXPECT_TRUE(answers([&] { descend({"/S1", "/Z1", "/P1", "/B2", "/B2C2"}); }));
    EXPECT_TRUE(answers([&] { descend({"/S1", "/Z1", "/E1", "/E1X"}); }));
    // An owner that is not there ends both climbs.
    go("/B1C2");
    // The update call has to succeed before the record of the current element is written to.
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> record = db4_current_entry()->record();
    // The owner keeps the first word of /B1 but gets a second word that names no element, which
    // cuts /B1C2 off from everything above it.
    record[db4_record::kOwner] = words("/B1")[0];
    record[db4_record::kOwner + 1] = 999999;
    EXPECT_TRUE(answers([&] { go("/B1C2"); }));
    // The comparison shows only that both climbs agree, so the answer itself is checked too: PIPE
    // from /B1C2 was /P1 with the owner intact and is now 111.
    int32_t status = -1;
    std::array<int32_t, 2> found{};
    go("/B1C2");
    CGETEL(pack_name("PIPE"), status, found);
    EXPECT_EQ(status, 111);
}

TEST_F(ReferenceQueries, TheFrameOwnerIsTheOwnerOrTheElementItselfAtTheTop) {
    // /B1C2 is neither an element asked about nor an owner in the table, so a call that moved to
    // either would be noticed.
    go("/B1C2");
    struct Case {
        std::string_view element;
        std::string_view owner;
        std::string_view owner_type;
    };
    // /S1 and the world both answer the world: the first has it as owner, the second stands in for
    // the owner it lacks. Both count as success with status 0.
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
    // A null reference is the failing case: status 1, with the owner and its type set to zero over
    // the -1 they held.
    DBOWNR(std::array<int32_t, 2>{0, 0}, 0, owner, owner_type, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(owner, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(owner_type, 0);
    EXPECT_EQ(here(), "/B1C2");
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
