// The attribute operand built step by step: by name with an index or a
// range, through the special forms, and what the action collects with
// ATCATT; the operand's statuses and the steps that abandon the command;
// the tracer's switches.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "database/dictionary/attribute_operand.h"
#include "language/macro/valact/value_actions.h"
#include "language/values/element_identifiers.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

struct Collected {
    int32_t key = 0;
    int32_t type = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
    int32_t status = 0;
    bool operator==(const Collected&) const = default;
};

Collected collected() {
    Collected c;
    ATCATT(c.key, c.type, c.first, c.last, c.qualifier, c.status);
    return c;
}

void word(std::string_view letters) {
    ValueText<kWordLetters>& value = scanner_values().word;
    value.length = static_cast<int32_t>(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) value.text[i] = letters[i];
}

void steps(void (*action)(int32_t&), std::initializer_list<int32_t> numbers) {
    for (int32_t step : numbers) action(step);
}

class OperandActions : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        attribute_operand() = AttributeOperand{};
    }
    // The error lines raised since the last look.
    std::string raised() {
        std::string text;
        std::string errors;
        run_commands("", errors);
        return errors;
    }
};

TEST_F(OperandActions, ByNameWithAnIndex) {
    // The word abbreviates POSITION; the index picks its second value.
    word("POSITI");
    int32_t step = 1;
    ATCNUM(step);
    step = 7;
    ATCNUM(step);
    TKSVLI(2);
    step = 4;
    ATCNUM(step);
    EXPECT_EQ(collected(), (Collected{name_code("POS"), 8, 2, 2, 0, 0}));

    // Through the grammar: the attribute token and a range.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("ATCNUM");
    grammar.bind("ATCNUM", &ATCNUM);
    grammar.bind("VAL", &VAL);
    install(grammar);
    std::string errors;
    run_commands("POS NUM 1 TO 3\n", errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(collected(), (Collected{name_code("POS"), 8, 1, 3, 0, 0}));
    run_commands("LEVE\n", errors);
    EXPECT_EQ(collected(), (Collected{name_code("LEVE"), 1, 1, 2, 0, 0}));
}

TEST_F(OperandActions, AQualifierFollowsTheAttributeOfItsKind) {
    // The dictionary's QUAL says what an attribute takes: PPOS and CUTNAM an
    // integer, PARENT an element type, FRSTW a word (a database type's).
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("ATQNUM");
    grammar.bind("ATCNUM", &ATCNUM);
    grammar.bind("ATCSA", &ATCSA);
    grammar.bind("VAL", &VAL);
    install(grammar);
    struct Case {
        std::string line;
        int32_t key;
        int32_t qualifier;
    };
    const std::vector<Case> cases{
        {"PPOS 1", name_code("PPOS"), 1},
        {"CUTNAM 8", name_code("CUTNAM"), 8},
        {"PARENT SITE", name_code("PARENT"), name_code("SITE")},
        {"FRSTW CATA", name_code("FRSTW"), name_code("CATA")},
        {"PPOS", name_code("PPOS"), 0},
    };
    for (const Case& c : cases) {
        std::string errors;
        attribute_operand() = AttributeOperand{};
        run_commands(c.line + "\n", errors);
        EXPECT_EQ(errors, "") << c.line;
        const Collected got = collected();
        EXPECT_EQ(got.key, c.key) << c.line;
        EXPECT_EQ(got.qualifier, c.qualifier) << c.line;
        EXPECT_EQ(got.status, 0) << c.line;
    }
    // A qualifier of a kind the attribute does not take fails the line, as
    // does one after an attribute that takes none.
    for (const std::string line : {"PARENT 5", "PPOS SITE", "XLEN 3"}) {
        std::string errors;
        run_commands(line + "\n", errors);
        EXPECT_NE(errors.find("Command not recognised here"), std::string::npos) << line << ": " << errors;
    }
}

TEST_F(OperandActions, IndexProblemsAreStatusesOfTheOperand) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("ATCNUM");
    grammar.bind("ATCNUM", &ATCNUM);
    grammar.bind("VAL", &VAL);
    install(grammar);
    struct Case {
        std::string line;
        int32_t status;
    };
    const std::vector<Case> cases{
        {"POS NUM 0", 3}, {"POS NUM -1", 3}, {"POS NUM 4", 5}, {"POS NUM 3 TO 2", 4},
        {"POS NUM 1 TO 4", 5}, {"POS NUM 1 TO 0", 3}, {"POS NUM 2 TO 3", 0},
    };
    for (const Case& c : cases) {
        std::string errors;
        run_commands(c.line + "\n", errors);
        EXPECT_EQ(errors, "") << c.line;
        EXPECT_EQ(collected().status, c.status) << c.line;
    }
    // Index 4 of a position names the index in the message.
    std::string errors;
    run_commands("POS NUM 4\n", errors);
    MOLMES(collected().status);
    EXPECT_NE(raised().find("Index 4 is beyond the values of attribute POS"), std::string::npos);
}

