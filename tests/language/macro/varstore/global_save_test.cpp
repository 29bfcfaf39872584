// The global variables written to a binary file and read back for the forms
// restore: values and tokens come back as saved, the live globals are
// replaced, and a file that breaks the engine's rules changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/global_variables_file.h"
#include "language/macro/varstore/binary_stream.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// A round trip goes through save() and then restore(), while written() builds a file by hand with
// the engine's own stream type. Both roads end in the same ZEKRGV call, so the refusals are tested
// on the reader that also accepts good files.
class GlobalSave : public testing::EngineTest {
protected:
    void TearDown() override {
        drop_test_globals();
        EngineTest::TearDown();
    }
    // The globals the tests make (the engine's own ZEK stays).
    static void drop_test_globals() {
        // A test that makes a global under a new name has to add that name here, or the variable
        // stays live for the tests that follow. Names a test never made are simply not found and
        // passed over.
        for (const std::string_view name : {"COUNT", "NAME", "EMPTY", "FLAG", "LIST", "POINTS", "LATER", "AWAY", "X"}) {
            if (ZEKVariable* variable = named(name)) {
                // The name entry is taken out by token first, while the variable can still be
                // asked for it; after destroyVariable the pointer must not be used.
                store().removeName(variable->token());
                ZEKVariableStore::destroyVariable(variable);
            }
        }
    }

    static ZEKVariable* global(std::string_view name, std::string_view type) {
        return store().CreateVariable(name, type, true);
    }
    static ZEKVariable* named(std::string_view name) { return store().variableOfName(name, true); }

    std::string save() {
        const std::string file = dir_.file("globals.bin");
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(file, "NEW, WRITE", "SB", token));
        EXPECT_TRUE(ZEKSGV(token));
        // The file has to outlive this close, because restore() opens it again by its path.
        FHLOSE(token, "KEEP");
        return file;
    }
    // The status is handed back unchecked, so that the same helper serves the tests that expect a
    // refusal.
    static int32_t restore(const std::string& file) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(file, "OLD, READ", "SB", token));
        const int32_t status = ZEKRGV(token);
        FHLOSE(token, "KEEP");
        return status;
    }
    // A file written item by item.
    std::string written(const std::function<void(ZEKBinaryStream&)>& items) {
        const std::string file = dir_.file("crafted.bin");
        // Each case writes to the same path and opens it as NEW, so the file of the case before is
        // deleted first.
        FHDELT(file);
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(file, "NEW, WRITE", "SB", token));
        ZEKBinaryStream out(token);
        items(out);
        FHLOSE(token, "KEEP");
        return file;
    }

    testing::TempDir dir_;
};

