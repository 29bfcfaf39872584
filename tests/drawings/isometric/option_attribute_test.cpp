// The attribute of an attribute-value option, as the command syntax leaves
// it: the name attributes folded together, dictionary attributes by their
// names, the syntax's failure dropped with its message.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_trace.h"
#include "database/dictionary/attribute_operand.h"
#include "drawings/isometric/extraction/option_attribute.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class OptionAttribute : public TypeWordTraceTest {
protected:
    void TearDown() override {
        attribute_operand() = AttributeOperand{};
        TypeWordTraceTest::TearDown();
    }
    struct Result {
        int32_t attribute = 0;
        int32_t units = 0;
        std::string text;
        int32_t error = 0;
    };
    static Result resolve(int32_t key, int32_t kind, int32_t flag = 0, int32_t qualifier = 0, int32_t status = 0) {
        AttributeOperand& operand = attribute_operand();
        operand = AttributeOperand{};
        operand.key = key;
        operand.type = kind;
        operand.qualifier = qualifier;
        operand.status = status;
        Result r;
        std::array<char, 40> text{};
        int32_t got_kind = 0;
        int32_t length = 0;
        ISOATT(flag, r.attribute, got_kind, r.units, text, length, r.error);
        r.text.assign(text.data(), static_cast<std::size_t>(length));
        return r;
    }
};

TEST_F(OptionAttribute, NamesFoldTogetherAndKindsDecideTheUnits) {
    Result r = resolve(name_code("NAMN"), 4);
    EXPECT_EQ(r.attribute, name_code("NAME"));
    EXPECT_EQ(r.text, "NAME");
    r = resolve(name_code("FLNN"), 4);
    EXPECT_EQ(r.attribute, name_code("FLNM"));
    EXPECT_EQ(r.text, "FULLNAME");
    r = resolve(name_code("HBOR"), 2);
    EXPECT_EQ(r.text, "HBOR");
    EXPECT_EQ(r.units, 1);
    // A kind without units takes them from the syntax's qualifier when asked.
    EXPECT_EQ(resolve(name_code("HPOS"), 8).units, 0);
    EXPECT_EQ(resolve(name_code("HPOS"), 8, -1, 1).units, 1);
    EXPECT_EQ(resolve(name_code("HPOS"), 8, -1, 0).units, 0);
    EXPECT_EQ(reported_lines(), "");

    r = resolve(name_code("XYZZY"), 2, 0, 0, 152);
    EXPECT_EQ(r.error, 152);
    EXPECT_EQ(r.text, "");
    EXPECT_NE(reported_lines(), "");
}

}  // namespace
}  // namespace krv::testing
