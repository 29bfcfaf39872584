// The class tests read the build's dictionary; the tests that look at the
// current element's owner run on the design database.
#include "database/dictionary/nounlib/noun_classes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using NounClasses = testing::DesignDatabase;

// A well-formed name code that the dictionary has no element type for, unlike 0, which is no name
// at all.
constexpr int32_t kUndefined = name_code("QQQQ");

TEST_F(NounClasses, EachClassTestAnswersItsOwnPropertyAndNothingForAnUnknownType) {
    // Pairs a class test with the property number it should read, so a test wired to a neighbour's
    // property is caught.
    struct ClassTest {
        int32_t (*test)(int32_t);
        int32_t property;
    };
    const ClassTest tests[] = {
        {IPCOMP, 602413}, {IHCOMP, 595979}, {IECOMP, 606263}, {INCOMP, 599651}, {IFCOMP, 600459},
        {IPFCOM, 603790}, {ICCOMP, 605100}, {IGMCOM, 604699}, {INGCOM, 600170}, {IPLCOM, 601036},
        {IG2COM, 605428}, {IFICOM, 605319}, {IJOCOM, 597466}, {IPRCOM, 595366}, {ICOCOM, 600375},
        {IPTCOM, 604897}, {IPSKEY, 599038},
    };
    const std::array<int32_t, 6> types = {name_code("ELBO"), name_code("NCYL"), name_code("BOX"),
                                          name_code("EQUI"), kUndefined, 0};
    for (const ClassTest& t : tests) {
        for (const int32_t type : types) {
            int32_t value = 0;
            int32_t status = 0;
            ATNINT(type, t.property, value, status);
            // The expected value comes from a direct read of the same property; a read that fails
            // for any reason must turn into 0, since the class tests have no status to return.
            EXPECT_EQ(t.test(type), status == 0 ? value : 0) << t.property << " " << type;
        }
        EXPECT_EQ(t.test(kUndefined), 0) << t.property;
    }
    // The loop would also pass if every property read as 0, so a few known types are checked by
    // name to show that the dictionary really holds classes.
    EXPECT_GT(IPCOMP(name_code("ELBO")), 0);
    EXPECT_EQ(IPCOMP(name_code("EQUI")), 0);
    EXPECT_GT(INCOMP(name_code("NCYL")), 0);
    EXPECT_GT(IECOMP(name_code("BOX")), 0);
    EXPECT_EQ(IHCOMP(name_code("ELBO")), 0);
}

TEST_F(NounClasses, LogicalTestsReadTheFlagsAndTheOwnerOfTheCurrentElement) {
    // LISTOP looks at the owner of the current element, so the position has to be fixed before the
    // calls; the last check shows that the calls leave it where it was.
    ASSERT_TRUE(db_go_to_element(words("/S1")));
    EXPECT_TRUE(LPRMTV(name_code("BOX")));
    EXPECT_FALSE(LPRMTV(name_code("EQUI")));
    EXPECT_FALSE(LPRMTV(kUndefined));
    EXPECT_FALSE(LPOINT(name_code("BOX")));
    EXPECT_FALSE(LPOINT(kUndefined));
    // Equipment heads its list; the current element's owner is a world, not
    // a template. A site holds lists but heads none.
    EXPECT_TRUE(LISTOP(name_code("EQUI")));
    EXPECT_FALSE(LISTOP(name_code("SITE")));
    EXPECT_FALSE(LISTOP(name_code("ZONE")));
    EXPECT_FALSE(LISTOP(kUndefined));
    EXPECT_FALSE(LISTOP(name_code("WORL")));
    EXPECT_EQ(kernel_current(), words("/S1"));
}

TEST_F(NounClasses, ANegativePrimitiveBecomesItsPositivePair) {
    const struct {
        const char* type;
        const char* expected;
    } cases[] = {
        {"NCYL", "CYLI"}, {"NBOX", "BOX"},
        {"EQUI", "EQUI"},  // not a negative primitive
        {"NDIS", "DISH"},
        {"NRUL", "NRUL"},  // in the table, but the dictionary puts it in no class
    };
    for (const auto& c : cases) {
        int32_t type = pack_name(c.type);
        CONHOL(type);
        EXPECT_EQ(type, pack_name(c.expected)) << c.type;
    }
}

TEST(NounVersion, IsTheSevenCharactersBlankPadded) {
    // The array starts as zero characters, so the three blanks at the end must have been written
    // by the call.
    std::array<char, 10> text{};
    int32_t length = 0;
    NLVERS(text, length);
    EXPECT_EQ(std::string(text.begin(), text.end()), "zedav1a   ");
    EXPECT_EQ(length, 7);
    std::array<char, 3> short_text{};
    NLVERS(short_text, length);
    EXPECT_EQ(std::string(short_text.begin(), short_text.end()), "zed");
    // The length is that of the full version text even when only three characters had room, so it
    // cannot serve as the number of characters written.
    EXPECT_EQ(length, 7);
}

}  // namespace
}  // namespace krv
