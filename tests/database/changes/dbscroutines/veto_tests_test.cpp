// The veto tests: true without a plug, else the lowest bit of the plugged
// routine's answer, the routine getting the test's arguments in order; and
// the transaction attributes that never reach the module.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/changes/dbscroutines/veto_tests.h"
#include "database/project/files/db_module_table.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbscroutines/plug_recorder.h"

namespace krv::testing {
namespace {

// These arrays live at namespace scope because the spans in the table refer to them after vetoes()
// has returned. The two references have different words, so a swap of the two shows in the
// recorded order.
const std::array<int32_t, 2> kElement{5, 6};
const std::array<int32_t, 2> kOther{3, 4};
const std::array<int32_t, 4> kFour{1, 2, 3, 4};
// Recorded times ten and cut to integers, as 15 and 20; both values are exact in binary, so
// nothing is lost.
const std::array<float, 2> kReals{1.5F, 2.0F};
const std::array<int32_t, 2> kText{'A', 'B'};

// One row per veto test. The argument types given to the routine have to match what the test
// passes to its plug, and arguments is the flat list the recorder should then hold.
struct Veto {
    const char* name;
    int32_t plug;
    PlugValue routine;
    std::function<bool()> call;
    std::vector<int32_t> arguments;
};

// References are flattened to their two words: LGCPAT(8, e, 9, o, 7, 1) gives 8, 5, 6, 9, 3, 4, 7,
// 1. An array is passed on whole whatever count goes with it, so LGPTFA with four words and a
// count of 2 gives 1, 2, 3, 4 and then 2.
std::vector<Veto> vetoes() {
    // The closures copy these spans, so they do not depend on the locals, only on the constant
    // arrays behind them.
    const Ref e(kElement);
    const Ref o(kOther);
    return {
        {"LGCOPY", 1, veto_plug<int32_t, Ref, int32_t>(), [=] { return LGCOPY(7, e, 9); }, {7, 5, 6, 9}},
        {"LGCPAT", 2, veto_plug<int32_t, Ref, int32_t, Ref, int32_t, int32_t>(),
         [=] { return LGCPAT(8, e, 9, o, 7, 1); }, {8, 5, 6, 9, 3, 4, 7, 1}},
        {"LGCREA", 3, veto_plug<int32_t>(), [] { return LGCREA(7); }, {7}},
        {"LGDEL", 4, veto_plug<int32_t>(), [] { return LGDEL(7); }, {7}},
        {"LGLTYP", 5, veto_plug<int32_t, int32_t>(), [] { return LGLTYP(9, 7); }, {9, 7}},
        {"LGMDEL", 6, veto_plug<int32_t>(), [] { return LGMDEL(7); }, {7}},
        {"LGMOVE", 7, veto_plug<Ref, int32_t>(), [=] { return LGMOVE(e, 7); }, {5, 6, 7}},
        {"LGORDE", 8, veto_plug<Ref, int32_t>(), [=] { return LGORDE(e, 7); }, {5, 6, 7}},
        {"LGPTF", 9, veto_plug<Ref, int32_t, int32_t, Ref>(), [=] { return LGPTF(e, 7, 8, o); }, {5, 6, 7, 8, 3, 4}},
        {"LGPTFA", 10, veto_plug<Ref, int32_t, int32_t, Words, int32_t>(),
         [=] { return LGPTFA(e, 7, 8, kFour, 2); }, {5, 6, 7, 8, 1, 2, 3, 4, 2}},
        {"LGPTI", 11, veto_plug<Ref, int32_t, int32_t, int32_t>(), [=] { return LGPTI(e, 7, 8, 42); },
         {5, 6, 7, 8, 42}},
        {"LGPTIA", 12, veto_plug<Ref, int32_t, int32_t, Words, int32_t>(),
         [=] { return LGPTIA(e, 7, 8, Words(kFour).first(3), 3); }, {5, 6, 7, 8, 1, 2, 3, 3}},
        {"LGPTIT", 13, veto_plug<int32_t, int32_t>(), [] { return LGPTIT(7, 8); }, {7, 8}},
        {"LGPTL", 14, veto_plug<Ref, int32_t, int32_t, int32_t>(), [=] { return LGPTL(e, 7, 8, -1); },
         {5, 6, 7, 8, -1}},
        {"LGPTLA", 15, veto_plug<Ref, int32_t, int32_t, Words, int32_t>(),
         [=] { return LGPTLA(e, 7, 8, Words(kFour).first(1), 1); }, {5, 6, 7, 8, 1, 1}},
        {"LGPTNA", 16, veto_plug<Ref, int32_t, Words, int32_t>(), [=] { return LGPTNA(e, 7, kText, 2); },
         {5, 6, 7, 'A', 'B', 2}},
        {"LGPTR", 17, veto_plug<Ref, int32_t, int32_t, float>(), [=] { return LGPTR(e, 7, 8, 2.5F); },
         {5, 6, 7, 8, 25}},
        {"LGPTRA", 18, veto_plug<Ref, int32_t, int32_t, Reals, int32_t>(), [=] { return LGPTRA(e, 7, 8, kReals, 2); },
         {5, 6, 7, 8, 15, 20, 2}},
        {"LGPTTX", 19, veto_plug<Ref, int32_t, int32_t, Words, int32_t>(), [=] { return LGPTTX(e, 7, 8, kText, 2); },
         {5, 6, 7, 8, 'A', 'B', 2}},
        {"LGPTW", 20, veto_plug<Ref, int32_t, int32_t, int32_t>(), [=] { return LGPTW(e, 7, 8, 1234); },
         {5, 6, 7, 8, 1234}},
        {"LGPTWA", 21, veto_plug<Ref, int32_t, int32_t, Words, int32_t>(),
         [=] { return LGPTWA(e, 7, 8, Words(kFour).first(2), 2); }, {5, 6, 7, 8, 1, 2, 2}},
    };
}

class VetoTests : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a current module the plugs would not be asked, and every test would simply
        // allow.
        set_current_module(kPlugModule);
        PlugRecorder::seen().clear();
        // Saving has to be on for GetLastError to give back the refusals checked below; the error
        // flag is reset so that it speaks for this test alone.
        MR_Message::SaveLastError(true);
        MR_Message::ResetErrorOccurred();
    }
    void TearDown() override {
        // The plug table and the message setting are shared by the whole program, so both are put
        // back for the tests that follow.
        for (int32_t plug = kFirstPlug; plug <= kLastPlug; ++plug) STPLUG(plug, PlugValue{});
        MR_Message::SaveLastError(false);
    }
};

