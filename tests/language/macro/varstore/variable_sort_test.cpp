// The VAR command's multi-key sort over arrays of the engine: the order of
// texts with and without case, numbers with a rounding step, values missing
// or empty, ties in arrival order, UNIQUE, several keys, and the key errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable_sorting.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Sorts arrays of the engine's global store and compares the resulting order of indices. A test
// fills key arrays with array_of, registers them with key or addSortKey, the most significant
// first, and calls sorted, which runs the sort into ORDER and reads it back as text. An order such
// as "2 3 1" therefore lists the indices of the entries, not their values. This initialiser starts
// the memory and sorting areas once, before any test runs, and SetUp asserts it. The key list and
// the named globals are shared state, so both are reset around each test.
const bool kSortAreasStarted = (HINIT(kestro_default_handler), initSortingArea(), true);

// A descriptor of a whole global: kind 1, index 0, "!!" and the name.
std::vector<int32_t> global_name(std::string_view name) {
    // The length counts the two leading marks as well: "KEYS" gives 1, 0, 6, then both marks and
    // the four letters, one character to a word.
    std::vector<int32_t> words{1, 0, static_cast<int32_t>(name.size()) + 2, '!', '!'};
    for (const char c : name) words.push_back(c);
    return words;
}

class VariableSort : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(kSortAreasStarted);
        VARSIN();
    }
    // The key list is reset before the arrays its keys name are destroyed. ORDER and GROUPS are in
    // the list although the sort makes them, since they are globals too. Absent names are passed
    // over, so a test may also call this by hand.
    void TearDown() override {
        VARSIN();
        for (const std::string_view name : {"KEYS", "SIZES", "ORDER", "GROUPS", "NOTARRAY"}) {
            if (ZEKVariable* variable = store().variableOfName(name, true)) {
                store().removeName(variable->token());
                ZEKVariableStore::destroyVariable(variable);
            }
        }
        EngineTest::TearDown();
    }
    // A global array of the texts at indices 1, 2, ...; "-" leaves the index
    // out, "?" puts an unset STRING there.
    static void array_of(std::string_view name, const std::vector<std::string>& texts) {
        ZEKVariable* array = store().CreateVariable(name, "ARRAY", true);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == "-") continue;
            ZEKVariable* element = store().CreateVariable("", "STRING", true);
            if (texts[i] != "?") element->setValue(texts[i]);
            array->replace(static_cast<int32_t>(i) + 1, element);
        }
    }
    static void key(std::string_view name, int32_t kind, bool ascending = true, float step = 0.0F) {
        // Starts at a value that is not success, so a call that left the status untouched would
        // fail the check.
        int32_t status = -1;
        addSortKey(global_name(name), kind, ascending, false, {}, false, {}, step, status);
        ASSERT_EQ(status, 0);
    }
    // The target's elements joined by blanks.
    static std::string sorted(bool unique = false, bool skip_empty = false, bool skip_missing = false) {
        int32_t status = -1;
        runSort(unique, skip_empty, skip_missing, global_name("ORDER"), status);
        EXPECT_EQ(status, 0);
        return elements("ORDER");
    }
    // Steps from one defined index to the next, so gaps add nothing to the text. An array without
    // elements gives an empty text, while a name without a variable gives "absent".
    static std::string elements(std::string_view name) {
        const ZEKVariable* array = store().variableOfName(name, true);
        if (array == nullptr) return "absent";
        std::string text;
        for (int32_t i = array->nextDefinedIndex(-1); i >= 0; i = array->nextDefinedIndex(i)) {
            text += (text.empty() ? "" : " ") + array->element(i)->stringValue();
        }
        return text;
    }
};

