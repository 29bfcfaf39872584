/*
 * Checks how names become numeric codes and how codes turn back into fixed-width text, with
 * name_code giving the expected numbers. A name that cannot be coded yields 0, which is itself
 * valid and prints as NULL.
 */
#include "runtime/trace/muvo_hash.h"

#include <gtest/gtest.h>

#include "system/text/name_codes.h"

namespace krv {
namespace {

TEST(MuvoHash, BuiltFromNames) {
    EXPECT_EQ(MUVO_Hash("INDEX").Value(), name_code("INDEX"));
    // Trailing blanks do not count, so padded and unpadded names compare equal.
    EXPECT_EQ(MUVO_Hash("AB    "), MUVO_Hash("AB"));
    EXPECT_EQ(MUVO_Hash("Pipe").Value(), 0);  // plain form: lower case spoils the code
    EXPECT_EQ(MUVO_Hash(":AB").Value(), 0);
    EXPECT_EQ(MUVO_Hash(":AB", true).Value(), name_code(":AB"));
    EXPECT_EQ(MUVO_Hash("PIPE", true).Value(), name_code("PIPE"));
    EXPECT_EQ(MUVO_Hash(":a", true).Value(), 0);  // lower case is beyond the 6-bit characters
}

TEST(MuvoHash, ValidityAndPrinting) {
    struct Case {
        int32_t code;
        int width;
        std::string_view text;
    };
    // Width 0 gives six characters. A narrow field cuts NULL short, but a name that does not fit,
    // like an invalid code, fills the field with asterisks.
    const Case cases[] = {
        {0, 0, "NULL  "},
        {0, 7, "NULL   "},
        {0, 2, "NU"},
        {name_code("PIPE"), 0, "PIPE  "},
        {name_code("PIPE"), 9, "PIPE     "},
        {name_code("ABCDEF"), 4, "****"},  // does not fit
        {name_code(":AB"), 0, ":AB   "},
        {name_code(":ABCD"), 4, "****"},
        {531441, 0, "******"},             // the blank name is not valid here
        {404729146, 3, "***"},
        {-5, 8, "********"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MUVO_Hash(c.code).Text(c.width), c.text);
    }
    EXPECT_TRUE(MUVO_Hash(0).IsValid());
    // These are the two ends of the valid range; the neighbours just outside are refused below.
    EXPECT_TRUE(MUVO_Hash(531442).IsValid());
    EXPECT_TRUE(MUVO_Hash(404729145).IsValid());
    EXPECT_FALSE(MUVO_Hash(531441).IsValid());
    EXPECT_FALSE(MUVO_Hash(404729146).IsValid());
}

}  // namespace
}  // namespace krv
