// The global and local stores: creating variables, names, scopes, releases,
// named stacks, listings and the end of a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_test.h"
#include "language/macro/macro_variables.h"
#include "language/macro/tables/token_ptr_hash.h"
#include "language/macro/variable/object_definition.h"
#include "platform/os/files.h"

namespace krv {
namespace {

class Stores : public testing::EngineTest {};

// A fresh process: nothing has been made before the variable and the type.
TEST(FreshStores, TheFirstTokenIs1AndTheFirstTypeCode6) {
    // In the threadsafe style the child process starts the test program afresh and runs only this
    // test. A plain fork would inherit the tokens and type codes that earlier tests had used up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ZEKLocalVariableStore store;
            const ZEKVariable* first = store.CreateVariable("", "REAL", false);
            const bool token_one = first != nullptr && first->token() == 1;
            const bool code_six = store.beginDefinition("FIRST_TYPE", kZekProgramKind) == 0 &&
                                  ZEKVariableStore::typeCodeOfName("FIRST_TYPE") == 6;
            std::exit(token_one && code_six ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Stores, ANameOfNoTypeOrAnyIsRefusedAndUsesUpAToken) {
    // Each refused creation still takes a token. If this one is 10, the two refusals use 11 and
    // 12, and the next variable gets 13, which is before + 3.
    const int32_t before = real(0)->token();
    EXPECT_EQ(store().CreateVariable("", "ANY", false), nullptr);
    EXPECT_TRUE(raised("(46,87)   ANY is not a type of variable"));
    EXPECT_EQ(store().CreateVariable("", "NO_SUCH_TYPE", false), nullptr);
    EXPECT_TRUE(raised("NO_SUCH_TYPE is not a type of variable"));
    EXPECT_EQ(real(0)->token(), before + 3);
}

TEST_F(Stores, ANameInUseLeavesTheFirstVariableAndMakesNoSecond) {
    ZEKVariable* first = store().CreateVariable("TAKEN", "REAL", true);
    // Counted after the first variable is made, so an equal count later shows that the refused one
    // kept no record.
    const int32_t free_records = zek_engine_data().variables.free();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store().CreateVariable("TAKEN", "STRING", true), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Create was called for name already in use."),
              std::string::npos);
    EXPECT_EQ(zek_engine_data().variables.free(), free_records) << "the record went back to the pool";
    EXPECT_EQ(store().variableOfName("TAKEN", true), first);
    ::testing::internal::CaptureStderr();
    // A local may share its name with a global, but not with another local of the same store, as
    // the next call shows.
    ZEKVariable* local = store().CreateVariable("TAKEN", "REAL", false);
    EXPECT_EQ(store().CreateVariable("TAKEN", "REAL", false), nullptr);
    ::testing::internal::GetCapturedStderr();
    store().releaseToken(local->token());
    store().releaseToken(first->token());
}

TEST_F(Stores, NamesAreExactBytes) {
    // The explicit length of 3 keeps the zero byte inside the name; without it the string would
    // end after the first letter.
    const std::string with_nul("N\0M", 3);
    std::vector<ZEKVariable*> made;
    for (const std::string& name : {std::string("name"), std::string("NAME"), std::string(1000, 'L'),
                                    std::string("\xe9\xff"), with_nul}) {
        ZEKVariable* variable = store().CreateVariable(name, "REAL", false);
        ASSERT_NE(variable, nullptr) << name.size();
        made.push_back(variable);
        EXPECT_EQ(store().variableOfName(name, false), variable);
    }
    // The name with the zero byte is stored, yet its first letter alone finds nothing: names are
    // compared over their full length and not cut at a zero.
    EXPECT_EQ(store().variableOfName("N", false), nullptr);
    EXPECT_NE(made[0], made[1]) << "names that differ only in case are two variables";
    for (ZEKVariable* variable : made) store().releaseToken(variable->token());
}

TEST_F(Stores, LookupsByNameKeepLocalsAndGlobalsApart) {
    ZEKVariable* global = store().CreateVariable("BOTH", "REAL", true);
    EXPECT_EQ(store().variableOfName("BOTH", false), nullptr) << "no fall back to the globals";
    std::string type;
    EXPECT_EQ(store().tokenOfName("BOTH", true, type), global->token());
    EXPECT_EQ(type, "REAL");
    ZEKVariable* local = store().CreateVariable("BOTH", "STRING", false);
    EXPECT_EQ(store().tokenOfName("BOTH", false, type), local->token());
    EXPECT_EQ(type, "STRING");
    EXPECT_TRUE(local->lValue()) << "named locals are assignable";
    // The base class holds no locals at all.
    EXPECT_EQ(store().ZEKVariableStore::variableOfName("BOTH", false), nullptr);
    EXPECT_EQ(store().ZEKVariableStore::tokenOfName("BOTH", false, type), 0);
    // The 6 is the number of characters that follow, "!!BOTH". With a local and a global of that
    // name both alive, the leading "!!" makes findToken answer with the global.
    const std::vector<int32_t> descriptor = {1, 0, 6, '!', '!', 'B', 'O', 'T', 'H'};
    EXPECT_EQ(store().findToken(descriptor, type), global->token());
    store().releaseToken(local->token());
    store().releaseToken(global->token());
}

TEST_F(Stores, NamingATemporaryAndTheRulesOfNaming) {
    ZEKVariable* temporary_real = real(1.0);
    const int32_t token = temporary_real->token();
    EXPECT_FALSE(temporary_real->lValue());
    EXPECT_EQ(store().variableOfToken(token), temporary_real);
    // Naming moves the temporary into the table of named locals. It stays the same object with the
    // same token, and it becomes assignable.
    store().setVariableName(token, false, "NOW_NAMED");
    EXPECT_EQ(store().variableOfName("NOW_NAMED", false), temporary_real);
    EXPECT_TRUE(temporary_real->lValue());
    ZEKVariable* found = nullptr;
    EXPECT_EQ(store().tableOfToken(token, found), kZekLocalNamed);

    ZEKVariable* unnamed_global = store().CreateVariable("", "REAL", true);
    // The flag must agree with where the variable lives: a global cannot be given a local name.
    // The refusal leaves it unnamed, so the global name on the next call is accepted.
    store().setVariableName(unnamed_global->token(), false, "LOCAL_NAME");
    EXPECT_TRUE(raised("ATTEMPT TO CHANGE GLOBAL TO LOCAL TOKEN: Set Variable Name"));
    store().setVariableName(unnamed_global->token(), true, "GLOBAL_NAME");
    EXPECT_EQ(store().variableOfName("GLOBAL_NAME", true), unnamed_global);
    // A global takes a name only once; it has to be unnamed at the time of the call.
    store().setVariableName(unnamed_global->token(), true, "SECOND_NAME");
    EXPECT_TRUE(raised("NAMED GLOBAL TOKEN NOT VALID: Set Variable Name"));
    // This one is a local temporary, and it fails because of the name, which another global
    // already holds.
    store().setVariableName(real(2.0)->token(), true, "GLOBAL_NAME");
    EXPECT_TRUE(raised("INVALID NAME: Global Name Already in Use"));
    store().setVariableName(0, true, "ZERO");
    EXPECT_TRUE(raised("INVALID TOKEN: Set Variable Name"));

    store().setScopeGlobal(unnamed_global->token());
    EXPECT_EQ(output(), "") << "a global token is left alone";
    std::string name;
    EXPECT_TRUE(store().nameOfToken(token, name));
    EXPECT_EQ(name, "NOW_NAMED");
    // Releasing by token also takes the name away, so both lookups come back empty. A second
    // release of the same token is reported as an error and does no more.
    store().releaseToken(token);
    EXPECT_EQ(store().variableOfName("NOW_NAMED", false), nullptr);
    EXPECT_EQ(store().variableOfToken(token), nullptr);
    store().releaseToken(token);
    EXPECT_TRUE(raised("INVALID TOKEN: Release Token and Destroy Object"));
    store().releaseToken(unnamed_global->token());
    EXPECT_EQ(store().variableOfName("GLOBAL_NAME", true), nullptr);
}

TEST_F(Stores, ScopeMovesBetweenTheLocalAndTheGlobalTables) {
    ZEKVariable* value = real(3.0);
    store().setScopeGlobal(value->token());
    EXPECT_TRUE(ZEKVariableStore::inGlobalTokenTable(value->token()));
    EXPECT_TRUE(value->lValue());
    store().setScopeLocal(value->token());
    EXPECT_TRUE(store().isLocalUnnamed(value));
    // The variable is already local, so a second move finds no global with this token and is
    // reported. The opposite call, setScopeGlobal on a global, stays silent.
    store().setScopeLocal(value->token());
    EXPECT_TRUE(raised("INVALID TOKEN: Set Variable Scope to Local"));
    // Each store has its own local tables, so a temporary can be made global only by the store
    // that holds it.
    ZEKLocalVariableStore other;
    other.setScopeGlobal(value->token());
    EXPECT_TRUE(raised("INVALID TOKEN: Set Variable Scope to Global")) << "another store's temporary";
}

// A reference whose target went with the variable it replaces would reach a
// free record, or itself once the record is used again.
TEST_F(Stores, AReferenceIsNeverMadeToAVariableThatIsGone) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* named = s.CreateVariable("SAME", "REAL", false);
    // Making a reference first removes the variable that has its name. Here that is the target
    // itself, so the call has to notice the loss and give null; SAME is gone afterwards all the
    // same.
    EXPECT_EQ(s.createReference("SAME", *named), nullptr);
    EXPECT_TRUE(raised("INVALID TOKEN: Create Reference to a variable that is gone"));
    EXPECT_EQ(s.variableOfName("SAME", false), nullptr);