TEST_F(VariableSort, OneKeyOrdersByItsKind) {
    struct Case {
        const char* what;
        std::vector<std::string> values;
        int32_t kind;
        bool ascending;
        float step;
        std::string order;
    };
    // With step 0.5, 1.4 and 1.26 fall on one multiple and 0.9 on a lower one, giving 3 1 2;
    // without the step 1.26 would come before 1.4. In the descending case with gaps only the texts
    // turn round: the empty value and the missing one stay last, in that order.
    const std::vector<Case> cases = {
        {"texts with case", {"b", "A", "a"}, sort_key::text, true, 0.0F, "2 3 1"},
        {"texts without case keep A and a in arrival order", {"b", "A", "a"}, sort_key::text_without_case, true,
         0.0F, "2 3 1"},
        {"without case, a before A when a came first", {"b", "a", "A"}, sort_key::text_without_case, true, 0.0F,
         "2 3 1"},
        {"descending", {"b", "A", "a"}, sort_key::text, false, 0.0F, "1 3 2"},
        {"numbers, not texts", {"10", "9", "-1.5"}, sort_key::number, true, 0.0F, "3 2 1"},
        {"a step makes 1.26 and 1.4 equal", {"1.4", "1.26", "0.9"}, sort_key::number, true, 0.5F, "3 1 2"},
        {"empty, then missing, after texts, ascending", {"", "?", "b", "a"}, sort_key::text, true, 0.0F, "4 3 1 2"},
        {"empty, then missing, after texts, descending", {"", "?", "a", "b"}, sort_key::text, false, 0.0F, "4 3 1 2"},
        {"an index no key array holds is no entry", {"b", "-", "a"}, sort_key::text, true, 0.0F, "3 1"},
        {"a text that is no number counts as missing", {"x", "2", "1"}, sort_key::number, true, 0.0F, "3 2 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own KEYS, no ORDER from the case before and an empty key list, so
        // the fixture is taken down and set up again by hand.
        TearDown();
        SetUp();
        array_of("KEYS", c.values);
        key("KEYS", c.kind, c.ascending, c.step);
        EXPECT_EQ(sorted(), c.order);
    }
}

TEST_F(VariableSort, UniqueAndSkippingKeepWhatTheyShould) {
    array_of("KEYS", {"b", "a", "?", "b", "", "a"});
    key("KEYS", sort_key::text);
    // Value a stands at 2 and 6, b at 1 and 4, the empty text at 5 and the unset one at 3. One
    // index of each remains, with empty and missing counting as values of their own.
    EXPECT_EQ(sorted(true), "2 1 5 3") << "UNIQUE keeps the smallest index of each value";
    VARSIN();
    key("KEYS", sort_key::text);
    // The first result is destroyed, so what is read next can only come from the second run. That
    // run drops 5 and 3 and keeps the duplicates.
    ZEKVariable* order = store().variableOfName("ORDER", true);
    store().removeName(order->token());
    ZEKVariableStore::destroyVariable(order);
    EXPECT_EQ(sorted(false, true, true), "2 6 1 4");
}

TEST_F(VariableSort, SeveralKeysAndColumns) {
    array_of("KEYS", {"pipe", "Valve", "PIPE", "valve"});
    array_of("SIZES", {"100", "50", "80", "50"});
    key("KEYS", sort_key::text_without_case);
    int32_t status = -1;
    // The fourth argument asks for a column of group numbers, written to the array named after it.
    addSortKey(global_name("SIZES"), sort_key::number, false, true, global_name("GROUPS"), false, {}, 0.0F, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(elements("GROUPS"), "") << "made afresh, empty";
    EXPECT_EQ(sorted(), "1 3 2 4") << "PIPE by size descending, then VALVE in arrival order";
    // The groups follow the sorted positions, not the original indices: entry 1 is group 1, entry
    // 3 is group 2 because its size differs, and entries 2 and 4 share group 3 because they agree
    // in both keys.
    EXPECT_EQ(elements("GROUPS"), "1 2 3 3");
}

TEST_F(VariableSort, KeysHoldingOtherIndicesAreOneRangeOfEntries) {
    // The second key's indices lie between the first's: each index is one
    // entry, missing at the key whose array lacks it.
    array_of("KEYS", {"b", "-", "a", "-", "c"});
    array_of("SIZES", {"-", "7", "-", "5", "-", "6"});
    key("KEYS", sort_key::text);
    key("SIZES", sort_key::number);
    // Entries 3, 1 and 5 have a text and come first as a, b, c. Entries 4, 6 and 2 are missing at
    // the first key, so they follow and the second key orders them as 5, 6, 7.
    EXPECT_EQ(sorted(), "3 1 5 4 6 2");
}

TEST_F(VariableSort, KeyErrorsAndAnEmptyRange) {
    store().CreateVariable("NOTARRAY", "REAL", true);
    array_of("KEYS", {});
    struct Case {
        std::string name;
        int32_t kind;
        int32_t status;
    };
    // Each case fails for one reason: no such variable, a variable that is no array, and a kind
    // just above or below the valid ones. The array of the last two is good, so only the kind can
    // be refused.
    for (const Case& c : {Case{"NOSUCH", 1, 2}, Case{"NOTARRAY", 1, 6}, Case{"KEYS", 4, 8}, Case{"KEYS", 0, 8}}) {
        SCOPED_TRACE(c.name);
        int32_t status = -1;
        addSortKey(global_name(c.name), c.kind, true, false, {}, false, {}, 0.0F, status);
        EXPECT_EQ(status, c.status);
    }
    // A refused key is not kept, so the key added next is the only one.
    EXPECT_EQ(sortKeyCount(), 0);
    key("KEYS", sort_key::text);
    EXPECT_EQ(sorted(), "absent") << "nothing to sort writes nothing";
    // Two elements far apart are two entries, not a range of millions.
    ZEKVariable* keys = store().variableOfName("KEYS", true);
    // The key was added while the array was still empty. The run below finds these elements all
    // the same, so keys are read when the sort runs and not when they are added.
    for (const auto& [index, text] : {std::pair{99'999'000, "a"}, std::pair{1, "b"}}) {
        ZEKVariable* element = store().CreateVariable("", "STRING", true);
        element->setValue(text);
        keys->replace(index, element);
    }
    EXPECT_EQ(sorted(), "99999000 1");
}

}  // namespace
}  // namespace krv
