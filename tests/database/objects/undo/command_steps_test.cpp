// The MARK command's steps on the design database: undo and redo through the
// entries restore the attribute and the current element, the "End of" mark
// is undone first, a part never marked touches nothing, and the forms layer's
// change notice follows the commands' changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/db_raw_changes.h"
#include "database/objects/db_undo.h"
#include "database/objects/undo/cmd_undoable.h"
#include "database/objects/undo/fm_db_change_handler.h"
#include "database/objects/undo/undo_entries.h"
#include "database/objects/undo/undo_manager.h"
#include "database/objects/user_change_entries.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/muvosp/fatal_engine_error.h"
#include "module/current_element.h"
#include "tests/database/objects/design_fixture.h"
#include "tests/database/objects/events/event_log.h"

namespace krv::testing {
namespace {

// The macro store, the kernel's marks and the undo manager belong to the process and not to a
// test, so SetUp brings each to a known state and TearDown empties the manager while the database
// is still open.
class CommandSteps : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        zek_drop_scopes();
        zek_current_store().defineBuiltInTypes(FATZEK);
        // The type of the macro language's mirror of the current element.
        if (!ZEKSDX("DBREF")) {
            // The type outlives the test that defined it, so it is defined only where it is
            // missing.
            ZEKDFO("DBREF");
            for (const char* member : {"REF1", "REF2", "TYPE"}) ZEKDMB(member, "REAL");
            ZEKEDO();
        }
        DB_Undo::instance()->reinitialiseMarks();
        UndoManager::instance().clearAll();
    }
    void TearDown() override {
        UndoManager::instance().clearAll();
        zek_current_store().clearTemporaries();
        DesignDatabase::TearDown();
    }
    // Two steps, because the database and the module each keep a current element: db_go_to_element
    // moves the first and NEWCE has the module follow. A failed ASSERT here ends this helper only,
    // and the test goes on.
    void make_current(std::string_view name) const {
        ASSERT_TRUE(db_go_to_element(words(name)));
        NEWCE();
    }
    static ElementWords module_current() {
        ElementWords reference{};
        int32_t type = 0;
        IDGTCE(reference, type);
        return reference;
    }
    // The design database is not in an MDB, so a named database mark finds
    // nothing changed and sets none: the mark the step undoes to is set here.
    static void kernel_mark() { ASSERT_TRUE(DB_Undo::instance()->lowLevelMark()); }
    std::string description_of(std::string_view name) const { return element(name)->getString(*ATT_DESC); }
    // Events are matched by how they begin, so whatever the log writes after the event's name does
    // not matter.
    static int count_of(const std::vector<std::string>& events, std::string_view prefix) {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& event) {
            return event.starts_with(prefix);
        }));
    }
};

TEST_F(CommandSteps, UndoAndRedoRestoreTheAttributeAndTheCurrentElement) {
    make_current("/E1");
    const std::string before = description_of("/E2");
    // The kernel's mark comes before the change, as the step's undo goes back to it. Set later, it
    // would leave "changed" in place.
    kernel_mark();
    ASSERT_EQ(UMMARK(), 1);
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("changed")));
    // Moving away from /E1 gives the undo a second thing to restore beside the attribute.
    make_current("/E2");

    ASSERT_EQ(UMUNDO(), 1) << UndoManager::instance().errorText();
    EXPECT_EQ(description_of("/E2"), before);
    EXPECT_EQ(module_current(), words("/E1")) << "current when the step was marked";

    // A third element is made current, so the redo has to put /E2 back itself and cannot pass by
    // leaving things as they are.
    make_current("/Z1");
    ASSERT_EQ(UMREDO(), 1) << UndoManager::instance().errorText();
    EXPECT_EQ(description_of("/E2"), "changed");
    EXPECT_EQ(module_current(), words("/E2")) << "current when the step was undone";
    // The redo moved the only step back to the undo stack, so there is nothing left to redo.
    EXPECT_EQ(UMREDO(), 0);
}

TEST_F(CommandSteps, UndoRightAfterTheEndMarkUndoesTheDatabaseTwice) {
    kernel_mark();
    ASSERT_EQ(UMMARK(), 1);
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("changed")));
    // The first mark lies before "changed" and this one before "after the end". The single UMUNDO
    // below therefore has to go back over both, which shows as two preUndo events and an empty
    // description, not as "changed".
    kernel_mark();  // where the "End of" mark goes
    ASSERT_EQ(UMEND(), 1);
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("after the end")));
    EventLog& log = event_log();
    ASSERT_EQ(UMUNDO(), 1) << UndoManager::instance().errorText();
    EXPECT_EQ(count_of(log.events, "preUndo"), 2);
    EXPECT_EQ(description_of("/E2"), "");
}

