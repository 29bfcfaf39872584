// The colour commands through the main grammar and the module's actions, on
// the headless workstation: entries redefined by name, mix and copy, the
// colour chosen for a later command, queries and the re-creation lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/forms_fixture.h"
#include "support/query_appends.h"
#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "runtime/output/query_routines.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

class Colours : public WorkstationTest {
protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        ASSERT_TRUE(grammar().compiled());
        install_trace_grammar(grammar(), true);
        int32_t status = -1;
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0);
        colour_record() = {};
        SETMOD(1);
        requests.lines.clear();
    }
    void TearDown() override {
        SETMOD(0);
        ATCLOS();
        colour_record() = {};
        WorkstationTest::TearDown();
    }
    static const TraceGrammar& grammar() {
        static const TraceGrammar main = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        return main;
    }

    // Runs the line; the errors it raised.
    std::string errors_of(std::string_view line) {
        const std::string text = std::string(line) + "\n";
        ZEKDO1(text, static_cast<int32_t>(text.size()));
        return reported_lines();
    }
    // The request lines written since the last call, but the empty line a
    // query puts first.
    std::string printed() {
        std::string text;
        for (const std::string& line : requests.lines) {
            if (!line.empty()) text += line + "\n";
        }
        requests.lines.clear();
        return text;
    }
    static std::string name_of(int32_t entry) {
        std::array<char, 64> name{};
        const int32_t length = kandor::CTQNAM(entry, name);
        return {name.data(), static_cast<std::size_t>(length)};
    }
};

TEST_F(Colours, AMixIsQueriedBackInWholePercent) {
    EXPECT_EQ(errors_of("COLOUR 5 MIX RED 100 GREEN 50 BLUE 0"), "");
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    kandor::CT_get_actual_rgb(5, red, green, blue);
    EXPECT_FLOAT_EQ(red, 1.0F);
    EXPECT_FLOAT_EQ(green, 0.5F);
    EXPECT_FLOAT_EQ(blue, 0.0F);
    EXPECT_EQ(name_of(5), "") << "a mixed entry loses its name";
    EXPECT_EQ(errors_of("Q COLOUR 5"), "");
    EXPECT_EQ(printed(), "Colour 5 Mix Red 100 Green 50 Blue 0\n");
    // A third is cut, not rounded.
    ASSERT_TRUE(kandor::CTCRGB(6, 0.333F, 0.999F, 0.0F));
    EXPECT_EQ(appended([] { QPTCOL(6); }), "Mix Red 33 Green 99 Blue 0");
}

TEST_F(Colours, NamesCopiesAndTheReCreationLines) {
    EXPECT_EQ(errors_of("COLOUR 3 NAME Plum"), "");
    EXPECT_EQ(name_of(3), "plum") << "names go to the toolkit in lower case";
    EXPECT_EQ(errors_of("COLOUR 1 MIX RED 0 GREEN 0 BLUE 100"), "");
    EXPECT_EQ(errors_of("COLOUR 9 COPY 3"), "");
    EXPECT_EQ(name_of(9), "plum");
    EXPECT_EQ(errors_of("COLOUR 10 COPY 1"), "");
    EXPECT_EQ(entry_colour(10), entry_colour(1));
    // Entry 5 is "green" from the start: the same name again marks nothing.
    ASSERT_EQ(name_of(5), "green");
    EXPECT_EQ(errors_of("COLOUR 5 GREEN"), "");
    // Nor is the toolkit asked, which would refuse the name now.
    kandor::kandor_refuse_colour_name("green");
    EXPECT_EQ(errors_of("COLOUR 5 GREEN"), "");
    ASSERT_NE(name_of(6), "green");
    EXPECT_NE(errors_of("COLOUR 6 GREEN"), "") << "another entry asks the toolkit";
    kandor::kandor_refuse_colour_name("");
    // Copying an entry onto itself changes nothing either.
    EXPECT_EQ(errors_of("COLOUR 7 COPY 7"), "");
    EXPECT_EQ(appended(RECCOL), "Colour 1 Mix Red 0 Green 0 Blue 100|Colour 3 plum|Colour 9 plum|"
                                "Colour 10 Mix Red 0 Green 0 Blue 100|");
    // The lines read back as commands and give the same table.
    CLINI();
    EXPECT_EQ(appended(RECCOL), "");
    EXPECT_EQ(errors_of("Colour 11 plum"), "");
    EXPECT_EQ(name_of(11), "plum");
}