    ZEKVariable* array = s.CreateVariable("HOLDER", "ARRAY", false);
    ASSERT_TRUE(array->append(real(1.0)));
    // Here the target is an element of the array that the name stands for. Removing HOLDER frees
    // the element with it, so the target is lost although it has another name, or none.
    EXPECT_EQ(s.createReference("HOLDER", *array->element(1)), nullptr);
    EXPECT_TRUE(raised("INVALID TOKEN: Create Reference to a variable that is gone"));

    ZEKVariable* target = real(2.0);
    ZEKVariable* first = s.createReference("TWICE", *target);
    ZEKVariable* second = s.createReference("TWICE", *target);
    ASSERT_NE(second, nullptr) << "an existing reference of the name is replaced";
    EXPECT_EQ(second->realValue(), 2.0);
    // Each reference holds its target once. Had the replaced one kept its hold, the count would be
    // 2.
    EXPECT_EQ(target->undeletableCount(), 1) << "the old reference gave its hold back";
    // Only the pointer value is compared. The variable behind it was released by the second
    // createReference and must not be read.
    EXPECT_NE(first, nullptr);
    s.releaseToken(second->token());
}

// Stacks are made by the first push and told apart by name. Zero is also the answer for an empty
// stack, so a caller cannot tell a pushed 0 from the end.
TEST_F(Stores, NamedStacksPopWhatWasPushedLastAndZeroWhenEmpty) {
    EXPECT_EQ(store().popFromStack("NEVER_PUSHED"), 0);
    store().pushOnStack("EXPRSN", 5);
    store().pushOnStack("EXPRSN", -22222);
    store().pushOnStack("HANOI", 7);
    EXPECT_EQ(store().popFromStack("EXPRSN"), -22222);
    EXPECT_EQ(store().popFromStack("EXPRSN"), 5);
    EXPECT_EQ(store().popFromStack("EXPRSN"), 0);
    EXPECT_EQ(store().popFromStack("HANOI"), 7);
}

TEST_F(Stores, NamesComeInByteOrderFromTheViewMadeAtTheRestart) {
    // A store of its own keeps the listing to the names made here, without those of the fixture's
    // store.
    ZEKLocalVariableStore scope;
    for (const char* name : {"B", "A", "a", "C"}) scope.CreateVariable(name, "REAL", false);
    std::string name, type;
    std::vector<std::string> seen;
    for (int32_t token = scope.nextVariable(true, false, name, type); token != 0;
         token = scope.nextVariable(false, false, name, type)) {
        seen.push_back(name);
        EXPECT_EQ(type, "REAL");
        // Changes the names during the walk. AB would sort right after the name being visited but
        // is left out, because the order was fixed at the restart. C is released while B is
        // visited, so its entry no longer leads to a variable and is skipped.
        if (name == "A") scope.CreateVariable("AB", "REAL", false);
        if (name == "B") scope.releaseToken(scope.tokenOfNameRef("C", false));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "a"})) << "new names wait for a restart; gone ones are passed over";
    seen.clear();
    for (int32_t token = scope.nextVariable(true, false, name, type); token != 0;
         token = scope.nextVariable(false, false, name, type)) {
        seen.push_back(name);
    }
    // After the restart AB is in its place. The lower-case letter sorts last because its byte, 97,
    // is above those of the capitals.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "AB", "B", "a"}));
}

