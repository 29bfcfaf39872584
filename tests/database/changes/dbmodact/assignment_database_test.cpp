// The attribute-setting command on a database of the kernel's fixture
// schema: an element of type SETT, which holds an attribute of every value
// kind and real arrays of 10 and 1,000 values, set by command lines through
// the main grammar and the module's dispatcher, and read back through the
// kernel.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "put_fixture.h"
#include "database/changes/dbmodact/assignment_action.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/design_fixture.h"
#include "database/objects/db_user_changes.h"
#include "module/current_element.h"
#include "query/attribute_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {


// Passed to open_schema_database together with the database number. The elements under test are of
// the other type, kSettable.
constexpr int32_t kFixtureType = name_code("KTSA");
constexpr int32_t kSettable = name_code("SETT");

// Each test starts from a newly opened schema database holding a world and two settable elements,
// so no stored value carries over between tests. Lines run through set() act on one element, and
// the getters read that same element back directly from the kernel, so a fault in the command
// cannot hide behind the command's own view of the value. The second element serves as the target
// for references.
class AssignmentDatabase : public CommandTraceTest {
protected:
    static constexpr int32_t kDbno = 14;

    void SetUp() override {
        CommandTraceTest::SetUp();
        // Fills the three handles that TearDown gives back to close_schema_database.
        open_schema_database(dir, "SETTER", KRV_FIXTURE_ATTLIB, KRV_FIXTURE_SCHEMA, kFixtureType, kDbno, junk_, schema_,
                             master_);
        // A fatal assertion in the function above only leaves that function. Without this test
        // SetUp would go on creating elements in a database that did not open.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
        ASSERT_TRUE(db_get_reference(kDbSettingReference, world));
        // Making an element leaves it current, so db_return has to come before the second make().
        // Otherwise the second would be created from inside the first.
        other = make();
        ASSERT_TRUE(db_return());
        element = make();
        BTSINI();
        BPSETF(true);
        install(grammar_);
        // Turned off again in TearDown, so the setting does not outlast the test.
        dispatch_through_module(true);
    }

    // Undoes SetUp from the outside in: dispatching stops before the database closes, and the base
    // class, whose directory the database was opened in, is torn down last.
    void TearDown() override {
        dispatch_through_module(false);
        BTSINI();
        close_schema_database(junk_, schema_, master_);
        CommandTraceTest::TearDown();
    }

    static Words2 make() {
        // The created element becomes the current one, which is how its reference can be read
        // next. The checks are EXPECT and not ASSERT because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, kSettable)) << db_last_error();
        Words2 made{};
        EXPECT_TRUE(db_get_reference(kDbSettingReference, made));
        return made;
    }

    // Runs the line at the element; the messages it printed.
    std::string set(std::string_view line) {
        // Every line starts at the same element, whatever a getter, a put or an earlier command
        // left current. The error state is cleared after the move, so that nothing old is taken
        // for a failure of the line, and NEWCE follows once the kernel stands at the element.
        DGOTO(element);
        db_clear_error();
        NEWCE();
        std::string errors;
        // The result is dropped because the printed messages tell the outcome: an empty string
        // means the line was accepted, and a refusal is recognised by its message number.
        static_cast<void>(run_commands(std::string(line) + "\n", errors));
        return errors;
    }

