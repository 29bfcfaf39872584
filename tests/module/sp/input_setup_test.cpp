// The input processor's set-up: the defaults of the full initialisation,
// the start-up limits of module registration and the limit setters' rules.
#include <gtest/gtest.h>

#include "language/values/zizoz/library_record.h"
#include "module/sp/command_fixture.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

TEST_F(CommandPathTest, StartUpSetsTheLimitsOfModuleRegistrationAndKeepsTraceFlags) {
    MTRSFL(7, 3);
    CISCIN();
    const CiLimits& limits = ci_limits();
    EXPECT_EQ(limits.token_words, 6'000);
    EXPECT_EQ(limits.auxiliary_words, 502);
    EXPECT_EQ(limits.graph_depth, 200);
    EXPECT_EQ(limits.usable_length, 3'998);
    EXPECT_EQ(limits.input_width, 3'998);
    EXPECT_EQ(limits.mark_offset, kStartupMarkOffset);
    EXPECT_EQ(limits.synonym_words, 10'000);
    EXPECT_EQ(limits.argument_text, 500);
    EXPECT_EQ(limits.listing_column, 15);
    EXPECT_EQ(limits.listing_width, 79);
    EXPECT_EQ(ci_input_stack().levels[16].number, 1'016);
    EXPECT_EQ(trace_flag(7), 3);
    MTRSFL(7, 0);
    // The expression actions take their trace word from flag 21.
    EXPECT_EQ(nx_record().trace_word, 0);
    MTRSFL(kExpressionTestFlag, 1);
    CISCIN();
    EXPECT_EQ(nx_record().trace_word, 1);
    MTRSFL(kExpressionTestFlag, 0);
    CISCIN();
    EXPECT_EQ(nx_record().trace_word, 0);

    CIINIT(0);
    EXPECT_EQ(ci_limits().usable_length, 398);
    EXPECT_EQ(ci_limits().mark_offset, 128);
    EXPECT_EQ(ci_limits().graph_depth, 15);
    EXPECT_EQ(ci_line_buffer().star_text, "*");
}

TEST_F(CommandPathTest, LimitSettersKeepTheirBounds) {
    CISTLW(10, 200);
    EXPECT_EQ(ci_limits().listing_width, 120);
    CISTLW(50, 20);
    EXPECT_EQ(ci_limits().listing_width, 50);
    CISTSY(5);
    EXPECT_EQ(ci_limits().synonym_words, 200);
    CISTGD(-1);
    EXPECT_EQ(ci_limits().graph_depth, 200);
    CISTKA(-1, 5);
    EXPECT_EQ(ci_limits().token_words, 6'000);
    CISTMB(2);
    EXPECT_EQ(ci_limits().mark_offset, 128);
    CISTAR(std::string(130, '/'));
    EXPECT_EQ(ci_line_buffer().star_text.size(), 120u);
}

TEST_F(CommandPathTest, AFullTokenArrayEndsTheLine) {
    GraphWords words;
    words.graph("ROOT", 1);
    words.label("start");
    words.node(GraphWords::token_class(2), {}, GraphWords::jump("start"));
    words.node(GraphWords::token_class(1), {}, GraphWords::jump("start"));
    words.end_of_alternatives();
    install(words.tables());
    CISTKA(12, 0);
    EXPECT_FALSE(parse("A").delivered.empty());
    EXPECT_TRUE(parse("A B C").delivered.empty());
    EXPECT_NE(errors().find("(47,16)"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