TEST_F(GlobalSave, ValuesTokensAndLinksComeBackAndLiveGlobalsGo) {
    ZEKVariable* count = global("COUNT", "REAL");
    // 0.1 has no exact binary form and differs between single and double precision, so the check
    // after the restore can tell which of the two the file carried. A value such as 0.5 would pass
    // either way.
    count->setReal(0.1);
    const int32_t count_token = count->token();
    global("NAME", "STRING")->setValue("kept");
    global("EMPTY", "STRING");
    global("FLAG", "BOOLEAN")->setBool(true);
    ZEKVariable* list = global("LIST", "ARRAY");
    ZEKVariable* first = global("", "STRING");
    first->setValue("one");
    list->replace(1, first);
    ZEKVariable* far = global("", "REAL");
    far->setReal(7);
    // Index 1025 leaves a wide gap after index 1. Both elements must come back at their own
    // indexes, not packed together as 1 and 2.
    list->replace(1025, far);
    global("POINTS", "REFERENCE")->setReference(*count);
    const std::string file = save();

    named("COUNT")->setReal(9);
    store().removeName(named("NAME")->token());
    global("LATER", "REAL")->setReal(1);
    // As in a later run: a local takes the token that the saved COUNT has.
    drop_test_globals();
    global("LATER", "REAL")->setReal(1);
    // Sets up a clash of tokens. If COUNT was saved with token 40, the counter goes to 39 and the
    // next variable made, MINE, gets 40. LATER is made before this line so that it does not take
    // that token instead.
    ZEKVariableStore::setTokenCounterForTest(count_token - 1);
    ZEKVariable* local = store().CreateVariable("MINE", "REAL", false);
    local->setReal(5);
    ASSERT_EQ(local->token(), count_token);
    ASSERT_EQ(restore(file), global_restore::done);

    ASSERT_NE(named("COUNT"), nullptr);
    EXPECT_EQ(named("COUNT")->token(), count_token);
    EXPECT_EQ(named("COUNT")->realValue(), static_cast<double>(0.1F)) << "numbers cross in single precision";
    EXPECT_EQ(named("NAME")->stringValue(), "kept");
    // EMPTY was made without a value, and that state has to survive too: it must not come back as
    // a set, empty string.
    EXPECT_FALSE(named("EMPTY")->isSet());
    EXPECT_TRUE(named("FLAG")->boolValue());
    EXPECT_EQ(named("LATER"), nullptr) << "a global made after the save is gone";
    ZEKVariable* restored_list = named("LIST");
    ASSERT_NE(restored_list, nullptr);
    ASSERT_NE(restored_list->element(1), nullptr);
    EXPECT_EQ(restored_list->element(1)->stringValue(), "one");
    EXPECT_EQ(restored_list->element(1)->owner(), restored_list);
    EXPECT_EQ(restored_list->element(1025)->realValue(), 7.0);
    // The reference has to reach the newly made COUNT, although the local MINE held the same token
    // when the restore began.
    EXPECT_EQ(named("POINTS")->resolve(), named("COUNT"));

    // The local stays the same object with the same value, and only its token changes. Both tokens
    // are then looked up, which shows that the token table was changed along with the variable.
    EXPECT_EQ(store().variableOfName("MINE", false), local);
    EXPECT_EQ(local->realValue(), 5.0);
    EXPECT_NE(local->token(), count_token) << "the local made way for the restored global";
    EXPECT_EQ(store().variableOfToken(local->token()), local);
    EXPECT_EQ(store().variableOfToken(count_token), named("COUNT"));
    // The local is released by its present token; count_token now belongs to the restored COUNT.
    store().releaseToken(local->token());
}

TEST_F(GlobalSave, AReferenceToALocalArrivesAsTheTextThatSaysItDidNotSurvive) {
    ZEKVariable* local = store().CreateVariable("HERE", "REAL", false);
    local->setReal(1);
    global("AWAY", "REFERENCE")->setReference(*local);
    const std::string file = save();
    // The local is still alive when the file is written and goes only afterwards, so the text seen
    // below does not come from saving a dead reference.
    store().releaseToken(local->token());
    ASSERT_EQ(restore(file), global_restore::done);
    EXPECT_EQ(named("AWAY")->stringValue(), "ERROR: This variable did not survive Module Switch");
}

