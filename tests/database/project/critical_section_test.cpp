// The recursive lock: exclusion between threads, re-entry and leaving by the
// owner only, taking without waiting.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "database/project/db_critical_section.h"
#include "database/project/db_lock.h"

namespace {

// Whether another thread could take the section without waiting; it leaves
// it again when it could.
bool another_thread_takes(DB_CriticalSection& section) {
    bool taken = false;
    std::thread([&] {
        taken = section.Try();
        if (taken) section.Leave();
    }).join();
    return taken;
}

TEST(CriticalSection, ThreadsCountingUnderTheLockLoseNoIncrement) {
    DB_CriticalSection section;
    long total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100000; ++i) {
                DB_Lock lock(&section);
                ++total;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(total, 400000);
    EXPECT_TRUE(another_thread_takes(section));
}

TEST(CriticalSection, TheOwnerLeavesAsOftenAsItEntered) {
    DB_CriticalSection section;
    for (int i = 0; i < 3; ++i) section.Enter();
    section.Leave();
    section.Leave();
    EXPECT_FALSE(another_thread_takes(section));
    section.Leave();
    EXPECT_TRUE(another_thread_takes(section));
    // One Leave too many changes nothing.
    section.Leave();
    EXPECT_TRUE(another_thread_takes(section));
}

TEST(CriticalSection, OnlyTheOwnerCanLeave) {
    DB_CriticalSection section;
    section.Enter();
    std::thread([&] { section.Leave(); }).join();
    EXPECT_FALSE(another_thread_takes(section));
    section.Leave();
    EXPECT_TRUE(another_thread_takes(section));
}

TEST(CriticalSection, TryTakesAFreeOrOwnSectionAndNeverWaits) {
    DB_CriticalSection section;
    EXPECT_TRUE(section.Try());  // free
    EXPECT_TRUE(section.Try());  // own: counted
    EXPECT_FALSE(another_thread_takes(section));
    section.Leave();
    EXPECT_FALSE(another_thread_takes(section));
    section.Leave();
    EXPECT_TRUE(another_thread_takes(section));
}

TEST(CriticalSection, ALockOnNoSectionDoesNothing) {
    DB_CriticalSection section;
    {
        DB_Lock none(nullptr);
        DB_Lock held(&section);
        EXPECT_FALSE(another_thread_takes(section));
    }
    EXPECT_TRUE(another_thread_takes(section));
}

TEST(CriticalSection, ThePoolsSectionIsOneForTheProcess) {
    EXPECT_EQ(&DB_CriticalSection::elementPool(), &DB_CriticalSection::elementPool());
    DB_Lock lock(&DB_CriticalSection::elementPool());
    EXPECT_FALSE(another_thread_takes(DB_CriticalSection::elementPool()));
}

}  // namespace