// The tokens the destructor method of the test type was called with, in order.
std::vector<int32_t>& destroyed() {
    static std::vector<int32_t> record;
    return record;
}

// Runs as a destructor method, whose first argument is the token of the object being destroyed.
int32_t note_destroyed(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    destroyed().push_back(arguments[0]);
    return 0;
}

TEST_F(Stores, AStoreDestroysItsNamedLocalsBeforeItsTemporaries) {
    store().beginDefinition("NOTED", kZekProgramKind);
    store().defineMember("LABEL", "STRING");
    store().setDestructor(note_destroyed);
    store().endDefinition();
    output();
    destroyed().clear();
    // Kept outside the block, since the tokens are compared after the store and its variables are
    // gone.
    int32_t temporary_token = 0, named_token = 0;
    {
        ZEKLocalVariableStore scope;
        // The temporary is made first on purpose: an end of the store that followed the order of
        // creation would give the opposite of the expected list.
        temporary_token = scope.CreateVariable("", "NOTED", false)->token();
        named_token = scope.CreateVariable("NAMED", "NOTED", false)->token();
    }
    EXPECT_EQ(destroyed(), (std::vector<int32_t>{named_token, temporary_token}));
}

// The exit clean-up: the named globals through the name table, then whatever
// the global token table still holds, each destructor once and every record free.
TEST_F(Stores, TheExitCleanUpDestroysEveryGlobalOnce) {
    store().beginDefinition("AT_EXIT", kZekProgramKind);
    store().setDestructor(note_destroyed);
    store().endDefinition();
    output();
    destroyed().clear();
    const int32_t named = store().CreateVariable("NAMED_AT_EXIT", "AT_EXIT", true)->token();
    const int32_t unnamed = store().CreateVariable("", "AT_EXIT", true)->token();
    const std::vector<int32_t> expected = {named, unnamed};
    const auto clean_up = [&expected] {
        zek_destroy_globals_at_exit();
        const bool once_each = destroyed() == expected;
        // Two conditions for success: each destructor ran once, named before unnamed, and the
        // variables still live are just the temporaries of this test's store.
        return once_each && testing::live_variables() == store().temporaryCount() ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(clean_up()), ::testing::ExitedWithCode(0), "");
    // The clean-up ran in the child process of EXPECT_EXIT, so both globals are still alive here
    // and have to be released.
    store().releaseToken(named);
    store().releaseToken(unnamed);
}

