// The module's queries with and without plugs, the notifications of events
// that are not model changes, and the element reference helpers.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "database/changes/dbscroutines/element_references.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/dbscroutines/work_notifications.h"
#include "database/project/files/db_module_table.h"
#include "module/scmechanism/plug_table.h"
#include "tests/database/changes/dbscroutines/plug_recorder.h"

namespace krv::testing {
namespace {

// Puts the pin number in the third component, so the result shows which pin was passed on: pin 3
// gives {1, 0, 3}.
void pin_vector(int32_t pin, std::span<float, 3> vector) {
    vector[0] = 1.0F;
    vector[1] = 0.0F;
    vector[2] = static_cast<float>(pin);
}
void parameter(int32_t type, int32_t attribute, int32_t index, float& value, bool& found) {
    value = static_cast<float>(type + attribute + index);
    found = true;
}
// Answers 2 for equal types and 0 for different ones. Neither is the unplugged default of 1, so a
// plugged answer cannot be mistaken for it.
void creation_place(int32_t current_type, int32_t new_type, int32_t& answer) {
    answer = current_type == new_type ? 2 : 0;
}

class ModuleQueries : public ::testing::Test {
protected:
    // The queries need a current module but no database. The recorder's list is static, so values
    // from an earlier test have to be cleared.
    void SetUp() override {
        set_current_module(kPlugModule);
        PlugRecorder::seen().clear();
    }
    void TearDown() override {
        for (int32_t plug = kFirstPlug; plug <= kLastPlug; ++plug) STPLUG(plug, PlugValue{});
    }
};

TEST_F(ModuleQueries, DefaultsWithoutAPlug) {
    // Nonzero starting values, so the zeros expected below must have been written by the queries
    // themselves.
    std::array<float, 3> direction{7.0F, 8.0F, 9.0F};
    std::array<float, 3> position{7.0F, 8.0F, 9.0F};
    SCPIND(1, direction);
    SCPINP(1, position);
    EXPECT_EQ(direction, (std::array<float, 3>{0.0F, 0.0F, 0.0F}));
    EXPECT_EQ(position, (std::array<float, 3>{0.0F, 0.0F, 0.0F}));

    float value = 4.5F;
    // Starts true so that RVPLG has to clear it. Unlike the pin queries, it does not zero its
    // output, and the caller's 4.5 survives.
    bool found = true;
    RVPLG(1, 2, 3, value, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(value, 4.5F) << "the value is left alone";

    int32_t answer = -7;
    SKLEVL(1, 2, answer);
    EXPECT_EQ(answer, kCreationPlaceDefault);
    // Pins the number behind the constant as well, so a changed constant fails here even if SKLEVL
    // follows it.
    EXPECT_EQ(answer, 1);
}

TEST_F(ModuleQueries, APluggedRoutineFillsTheOutputs) {
    STPLUG(kPinDirectionPlug, plug_value(&pin_vector));
    STPLUG(kPinPositionPlug, plug_value(&pin_vector));
    STPLUG(kParameterValuePlug, plug_value(&parameter));
    STPLUG(kCreationPlacePlug, plug_value(&creation_place));

    std::array<float, 3> direction{};
    SCPIND(3, direction);
    EXPECT_EQ(direction, (std::array<float, 3>{1.0F, 0.0F, 3.0F}));
    std::array<float, 3> position{};
    SCPINP(5, position);
    EXPECT_EQ(position, (std::array<float, 3>{1.0F, 0.0F, 5.0F}));

    float value = 0.0F;
    bool found = false;
    // The routine adds its three arguments, 1 + 2 + 3, which gives the 6.0 expected.
    RVPLG(1, 2, 3, value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 6.0F);

    int32_t answer = -7;
    // Types 4 and 5 differ, so the routine answers 0; the next call passes 4 twice and gets 2.
    SKLEVL(4, 5, answer);
    EXPECT_EQ(answer, kCreateHere);
    SKLEVL(4, 4, answer);
    EXPECT_EQ(answer, kStopSilently);
}

TEST_F(ModuleQueries, EachWorkEventReachesItsOwnPlugOnly) {
    struct Event {
        const char* name;
        int32_t plug;
        std::function<void()> call;
    };
    // The plug numbers are written out so that the table checks the constants in the code under
    // test. SCGET takes an argument and is wrapped to pass 12; the others can be stored as they
    // are.
    const std::vector<Event> events{
        {"SCBACK", 28, SCBACK},  {"SCFORW", 35, SCFORW}, {"SCLABA", 42, SCLABA},
        {"SCOMMT", 47, SCOMMT},  {"SCQUIT", 56, SCQUIT}, {"SMDBIN", 58, SMDBIN},
        {"SMDBEX", 59, SMDBEX},  {"SCPROJ", 73, SCPROJ}, {"SCGET", 36, [] { SCGET(12); }},
    };
    // Without plugs nothing happens.
    for (const Event& event : events) event.call();

    for (const Event& event : events) {
        SCOPED_TRACE(event.name);
        PlugRecorder::seen().clear();
        // The routine type has to match what the event passes: one integer for SCGET, nothing for
        // the others.
        STPLUG(event.plug, event.plug == kGetWorkPlug ? notice_plug<int32_t>() : notice_plug<>());
        // All nine events are sent with one plug set. Only SCGET's routine leaves a value, a
        // single 12; a routine without arguments records nothing, so the list stays empty for the
        // other eight.
        for (const Event& other : events) other.call();
        EXPECT_EQ(PlugRecorder::seen(), event.plug == kGetWorkPlug ? std::vector<int32_t>{12} : std::vector<int32_t>{})
            << "arguments";
        // Emptied again so that only one plug is set in each round.
        STPLUG(event.plug, PlugValue{});
    }
}

// A recorder without arguments leaves no trace, so calls are counted here instead.
int32_t calls = 0;
void count_call() { ++calls; }

TEST_F(ModuleQueries, AnEventPlugIsCalledOncePerEvent) {
    calls = 0;
    STPLUG(kSaveWorkPlug, plug_value(&count_call));
    SCOMMT();
    // Must not reach the save work routine: the count is 2 after three events.
    SCQUIT();
    SCOMMT();
    EXPECT_EQ(calls, 2);
}

TEST(ElementReferences, CompareTestAndClear) {
    using Pair = std::array<int32_t, 2>;
    struct Case {
        Pair a, b;
        bool equal;
    };
    // The pairs differ in the second word, in the first, and in the order of the words: {-1, 0}
    // and {0, -1} have equal sums but are not the same reference.
    for (const Case& c : {Case{{1, 2}, {1, 2}, true}, Case{{1, 2}, {1, 3}, false}, Case{{1, 2}, {2, 2}, false},
                          Case{{0, 0}, {0, 0}, true}, Case{{-1, 0}, {0, -1}, false}}) {
        EXPECT_EQ(EQREF(c.a, c.b), c.equal) << c.a[0] << "/" << c.a[1] << " " << c.b[0] << "/" << c.b[1];
    }
    // A reference is null only if both words are zero; one zero word on either side is not enough.
    EXPECT_TRUE(NULREF(Pair{0, 0}));
    EXPECT_FALSE(NULREF(Pair{0, 1}));
    EXPECT_FALSE(NULREF(Pair{1, 0}));
    // Both words start nonzero, so NULIFY has to clear each of them.
    Pair reference{8192, 77};
    NULIFY(reference);
    EXPECT_EQ(reference, (Pair{0, 0}));
    EXPECT_TRUE(NULREF(reference));
}

}  // namespace
}  // namespace krv::testing