    std::vector<float> reals(std::string_view name) const {
        DGOTO(element);
        std::vector<float> values(1000);
        // The count goes in as the room available and comes back as the number of values held, so
        // the vector is cut to the true length of the array. An array that was removed gives an
        // empty vector.
        int32_t count = static_cast<int32_t>(values.size());
        DGETRA(pack_name_or_key(name), values, count);
        db_clear_error();
        // A negative count would turn into a huge size in the cast, so it is raised to zero first.
        values.resize(static_cast<std::size_t>(std::max(count, 0)));
        return values;
    }
    // A single value through the kernel's getter of its kind.
    template <typename T, void (*get)(int32_t, T&)>
    T single(std::string_view name) const {
        DGOTO(element);
        // Starts at zero, so a getter that stores nothing yields 0 and not an indeterminate value.
        T value{};
        get(pack_name_or_key(name), value);
        db_clear_error();
        return value;
    }
    // The getter is a template argument, so its output type must match T exactly. Logicals are
    // read as integers, with -1 for true and 0 for false.
    float real(std::string_view name) const { return single<float, DGETR>(name); }
    int32_t integer(std::string_view name) const { return single<int32_t, DGETI>(name); }
    int32_t logical(std::string_view name) const { return single<int32_t, DGETL>(name); }
    std::string text(std::string_view name) const {
        DGOTO(element);
        std::array<int32_t, 100> letters{};
        int32_t length = static_cast<int32_t>(letters.size());
        DGETA(pack_name_or_key(name), letters, length);
        db_clear_error();
        // The kernel gives one character code to a word. Trailing blanks are cut, so a text of
        // blanks only and an empty text both compare equal to "". The emptiness test in that loop
        // must come first, since back() on an empty string is undefined.
        std::string shown;
        for (int32_t i = 0; i < length; ++i) shown.push_back(static_cast<char>(letters[static_cast<std::size_t>(i)]));
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        return shown;
    }
    std::vector<int32_t> integers(std::string_view name) const {
        DGOTO(element);
        std::vector<int32_t> values(10);
        int32_t count = static_cast<int32_t>(values.size());
        DGETIA(pack_name_or_key(name), values, count);
        db_clear_error();
        values.resize(static_cast<std::size_t>(std::max(count, 0)));
        return values;
    }
    // One reference (size 1) or the references held of an array.
    std::vector<int32_t> references(std::string_view name, int32_t size) const {
        DGOTO(element);
        std::vector<int32_t> values(10);
        // Only the value 1 matters here; any other size reads the attribute as an array.
        if (size == 1) {
            DGETF(pack_name_or_key(name), std::span<int32_t, 2>(values.data(), 2));
            values.resize(2);
        } else {
            // Counted in references, not words. A reference takes two words, so five fill the
            // buffer of ten, and two references held come back as four words.
            int32_t count = 5;
            DGETFA(pack_name_or_key(name), values, count);
            values.resize(static_cast<std::size_t>(2 * std::max(count, 0)));
        }
        db_clear_error();
        return values;
    }

    // The element gets the name.
    static void name(std::string_view text, const Words2& at) {
        std::vector<int32_t> letters(text.begin(), text.end());
        bool ok = false;
        DGOTO(at);
        // The flag starts false, so a put that never sets it counts as failed. The assertion
        // leaves only this function, and the calling test carries on.
        BPUTNA(letters, static_cast<int32_t>(letters.size()), at, kSettable, ok);
        ASSERT_TRUE(ok);
    }
    // The attribute's query in command-text mode, as a data listing writes it.
    std::string listing(std::string_view attribute) const {
        DGOTO(element);
        std::array<int32_t, 1000> letters{};
        int32_t length = 0;
        int32_t status = 0;
        const std::array<int32_t, 3> operand{0, 1, 0};
        QATTTX(pack_name_or_key(attribute), operand, false, 3, letters, length, status);
        EXPECT_EQ(status, 0) << attribute;
        std::string shown;
        for (int32_t i = 0; i < length; ++i) shown.push_back(static_cast<char>(letters[static_cast<std::size_t>(i)]));
        return shown;
    }
    // Every word the kernel holds of the attribute, in the getter of its kind.
    std::string values(std::string_view attribute) const {
        // Works for integers and reals alike. std::to_string writes reals with six decimals, so
        // 12.5 becomes "12.500000 " and differences beyond the sixth decimal do not show. The
        // result is meant for comparing two readings, not for display.
        const auto joined = [](const auto& words) {
            std::string shown;
            for (const auto word : words) shown += std::to_string(word) + " ";
            return shown;
        };
        // The attribute's name picks the getter, and whatever is not named here is read as reals,
        // as SPOS, SDIR, SORI and SRAR are. An attribute of another kind needs its own line before
        // that fallback.
        if (attribute == "SINT" || attribute == "SWRD") return joined(std::vector<int32_t>{integer(attribute)});
        if (attribute == "SREA") return joined(std::vector<float>{real(attribute)});
        if (attribute == "SLOG") return joined(std::vector<int32_t>{logical(attribute)});
        if (attribute == "SREF") return joined(references(attribute, 1));
        if (attribute == "SRFA") return joined(references(attribute, 3));
        if (attribute == "STXT") return text(attribute) + "|";
        if (attribute == "SIAR" || attribute == "SWDA") return joined(integers(attribute));
        return joined(reals(attribute));
    }
    // Stores the values without going through the command, which lets a test choose how many items
    // an array holds before a line changes it.
    void put_reals(std::string_view name, const std::vector<float>& values) {
        bool ok = false;
        DGOTO(element);
        BPUTRA(pack_name_or_key(name), values, static_cast<int32_t>(values.size()), element, kSettable, ok);
        ASSERT_TRUE(ok);
    }

