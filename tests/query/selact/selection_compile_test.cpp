// Selections compiled through the main grammar and the module's dispatcher:
// the words each SELECT step stores, the steps the grammar records, the
// refusals, and the current element list that the element-list action
// leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "query/selection_compile_fixture.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "query/selection_text.h"
#include "query/stored_selection.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using SelectionCompile = SelectionCompileTest;

constexpr int32_t kBox = name_code("BOX");

// The identifier code of a name alone, as the identification actions store
// it: read from a compiled selection of the one element.
Words element_code(const Words& selection) {
    // 100009, class length, 100001, then the code.
    return Words(selection.begin() + 6, selection.end());
}

TEST_F(SelectionCompile, StoredWordsOfTheClassForms) {
    start();
    EXPECT_EQ(compiled("ALL"), (Words{6, 100016, 1, 100009, 2, 100013}));
    EXPECT_EQ(compiled("ALL BOX"), (Words{7, 100016, 1, 100009, 3, 100007, kBox}));
    EXPECT_EQ(compiled("ALL BOX MEMBERS"), (Words{8, 100016, 1, 100009, 4, 100007, kBox, 100008}));
    EXPECT_EQ(compiled("ALL BOX ITEMS"), (Words{8, 100016, 1, 100009, 4, 100007, kBox, 100017}));
    // Two class parts, each closed by its own step, in the written order.
    EXPECT_EQ(compiled("ALL BOX ALL EQUI"),
              (Words{11, 100016, 1, 100009, 3, 100007, kBox, 100009, 3, 100007, name_code("EQUI")}));
    const Words one = compiled("/E1");
    ASSERT_GT(one.size(), 6u);
    EXPECT_EQ(Words(one.begin(), one.begin() + 6), (Words{one[0], 100016, 1, 100009, one[4], 100001}));
    EXPECT_EQ(one[4], static_cast<int32_t>(one.size()) - 4) << "the class sub-array counts its own words";
    const Words code = element_code(one);
    EXPECT_EQ(code[0], static_cast<int32_t>(code.size())) << "the identifier code carries its length";
}

TEST_F(SelectionCompile, StoredWordsOfTheOtherItems) {
    start();
    const Words root = element_code(compiled("/Z1"));
    const Words excluded = element_code(compiled("/E2"));
    Words hierarchy{100003, 0, 100001};
    hierarchy.insert(hierarchy.end(), root.begin(), root.end());
    hierarchy.push_back(100006);
    hierarchy.push_back(100001);
    hierarchy.insert(hierarchy.end(), excluded.begin(), excluded.end());
    hierarchy[1] = static_cast<int32_t>(hierarchy.size()) - 1;
    Words expected{0, 100016, 1, 100009, 3, 100007, kBox};
    expected.insert(expected.end(), hierarchy.begin(), hierarchy.end());
    expected[0] = static_cast<int32_t>(expected.size());
    EXPECT_EQ(compiled("ALL BOX FOR /Z1 EXCLUDE /E2"), expected);

    const struct {
        std::string line;
        Words tail;  // the words after ALL's class item
    } cases[] = {
        {"ALL CLAIMLIST", {100025}},
        {"ALL CLAIMLIST OTHER", {100027}},
        {"ALL CLAIMLIST EXTRACT", {100030}},
        {"ALL CLAIMLIST EXTRACT OTHER", {100031}},
        {"ALL CLAIMLIST EXTRACT FREE", {100032}},
        {"ALL CLAIMLIST DB 3 CLAIMLIST", {100025, 100034, 3, 0, 100025}},
        {"CLAIMLIST HIERARCHY ALL BOX", {}},
        {"ALL ( ALL BOX )", {100011, 100009, 3, 100007, kBox, 100012}},
        {"ALL )", {}},  // no bracket open: nothing closes
    };
    for (const auto& c : cases) {
        Words want{0, 100016, 1};
        if (c.line == "CLAIMLIST HIERARCHY ALL BOX") {
            want.insert(want.end(), {100025, 100033, 100009, 3, 100007, kBox});
        } else {
            want.insert(want.end(), {100009, 2, 100013});
            want.insert(want.end(), c.tail.begin(), c.tail.end());
        }
        want[0] = static_cast<int32_t>(want.size());
        EXPECT_EQ(compiled(c.line), want) << c.line;
    }
}

