// The engine section of a module switch, in one process: a macro stopped in
// the second pass of its loop is written with the scope under it, the
// engine starts afresh as the next module's would, and after the restore the
// macro goes on with its third pass and its local variables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_switch.h"
#include "language/macro/variable/saved_record.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/global_records.h"
#include "language/macro/varstore/local_variable_store.h"
#include "macro_run.h"
#include "module/muvosp/fatal_engine_error.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

class EngineSwitch : public MacroRunTest {
protected:
    void TearDown() override {
        zek_start_engine(FATZEK);
        MacroRunTest::TearDown();
    }
    // The macro's lines in a buffer of the file manager that outlives its
    // scope, as a macro file outlives the module that ran it.
    void push_macro(const Lines& lines) {
        zek_file_manager().newInputBuffer("MAC", held_);
        for (const std::string& line : lines) held_.appendLine(CommandText(std::string_view(line)));
        auto macro = std::make_unique<ZEKMacroScope>("MAC");
        macro->sourceIterator().attach(*held_.buffer());
        ASSERT_TRUE(zek_push_scope(std::move(macro)));
    }
    int32_t open(const std::string& file, bool writing) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(file, writing ? "NEW, WRITE" : "OLD, READ", "SB", token));
        return token;
    }

    SourceIterator held_;
    TempDir dir_;
};

TEST_F(EngineSwitch, AMacroGoesOnAtItsNextLineWithItsLoopAndLocals) {
    push_macro({"!!PASSES = ''", "!!KEEP = 42", "!l = 7", "DO !i FROM 1 TO 3", "!!PASSES = !!PASSES & ' ' & !i",
                "IF (!i EQ 2) THEN", "$M-", "ENDIF", "ENDDO", "!!AFTER = !l", "!!LAST = !i"});
    ZEKDRV();
    ASSERT_EQ(zek_depth(), 3) << "stopped for input in its second pass";
    ZEKRES();
    zek_take_off_top_scope();
    const std::string file = dir_.file("engine.bin");
    int32_t out = open(file, true);
    ASSERT_TRUE(ZEKSAV(out));
    FHLOSE(out, "KEEP");

    // The next module: a fresh engine, none of the variables.
    zek_start_engine(FATZEK);
    for (const char* name : {"PASSES", "KEEP"}) {
        ZEKDVT(ZEKGTK(name, static_cast<int32_t>(std::string_view(name).size()), true));
    }
    ASSERT_EQ(global("KEEP"), "absent");
    int32_t in = open(file, false);
    ASSERT_EQ(ZEKRST(in), engine_restore::done);
    FHLOSE(in, "KEEP");
    ASSERT_EQ(zek_depth(), 2) << "the saved Input scope took the place of the fresh one";
    EXPECT_EQ(zek_run_state().stack[0]->name(), "Input");
    EXPECT_EQ(zek_top_scope().kind(), zek_kind::macro);
    EXPECT_EQ(zek_top_scope().name(), "MAC");
    EXPECT_EQ(global("KEEP"), "42");

    ZEKDRV();
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(global("PASSES"), "' 1 2 3'") << "only the third pass ran after the switch";
    EXPECT_EQ(global("AFTER"), "7");
    EXPECT_EQ(global("LAST"), "3");
}

// A pending error cannot be handled by the next module: it is framed on the
// error stream and dropped; with the debug switch on the log numbers the
// scopes from 0.
TEST_F(EngineSwitch, APendingErrorIsShownAndDroppedAndTheDebugLogNumbersTheScopes) {
    const WorkingFolder here(dir_.path());
    zek_run_state().debug = true;
    push_macro({"!!KEEP = 1"});
    zek_set_pending_error(ZEKCEO(46, 73, false));
    const std::string file = dir_.file("pending.bin");
    int32_t out = open(file, true);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(ZEKSAV(out));
    const std::string shown = ::testing::internal::GetCapturedStderr();
    FHLOSE(out, "KEEP");
    zek_run_state().debug = false;
    const std::string dashes(48, '-');
    EXPECT_TRUE(shown.starts_with(dashes + "\n\nERROR CONDITION OCCURRED WHILST MODULE SWITCHING\n")) << shown;
    EXPECT_TRUE(shown.ends_with(dashes + "\n")) << shown;
    EXPECT_EQ(zek_run_state().pending_error, 0);
    EXPECT_EQ(read_whole_file(file).substr(0, 4), std::string(4, '\0')) << "the pending error is written as 0";
    const std::string log = read_whole_file(dir_.path() / "ZEKLOGFILE.LOG");
    EXPECT_NE(log.find("SAVING: 2 Scopes\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SAVING: Scope #0 Type 3, Name: Input\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SAVING: Scope #1 Type 4, Name: MAC\n"), std::string::npos) << log;
}