TEST_F(CommandSteps, AnUnsafeStepUndoesTheDatabaseAndKeepsItsFailure) {
    // The step is used on its own, without the manager and without a mark call. Its undo goes back
    // to whatever mark the kernel has, so it fails at first and succeeds once kernel_mark has run.
    UnSafeUndoable step("Save Work");
    EXPECT_FALSE(step.undo()) << "no mark to go back to";
    EXPECT_EQ(step.returnError().ModuleNumber(), 43);
    EXPECT_EQ(step.returnError().MessageNumber(), 27);

    kernel_mark();
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("changed")));
    ASSERT_TRUE(step.undo()) << step.returnError().Format();
    EXPECT_EQ(description_of("/E2"), "");
    ASSERT_TRUE(step.redo()) << step.returnError().Format();
    EXPECT_EQ(description_of("/E2"), "changed");
}

TEST_F(CommandSteps, APartNeverMarkedLeavesTheDatabaseAlone) {
    // There is a mark to go back to and a change after it. If the part undid anything, "kept"
    // would be lost and the mark number would no longer be 1.
    ASSERT_TRUE(DB_Undo::instance()->lowLevelMark());
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("kept")));
    UndoableDBPart part;
    EventLog& log = event_log();
    EXPECT_FALSE(part.undo());
    EXPECT_FALSE(part.redo());
    EXPECT_EQ(count_of(log.events, "preUndo"), 0);
    EXPECT_EQ(description_of("/E2"), "kept");
    EXPECT_EQ(DB_Undo::instance()->markNumber(), 1);
}

TEST_F(CommandSteps, NamedStepsAreDescribedPrintedAndCutToTheirFields) {
    const std::string name = "Pipe Editing";
    const std::vector<int32_t> text(name.begin(), name.end());
    ASSERT_EQ(UMMRKT(text, static_cast<int32_t>(text.size())), 1);
    std::array<int32_t, 8> field{};
    // Starts at -1 so that both results below, 4 and 0, are seen to be written by the call.
    int32_t length = -1;
    // The array has 8 words but the call is told of 4, so the 12 characters of "Pipe Editing" are
    // cut to "Pipe" and the length returned is that of the cut text.
    ASSERT_EQ(UMDESC(0, field, 4, length), 1);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(field.begin(), field.begin() + 4), "Pipe");
    // Index 1 is past the only step: the call returns 0 and sets the length to 0.
    EXPECT_EQ(UMDESC(1, field, 4, length), 0);
    EXPECT_EQ(length, 0);

    CMD_Undoable step;
    ASSERT_TRUE(step.mark(name));
    std::ostringstream printed;
    // Printing the copy rather than the step shows that the description is carried over by copy.
    step.copy()->print(printed);
    EXPECT_EQ(printed.str(), "CMD_Undoable  Pipe Editing\n");

    // 300 characters go in and 256 are kept.
    const std::vector<int32_t> long_text(300, 'x');
    ASSERT_EQ(UMMRKT(long_text, 300), 1);
    std::string last;
    ASSERT_TRUE(UndoManager::instance().lastUndoDescription(last));
    EXPECT_EQ(last, std::string(256, 'x'));
}

// What the macro objects' methods heard: the method and its text argument.
std::vector<std::string>& macro_events() {
    // A static list behind a function, because the methods registered with the macro language are
    // plain functions and have no test object to write to.
    static std::vector<std::string> events;
    return events;
}
int32_t heard(std::string_view method, std::span<const int32_t> arguments) {
    std::string line(method);
    // With more than one argument, the last holds the text. POSTCLEARMARK and POSTCLEARALL are
    // defined without a text argument and so are logged by name alone.
    if (arguments.size() > 1) {
        // One character to a word, up to 64 of them. If ZEKGSV cannot read the text, the method is
        // still logged, without it.
        std::array<int32_t, 64> words{};
        int32_t count = 0;
        if (ZEKGSV(arguments.back(), words, 64, count)) line += " " + std::string(words.begin(), words.begin() + count);
    }
    macro_events().push_back(line);
    return 0;
}
// The signature handed to zek_define_method has no room for the method's name, so each name makes
// a function of its own.
template <const char* Method>
int32_t heard_method(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    return heard(Method, arguments);
}
// Named arrays, because a string literal cannot be a template argument while a constant with
// static storage can.
constexpr char kPostMark[] = "POSTMARK";
constexpr char kPostUndo[] = "POSTUNDO";
constexpr char kPostRedo[] = "POSTREDO";
constexpr char kPostClearMark[] = "POSTCLEARMARK";
constexpr char kPostClearAll[] = "POSTCLEARALL";