TEST_F(SelectionCompile, VolumesStoreTheirCornersAndEnd) {
    start();
    const Words two = compiled("ALL BOX WITHIN E 0 N 0 U 0 TO E 100 N 100 U 100");
    ASSERT_GT(two.size(), 10u);
    EXPECT_EQ(two[7], 100010);
    const Words volume(two.begin() + 8, two.end());
    EXPECT_EQ(volume[0], static_cast<int32_t>(volume.size()));
    ASSERT_EQ(volume[1], 100004);
    const std::size_t second = 2 + static_cast<std::size_t>(volume[2]);
    ASSERT_LT(second + 1, volume.size());
    EXPECT_EQ(volume[second], 100004);
    EXPECT_EQ(second + 1 + static_cast<std::size_t>(volume[second + 1]), volume.size() - 1);
    EXPECT_EQ(volume.back(), 100005);

    const Words whole = compiled("EXCLUSIVE WITHIN VOLUME /E1");
    ASSERT_GT(whole.size(), 6u);
    EXPECT_EQ((Words{whole[3], whole[5], whole[6]}), (Words{100010, 100014, 100001}));
    EXPECT_EQ(whole.back(), 100005);
}

TEST_F(SelectionCompile, RefusalsAbandonWithTheirMessages) {
    start();
    std::string errors;
    // A direction is no corner: the corner is refused and the volume ends
    // without it.
    compiled("ALL WITHIN N 10 U", &errors);
    EXPECT_NE(errors.find("(2,531)"), std::string::npos) << errors;
    compiled("ALL FROM", &errors);
    EXPECT_NE(errors.find("(2,554)"), std::string::npos) << errors;
    compiled("CLAIMLIST DB NOSUCH/DB", &errors);
    EXPECT_NE(errors.find("(69,87)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("*NOSUCH/DB"), std::string::npos) << "the name is the message's insert: " << errors;
    compiled("CLAIMLIST DB " + std::string(100, 'A') + "/" + std::string(30, 'B'), &errors);
    EXPECT_NE(errors.find("(69,88)"), std::string::npos) << errors;
}

// The buffers' takers on empty buffers, and a caller's array too short.
TEST_F(SelectionCompile, EmptyBuffersGiveTheirStatuses) {
    SelectionBuffersRecord& buffers = selection_buffers();
    buffers.klass[0] = 0;
    buffers.volume[0] = 0;
    buffers.hierarchy[0] = 0;
    std::array<int32_t, 20> words{};
    int32_t status = 0;
    ATGTST(words, status);
    EXPECT_EQ(status, 533);
    CLGTST(words, status);
    EXPECT_EQ(status, 534);
    VOGTST(words, status);
    EXPECT_EQ(status, 535);
    HIGTST(words, status);
    EXPECT_EQ(status, 532);
    start();
    compiled("ALL BOX");
    std::array<int32_t, 4> short_array{};
    ATGTST(short_array, status);
    EXPECT_EQ(status, 522) << "nothing is copied past the caller's array";
}

TEST_F(SelectionCompile, TheGrammarRecordsEachStep) {
    start();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ALL", "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9"},
        {"ALL BOX MEMBERS",
         "SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>549344 NOC/2 SELCLA/2 <WORD>MEMBERS SELCLA/3 SELCLA/9"},
        {"/E1 ITEMS", "SELATT/1 GID/1 <NAME>/E1 ID/2 GID/2 SELCLA/1 <WORD>ITEMS SELCLA/4 SELCLA/9"},
        {"ALL WITH TRUE", "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <WORD>WITH EXPZL/1 <WORD>TRUE EXCONS/1 EXPZL/8 SELATT/3"},
        {"ALL FOR /Z1 /E1 EXCLUDE /E2",
         "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <WORD>FOR SELHIE/1 GID/1 <NAME>/Z1 ID/2 GID/2 SELHIE/2 GID/1 <NAME>/E1 "
         "ID/2 GID/2 SELHIE/2 <WORD>EXCLUDE SELHIE/3 GID/1 <NAME>/E2 ID/2 GID/2 SELHIE/2 SELATT/8"},
        {"ALL EXCLUSIVE WITHIN VOLUME /E1 (10)",
         "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 SELVOL/1 <WORD>EXCLUSIVE SELVOL/2 <WORD>WITHIN <WORD>VOLUME GID/1 "
         "<NAME>/E1 ID/2 GID/2 SELVOL/4 EXPRR/1 <LPAREN> VAL/1 <XDIGIT>10 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 "
         "EXRPN/1 EXCONS/3 <RPAREN> EXPRR/9 SELVOL/5 SELVOL/8 SELATT/4"},
        {"ALL WITHIN U 0 TO U 1",
         "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 SELVOL/1 <WORD>WITHIN DOPPOS/1 DOPBAS/1 <WORD>U DOPAX/5 EXPRR/1 VAL/1 "
         "<SDIGIT>0 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 "
         "SELVOL/7 <WORD>TO DOPPOS/1 DOPBAS/1 <WORD>U DOPAX/5 EXPRR/1 VAL/1 <SDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 SELVOL/7 SELVOL/8 SELATT/4"},
        {"ALL !LIST", "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <LOCALVAR>LIST VARID/1 VARID/5 SELATT/9"},
        {"ALL ( ALL BOX )",
         "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <LPAREN> SELATT/5 <WORD>ALL NOC/1 <ELEMTYPE>549344 NOC/2 SELCLA/2 "
         "SELCLA/9 <RPAREN> SELATT/6"},
        {"ALL FROM HIERARCHY", "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 <WORD>FROM SELATT/10 <WORD>HIERARCHY SELATT/11"},
        {"CLAIMLIST CLAIMLIST OTHER CLAIMLIST EXTRACT CLAIMLIST EXTRACT OTHER CLAIMLIST EXTRACT FREE",
         "SELATT/1 <WORD>CLAIMLIST SELATT/12 <WORD>CLAIMLIST <WORD>OTHER SELATT/14 <WORD>CLAIMLIST <WORD>EXTRACT "
         "SELATT/13 <WORD>CLAIMLIST <WORD>EXTRACT <WORD>OTHER SELATT/15 <WORD>CLAIMLIST <WORD>EXTRACT <WORD>FREE "
         "SELATT/16"},
        {"DB 3 DB TEAM/MODEL",
         "SELATT/1 <WORD>DB VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 SELATT/18 <WORD>DB <WORD>TEAM <NAME>/MODEL SELATT/17"},
    };
    dispatch_through_module(false);
    for (const auto& [line, items] : cases) {
        const TraceRun r = run(line);
        EXPECT_EQ(r.items, items) << line;
    }
}

// The steps no selection word leads to yet, called as a command's graph
// would: the class modifier chosen by mode and kept across commands, the
// bracket opened once, the geometric-test volume, the class taken by SELATT.
TEST_F(SelectionCompile, StepsOutsideTheSelectionWords) {
    SelectionBuffersRecord& buffers = selection_buffers();
    const auto call = [](void (*action)(int32_t&), int32_t step) { action(step); };
    const auto klass = [&buffers] { return Words(buffers.klass.begin(), buffers.klass.begin() + buffers.klass[0]); };
    call(SELCLA, 6);
    call(SELATT, 1);  // a new command: the mode stays
    call(SELCLA, 8);
    call(SELCLA, 7);
    EXPECT_EQ(klass(), (Words{3, 100013, 100017}));
    call(SELCLA, 5);
    call(SELCLA, 7);
    EXPECT_EQ(klass(), (Words{4, 100013, 100017, 100008}));
    call(SELATT, 2);  // SELATT takes the class as it stands
    call(SELCLA, 10);
    call(SELCLA, 10);  // a bracket already open: none more
    call(SELATT, 7);
    call(SELATT, 6);
    EXPECT_EQ(taken(), (Words{10, 100016, 1, 100009, 4, 100013, 100017, 100008, 100011, 100012}));
    call(SELCLA, 9);
    call(SELCLA, 9);  // the class buffer emptied by the first
    EXPECT_EQ(taken().size(), 15u) << "one class part more";
    call(SELATT, 1);
    buffers.klass[0] = 0;
    call(SELATT, 2);  // an empty class adds nothing and is no error
    EXPECT_EQ(taken(), (Words{3, 100016, 1}));
    call(SELVOL, 9);
    call(SELVOL, 3);
    call(SELVOL, 6);
    call(SELVOL, 8);
    EXPECT_EQ(Words(buffers.volume.begin(), buffers.volume.begin() + 3), (Words{3, 100029, 100005}));
}

// An append that would pass a buffer's capacity is refused whole, with
// 522: the selection's abandons the command, the sub-arrays' only report.
TEST_F(SelectionCompile, OverflowStopsAtTheBuffersCapacity) {
    SelectionBuffersRecord& buffers = selection_buffers();
    int32_t step = 1;
    SELATT(step);
    buffers.selection[0] = static_cast<int32_t>(kSelectionBufferWords) - 1;
    step = 5;
    SELATT(step);  // the last word
    EXPECT_EQ(buffers.selection[0], static_cast<int32_t>(kSelectionBufferWords));
    SELATT(step);
    EXPECT_EQ(buffers.selection[0], static_cast<int32_t>(kSelectionBufferWords));
    EXPECT_NE(reported_lines().find("(2,522)"), std::string::npos);
    buffers.klass = {};
    SELCLA(step = 8);
    SELATT(step = 1);
    buffers.selection[0] = static_cast<int32_t>(kSelectionBufferWords) - 2;
    SELCLA(step = 9);  // three words do not fit two
    EXPECT_EQ(buffers.selection[0], static_cast<int32_t>(kSelectionBufferWords) - 2);
    EXPECT_NE(reported_lines().find("(2,522)"), std::string::npos);
    buffers.hierarchy[0] = static_cast<int32_t>(kHierarchyBufferWords);
    SELHIE(step = 3);
    EXPECT_EQ(buffers.hierarchy[0], static_cast<int32_t>(kHierarchyBufferWords));
    EXPECT_NE(reported_lines().find("(2,522)"), std::string::npos);
}

// The current element list: every element stays every element, an
// evaluation that fails keeps the list and notes its status, the list is
// handed over once, and the option flag lasts until the next first step.
TEST_F(SelectionCompile, TheCurrentElementList) {
    start("SELELE");
    std::string errors;
    dispatch_through_module(false);
    EXPECT_EQ(run("ALL, ALL BOX").items,
              "SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 SELELE/1 <COMMA> SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>549344 NOC/2 "
              "SELCLA/2 SELCLA/9 CLMSEL/2");
    dispatch_through_module(true);
    run_commands("ALL", errors);
    CurrentElementList& current = selection_buffers().current;
    EXPECT_EQ(current.count, -1);
    EXPECT_EQ(current.list, 0);
    // ALL again, then ALL BOX: the list stands for every element whatever
    // the new one holds.
    run_commands("ALL, ALL BOX", errors);
    EXPECT_EQ(current.count, -1);

    const auto call = [](int32_t step) { SELELE(step); };
    call(3);
    EXPECT_TRUE(SELGTH());
    int32_t list = 0;
    HCRTEL(selection_library().area, 0, 0, list);
    current = CurrentElementList{list, 0, 0, true};
    const std::array<int32_t, 2> one{3, 7};
    REFAD2(current.list, current.count, one, 549344);
    selection_buffers().selection[0] = 0;  // nothing compiled: EVASEL fails
    call(2);
    EXPECT_EQ(current.list, list);
    EXPECT_EQ(current.count, 1);
    EXPECT_EQ(current.status, 533);
    int32_t handle = 0;
    int32_t count = 0;
    int32_t status = 0;
    SELGET(handle, count, status);
    EXPECT_EQ((Words{handle, count, status}), (Words{list, 1, 533}));
    SELGET(handle, count, status);
    EXPECT_EQ((Words{handle, count, status}), (Words{0, 0, 0})) << "the second is empty";
    HDLTEL(list);
    call(1);
    EXPECT_FALSE(SELGTH()) << "a first step clears the option";
}

// Q and a selection: the SELECT steps, then the listing of what it finds;
// an element alone still asks for its name.
TEST_F(SelectionCompile, QueryOfASelection) {
    install(grammar_);
    expect_cases({
        {"Q ALL BOX WITH XLEN GT 150 FOR /S1",
         "<WORD>Q QUERY/1 SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>549344 NOC/2 SELCLA/2 SELCLA/9 <WORD>WITH EXPZL/1 "
         "ATQNUM/1 <ANYATT>810996 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 <WORD>GT VAL/1 <SDIGIT>150 VAL/5 "
         "VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 EXEQ/5 EXPZL/8 SELATT/3 <WORD>FOR SELHIE/1 GID/1 "
         "<NAME>/S1 ID/2 GID/2 SELHIE/2 SELATT/8 QUERYX/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q /E1", "<WORD>Q QUERY/1 GID/1 <NAME>/E1 ID/2 GID/2 QUERYX/1 QUERY/2 <NEWLINE>", ""},
        {"Q ALL EQUI MEMBERS",
         "<WORD>Q QUERY/1 SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>724361 NOC/2 SELCLA/2 <WORD>MEMBERS SELCLA/3 SELCLA/9 "
         "QUERYX/2 QUERY/2 <NEWLINE>",
         ""},
    });
}

// A plain ALL is every element without evaluating anything; any further
// criterion makes it an ordinary selection.
TEST_F(SelectionCompile, EvaselTurnsPlainAllIntoEveryElement) {
    start();
    compiled("ALL");
    int32_t handle = 7;
    int32_t count = 0;
    int32_t status = -1;
    EVASEL(handle, count, status);
    EXPECT_EQ((Words{handle, count, status}), (Words{0, -1, 0}));
    int32_t level = 0;
    EXPECT_TRUE(LEVALL(taken(), level));
    EXPECT_FALSE(LEVALL(compiled("ALL ALL"), level)) << "only the exact six words";
    EXPECT_FALSE(LEVALL(compiled("ALL BOX"), level));
    Words other = compiled("ALL");
    other[2] = 2;
    EXPECT_FALSE(LEVALL(other, level));
    EXPECT_EQ(level, 538);
    other[1] = 0;
    EXPECT_FALSE(LEVALL(other, level));
    EXPECT_EQ(level, 553);
}

}  // namespace
}  // namespace krv::testing