// What each destructor of a freed array's elements saw of the global token
// table: the object's place, the table's count and, for every element,
// whether it was found.
std::vector<std::string>& seen_at_destruction() {
    static std::vector<std::string> record;
    return record;
}
// Tokens in the order the elements were made. A destructor reports its object by position in this
// list, because the tokens themselves differ from one run to the next.
std::vector<int32_t>& watched_tokens() {
    static std::vector<int32_t> tokens;
    return tokens;
}

int32_t note_what_is_seen(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    const TokenPtrHash& globals = zek_engine_data().global_tokens;
    const std::vector<int32_t>& watched = watched_tokens();
    // As an example, "1:90:110" says that the second watched object is being destroyed, that the
    // table holds 90 tokens, and that the first two of three watched tokens are still found.
    std::string seen = std::to_string(std::find(watched.begin(), watched.end(), arguments[0]) - watched.begin()) + ":" +
                       std::to_string(globals.count()) + ":";
    for (const int32_t token : watched) seen += globals.find(token) != nullptr ? '1' : '0';
    seen_at_destruction().push_back(seen);
    return 0;
}

// A freed array's plain elements leave a large global token table by runs;
// the destructors of the objects between them, nested ones included, see the
// table as removes one by one leave it, in the same order, and the table is
// left as it was, walk for walk.
TEST_F(Stores, AFreedArraysElementsLeaveALargeGlobalTableAsOneByOne) {
    store().beginDefinition("SEEN_FREED", kZekProgramKind);
    store().setDestructor(note_what_is_seen);
    store().endDefinition();
    output();
    ZekEngineData& engine = zek_engine_data();
    // Enough globals that the table takes its large form.
    std::vector<int32_t> fillers;
    // The loop includes its upper bound, so it makes one global more than four for each bucket.
    // The assertion below checks that this is enough for the table to remove tokens by runs.
    for (int32_t i = 0; i <= ZekEngineData::kGlobalTokenBuckets * 4; ++i) {
        fillers.push_back(store().CreateVariable("", "REAL", true)->token());
    }
    ASSERT_TRUE(engine.global_tokens.takesRuns());
    // Collects the tokens in the order the iterator meets them, so comparing two walks checks the
    // order inside the table as well as its content.
    const auto walk_of_table = [&engine] {
        std::vector<int32_t> walked;
        TokenPtrHashIterator walk(engine.global_tokens);
        int32_t token = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(token, variable)) walked.push_back(token);
        return walked;
    };
    const std::vector<int32_t> before = walk_of_table();
    // Builds the same array each time and frees it with runs switched on or off. Only the way
    // tokens leave the table differs, so the two records must be equal.
    const auto free_an_array = [&](bool by_runs) {
        engine.token_runs = by_runs;
        seen_at_destruction().clear();
        watched_tokens().clear();
        ZEKVariable* array = store().CreateVariable("", "ARRAY", true);
        ZEKVariable* nested = store().CreateVariable("", "ARRAY", true);
        // Every element is watched from the moment it is made, whatever its type, so that the
        // destructors also report on plain values, which have no destructor method of their own
        // here.
        const auto put = [&](ZEKVariable* into, int32_t index, std::string_view type) {
            ZEKVariable* element = store().CreateVariable("", type, true);
            if (type == "REAL") element->setReal(index);
            watched_tokens().push_back(element->token());
            into->insertAt(index, element);
        };
        for (int32_t index = 1; index <= 300; ++index) {
            if (index % 7 == 0) continue;  // holes
            // The order of the tests matters: 150 and 300 are multiples of both 50 and 3 and must
            // become objects. The objects and the holes break the plain elements into runs of
            // different lengths.
            put(array, index, index % 50 == 0 ? "SEEN_FREED" : index % 3 == 0 ? "STRING" : "REAL");
        }
        for (int32_t index = 1; index <= 40; ++index) put(nested, index, index == 20 ? "SEEN_FREED" : "REAL");
        watched_tokens().push_back(nested->token());
        // The nested array sits before one last object, so the record also shows what the table
        // looks like once the nested elements are dealt with.
        array->insertAt(1000, nested);
        put(array, 1001, "SEEN_FREED");
        store().releaseToken(array->token());
        // Runs are switched back on before returning, so later tests meet the usual setting.
        engine.token_runs = true;
        return seen_at_destruction();
    };
    const std::vector<std::string> by_runs = free_an_array(true);
    EXPECT_EQ(walk_of_table(), before);
    const std::vector<std::string> one_by_one = free_an_array(false);
    EXPECT_EQ(walk_of_table(), before);
    // Six objects at 50, 100 and so on to 300, none of them a hole, one in the nested array at 20
    // and one at 1001 make eight destructor calls.
    EXPECT_EQ(by_runs.size(), 8U);
    EXPECT_EQ(by_runs, one_by_one);
    for (const int32_t token : fillers) store().releaseToken(token);
}