TEST_F(OperandActions, NamesTheDictionaryDoesNotKnow) {
    int32_t step = 1;
    ATCNUM(step);
    word("QQQQQQ");
    step = 7;
    ATCNUM(step);
    EXPECT_EQ(collected().status, 6);
    step = 8;
    ATCNUM(step);
    EXPECT_EQ(collected().status, 6);
    EXPECT_EQ(collected().key, name_code("QQQQ"));
    // An attribute token the dictionary lacks is no attribute; a
    // user-defined one abandons the command.
    step = 1;
    ATCNUM(step);
    TKSATT(name_code("QQQQ"));
    step = 2;
    ATCNUM(step);
    EXPECT_EQ(collected().status, 152);
    EXPECT_EQ(raised(), "");
    TKSATT(kLastPlainNameCode + 5);
    ATCNUM(step);
    EXPECT_EQ(collected().status, 152);
    EXPECT_NE(raised().find("A user-defined attribute cannot be named here"), std::string::npos);
}

TEST_F(OperandActions, StepsTheActionsDoNotTakeAbandonTheCommand) {
    struct Case {
        void (*action)(int32_t&);
        int32_t step;
        std::string_view message;
    };
    const std::vector<Case> cases{
        {&ATCNUM, 3, "does not know this step"}, {&ATCNUM, 5, "does not know this step"},
        {&ATCNUM, 15, "does not know this step"}, {&ATCNUM, 0, "does not know this step"},
        {&ATCNUM, 9, "for debugging only"},        {&ATCSA, 5, "does not know this step"},
        {&ATCSA, 47, "does not know this step"},  {&ATCSA, 176, "does not know this step"},
        {&ATCSA, 20, "does not know this step"},
    };
    for (const Case& c : cases) {
        int32_t step = c.step;
        c.action(step);
        EXPECT_NE(raised().find(c.message), std::string::npos) << c.step;
    }
    // Under trace flag 8 step 9 is taken.
    MTRSFL(kDebugListingFlag, 1);
    int32_t step = 9;
    ATCNUM(step);
    MTRSFL(kDebugListingFlag, 0);
    EXPECT_EQ(raised(), "");
}

TEST_F(OperandActions, SpecialFormsSetFixedKeysAndQualifiers) {
    steps(ATCSA, {1, 101});
    EXPECT_EQ(collected(), (Collected{name_code("MEMB"), 5, 1, 1000, 0, 0}));
    BACKWA();
    steps(ATCSA, {1, 101});
    FORWAR();
    EXPECT_EQ(collected().key, name_code("MBACK"));
    EXPECT_EQ(collected().last, 1000);
    steps(ATCSA, {1, 103, 105});
    EXPECT_EQ(collected().key, name_code("OKRLH"));
    steps(ATCSA, {1, 12, 105});
    EXPECT_EQ(collected().key, 89639645);
    steps(ATCSA, {1, 2});
    EXPECT_EQ(collected(), (Collected{917572, 8, 1, 3, 0, 0}));
    steps(ATCSA, {56, 57, 58, 59});
    EXPECT_EQ(collected(), (Collected{917572, 8, 1, 3, 0, 0}));

    // Qualifiers from the integer token against their bounds.
    struct Bound {
        int32_t step;
        int32_t value;
        int32_t qualifier;
        int32_t status;
    };
    for (const Bound& b : std::vector<Bound>{{137, 9, 0, 1}, {137, 10, 10, 0}, {19, -1, -1, 0}, {18, -1, 0, 1}}) {
        attribute_operand() = AttributeOperand{};
        TKSVLI(b.value);
        int32_t step = b.step;
        ATCSA(step);
        EXPECT_EQ(collected().qualifier, b.qualifier) << b.step << " " << b.value;
        EXPECT_EQ(collected().status, b.status) << b.step << " " << b.value;
    }
    // A qualifier word, collected when the qualifier is 0.
    attribute_operand() = AttributeOperand{};
    word("PURPOSE");
    steps(ATCSA, {1, 145});
    EXPECT_EQ(collected().qualifier, name_code("PURPOS"));
    steps(ATCSA, {164});
    EXPECT_EQ(collected().qualifier, 7618377);
}

TEST_F(OperandActions, TheTextKindLastsFromCommandToCommand) {
    steps(ATCSA, {1, 33});
    EXPECT_EQ(collected().key, 817539);
    steps(ATCSA, {31, 1, 33});
    EXPECT_EQ(collected().key, 816521);
    int32_t step = 1;
    ATCNUM(step);  // a new operand keeps it
    steps(ATCSA, {34});
    EXPECT_EQ(collected().key, 639374);
    steps(ATCSA, {135, 33});
    EXPECT_EQ(collected().key, 208615584);
    steps(ATCSA, {32, 34});
    EXPECT_EQ(collected().key, 797856);
    EXPECT_EQ(collected().type, 4);
}

TEST_F(OperandActions, TheTracerActionSwitchesTimingAndFlags) {
    int32_t step = 2;
    MTRACT(step);
    EXPECT_FALSE(MTRQCP());
    step = 1;
    MTRACT(step);
    EXPECT_TRUE(MTRQCP());
    step = 7;
    MTRACT(step);
    for (int32_t flag = 1; flag <= 6; ++flag) EXPECT_EQ(trace_flag(flag), 1) << flag;
    EXPECT_TRUE(MTRQTB());
    EXPECT_TRUE(MTRQOU());
    step = 8;
    MTRACT(step);
    EXPECT_FALSE(MTRQOU());
    for (int32_t flag = 1; flag <= 6; ++flag) MTRSFL(flag, 0);
    MTRSCP(false);
    MTRSTB(false);
}

}  // namespace
}  // namespace krv::testing