TEST_F(Colours, RefusalsAndTheirAborts) {
    struct Case {
        std::string_view line;
        std::string_view error;
    };
    for (const Case& c : {
             Case{"COLOUR 129 NAME red", "Only the colour entries 1 to 128 can be redefined"},
             Case{"COLOUR 0 NAME red", "Only the colour entries 1 to 128 can be redefined"},
             Case{"COLOUR 4 COPY 256", "There is no such colour"},
             Case{"COLOUR 4 NAME nosuchcolour", "The colour table refused the change (code 2) of entry 4"},
             Case{"COLOUR 4 MIX RED 101 GREEN 0 BLUE 0", "A colour mix percentage must lie between 0 and 100"},
             Case{"Q COLOUR NUMBER nosuchcolour", "There is no such colour"},
             Case{"Q COLOUR nosuchcolour", "There is no such colour"},
             Case{"Q COLOUR 0", "There is no such colour"},
         }) {
        const std::string errors = errors_of(c.line);
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.line << ": " << errors;
        // The error is raised once (and reported again with its line); no
        // other follows it.
        const std::string first = errors.substr(0, errors.find('\n') + 1);
        EXPECT_EQ(errors.find(first, first.size()), errors.size() - first.size()) << c.line << ": " << errors;
    }
    EXPECT_EQ(name_of(4), "yellow") << "nothing refused changed the entry";
    EXPECT_EQ(appended(RECCOL), "");
    EXPECT_EQ(printed(), "");
}

TEST_F(Colours, SystemColoursAndChoices) {
    EXPECT_EQ(errors_of("COLOUR ERRORBACKGROUND NAME red"), "");
    EXPECT_EQ(name_of(204), "red");
    EXPECT_EQ(errors_of("COLOUR MODIFIED NAME gold"), "");
    EXPECT_EQ(name_of(199), "gold");
    EXPECT_EQ(errors_of("COLOUR BACKGROUND NAME white"), "");
    EXPECT_EQ(name_of(195), "white");
    // A name is looked for among the user's entries, then the toolkit's;
    // ALL takes the first of every entry.
    EXPECT_EQ(errors_of("Q COLOUR NUMBER midnight"), "");
    EXPECT_EQ(printed(), "Colour 242\n");
    EXPECT_EQ(errors_of("Q COLOUR NUMBER midnight ALL"), "");
    EXPECT_EQ(printed(), "Colour 201\n");
    EXPECT_NE(errors_of("Q COLOUR NUMBER midnight USER").find("no such colour"), std::string::npos);
    EXPECT_EQ(errors_of("Q COLOUR DEFINITION 204"), "");
    EXPECT_EQ(printed(), "Colour red\n");
    // A drawing colour's word names its entry for the next command.
    EXPECT_EQ(errors_of("Q COLOUR TIP"), "");
    EXPECT_EQ(UQCOLN(), 185);
    EXPECT_EQ(printed(), "Colour 185 turquoise\n");
    EXPECT_EQ(errors_of("COLOUR POPUP NAME plum"), "");
    EXPECT_EQ(name_of(184), "plum");
}

TEST_F(Colours, TheBellFollowsAlarm) {
    EXPECT_EQ(errors_of("ALARM OFF"), "");
    EXPECT_EQ(forms_record().bell & 1, 0);
    EXPECT_EQ(errors_of("ALARM ON"), "");
    EXPECT_NE(forms_record().bell & 1, 0);
}

TEST_F(Colours, TerminalModeRefusesTheCommands) {
    SETMOD(0);
    EXPECT_NE(errors_of("COLOUR 3 NAME red").find("terminal mode"), std::string::npos);
    EXPECT_EQ(name_of(3), "orange");
}

}  // namespace
}  // namespace krv::testing