    // Read when the fixture object is constructed, which is before SetUp installs it.
    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    Words2 world{};
    Words2 element{};
    Words2 other{};

private:
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

// "=db/seq" of an element, as a command names it.
std::string reference_text(const Words2& r) { return "=" + std::to_string(r[0]) + "/" + std::to_string(r[1]); }

TEST_F(AssignmentDatabase, EveryValueKindIsStoredAsItsAttributeHoldsIt) {
    EXPECT_EQ(set("SINT 7"), "");
    EXPECT_EQ(integer("SINT"), 7);
    // The equals sign is optional, and a real given for an integer is rounded, not cut: 2.6 gives
    // 3.
    EXPECT_EQ(set("SINT = 2.6"), "");
    EXPECT_EQ(integer("SINT"), 3) << "rounded to the nearest";
    EXPECT_EQ(set("SINT (-99999000)"), "");
    EXPECT_EQ(integer("SINT"), -99999000) << "below 1e8 is accepted";
    EXPECT_EQ(set("SREA 1.5"), "");
    EXPECT_FLOAT_EQ(real("SREA"), 1.5F);
    EXPECT_EQ(set("SREA (2 * 3.5)"), "");
    EXPECT_FLOAT_EQ(real("SREA"), 7.0F);
    // True is held as -1, not 1.
    EXPECT_EQ(set("SLOG TRUE"), "");
    EXPECT_EQ(logical("SLOG"), -1);
    EXPECT_EQ(set("SLOG FALSE"), "");
    EXPECT_EQ(logical("SLOG"), 0);
    EXPECT_EQ(set("STXT 'Feed pump'"), "");
    EXPECT_EQ(text("STXT"), "Feed pump");
    EXPECT_EQ(set("STXT UNSET"), "");
    EXPECT_EQ(text("STXT"), "") << "a text removed is empty";
    ASSERT_EQ(set("STXT 'Feed pump'"), "");
    EXPECT_EQ(set("SREF " + reference_text(other)), "");
    EXPECT_EQ(references("SREF", 1), (std::vector<int32_t>{other[0], other[1]}));
    // The comma separates the references, and the array is read back as pairs of words in the
    // order given.
    EXPECT_EQ(set("SRFA " + reference_text(other) + ", " + reference_text(element)), "");
    EXPECT_EQ(references("SRFA", 3), (std::vector<int32_t>{other[0], other[1], element[0], element[1]}));
    EXPECT_EQ(set("SWRD pipe"), "");
    EXPECT_EQ(integer("SWRD"), name_code("PIPE")) << "the first four letters";
    EXPECT_EQ(set("SWRD NULL"), "");
    EXPECT_EQ(integer("SWRD"), 0);
    EXPECT_EQ(set("SIAR 5 6"), "");
    EXPECT_EQ(integers("SIAR"), (std::vector<int32_t>{5, 6}));
    // Positions are held as east, north, up, so a distance down is stored negative: D 300 becomes
    // -300 in the third place.
    EXPECT_EQ(set("SPOS E 100 N 200 D 300"), "");
    EXPECT_EQ(reals("SPOS"), (std::vector<float>{100, 200, -300}));
    EXPECT_EQ(set("SDIR N"), "");
    EXPECT_EQ(reals("SDIR"), (std::vector<float>{0, 1, 0}));
    // With Z up and Y turned from north to east, the frame has turned 90 degrees clockwise seen
    // from above, hence -90 in the third angle. The angles are computed, so they are compared
    // within a tolerance.
    EXPECT_EQ(set("SORI Y IS E AND Z IS U"), "");
    const std::vector<float> angles = reals("SORI");
    // Fatal, because the lines below index the vector and would read past its end if fewer angles
    // came back.
    ASSERT_EQ(angles.size(), 3U);
    EXPECT_NEAR(angles[0], 0.0F, 1e-4F);
    EXPECT_NEAR(angles[1], 0.0F, 1e-4F);
    EXPECT_NEAR(angles[2], -90.0F, 1e-4F);
}

TEST_F(AssignmentDatabase, ArraysKeepTheValuesNotNamed) {
    // A new element already holds 1 to 10 in this array, which is why the items not named can be
    // recognised afterwards.
    EXPECT_EQ(set("SRAR NUM 3 30"), "");
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{1, 2, 30, 4, 5, 6, 7, 8, 9, 10})) << "the other 9 kept";
    EXPECT_EQ(set("SRAR NUMBER 9 TO 10 = 90 100"), "");
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{1, 2, 30, 4, 5, 6, 7, 8, 90, 100}));
    // The value before the index goes to item 1. NUM 5 then moves the place to write, so 55 and 56
    // land in items 5 and 6 while 2 to 4 stay.
    EXPECT_EQ(set("SRAR 11 NUM 5 55 56"), "") << "an index among the values";
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{11, 2, 30, 4, 55, 56, 7, 8, 90, 100}));
    EXPECT_EQ(set("SRAR"), "") << "no value for an array writes the values held back";
    EXPECT_EQ(reals("SRAR").size(), 10U);

    // Shortens the array to five items, so that the next lines show what happens at the end of the
    // values held, not at the limit of the attribute.
    put_reals("SRAR", {1, 2, 3, 4, 5});
    EXPECT_EQ(set("SRAR 8 9"), "");
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{8, 9, 3, 4, 5})) << "the first two of 5 replaced";
    EXPECT_EQ(set("SRAR NUM 6 6"), "") << "right after the last value held";
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{8, 9, 3, 4, 5, 6}));

    // With two items held, writing item 5 would leave 3 and 4 without values, so it is refused. In
    // the second line the 3 meant for item 1 is not stored either: the values of one attribute are
    // written together or not at all.
    put_reals("SRAR", {1, 2});
    EXPECT_NE(set("SRAR NUM 5 7").find("(2,17)"), std::string::npos);
    EXPECT_NE(set("SRAR 3 NUM 5 7").find("(2,17)"), std::string::npos);
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{1, 2})) << "nothing written";

    EXPECT_EQ(set("SRAR UNSET"), "");
    EXPECT_TRUE(reals("SRAR").empty()) << "an array removed is empty";
}