TEST_F(CommandSteps, MacroObjectsHearTheUndoEventsWhenTheyAreDefined) {
    // Type and methods stay defined for the process, so a second run in it must not define them
    // again.
    if (!ZEKSDX("UNDOEVENTS")) {
        ZEKDFO("UNDOEVENTS");
        ZEKEDO();
        zek_define_method(kPostMark, "UNDOEVENTS", "STRING", heard_method<kPostMark>);
        zek_define_method(kPostUndo, "UNDOEVENTS", "STRING", heard_method<kPostUndo>);
        zek_define_method(kPostRedo, "UNDOEVENTS", "STRING", heard_method<kPostRedo>);
        zek_define_method(kPostClearMark, "UNDOEVENTS", "", heard_method<kPostClearMark>);
        zek_define_method(kPostClearAll, "UNDOEVENTS", "", heard_method<kPostClearAll>);
    }
    UMZOBS();
    UMZOBS();  // one observer for the process
    macro_events().clear();
    const std::string name = "Pipe Editing";
    const std::vector<int32_t> text(name.begin(), name.end());
    kernel_mark();
    ASSERT_EQ(UMMRKT(text, static_cast<int32_t>(text.size())), 1);
    UMCLRA();
    EXPECT_TRUE(macro_events().empty()) << "no global POSTEVENTS or GPHUNDO yet";

    // The numbers are the lengths of the names: 10 for POSTEVENTS and UNDOEVENTS, 7 for GPHUNDO.
    // Both variables are given up at the end, so later tests start without them.
    const int32_t events = ZEKCV("POSTEVENTS", 10, "UNDOEVENTS", 10, true);
    const int32_t graphics = ZEKCV("GPHUNDO", 7, "UNDOEVENTS", 10, true);
    kernel_mark();
    ASSERT_EQ(UMMRKT(text, static_cast<int32_t>(text.size())), 1);
    ASSERT_TRUE(element("/E2")->putAtt(*ATT_DESC, std::string("changed")));
    ASSERT_EQ(UMUNDO(), 1) << UndoManager::instance().errorText();
    ASSERT_EQ(UMREDO(), 1) << UndoManager::instance().errorText();
    // The redo has put the step back on the undo stack, so there is one to discard and
    // POSTCLEARMARK is heard.
    ASSERT_EQ(UMDISC(), 1);
    UMCLRA();
    // Each event stands here once, although two variables hold the type and UMZOBS was called
    // twice.
    EXPECT_EQ(macro_events(), (std::vector<std::string>{"POSTMARK Pipe Editing", "POSTUNDO Pipe Editing",
                                                        "POSTREDO Pipe Editing", "POSTCLEARMARK", "POSTCLEARALL"}));
    EXPECT_TRUE(ZEKDVT(events));
    EXPECT_TRUE(ZEKDVT(graphics));
}

TEST_F(CommandSteps, TheFormsHearOfAChangingCommandOnce) {
    FMDBCI();
    // A reference to the one record, so the checks below see what later calls change in it.
    FormsDBChangeRecord& record = forms_db_change_record();
    // FMDBCU takes the flag down. Calling it first gives a known start whatever happened before.
    FMDBCU();
    EXPECT_FALSE(record.database_changed);

    // USCHNG only records the change and USCHGO sends what is recorded. The second USCHGO below
    // has nothing left to send, so the flag stays down.
    USCHNG(words("/E2"), ATT_DESC->hashValue());
    USCHGO();
    EXPECT_TRUE(record.database_changed);
    FMDBCU();
    EXPECT_FALSE(record.database_changed);
    USCHGO();  // nothing recorded: nothing sent
    EXPECT_FALSE(record.database_changed);

    DB_DBPlugger::instance().postGetWork(nullptr, DB_RawChanges(), 0, 1);
    EXPECT_FALSE(record.database_changed) << "get work that changed no element";
}

}  // namespace
}  // namespace krv::testing
