// The project's character-set and edition words: each setter answers the
// previous value, and the sets that exclude each other do.
#include <gtest/gtest.h>

#include "system/text/charset/character_set.h"
#include "tests/system/text/charset/charset_resets.h"

namespace {

TEST(CharacterSetWords, NationalSetsAndEditionsExcludeEachOther) {
    krv::testing::reset_character_set_settings();
    EXPECT_FALSE(krv::USFMBJ(true));
    EXPECT_FALSE(krv::USFMBK(true));
    EXPECT_FALSE(krv::UQFMBJ());
    EXPECT_TRUE(krv::UQFMBK());
    EXPECT_FALSE(krv::UQFMBC());
    EXPECT_FALSE(krv::UQFMBT());
    EXPECT_FALSE(krv::USFMBT(true));
    EXPECT_TRUE(krv::UQFMBT());
    EXPECT_FALSE(krv::UQFMBK());

    EXPECT_EQ(krv::USSBYT(2), 0);  // refused, the mode stays
    EXPECT_EQ(krv::UQSBYT(), 0);
    krv::USFSBH(true);
    EXPECT_EQ(krv::UQSBYT(), 1);
    krv::USFSBR(true);
    EXPECT_TRUE(krv::UQFSBR());
    EXPECT_FALSE(krv::UQFSBH());
    EXPECT_EQ(krv::USSBYT(0), 1);
    EXPECT_FALSE(krv::UQFSBR());
    EXPECT_FALSE(krv::UQFSBH());
    EXPECT_EQ(krv::USCSET(885902), 0);
    EXPECT_EQ(krv::UQCSET(), 885902);
    krv::testing::reset_character_set_settings();
}

}  // namespace
