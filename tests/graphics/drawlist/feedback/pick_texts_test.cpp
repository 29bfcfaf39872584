// The pick texts keep to their room: every conversion writes at most one
// code less than its capacity and counts what it wrote.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "graphics/drawlist/pick/pick_command.h"
#include "runtime/messages/message_routines.h"

namespace krv::testing {
namespace {

TEST(PickTexts, ConversionsAreCutToTheirRoom) {
    int32_t status = 0;
    MROPEN(std::string(" ") + KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0);
    const CountedText cut = counted_text(std::string(256, 'x'), 99);
    EXPECT_EQ(cut[0], 98);
    EXPECT_EQ(cut.size(), 99U);
    EXPECT_EQ(counted_text("", 99), CountedText{0});
    EXPECT_EQ(counted_text("abc", 0), CountedText{0});

    CountedText line;
    const std::array<float, 3> position{12345678.0F, -12345678.0F, 1234567.0F};
    const std::array<float, 3> direction{0.6F, 0.0F, -0.8F};
    PKCVLN(position, direction, line, 99);
    ASSERT_FALSE(line.empty());
    EXPECT_LE(line[0], 98);
    EXPECT_EQ(line.size(), static_cast<std::size_t>(line[0]) + 1);
    line = {};
    PKCVLN(position, direction, line, 10);
    EXPECT_EQ(line[0], 9);
    MRCLOS();
}

}  // namespace
}  // namespace krv::testing