TEST_F(VetoTests, EachAllowsWithoutAPlugAndElseAsksItsOwnPlug) {
    for (const Veto& veto : vetoes()) {
        SCOPED_TRACE(veto.name);
        // Runs before the row's routine is set. The recorder must stay empty, which also shows
        // that no routine from an earlier row is still plugged.
        EXPECT_TRUE(veto.call()) << "no plug";
        EXPECT_TRUE(PlugRecorder::seen().empty());

        STPLUG(veto.plug, veto.routine);
        // Only the lowest bit of the answer counts.
        for (const auto& [answer, allowed] : {std::pair{0, false}, std::pair{1, true}, std::pair{-1, true},
                                              std::pair{2, false}, std::pair{3, true}}) {
            // Set before the call because the recorder reads it while answering. Of the values
            // tried, -1 has its lowest bit set and allows, while 2 is nonzero but has that bit
            // clear and refuses, so a plain comparison with zero would fail.
            PlugRecorder::answer() = answer;
            PlugRecorder::seen().clear();
            // The recorder also writes 99, an odd number, to its last parameter. A test that took
            // its result from there instead of from the returned answer would wrongly allow for 0
            // and 2.
            EXPECT_EQ(veto.call(), allowed) << "answer " << answer;
            EXPECT_EQ(PlugRecorder::seen(), veto.arguments);
        }
        STPLUG(veto.plug, PlugValue{});
        PlugRecorder::seen().clear();
    }
    // The flag is reset only in SetUp, so this covers every call of the loop, including those
    // refused by the answers 0 and 2.
    EXPECT_FALSE(MR_Message::ErrorOccurred()) << "a veto prints nothing itself";
}