TEST_F(AssignmentDatabase, RefusedValuesAbandonTheCommandAndWriteNothing) {
    struct Case {
        std::string line;
        std::string message;
    };
    // The message numbers group the refusals: (2,9) for too many values or letters, (2,10) for a
    // value of the wrong kind or shape, (2,11) for UNSET where the attribute has no null value,
    // (2,47) for a missing value and (2,308) for an integer that reaches 1e8 in size.
    const std::vector<Case> cases{
        {"STXT '" + std::string(21, 'x') + "'", "(2,9)"},
        {"SREA 1 2", "(2,9)"},
        {"SDIR E 100", "(2,10)"},
        {"SPOS N 45 E", "(2,10)"},
        {"SORI E", "(2,10)"},
        {"SREA UNSET", "(2,11)"},
        {"SINT UNSET", "(2,11)"},
        {"SINT", "(2,47)"},
        {"SREA =", "(2,47)"},
        {"SINT 100000000", "(2,308)"},
        {"SINT (-100000000)", "(2,308)"},
        {"SRAR 1 NUM 0 5", "(2,468)"},
        {"SRAR = NUM 32001 5", "(2,468)"},
        {"SRAR 1 NUM (0 - 2) 5", "(2,468)"},
        // Right after the attribute the index is the operand's, whose status
        // the command prints.
        {"SRAR NUM 0 5", "(2,3)"},
        {"SRAR NUM 11 5", "(2,5)"},
        // The identification's and the evaluation's statuses as they come.
        {"SREF /NOSUCH", "(2,109)"},
        {"SPOS E 1 WRT /NOSUCH", "(2,109)"},
    };
    // Gives the array known contents, so that the check after the loop can tell whether a refused
    // line changed it.
    put_reals("SRAR", {1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(set(c.line).find(c.message), std::string::npos);
    }
    // No line in the loop may have stored anything, so these attributes still read as they do on a
    // new element: empty or zero.
    EXPECT_EQ(text("STXT"), "");
    EXPECT_EQ(reals("SRAR"), (std::vector<float>{1, 2, 3}));
    EXPECT_FLOAT_EQ(real("SREA"), 0.0F);
    EXPECT_EQ(integer("SINT"), 0);

    // What an earlier execute step wrote stays when a later one fails.
    EXPECT_NE(set("SREA 3 SINT 100000000").find("(2,308)"), std::string::npos);
    // The line sets two attributes in turn. The first is complete and stored before the second is
    // refused, so a refusal does not undo the whole line.
    EXPECT_FLOAT_EQ(real("SREA"), 3.0F);
    EXPECT_EQ(integer("SINT"), 0);
}

// A command collects at most 500 values: more than a line holds, so the
// action's steps are given one by one after a line that named the attribute
// and finished a value.
TEST_F(AssignmentDatabase, TheFiveHundredAndFirstValueIsRefused) {
    // The refused run comes first, so the accepted one also shows that a refusal leaves nothing
    // behind that would spoil the next command.
    for (const int32_t given : {501, 500}) {
        SCOPED_TRACE(given);
        // Names the attribute and leaves 7 as the value last finished, which each later step 2
        // collects again. It also resets the array to a single item for the second pass.
        ASSERT_EQ(set("SRTH 7"), "");
        // Step 1 begins a new collection, step 2 adds a value to it and step 9 writes it. The
        // variable is assigned anew before each call, so nothing depends on what a call leaves in
        // it.
        int32_t step = 1;
        SETADJ(step);
        for (int32_t i = 0; i < given; ++i) {
            step = 2;
            SETADJ(step);
        }
        const std::string printed = reported_lines();
        if (given == 501) {
            EXPECT_NE(printed.find("(2,9)"), std::string::npos) << printed;
            EXPECT_EQ(reals("SRTH"), (std::vector<float>{7})) << "nothing written";
        } else {
            EXPECT_EQ(printed, "");
            // Nothing is stored until this step. The 500 items then all equal 7, the one value
            // collected over and over.
            step = 9;
            SETADJ(step);
            EXPECT_EQ(reals("SRTH"), std::vector<float>(500, 7.0F));
        }
    }
}

TEST_F(AssignmentDatabase, ASingleReferenceOrWordIsRemovedAsItsNullValue) {
    ASSERT_EQ(set("SREF " + reference_text(other) + " SWRD PIPE"), "");
    EXPECT_EQ(set("SREF UNSET"), "");
    // The null reference is two zero words, so a single reference still reads back as a pair,
    // unlike an array or text, which becomes empty.
    EXPECT_EQ(references("SREF", 1), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(set("SWRD UNSET"), "");
    EXPECT_EQ(integer("SWRD"), 0);
    ASSERT_EQ(set("SREF " + reference_text(other)), "");
    EXPECT_EQ(set("SREF NULREF"), "");
    EXPECT_EQ(references("SREF", 1), (std::vector<int32_t>{0, 0}));
    ASSERT_EQ(set("SREF " + reference_text(other)), "");
    EXPECT_EQ(set("SREF"), "") << "no value for a single reference is the null reference";
    EXPECT_EQ(references("SREF", 1), (std::vector<int32_t>{0, 0}));
}

// Values as a query writes them back: lengths with their units, words of
// any case, a quote doubled inside a text.
TEST_F(AssignmentDatabase, ValuesAreTakenInTheFormsAQueryWrites) {
    EXPECT_EQ(set("SREA 500mm"), "");
    EXPECT_FLOAT_EQ(real("SREA"), 500.0F);
    // Lengths are stored in millimetres whatever unit is typed: 10 inches times 25.4 is 254.
    EXPECT_EQ(set("SREA 10in"), "");
    EXPECT_FLOAT_EQ(real("SREA"), 254.0F);
    EXPECT_EQ(set("SPOS E 1100mm N 0mm U 0mm"), "");
    EXPECT_EQ(reals("SPOS"), (std::vector<float>{1100, 0, 0}));
    // X, Y and Z mean the same axes as E, N and U, and a negative number needs no parentheses
    // here.
    EXPECT_EQ(set("SPOS X 5 Y -3 Z 2"), "");
    EXPECT_EQ(reals("SPOS"), (std::vector<float>{5, -3, 2}));
    EXPECT_EQ(set("SDIR -X"), "");
    EXPECT_EQ(reals("SDIR"), (std::vector<float>{-1, 0, 0}));
    EXPECT_EQ(set("SORI Y is E and Z is U"), "");
    EXPECT_NEAR(reals("SORI").at(2), -90.0F, 1e-4F);
    EXPECT_EQ(set("STXT 'It''s'"), "");
    EXPECT_EQ(text("STXT"), "It's");
    EXPECT_EQ(set("SLOG true"), "");
    EXPECT_EQ(logical("SLOG"), -1);
}

// What a data listing writes for each value kind, typed back after the
// attribute, stores the value it was written from: the listing's text is the
// attribute's query in command-text mode, continued lines and all.
TEST_F(AssignmentDatabase, EveryValueKindReadsBackTheTextItsListingWrites) {
    const auto made = [this] {
        // make() creates from the current element, so the world has to be made current each time;
        // otherwise the second element would be created from inside the first.
        DGOTO(world);
        return make();
    };
    const Words2 first = made();
    const Words2 second = made();
    // The names are needed because the cases refer to the elements by them and the listing is
    // expected to write them.
    name("/RT1", first);
    name("/RT2", second);
    struct Case {
        std::string line;   // the value to list
        std::string other;  // another value of as many items, set before the listing is read back
    };
    const std::vector<Case> cases{
        {"SINT 2", "SINT 5"},
        {"SINT (-40)", "SINT 5"},
        {"SIAR 3 7 -2 9", "SIAR 1 1 1 1"},
        {"SREA 12.5", "SREA 1"},
        {"SREA 10in", "SREA 1"},
        {"SRAR 1 2.5 -3 4 5 6 7 8 9 10", "SRAR 0 0 0 0 0 0 0 0 0 0"},
        {"SLOG TRUE", "SLOG FALSE"},
        {"SLOG FALSE", "SLOG TRUE"},
        {"STXT 'Feed pump''s'", "STXT 'x'"},
        {"STXT ''", "STXT 'x'"},
        {"SREF /RT1", "SREF NULREF"},
        {"SREF NULREF", "SREF /RT1"},
        // Listed one a line, each line but the last continued with "$".
        {"SRFA /RT1 , NULREF, /RT2", "SRFA /RT2 , /RT2 , /RT2"},
        {"SWRD PIPE", "SWRD EQUI"},
        {"SWDA EQUI ZONE", "SWDA PIPE PIPE"},
        {"SPOS E 100 N -50.5 U 3", "SPOS E 0"},
        {"SDIR N 45 U", "SDIR E"},
        {"SDIR -X", "SDIR E"},
        {"SORI Y is E and Z is U", "SORI Y is N and Z is U"},
        // Lines without another value switch the distance unit: the
        // listing writes the unit with each length.
        {"UNITS DISTANCE INCH", ""},
        {"SPOS E 100 N -50.5 U 3", "SPOS E 0"},
        {"UNITS DISTANCE MM", ""},
    };
    for (const Case& c : cases) {
        // An empty second line marks a command that changes a setting, not a value. It stays in
        // force for the cases after it, so the order of the table matters. Under INCH, E 100 is
        // stored as 2540.
        if (c.other.empty()) {
            ASSERT_EQ(set(c.line), "");
            continue;
        }
        SCOPED_TRACE(c.line);
        // Works because every attribute in the table has a name of exactly four letters.
        const std::string attribute = c.line.substr(0, 4);
        ASSERT_EQ(set(c.line), "");
        // The stored value and its listing are both taken before the other value is set, since
        // that overwrites what they are read from.
        const std::string stored = values(attribute);
        const std::string listed = listing(attribute);
        if (attribute == "SRFA") {
            EXPECT_EQ(listed, " /RT1$\n Nulref$\n /RT2");
        }
        ASSERT_EQ(set(c.other), "");
        // Without this check a listing that stored nothing when typed back would still pass,
        // because the old value would be in place.
        ASSERT_NE(values(attribute), stored) << "the other value differs";
        EXPECT_EQ(set(attribute + " " + listed), "") << listed;
        EXPECT_EQ(values(attribute), stored) << listed;
    }
}

TEST_F(AssignmentDatabase, AStepTheActionDoesNotKnowIsRefused) {
    // The action is called directly here, without a command line. An unknown step must produce a
    // message and not be passed over in silence.
    for (int32_t step : {0, 16}) {
        SETADJ(step);
        EXPECT_NE(reported_lines().find("(2,160)"), std::string::npos) << step;
    }
}

}  // namespace
}  // namespace krv::testing
