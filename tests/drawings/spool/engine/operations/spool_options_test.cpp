// The spooling options as the options command sets them and the engine and
// the query read them back.
#include <gtest/gtest.h>

#include <cstdint>

#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_options.h"

namespace {

TEST(SpoolOptions, EachOptionReadsBackAsTheEngineStoresIt) {
    struct Case {
        int32_t option;
        int32_t value;
        int32_t read;
    };
    // The priority is stored as a flag, so 2 ("PL") reads 0 and 1 ("PA")
    // reads 1; the numbering order keeps any non-zero value as 1, while
    // multiway and include fields are true only for 1.
    for (const Case& c : {Case{2, 2, 0}, Case{2, 1, 1}, Case{5, 7, 1}, Case{5, 0, 0}, Case{3, 2, 0}, Case{3, 1, 1},
                          Case{4, 1, 1}, Case{4, -1, 0}, Case{1, spool_names::kZoneConstraint,
                                                                 spool_names::kZoneConstraint}}) {
        SpoolOptions options;
        options.set(c.option, c.value);
        EXPECT_EQ(options.get(c.option), c.read) << "option " << c.option << " set to " << c.value;
        EXPECT_EQ(SpoolOptions(c.option, c.value).get(c.option), c.read) << "made with option " << c.option;
    }
}

TEST(SpoolOptions, ResetRestoresEveryDefaultAndUnknownOptionsAreIgnored) {
    SpoolOptions options;
    options.set(1, spool_names::kPipeConstraint);
    options.set(2, 2);
    options.set(3, 0);
    options.set(4, 1);
    options.set(5, 0);
    options.set(9, 5);
    EXPECT_EQ(options.get(9), 0);
    EXPECT_EQ(options.get(1), spool_names::kPipeConstraint) << "an unknown option changes nothing";
    options.set(0, 0);
    EXPECT_EQ(options.constraint(), spool_names::kNoConstraint);
    EXPECT_EQ(options.get(2), 1);
    EXPECT_EQ(options.numberingOrder(), 1);
    EXPECT_TRUE(options.multiway());
    EXPECT_FALSE(options.includeFields());
}

}  // namespace