// Each file breaks one rule; the live globals stay as they were.
TEST_F(GlobalSave, AFileThatBreaksTheRulesChangesNothing) {
    // This global is the witness for all the cases: after each refused file it must still exist
    // and still hold 9.
    global("COUNT", "REAL")->setReal(9);
    // A file starts with the saved token counter, here 100, and the number of records that follow.
    // The counter is an upper bound for the tokens in the records, which is why token 101 is
    // refused in the last case.
    const auto header = [](ZEKBinaryStream& out, int32_t variables) {
        out.writeInt(100);
        out.writeInt(variables);
    };
    const auto real_record = [](ZEKBinaryStream& out, int32_t token) {
        out.writeInt(token);
        out.writeBool(true);
        out.writeBool(true);
        out.writeInt(0);
        out.writeString("REAL");
        out.writeDouble(1.0);
    };
    // The name table comes after the records: a count, then a name and a token for each entry.
    // Cases without names write a count of 0.
    const auto names = [](ZEKBinaryStream& out, std::string_view name, int32_t token) {
        out.writeInt(1);
        out.writeString(name);
        out.writeInt(token);
    };
    // The record ends with the token of the array's single element. Nothing here checks that a
    // record with that token exists, so the cases can build missing elements and rings.
    const auto array_of = [](ZEKBinaryStream& out, int32_t token, int32_t element) {
        out.writeInt(token);
        out.writeBool(true);
        out.writeBool(true);
        out.writeInt(0);
        out.writeString("ARRAY");
        out.writeInt(-1);
        out.writeInt(1);
        out.writeInt(1);
        out.writeInt(element);
    };
    struct Case {
        const char* what;
        std::function<void(ZEKBinaryStream&)> items;
        int32_t status;
    };
    // The first file promises two records and holds one, so it is unreadable; the others can be
    // read but break a rule. The writes are joined by commas, which run from left to right, so
    // their order is the order in the file.
    const std::vector<Case> cases = {
        {"the file ends inside a record", [&](ZEKBinaryStream& out) { header(out, 2), real_record(out, 5); },
         global_restore::unreadable},
        {"a name with a blank", [&](ZEKBinaryStream& out) { header(out, 1), real_record(out, 5), names(out, "TWO WORDS", 5); },
         global_restore::invalid},
        {"a name of 65 characters",
         [&](ZEKBinaryStream& out) { header(out, 1), real_record(out, 5), names(out, std::string(65, 'N'), 5); },
         global_restore::invalid},
        {"a name for a token not saved", [&](ZEKBinaryStream& out) { header(out, 1), real_record(out, 5), names(out, "X", 6); },
         global_restore::invalid},
        {"a type name that is a path",
         [&](ZEKBinaryStream& out) {
             // The file stops right after the type name. The expected status is invalid, not
             // unreadable, so the name has to be refused before the reader looks for a value.
             header(out, 1);
             out.writeInt(5), out.writeBool(true), out.writeBool(true), out.writeInt(0), out.writeString("../x");
         },
         global_restore::invalid},
        {"a text longer than the engine takes",
         [&](ZEKBinaryStream& out) {
             header(out, 1);
             out.writeInt(5), out.writeBool(true), out.writeBool(true), out.writeInt(0), out.writeString("STRING");
             // Only the length is written, one above the limit, with no text behind it. It must be
             // refused on the number alone; an attempt to read the text would meet the end of the
             // file.
             out.writeInt(kZekLongestRestoredString + 1);
         },
         global_restore::invalid},
        {"an element that is not saved", [&](ZEKBinaryStream& out) { header(out, 1), array_of(out, 5, 6), names(out, "A", 5); },
         global_restore::invalid},
        {"two arrays holding each other",
         [&](ZEKBinaryStream& out) { header(out, 2), array_of(out, 5, 6), array_of(out, 6, 5), out.writeInt(0); },
         global_restore::invalid},
        {"three arrays in a ring",
         [&](ZEKBinaryStream& out) {
             // 5 holds 6, 6 holds 7 and 7 holds 5. Each array has just one holder and no two hold
             // each other, so a check of pairs alone would let this ring through.
             header(out, 3), array_of(out, 5, 6), array_of(out, 6, 7), array_of(out, 7, 5), out.writeInt(0);
         },
         global_restore::invalid},
        {"a name for an element",
         [&](ZEKBinaryStream& out) { header(out, 2), array_of(out, 5, 6), real_record(out, 6), names(out, "E", 6); },
         global_restore::invalid},
        {"a token above the saved counter", [&](ZEKBinaryStream& out) { header(out, 1), real_record(out, 101), names(out, "X", 101); },
         global_restore::invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(restore(written(c.items)), c.status);
        // Stops the test when COUNT is gone, since the next line would follow a null pointer.
        ASSERT_NE(named("COUNT"), nullptr);
        EXPECT_EQ(named("COUNT")->realValue(), 9.0);
        EXPECT_EQ(named("X"), nullptr);
    }
}

}  // namespace
}  // namespace krv