// The names of globals found by what they hold, through the index by value
// and the walk of the whole table it replaced: the same events give the same
// names, refusals and tables.
TEST_F(Stores, GlobalsDeletedAmongManyLeaveTheNamesTheWalkWouldGive) {
    ZekEngineData& engine = zek_engine_data();
    // Names that were there before the test are subtracted from the counts below, so the answers
    // depend only on what run() does.
    const int32_t others = engine.global_names.count();
    const auto run = [&](bool indexed) {
        engine.global_names.useValueIndex(indexed);
        std::vector<std::string> answers;
        std::vector<int32_t> tokens;
        for (int32_t i = 0; i < 500; ++i) {
            tokens.push_back(store().CreateVariable("N" + std::to_string(i), i % 5 == 0 ? "ARRAY" : "REAL", true)->token());
        }
        // Unnamed globals given a name later, and one refused a second name.
        for (int32_t i = 0; i < 20; ++i) {
            const int32_t token = store().CreateVariable("", "STRING", true)->token();
            store().setVariableName(token, true, "LATE" + std::to_string(i));
            tokens.push_back(token);
        }
        output();
        // tokens[3] already has the name N3, so a second one must be refused. The output is
        // cleared just before, so that the message can only come from this call.
        store().setVariableName(tokens[3], true, "SECOND");
        answers.push_back(raised("NAMED GLOBAL TOKEN NOT VALID") ? "refused" : "named again");
        // Two ways of deleting are mixed: ZEKDVT for positions 0, 3, 6 and so on, releaseToken for
        // 1, 4, 7 and so on. Every third global stays.
        for (std::size_t i = 0; i < tokens.size(); i += 3) ZEKDVT(tokens[i]);
        for (std::size_t i = 1; i < tokens.size(); i += 3) store().releaseToken(tokens[i]);
        // Reuses N0, N3 and so on up to N87, which the ZEKDVT loop has just freed. If one of these
        // names were still taken, CreateVariable would give null and the call to token() would
        // fail.
        for (int32_t i = 0; i < 30; ++i) tokens.push_back(store().CreateVariable("N" + std::to_string(i * 3), "REAL", true)->token());
        for (const int32_t token : tokens) {
            // Set back on each pass, so that a lookup which finds no name cannot show the name of
            // the token before.
            std::string name = "-";
            answers.push_back(std::to_string(store().nameOfToken(token, name)) + " " + name);
        }
        std::string type;
        // Goes past the 500 names that were made, so the last twenty must be absent. Each name
        // found is also turned back into a name through its token, which tests both directions.
        for (int32_t i = 0; i < 520; ++i) {
            const int32_t token = store().tokenOfName("N" + std::to_string(i), true, type);
            std::string name = "-";
            answers.push_back(token == 0 ? "absent" : type + " " + std::to_string(store().nameOfToken(token, name)) + " " + name);
        }
        // By the steps above, 520 names lose 174 and 173 and gain 30, which leaves 203. The answer
        // is not compared with that number, only with the one from the other run.
        answers.push_back(std::to_string(engine.global_names.count() - others));
        for (const int32_t token : tokens) {
            // The list still holds tokens deleted earlier, so only those that lead to a variable
            // are destroyed.
            if (store().variableOfToken(token) != nullptr) ZEKDVT(token);
        }
        answers.push_back(std::to_string(engine.global_names.count() - others));
        // The index is switched back on for the tests that follow, whichever way this run worked.
        engine.global_names.useValueIndex(true);
        return answers;
    };
    const std::vector<std::string> indexed = run(true);
    const std::vector<std::string> walked = run(false);
    // The last answer is the count of names after everything is deleted. It is checked by itself,
    // since two runs that both left names behind would still agree.
    ASSERT_EQ(indexed.back(), "0");
    EXPECT_EQ(indexed.front(), "refused");
    EXPECT_EQ(indexed.size(), walked.size());
    // The shorter length is the limit, because the size check above does not stop the test. The
    // loop stops at the first difference and gives its position.
    for (std::size_t i = 0; i < std::min(indexed.size(), walked.size()); ++i) ASSERT_EQ(indexed[i], walked[i]) << i;
}