TEST_F(VetoTests, APlugOfAnotherTestIsNotAsked) {
    // Every plug but the test's own refuses: each still allows.
    const std::vector<Veto> all = vetoes();
    PlugRecorder::answer() = 0;
    // All routines are set before the first test is asked, so a test that reads a wrong slot finds
    // a refusing routine there.
    for (const Veto& veto : all) STPLUG(veto.plug, veto.routine);
    for (const Veto& veto : all) {
        STPLUG(veto.plug, PlugValue{});
        EXPECT_TRUE(veto.call()) << veto.name;
        // Put back so that this slot refuses again while the remaining tests are asked.
        STPLUG(veto.plug, veto.routine);
    }
}

TEST_F(VetoTests, TransactionSettlementAndStatesAreForTheTransactionLayerAlone) {
    const Ref e(kElement);
    // An answer that allows, so the refusals below cannot come from a plugged routine.
    PlugRecorder::answer() = -1;
    STPLUG(kLogicalPutVetoPlug, veto_plug<Ref, int32_t, int32_t, int32_t>());
    STPLUG(kTextPutVetoPlug, veto_plug<Ref, int32_t, int32_t, Words, int32_t>());

    // Refused although the routine in this slot would allow, and with a message of its own, 52 of
    // module 143.
    EXPECT_FALSE(LGPTL(e, 7, name_code("TRSETL"), -1));
    EXPECT_TRUE(PlugRecorder::seen().empty()) << "plug 14 never reached";
    MR_Message refusal;
    MR_Message::GetLastError(refusal);
    EXPECT_EQ(refusal.ModuleNumber(), 143);
    EXPECT_EQ(refusal.MessageNumber(), 52);

    const std::string state = "Cancelled";
    // Text travels as one character per word, so the nine letters become nine words and the count
    // passed is 9.
    std::vector<int32_t> words(state.begin(), state.end());
    for (const int32_t attribute : {name_code("OPSTAT"), name_code("OUTSTA")}) {
        // Reset in each round so that the flag raised for one attribute cannot satisfy the check
        // for the next.
        MR_Message::ResetErrorOccurred();
        EXPECT_FALSE(LGPTTX(e, 7, attribute, words, static_cast<int32_t>(words.size()))) << attribute;
        EXPECT_TRUE(MR_Message::ErrorOccurred()) << "the refusal is printed at once";
        // The test's element is no record: its state cannot be read, which
        // refuses the change with the element's own message.
        MR_Message::GetLastError(refusal);
        EXPECT_EQ(refusal.ModuleNumber(), 2);
        EXPECT_EQ(refusal.MessageNumber(), 202);
    }
    // Checked after both attributes, so neither of them got through to the routine.
    EXPECT_TRUE(PlugRecorder::seen().empty()) << "plug 19 never reached";

    // Other attributes of the same puts go to the module.
    EXPECT_TRUE(LGPTL(e, 7, name_code("TRPASS"), 0));
    // Only the first word is passed, so the routine sees a single 'C' and the count 1.
    EXPECT_TRUE(LGPTTX(e, 7, name_code("DESC"), Words(words).first(1), 1));
    // The list is not cleared between the two calls, so it holds five values from LGPTL followed
    // by six from LGPTTX, and nothing from the refused puts before them.
    EXPECT_EQ(PlugRecorder::seen(), (std::vector<int32_t>{5, 6, 7, name_code("TRPASS"), 0, 5, 6, 7,
                                                          name_code("DESC"), 'C', 1}));
}

}  // namespace
}  // namespace krv::testing