TEST_F(EngineSwitch, ASectionThatBreaksItsLayoutLeavesTheFreshEngine) {
    const std::string file = dir_.file("bad.bin");
    int32_t out = open(file, true);
    ASSERT_TRUE(ZEKSAV(out));
    FHLOSE(out, "KEEP");
    std::string bytes = read_whole_file(file);
    ASSERT_GT(bytes.size(), 8u);
    bytes.resize(bytes.size() - 6);
    write_whole_file(file, bytes);
    zek_start_engine(FATZEK);
    int32_t in = open(file, false);
    EXPECT_EQ(ZEKRST(in), engine_restore::unreadable);
    FHLOSE(in, "KEEP");
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(zek_top_scope().name(), "Input");
    EXPECT_EQ(ZEKVNO(), 949148);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The section written in runs is byte for byte the one written item by
// item, and read either way it restores the same globals and leaves the
// file where the next section starts; a cut file fails alike both ways.
TEST_F(EngineSwitch, TheSectionInRunsIsTheOneItemByItem) {
    run_macro({"!!R = 1.5", "!!S = 'text'", "!!BIG = ''", "DO !i FROM 1 TO 400", "!!MANY[!i] = !i * 2", "ENDDO", "!!MANY[1000] = 'far'",
               "!!T = TRUE"});
    const std::vector<std::string> names{"R", "S", "BIG", "MANY", "T"};
    // The whole of the long text: the shown value is cut.
    const auto big = [] {
        std::vector<int32_t> words(32'767);
        int32_t length = 0;
        if (!ZEKGSV(ZEKGTK("BIG", 3, true), words, static_cast<int32_t>(words.size()), length)) return std::string();
        std::string text;
        for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return text;
    };
    // Longer than a macro line builds it.
    std::vector<int32_t> long_text(5'600);
    for (std::size_t i = 0; i < long_text.size(); ++i) long_text[i] = "abcdefg "[i % 8];
    ZEKSSV(ZEKGTK("BIG", 3, true), long_text, static_cast<int32_t>(long_text.size()));
    std::vector<std::string> before;
    for (const std::string& name : names) before.push_back(global(name));
    before.push_back(big());
    ASSERT_EQ(before.back().size(), 5'600u) << "a text longer than a run";

    std::vector<std::string> files;
    for (const bool runs : {false, true}) {
        zek_set_stream_runs(runs);
        const std::string file = dir_.file(runs ? "runs.bin" : "items.bin");
        int32_t out = open(file, true);
        ASSERT_TRUE(FHWSQ1(out, 12'345));
        ASSERT_TRUE(ZEKSAV(out));
        ASSERT_TRUE(FHWSQ1(out, 67'890));
        FHLOSE(out, "KEEP");
        files.push_back(read_whole_file(file));
    }
    ASSERT_EQ(files[0], files[1]);

    const auto restore = [&](const std::string& bytes, bool runs, int32_t& after) {
        zek_start_engine(FATZEK);
        for (const std::string& name : names) ZEKDVT(ZEKGTK(name, static_cast<int32_t>(name.size()), true));
        const std::string file = dir_.file("read.bin");
        write_whole_file(file, bytes);
        zek_set_stream_runs(runs);
        int32_t in = open(file, false);
        int32_t word = 0;
        EXPECT_TRUE(FHRSQ1(in, word));
        const int32_t status = ZEKRST(in);
        after = -1;
        if (!FHRSQ1(in, after)) after = -2;
        const std::string file_status_text(file_status());
        FHLOSE(in, "KEEP");
        zek_set_stream_runs(true);
        std::string seen = std::to_string(status) + " " + file_status_text;
        for (const std::string& name : names) seen += "\n" + global(name);
        return seen + "\n" + big();
    };
    int32_t items_after = 0;
    int32_t runs_after = 0;
    const std::string by_items = restore(files[0], false, items_after);
    EXPECT_EQ(by_items, restore(files[0], true, runs_after));
    EXPECT_EQ(items_after, 67'890);
    EXPECT_EQ(runs_after, 67'890) << "the restore in runs gave back what it took past its section";
    std::string values;
    for (const std::string& value : before) values += "\n" + value;
    EXPECT_TRUE(by_items.ends_with(values)) << by_items;

    for (const std::size_t cut : {std::size_t{10}, std::size_t{3'000}, files[0].size() / 2}) {
        const std::string cut_file = files[0].substr(0, files[0].size() - cut);
        EXPECT_EQ(restore(cut_file, false, items_after), restore(cut_file, true, runs_after)) << cut;
        EXPECT_EQ(items_after, runs_after) << cut;
    }
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// Every global of a token up to most as the token table walks it: token,
// type, flags, owner and value (elements, members and targets by token),
// then the names in their table's order. The globals above most are the
// live ones the restore renumbered: only their names are listed.
std::string global_listing(int32_t most) {
    const ZekEngineData& engine = zek_engine_data();
    std::string text;
    TokenPtrHashIterator walk(engine.global_tokens);
    int32_t token = 0;
    ZEKVariable* variable = nullptr;
    while (walk.next(token, variable)) {
        if (token > most) continue;
        text += std::to_string(token) + " " + std::string(variable->typeName()) + " set " +
                std::to_string(variable->isSet()) + " lvalue " + std::to_string(variable->lValue()) + " holds " +
                std::to_string(variable->undeletableCount()) + " owner " +
                std::to_string(variable->owner() != nullptr ? variable->owner()->token() : 0) + ":";
        const int32_t type = variable->typeCode();
        if (type == zek_type::real) text += " " + std::to_string(variable->realValue());
        if (type == zek_type::boolean) text += variable->boolValue() ? " TRUE" : " FALSE";
        if (type == zek_type::string) text += " '" + variable->stringValue() + "'";
        if (type == zek_type::reference) text += " to " + std::to_string(variable->resolve()->token());
        if (type == zek_type::array) {
            text += " iteration " + std::to_string(variable->iterationIndex());
            std::vector<std::pair<int32_t, ZEKVariable*>> entries;
            variable->elements().tableOrder(entries);
            for (const auto& [index, element] : entries) text += " [" + std::to_string(index) + "]" + std::to_string(element->token());
        }
        if (type >= zek_type::first_object) {
            StringToPtrHashIterator members(variable->members());
            std::string_view name;
            ZEKVariable* member = nullptr;
            while (members.next(name, member)) text += " ." + std::string(name) + "=" + std::to_string(member->token());
        }
        text += "\n";
    }
    StringToPtrHashIterator names(engine.global_names);
    std::string_view name;
    ZEKVariable* named = nullptr;
    while (names.next(name, named)) {
        text += std::string(name) + "=" + (named->token() > most ? "live" : std::to_string(named->token())) + "\n";
    }
    return text;
}

// The globals saved and restored in bulk and one at a time: the same file
// byte for byte, and from it, either way, the same globals with the same
// tokens, values, links and order, the same scopes and the same messages; a
// block that breaks its rules is refused alike.
TEST_F(EngineSwitch, GlobalsCrossAlikeInBulkAndOneByOne) {
    ZEKVariableStore& store = zek_current_store();
    if (!ZEKVariableStore::definitionOfName("PLACE")) {
        ASSERT_EQ(store.beginDefinition("PLACE", kZekLibraryKind), 0);
        store.defineMember("X", "REAL");
        store.defineMember("LABEL", "STRING");
        store.endDefinition();
    }
    run_macro({"!!R = 1.5", "!!S = 'text'", "!!E = ''", "!!T = TRUE", "DO !i FROM 1 TO 40", "!!MANY[!i] = !i * 2",
               "!!NAMES[!i] = 'N' & !i", "ENDDO", "!!MANY[1025] = 'far'",
               "!!ALSO = 'seen'"});
    ZEKVariable* place = store.CreateVariable("P", "PLACE", true);
    place->findMember("X")->setReal(4);
    place->findMember("LABEL")->setValue("here");
    ZEKVariable* inner = store.CreateVariable("", "ARRAY", true);
    store.CreateVariable("NEST", "ARRAY", true)->replace(2, inner);
    ZEKVariable* deep = store.CreateVariable("", "STRING", true);
    deep->setValue("deep");
    inner->replace(3, deep);
    ZEKVariable* many = store.variableOfName("MANY", true);
    ASSERT_NE(many, nullptr);
    store.CreateVariable("REFMANY", "REFERENCE", true)->setReference(*many);
    ZEKVariable* gone = store.CreateVariable("", "REAL", true);
    store.CreateVariable("LOST", "REFERENCE", true)->setReference(*gone);
    ZEKVariableStore::destroyVariable(gone);
    store.CreateVariable("NOTHING", "UNTYPED", true);
    push_macro({"!l = 7", "!!AFTER = !l"});
    const std::vector<std::string> names{"R", "S", "E", "T", "MANY", "NAMES", "NEST", "P", "REFMANY", "LOST",
                                         "NOTHING", "ALSO"};
    ASSERT_EQ(global("ALSO"), "'seen'");
    std::vector<std::string> files;
    std::vector<std::string> after;
    for (const bool bulk : {false, true}) {
        zek_set_switch_in_bulk(bulk);
        zek_set_record_check(bulk ? ZekRecordCheck::by_place : ZekRecordCheck::sorted);
        const std::string file = dir_.file(bulk ? "bulk.bin" : "single.bin");
        int32_t out = open(file, true);
        ASSERT_TRUE(ZEKSAV(out));
        FHLOSE(out, "KEEP");
        files.push_back(read_whole_file(file));
        after.push_back(global_listing(INT32_MAX));
    }
    zek_take_off_top_scope();
    ASSERT_EQ(files[0], files[1]);
    EXPECT_EQ(after[0], after[1]);
    const std::size_t first_record = 20 + 4 + 4;  // the items before the globals, the counter and the count
    int32_t saved_counter = 0;
    ASSERT_GT(files[0].size(), first_record + 64);
    std::memcpy(&saved_counter, files[0].data() + 20, 4);

    // The next module, with a global of its own that makes way.
    const auto drop = [&] {
        for (const std::string& name : names) {
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true)) ZEKDVT(token);
        }
    };
    const auto restore = [&](const std::string& bytes, bool bulk) {
        zek_start_engine(FATZEK);
        drop();
        zek_current_store().CreateVariable("NEWCOMER", "REAL", true)->setReal(9);
        const std::string file = dir_.file("read.bin");
        write_whole_file(file, bytes);
        zek_set_switch_in_bulk(bulk);
        zek_set_record_check(bulk ? ZekRecordCheck::by_place : ZekRecordCheck::sorted);
        int32_t in = open(file, false);
        ::testing::internal::CaptureStderr();
        const int32_t status = ZEKRST(in);
        const std::string shown = ::testing::internal::GetCapturedStderr();
        FHLOSE(in, "KEEP");
        std::string seen = std::to_string(status) + " depth " + std::to_string(zek_depth()) + "\n" + shown + "\n" +
                           global_listing(saved_counter);
        seen += "counter at least the saved " + std::to_string(zek_engine_data().token_counter >= saved_counter);
        for (const std::string& name : names) seen += "\n" + global(name);
        drop();
        ZEKDVT(ZEKGTK("NEWCOMER", 8, true));
        return seen;
    };
    const std::string one_by_one = restore(files[0], false);
    EXPECT_EQ(restore(files[0], true), one_by_one);
    EXPECT_TRUE(one_by_one.starts_with(std::to_string(engine_restore::done) + " depth 2")) << one_by_one;
    EXPECT_TRUE(one_by_one.ends_with("'seen'")) << one_by_one;
    EXPECT_NE(one_by_one.find(".LABEL="), std::string::npos) << one_by_one;

    // Blocks that break their rules: a cut file, a record's token doubled.
    for (const std::size_t cut : {std::size_t{7}, files[0].size() / 3}) {
        const std::string cut_file = files[0].substr(0, files[0].size() - cut);
        EXPECT_EQ(restore(cut_file, true), restore(cut_file, false)) << cut;
    }
    int32_t first_token = 0;
    std::memcpy(&first_token, files[0].data() + first_record, 4);
    // The second REAL record of the block takes the first record's token.
    std::string twice = files[0];
    const std::size_t second = twice.find(std::string("\x04\x00\x00\x00REAL", 8), first_record + 20);
    ASSERT_NE(second, std::string::npos);
    std::memcpy(twice.data() + second - 16, &first_token, 4);
    const std::string refused = restore(twice, false);
    EXPECT_TRUE(refused.starts_with(std::to_string(engine_restore::unreadable) + " depth 1")) << refused;
    EXPECT_EQ(restore(twice, true), refused);

    zek_set_switch_in_bulk(true);
    zek_set_record_check(ZekRecordCheck::by_place);
}

}  // namespace
}  // namespace krv::testing
