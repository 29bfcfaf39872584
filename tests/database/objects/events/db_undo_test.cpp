// Database undo and redo on the design database: marks, the listeners' view
// before and after each step, the current element following, and the
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/db_undo.h"
#include "tests/database/objects/design_fixture.h"
#include "tests/database/objects/events/event_log.h"

namespace krv::testing {
namespace {

// The tests set marks, change the design database and step back and forth through the one DB_Undo
// instance, then check the mark number, the kernel's current element, the events in the shared log
// and the last error. Each test gets a new database from the base fixture, and SetUp then resets
// the marks, so that counting starts at 0. The log is emptied when a test fetches it, which is why
// that comes first.
class Undo : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        undo().reinitialiseMarks();
    }
    static DB_Undo& undo() { return *DB_Undo::instance(); }
    static ElementWords words_of(const DB_Element& e) { return {e->ref()[0], e->ref()[1]}; }
    static std::pair<int, int> error() {
        // Module number first, then message number, so a refused undo reads as 43, 27.
        return {undo().returnError().ModuleNumber(), undo().returnError().MessageNumber()};
    }
};

TEST_F(Undo, UndoAndRedoTellTheListenersAndMoveTheCurrentElement) {
    EventLog& log = event_log();
    ASSERT_TRUE(db_go_to_element(words("/E1")));
    // The mark is set while /E1 is current, and that is the element the undo has to bring back.
    ASSERT_TRUE(undo().lowLevelMark());
    EXPECT_EQ(undo().markNumber(), 1);
    EXPECT_EQ(kernel_current(), words("/E1"));

    // Made after the mark, so this is the change that the undo takes away and the redo restores.
    // The current element then moves onto it, which gives the redo a different place to return to
    // than the undo.
    const DB_Element e = element("/Z1")->mrbCreate(0, NOUN_EQUI);
    ASSERT_FALSE(e.isNull());
    ASSERT_TRUE(db_go_to_element(words_of(e)));

    std::vector<std::string> validity;
    log.onUndoEvent = [&](const std::string& event) {
        // Called before the event is logged, while the step is under way. The handle outlives its
        // element, so its validity shows whether the listener is called before or after the
        // database changed.
        validity.push_back(event + (e->isValid() ? " valid" : " invalid"));
    };
    ASSERT_TRUE(undo().undo()) << undo().returnError().Format();
    // The undo lowers the mark number from 1 to 0 and its events carry 0; the redo raises it to 1
    // again and its events carry 1.
    EXPECT_EQ(undo().markNumber(), 0);
    EXPECT_FALSE(e->isValid());
    EXPECT_EQ(kernel_current(), words("/E1"));

    ASSERT_TRUE(undo().redo()) << undo().returnError().Format();
    EXPECT_EQ(undo().markNumber(), 1);
    EXPECT_TRUE(e->isValid());
    EXPECT_EQ(kernel_current(), words_of(e));

    EXPECT_EQ(validity, (std::vector<std::string>{"preUndo valid", "postUndo invalid", "preRedo invalid",
                                                  "postRedo valid"}));
    const std::vector<std::string> events = log.events;
    const auto position = [&](const std::string& name) {
        // A name that is not in the log gets the log's size as its position. The validity list has
        // already shown that all four events came.
        return std::find(events.begin(), events.end(), name) - events.begin();
    };
    EXPECT_EQ(events.front(), "clearPending");
    EXPECT_LT(position("preUndo 0"), position("postUndo 0"));
    EXPECT_LT(position("postUndo 0"), position("preRedo 1"));
    EXPECT_LT(position("preRedo 1"), position("postRedo 1"));
    log.onUndoEvent = nullptr;  // it holds this test's locals
}

TEST_F(Undo, MarksKeepTheirTexts) {
    EXPECT_TRUE(undo().mark("nothing changed"));  // no MDB database changed: no mark
    EXPECT_EQ(undo().markNumber(), 0);
    std::string text = "unchanged";
    // With the mark number at 0, index -1 holds the text of the mark that was asked for but not
    // counted.
    EXPECT_TRUE(undo().getMark(-1, text));
    EXPECT_EQ(text, "nothing changed");
    EXPECT_FALSE(undo().getMark(0, text));  // at the mark number

    ASSERT_TRUE(undo().lowLevelMark());
    // One counted mark moves the limit: index 0 is now below the mark number and can be read,
    // while index 1 is at it and is refused.
    EXPECT_TRUE(undo().getMark(0, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(undo().getMark(1, text));
}

TEST_F(Undo, ClearingMarks) {
    EventLog& log = event_log();
    EXPECT_TRUE(undo().clearAllMarks());  // none: no kernel call, no event
    EXPECT_TRUE(log.events.empty());

    // With no mark left this is a refusal with an error, unlike clearAllMarks, which succeeds on
    // nothing.
    EXPECT_FALSE(undo().clearMark());
    EXPECT_EQ(error(), (std::pair<int, int>{43, 31}));

    ASSERT_TRUE(undo().lowLevelMark());
    ASSERT_TRUE(undo().lowLevelMark());
    ASSERT_TRUE(undo().lowLevelMark());
    // Takes off one mark of the three and raises no event. clearAllMarks then drops the other two
    // with a single event, the only one in the log.
    EXPECT_TRUE(undo().clearMark()) << undo().returnError().Format();
    EXPECT_EQ(undo().markNumber(), 2);
    EXPECT_TRUE(undo().clearAllMarks()) << undo().returnError().Format();
    EXPECT_EQ(undo().markNumber(), 0);
    EXPECT_EQ(log.events, std::vector<std::string>{"clearAllMarks"});
}

TEST_F(Undo, RefusalsLeaveTheirMessages) {
    EventLog& log = event_log();
    EXPECT_FALSE(undo().undo());
    EXPECT_EQ(error(), (std::pair<int, int>{43, 27}));
    EXPECT_FALSE(undo().redo());
    EXPECT_EQ(error(), (std::pair<int, int>{43, 28}));
    // A refused step changes neither the mark number nor anything the listeners see.
    EXPECT_EQ(undo().markNumber(), 0);
    EXPECT_TRUE(log.events.empty());
}

}  // namespace
}  // namespace krv::testing
