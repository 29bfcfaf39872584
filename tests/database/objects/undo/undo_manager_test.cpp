// The undo manager on logging steps and a stepped clock: the stack limit, the
// confirmation of old undos and its prompt, moves between the stacks with
// their observers, failures, and the steps it makes for ordinary commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/objects/undo/undo_manager.h"
#include "platform/os/test_clock.h"
#include "runtime/console/console.h"
#include "tests/database/objects/undo/fake_undo_step.h"

namespace krv::testing {
namespace {

// A fixed start, so that the ages in the tests depend on the stepped clock alone.
constexpr int64_t kStart = 1'800'000'000;

// The callback is a free function, so its answer and the questions it was asked are kept in a
// static record that each test resets.
struct Confirmation {
    bool answer = true;
    std::vector<std::string> asked;
};
Confirmation& confirmation() {
    static Confirmation record;
    return record;
}
bool confirm(const std::string& question) {
    confirmation().asked.push_back(question);
    return confirmation().answer;
}

// Told once for the whole program: an observer cannot be taken off again.
LoggingObserver& observer() {
    // The inner function runs once, at the first use, so the observer is added a single time
    // however many tests call this. It is static because the manager keeps the pointer beyond the
    // test.
    static LoggingObserver& logging = []() -> LoggingObserver& {
        static LoggingObserver instance;
        UndoManager::instance().addObserver(&instance);
        return instance;
    }();
    return logging;
}

class UndoManagerTest : public ::testing::Test {
protected:
    // The order matters: clearAll tells the observers, so the observer's list is emptied after it,
    // and the clock is set before the manager is used at all.
    void SetUp() override {
        at(0);
        manager().setConfirmCallback(nullptr);
        manager().clearAll();
        observer().told.clear();
        confirmation() = Confirmation{};
    }
    void TearDown() override {
        manager().setConfirmCallback(nullptr);
        // The steps write to log_ when they are destroyed, so the manager lets go of them here,
        // while the fixture still has its log.
        manager().clearAll();
        os::clear_test_clock();
    }
    static UndoManager& manager() { return UndoManager::instance(); }
    // Seconds count from kStart: at(75) is 75 seconds after a step that was added at at(0).
    static void at(int64_t seconds) { os::set_test_clock(os::TestClock{{kStart + seconds, 0}, 0, 0}); }
    void add(const std::string& description) { manager().add(std::make_unique<FakeUndoStep>(log_, description)); }
    // "none" stands for an empty stack, so no test may use it as a description. The same holds for
    // next_redo.
    static std::string top() {
        std::string text;
        return manager().lastUndoDescription(text) ? text : "none";
    }
    static std::string next_redo() {
        std::string text;
        return manager().lastRedoDescription(text) ? text : "none";
    }
    // Whole entries are compared: "undo A" does not match "undo AB".
    bool logged(const std::string& call) const {
        return std::find(log_.calls.begin(), log_.calls.end(), call) != log_.calls.end();
    }