TEST_F(Stores, ReleasingAnElementTakesItOutOfItsArray) {
    ZEKVariable* array = store().CreateVariable("", "ARRAY", true);
    ASSERT_TRUE(array->append(real(1.0)));
    ASSERT_TRUE(array->append(real(2.0)));
    // The element is released directly and not through its array, yet the array has to notice:
    // index 1 becomes empty and the number of elements falls from 2 to 1.
    store().releaseToken(array->element(1)->token());
    EXPECT_EQ(array->element(1), nullptr);
    EXPECT_EQ(array->numberOfElements(), 1);
    store().releaseToken(array->token());
}

TEST_F(Stores, TheDumpListsNamesTablesAndThePool) {
    ZEKVariable* named = store().CreateVariable("DUMPED", "STRING", true);
    named->setValue("value");
    const std::string path = this->path("vars");
    const std::string here = os::current_directory().value_or(".");
    // dumpVariables takes no path and writes its file in the current directory. The test therefore
    // moves to the temporary directory for the call and goes back before it reads the file.
    ASSERT_TRUE(os::set_current_directory(dir.path().string()));
    store().dumpVariables();
    ASSERT_TRUE(os::set_current_directory(here));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string dump = text.str();
    EXPECT_NE(dump.find("********   Dump of global variables  *************"), std::string::npos);
    // The dump pads the value on the left to a fixed width and puts the name after it, so the
    // spaces are part of what is checked.
    EXPECT_NE(dump.find("'               value' DUMPED"), std::string::npos) << dump;
    EXPECT_NE(dump.find("entries in global token/ptr table ***"), std::string::npos);
    EXPECT_NE(dump.find("GL       STRING"), std::string::npos);
    // Records are allocated in blocks of 200, so the total follows from the number of blocks,
    // which depends on the tests that ran before.
    EXPECT_NE(dump.find(std::to_string(200 * zek_engine_data().variables.blocks()) +
                        " variables have been allocated."),
              std::string::npos);
    store().releaseToken(named->token());
}

}  // namespace
}  // namespace krv
