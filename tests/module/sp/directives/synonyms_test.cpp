// Command synonyms defined, used, protected, listed and saved from macro
// lines: parameters and their defaults, the first-word restriction, global
// synonyms referred to by "$:", the loop of a synonym that expands into
// itself, and the saved space refused when it does not hang together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/macro/scopes/macro_run.h"
#include "module/sp/command_synonyms.h"
#include "module/sp/input_records.h"

namespace krv::testing {
namespace {

// Each test works on the synonym space shared by all tests of the run, so SetUp saves that space
// and TearDown restores it. Definitions, deletions and protection changes made by one test
// therefore do not reach the next.
class Synonyms : public MacroRunTest {
protected:
    void SetUp() override {
        MacroRunTest::SetUp();
        int32_t needed = 0;
        int32_t status = 0;
        // The save is asserted to succeed in 16 words, so a test can only start from a nearly
        // empty space. The buffer is then cut to the length used, because TearDown passes its size
        // as the saved length.
        kept_.resize(16);
        SYNSAV(kept_, needed, 16, status);
        ASSERT_EQ(status, 0);
        kept_.resize(static_cast<std::size_t>(needed));
    }
    void TearDown() override {
        int32_t status = 0;
        SYNRST(kept_, static_cast<int32_t>(kept_.size()), status);
        // A test that stops between "$S-" and "$S+" would leave translation off, so it is turned
        // on again whatever happened.
        ci_line_buffer().synonyms_on = true;
        MacroRunTest::TearDown();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // The lines a run printed on the request channel.
    std::string printed(const Lines& lines) {
        // Old request lines are dropped first, so the result holds this run only: what run_macro
        // returns, then each request line with a newline added.
        requests.lines.clear();
        std::string shown = run_macro(lines);
        for (const std::string& text : requests.lines) shown += text + "\n";
        return shown;
    }

private:
    std::vector<int32_t> kept_;
};

TEST_F(Synonyms, AWordBecomesItsTextWithItsParameters) {
    // With defaults 1 and 2, "SETD 10" replaces only the first, so D is 10 + 2 = 12. In TWICE the
    // "$/" splits the text into two lines, and the first of them is itself a synonym.
    EXPECT_EQ(run_macro({"$S SETA = !!A = 5", "SETA", "$S SETV = !!$S1 = $S2", "SETV B 7",
                         "$S SETD 1 2 = !!D = $S1 + $S2", "SETD 10", "$S TWICE = SETA $/ !!E = 3", "TWICE"}),
              "");
    EXPECT_EQ(global("A"), "5");
    EXPECT_EQ(global("B"), "7");
    EXPECT_EQ(global("D"), "12") << "the second parameter took its default";
    EXPECT_EQ(global("E"), "3") << "a synonym's text may hold synonyms and new lines";
    // Defined again it is replaced; with no text after = it is gone.
    EXPECT_EQ(run_macro({"$S SETA = !!A = 6", "SETA"}), "");
    EXPECT_EQ(global("A"), "6");
    EXPECT_TRUE(has(run_macro({"$S SETA =", "SETA"}), "(")) << "a word no command takes";
    // Switched off, a word stays a word.
    EXPECT_TRUE(has(run_macro({"$S-", "SETV B 8"}), "("));
    // The earlier 7 shows that the refused line assigned nothing.
    EXPECT_EQ(global("B"), "7");
    EXPECT_EQ(run_macro({"$S+", "SETV B 9"}), "");
    EXPECT_EQ(global("B"), "9");
}

TEST_F(Synonyms, ProtectionFirstWordAndGlobalReferences) {
    // KEEP is protected before "$SK" runs and GONE is not, so one deletion shows both outcomes.
    EXPECT_EQ(run_macro({"$S KEEP = !!K = 1", "$U KEEP", "$S GONE = !!G = 1", "$SK", "KEEP"}), "");
    EXPECT_EQ(global("K"), "1");
    EXPECT_TRUE(has(run_macro({"GONE"}), "(")) << "$SK deleted what $U did not protect";
    EXPECT_EQ(run_macro({"$S KEEP = !!K = 2", "KEEP"}), "") << "a protected synonym is still redefined by $S";
    EXPECT_EQ(global("K"), "2");
    // The reference in lower case finds GREET, and the quotes belong to its text, so they arrive
    // in H. References are also replaced inside a quoted text.
    EXPECT_EQ(run_macro({"$G GREET = 'hello'", "!!H = $:greet$:", "!!N = 'x$:nosuch$:y'"}), "");
    EXPECT_EQ(global("H"), "'hello'");
    EXPECT_EQ(global("N"), "'xy'") << "a missing global synonym is nothing";
    EXPECT_EQ(run_macro({"$S VALUE = 4", "$O VALUE", "!!F = VALUE"}).substr(0, 1), "(")
        << "a first-word synonym is not replaced later in the line";
    // "$<" and "$>" enclose a default holding a blank, and an empty pair is an empty default. PUT
    // thus has three parameters, which is the 3 in the listed "$S3".
    const std::string listing = printed({"$S PUT 1 $<a b$> $<$> = !!$S1 = '$S2'", "$QS"});
    EXPECT_TRUE(has(listing, "$S3 PUT 1 a b $<$> =!!$S1 = '$S2'\n")) << listing;
    EXPECT_TRUE(has(listing, "$S0 KEEP =!!K = 2\n")) << listing << "redefined, it is no longer protected";
    EXPECT_TRUE(has(listing, "$SO0 VALUE =4\n")) << listing;
    EXPECT_TRUE(has(listing, "Synonym translation ON\n")) << listing;
    EXPECT_TRUE(has(printed({"$QL"}), "Synonym space ")) ;
    EXPECT_FALSE(has(printed({"$QL"}), "Synonym space 0/")) << "the space in use is counted";
}

TEST_F(Synonyms, ErrorsEndTheLine) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"$S LOOP = LOOP X", "(47,18)"},
        {"$S " + std::string(51, 'N') + " = X", "(47,21)"},
        {"$S TEN 1 2 3 4 5 6 7 8 9 10 = X", "(47,22)"},
        {"$S NOEQUALS X", "(47,23)"},
        {"$U NOSUCH", "(47,25)"},
        {"$G BAD = $S1", "(47,54)"},
        {"$O", "(47,64)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The self-reference only matters when the synonym is used: LOOP becomes "LOOP X", which
        // begins with LOOP again. That case therefore needs a second line, while the others fail
        // on the directive itself.
        const std::string shown = run_macro(c.line.starts_with("$S LOOP") ? Lines{c.line, "LOOP"} : Lines{c.line});
        EXPECT_TRUE(has(shown, c.error)) << shown;
    }
}

TEST_F(Synonyms, TheSavedSpaceComesBackAndABrokenOneIsRefused) {
    EXPECT_EQ(run_macro({"$S SETA 3 = !!A = $S1", "$G G = 7"}), "");
    std::vector<int32_t> state(20'000);
    int32_t needed = 0;
    int32_t status = 0;
    SYNSAV(state, needed, static_cast<int32_t>(state.size()), status);
    ASSERT_EQ(status, 0);
    state.resize(static_cast<std::size_t>(needed));
    // Both kinds of synonym are deleted first, so the values found after the restore can only come
    // from the saved words.
    EXPECT_EQ(run_macro({"$SK", "$GK"}), "");
    SYNRST(state, needed, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run_macro({"SETA", "!!B = $:G$:"}), "");
    EXPECT_EQ(global("A"), "3");
    EXPECT_EQ(global("B"), "7");
    struct Case {
        const char* what;
        std::size_t word;
        int32_t value;
    };
    // Each case changes a single word in a fresh copy of the good state, so a refusal can be put
    // down to that word. The last case relies on the state having been cut to its needed length.
    for (const Case& c : {Case{"another size", 2, 12}, Case{"a header of no kind", 4, 77'000'000},
                          Case{"an index entry inside a record", static_cast<std::size_t>(needed) - 1, 2}}) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> broken = state;
        broken[c.word] = c.value;
        SYNRST(broken, needed, status);
        EXPECT_EQ(status, 1);
    }
    EXPECT_EQ(run_macro({"$S SETA 4 = !!A = $S1", "SETA"}), "") << "the space as it was before";
    EXPECT_EQ(global("A"), "4");
}

}  // namespace
}  // namespace krv::testing