    StepLog log_;
};

TEST_F(UndoManagerTest, TheThousandAndFirstStepDropsTheOldestAsItStands) {
    // Runs from 0 to 1000 inclusive, which makes 1001 steps, one over the limit. Index 0 is the
    // oldest step left, so "step 1" is found there and "step 1000" at 999, while 1000 and -1 are
    // out of range.
    for (int i = 0; i <= 1000; ++i) add("step " + std::to_string(i));
    std::string text;
    ASSERT_TRUE(manager().getDescription(0, text));
    EXPECT_EQ(text, "step 1");
    ASSERT_TRUE(manager().getDescription(999, text));
    EXPECT_EQ(text, "step 1000");
    EXPECT_FALSE(manager().getDescription(1000, text));
    EXPECT_FALSE(manager().getDescription(-1, text));
    EXPECT_TRUE(logged("destroy step 0"));
    EXPECT_FALSE(logged("clearMark step 0")) << "the dropped step's mark is not touched";
}

TEST_F(UndoManagerTest, AnUnsafeStepWithNothingBeforeItIsDropped) {
    // Neither stack takes the step and no observer hears of a mark.
    manager().add(std::make_unique<UnSafeUndoable>("changes"));
    EXPECT_EQ(top(), "none");
    EXPECT_EQ(next_redo(), "none");
    EXPECT_TRUE(observer().told.empty());
}

TEST_F(UndoManagerTest, OnlyAnOpenStepOlderThanTenSecondsIsConfirmed) {
    manager().setConfirmCallback(confirm);
    struct Case {
        int64_t age;
        bool closed;
        bool answer;
        bool asked;
        bool undone;
    };
    // At 10 seconds nothing is asked and at 11 it is, so the limit itself still counts as recent.
    // A closed step is undone without a question even after an hour, although the answer would
    // have been no.
    const std::vector<Case> cases{{10, false, false, false, true},
                                  {11, false, true, true, true},
                                  {11, false, false, true, false},
                                  {11, true, false, false, true},
                                  {3600, true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) + (c.closed ? " closed" : " open"));
        // Steps, questions and clock are set back for each case, so a step refused in one case is
        // not met by the next.
        manager().clearAll();
        confirmation() = Confirmation{c.answer, {}};
        at(0);
        add("Pipe Editing");
        if (c.closed) manager().markEnd();
        at(c.age);
        // An error is planted so that the refusal can be seen to leave it alone. Had undo set one
        // of its own, the module number would no longer be 1.
        manager().returnError().Reset(1, 2);
        EXPECT_EQ(manager().undo(), c.undone);
        EXPECT_EQ(confirmation().asked.size(), c.asked ? 1U : 0U);
        EXPECT_EQ(top(), c.undone ? "none" : "Pipe Editing");
        if (!c.undone) {
            EXPECT_EQ(manager().returnError().ModuleNumber(), 1) << "a refusal leaves the error";
        }
    }
}

TEST_F(UndoManagerTest, ThePromptGivesTheWholeAgeInHoursMinutesAndSeconds) {
    EXPECT_EQ(manager().undoPrompt(), "Error no undo to undo");
    add("Pipe Editing");
    // 75 seconds are 1 minute 15.
    at(75);
    EXPECT_EQ(manager().undoPrompt(), "Undo will revert back to \"Pipe Editing\" , performed 0h 1m 15s ago, accept?");
    // 90,061 seconds are 25 hours, 1 minute and 1 second. Hours are not turned into days, so 31
    // days come out below as 744 hours.
    at(90'061);
    EXPECT_EQ(manager().undoPrompt(), "Undo will revert back to \"Pipe Editing\" , performed 25h 1m 1s ago, accept?");
    // A month old is still old: asked, and said so.
    manager().setConfirmCallback(confirm);
    confirmation().answer = false;
    at(31 * 86'400);
    EXPECT_FALSE(manager().undo());
    ASSERT_EQ(confirmation().asked.size(), 1U);
    EXPECT_NE(confirmation().asked[0].find("performed 744h 0m 0s ago"), std::string::npos);
}

TEST_F(UndoManagerTest, StepsMoveBetweenTheStacksAndANewStepEmptiesRedo) {
    add("A");
    add("B");
    ASSERT_TRUE(manager().undo());
    EXPECT_EQ(top(), "A");
    EXPECT_EQ(next_redo(), "B");
    ASSERT_TRUE(manager().redo());
    EXPECT_EQ(top(), "B");
    EXPECT_EQ(next_redo(), "none");
    ASSERT_TRUE(manager().undo());
    // B is waiting to be redone when C is added and goes with the redo stack. The observer hears
    // only "mark C": no call tells it that B was dropped.
    add("C");
    EXPECT_EQ(next_redo(), "none");
    EXPECT_EQ(observer().told, (std::vector<std::string>{"mark A", "mark B", "undo B", "redo B", "undo B", "mark C"}));

    // An empty redo stack gives message 28, an empty undo stack 27.
    EXPECT_FALSE(manager().redo());
    EXPECT_EQ(manager().returnError().ModuleNumber(), 43);
    EXPECT_EQ(manager().returnError().MessageNumber(), 28);
}

TEST_F(UndoManagerTest, PrintListsBothStacksOldestFirst) {
    add("A");
    add("B");
    // Leaves one step on each stack, so both headings have an entry to list.
    ASSERT_TRUE(manager().undo());
    manager().print();
    const std::string printed = last_standard_output();
    EXPECT_NE(printed.find("**************\nUNDO STACK......1 entries\nfake A\nREDO STACK......1 entries\nfake B\n"),
              std::string::npos)
        << printed;
    manager().clearAll();
    manager().print();
    EXPECT_NE(last_standard_output().find("UNDO STACK......empty\nREDO STACK......empty\n"), std::string::npos);
}

TEST_F(UndoManagerTest, DiscardingKeepsTheChangesAndTellsOnlyWhenThereWasAStep) {
    // Discarding from an empty stack succeeds without doing anything, whereas the undo at the end
    // of this test fails on one.
    EXPECT_TRUE(manager().discardLast());
    EXPECT_TRUE(observer().told.empty());
    add("A");
    EXPECT_TRUE(manager().discardLast());
    // The step's mark is cleared but its undo is never called, so the changes stay.
    EXPECT_TRUE(logged("clearMark A"));
    EXPECT_FALSE(logged("undo A"));
    EXPECT_EQ(top(), "none");
    EXPECT_EQ(observer().told.back(), "clearMark");
    EXPECT_FALSE(manager().undo());
    EXPECT_EQ(manager().returnError().MessageNumber(), 27);
}

// A listener that goes takes itself off the plugger: a broadcast after it
// is gone reaches no freed memory (the sanitizer would say so).
TEST_F(UndoManagerTest, AListenerThatGoesIsTakenOffThePlugger) {
    auto listener = std::make_unique<UndoDBMngrListener>(&manager());
    listener.reset();
    DB_DBPlugger::instance().clearAllMarks();
    EXPECT_EQ(top(), "none");
}

TEST_F(UndoManagerTest, AFailedUndoClearsTheUndoStackAndAFailedRedoTheRedoStack) {
    add("A");
    add("B");
    add("C");
    // Puts C on the redo stack first, so that the failure of B's undo can be seen to leave that
    // stack alone.
    ASSERT_TRUE(manager().undo());
    // From here B's undo fails. The manager takes over the step's error and gives up the whole
    // undo stack, A included, clearing each step's mark.
    log_.undo_fails = true;
    EXPECT_FALSE(manager().undo());
    EXPECT_EQ(manager().returnError().MessageNumber(), 999) << "the step's error";
    EXPECT_EQ(top(), "none");
    EXPECT_TRUE(logged("clearMark A"));
    EXPECT_TRUE(logged("clearMark B"));
    EXPECT_EQ(next_redo(), "C") << "the redo stack stays";

    // C reads the flag through the shared log, so its redo fails although it was added and undone
    // long before.
    log_.redo_fails = true;
    EXPECT_FALSE(manager().redo());
    EXPECT_EQ(next_redo(), "none");
}

TEST_F(UndoManagerTest, CommandChangesAfterAClosedStepBecomeAnUnsafeStep) {
    // The manager remembers across tests whether it has had its first list. This call uses that
    // up, so the later ones are judged by their own conditions.
    manager().handleUserChanges();  // the first list (opening the project) makes no step
    add("Pipe Editing");
    manager().handleUserChanges();  // no confirm callback: no step
    EXPECT_EQ(top(), "Pipe Editing");

    manager().setConfirmCallback(confirm);
    manager().handleUserChanges();  // the open step takes the changes
    std::string text;
    EXPECT_FALSE(manager().getDescription(1, text));

    // Closing the step is what lets the next changes become a step of their own. The undo and redo
    // that follow show that it is still closed after passing through both stacks.
    manager().markEnd();
    ASSERT_TRUE(manager().undo());
    ASSERT_TRUE(manager().redo());
    manager().handleUserChanges();
    // Index 0 is still "Pipe Editing", and the new step at 1 takes over its text, having none of
    // its own.
    ASSERT_TRUE(manager().getDescription(1, text));
    EXPECT_EQ(text, "Pipe Editing") << "described after the step before it";
    EXPECT_EQ(next_redo(), "none");
}

}  // namespace
}  // namespace krv::testing
