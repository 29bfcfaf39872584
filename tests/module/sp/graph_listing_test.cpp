// The $Q and $H listings of what may come next, on a small hand-built
// grammar: the range and path forms, hidden keywords and the column rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/sp/command_fixture.h"
#include "module/sp/input_processor.h"

namespace krv::testing {
namespace {

using W = GraphWords;
using Lines = std::vector<std::string>;

// A grammar in which each alternative shows one listing rule. CMDS has no description, so its
// alternatives are listed directly, while the described graphs below it can be shown by number.
class Listing : public CommandPathTest {
protected:
    void SetUp() override {
        CommandPathTest::SetUp();
        W& g = words;
        g.graph("ROOT", 1);
        g.label("start");
        g.node(W::call("CMDS"), {}, W::jump("start"));
        g.end_of_alternatives();
        g.graph("CMDS", 2);
        // The minimum places the slash: 2 gives 'AL/PHA', while BETA needs all four letters and
        // has none. A negative minimum is shown like a positive one.
        g.node(W::keyword("ALPHA", 2), {1}, W::back());
        g.node(W::keyword("BETA", 4), {1}, W::back());
        g.node(W::keyword("GAMMA", -3), {1}, W::back());
        g.node(W::token_class(3), {1}, W::back());
        // This keyword appears in no expected listing and takes up no position either: ONE is the
        // fifth entry, right after the number class.
        g.node(W::keyword("VOSKHIDDENWORD", 4), {1}, W::back());
        g.node(W::call("FIRST"), {}, W::back());
        g.node(W::call("SECOND"), {}, W::back());
        g.node(W::keyword("DELTA", 5), {1}, W::back());
        g.end_of_alternatives();
        g.graph("FIRST", 3, 0, "First things");
        g.node(W::keyword("ONE", 3), {}, W::back());
        g.node(W::keyword("TWO", 2), {}, W::back());
        g.end_of_alternatives();
        g.graph("SECOND", 4, 0, "Second things");
        g.node(W::call("SUBA"), {}, W::back());
        g.node(W::call("SUBB"), {}, W::back());
        g.node(W::call("SUBC"), {}, W::back());
        g.node(W::keyword("THREE", 1), {}, W::back());
        g.end_of_alternatives();
        g.graph("SUBA", 5, 0, "Sub a");
        g.node(W::keyword("AA", 2), {}, W::back());
        g.end_of_alternatives();
        g.graph("SUBB", 6, 0, "Sub b");
        g.node(W::keyword("BB", 2), {}, W::back());
        g.end_of_alternatives();
        g.graph("SUBC", 7, 0, "Sub c");
        g.node(W::keyword("CC", 1), {}, W::back());
        g.node(W::token_class(2), {}, W::back());
        // SUBD is the third alternative of SUBC but its first described one, so the path form
        // numbers it 2.3.1.
        g.node(W::call("SUBD"), {}, W::back());
        g.end_of_alternatives();
        g.graph("SUBD", 8, 0, "Sub d");
        g.node(W::keyword("DD", 2), {}, W::back());
        g.end_of_alternatives();
        install(words.tables());
    }

    Lines list(std::string_view line) {
        // A listing directive is used up by the parse and delivers no items; what it shows is
        // collected separately.
        EXPECT_TRUE(parse(line).delivered.empty()) << line;
        return listing();
    }

    GraphWords words;
};

TEST_F(Listing, TheRangeFormListsEveryFirstTokenInColumns) {
    // Calls are opened in place, depth first, so DD of SUBD comes before THREE. Columns are 15
    // wide and the number class fills two. A further 'ONE' would start at offset 75 and end at 80,
    // so it wraps, while Word on the next line ends at 79 and fits.
    EXPECT_EQ(list("$Q"), (Lines{
                              "'AL/PHA'       'BETA'         'GAM/MA'       Sdigit (space{+/-}digits)",
                              "'ONE'          'TW/O'         'AA'           'BB'           'C/C'          Word",
                              "'DD'           'T/HREE'       'DELTA'",
                          }));
    EXPECT_EQ(errors(), "");
}

TEST_F(Listing, ARangeFromTheFifthOnStartsWithAnEllipsis) {
    // The ellipsis takes a column of its own, which moves 'C/C' to offset 75 and so onto the
    // second line.
    EXPECT_EQ(list("$Q 5-"), (Lines{
                                 "...            'ONE'          'TW/O'         'AA'           'BB'",
                                 "'C/C'          Word           'DD'           'T/HREE'       'DELTA'",
                             }));
    EXPECT_EQ(list("$Q -2"), (Lines{"'AL/PHA'       'BETA'         ..."}));
}

TEST_F(Listing, ThePathFormNumbersDescribedAlternatives) {
    EXPECT_EQ(list("$H"), (Lines{
                              "'AL/PHA'       'BETA'         'GAM/MA'       Sdigit (space{+/-}digits)",
                              "1  <First things>",
                              "2  <Second things>",
                              "'DELTA'",
                          }));
    // The path goes through SECOND to its third described call, SUBC. The listing opens with that
    // graph's description, and the numbers below continue the path.
    EXPECT_EQ(list("$H 2.3"), (Lines{"Sub c", "'C/C'          Word", "2.3.1  <Sub d>"}));
    EXPECT_EQ(errors(), "");
}

TEST_F(Listing, APathToAMissingAlternativeIsReportedAfterTheListing) {
    // Only two described alternatives exist at this level, so 99 leads nowhere. The listing itself
    // is not checked here, just the message.
    list("$H 99");
    EXPECT_NE(errors().find("(47,60)"), std::string::npos);
}

TEST_F(Listing, MalformedListingDirectivesAreRefused) {
    // "$Q 3-2" is well formed but its range is empty, so it gives neither a listing nor a message.
    // The long paths fail on their eleven levels and on a number too large for 32 bits.
    const struct {
        std::string_view line;
        std::string_view message;
    } cases[] = {
        {"$Q 3", "(47,20)"}, {"$Q 3-2", ""}, {"$Q X", "(47,20)"}, {"$QZ", "(47,20)"},
        {"$H 1.2.3.4.5.6.7.8.9.10.11", "(47,51)"}, {"$H 1234567890123", "(47,51)"}, {"$Z", "(47,15)"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(list(c.line).empty()) << c.line;
        const std::string report = errors();
        if (c.message.empty()) {
            EXPECT_EQ(report, "") << c.line;
        } else {
            EXPECT_NE(report.find(c.message), std::string::npos) << c.line << ": " << report;
        }
    }
}

TEST_F(Listing, ANarrowColumnPutsEachItemOnItsOwnLine) {
    // With a first width of 0 no two items share a line, and the closing ellipsis gets a line of
    // its own as well.
    CISTLW(0, 79);
    EXPECT_EQ(list("$Q -3"), (Lines{"'AL/PHA'", "'BETA'", "'GAM/MA'", "..."}));
}

}  // namespace
}  // namespace krv::testing
