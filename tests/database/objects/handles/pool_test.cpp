// Handles and the pool of element records: the shared null element, use
// counts, records going back to the free list, growth by 101 records.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/objects/handles/dictionary_open.h"

namespace {

// The temporary made here is itself a handle on the null element, so it is taken off again: with
// three handles held elsewhere the count reads 4 and the result is 3.
int null_count() { return DB_Element()->count() - 1; }

TEST(ElementPool, EveryNullReferenceIsTheOneNullElement) {
    krv::testing::open_build_dictionary();
    // Handles made elsewhere may already share the null element, so the test checks the increase
    // and not the total.
    const int before = null_count();
    const DB_Element plain;
    const DB_Element zero{DB_Ref(0, 0)};
    const DB_Element pseudo_zero{DB_Ref(0, 0, NOUN_TUBI)};
    for (const DB_Element* element : {&plain, &zero, &pseudo_zero}) {
        EXPECT_TRUE(element->isNull());
        EXPECT_FALSE(element->isOK());
    }
    EXPECT_EQ(null_count(), before + 3);
    EXPECT_TRUE(plain->ref().isNull());
    EXPECT_EQ(plain, zero);
}

TEST(ElementPool, CopiesShareARecordAndSeparateHandlesDoNot) {
    const DB_Element first{DB_Ref(8193, 57)};
    const DB_Element second{DB_Ref(8193, 57)};
    EXPECT_EQ(first, second);
    // operator-> gives the address of the record. Equal handles can stand on different records,
    // since equality goes by the reference.
    EXPECT_NE(first.operator->(), second.operator->());
    EXPECT_TRUE(first.isOK());
    DB_Element copy = first;
    EXPECT_EQ(copy.operator->(), first.operator->());
    EXPECT_EQ(first->count(), 2);
    copy = copy;  // self-assignment
    EXPECT_EQ(first->count(), 2);
    copy = second;
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(second->count(), 2);
    // Assigning a null handle lets go of the second record, whose count falls from 2 to 1.
    copy = DB_Element();
    EXPECT_EQ(second->count(), 1);
    std::array<int32_t, 2> words{};
    first->mrbRefno(words);
    EXPECT_EQ(words, (std::array<int32_t, 2>{8193, 57}));
    // The first words are equal, so the second word decides the order.
    EXPECT_TRUE(DB_Element(DB_Ref(1, 1)) < DB_Element(DB_Ref(1, 2)));
}

TEST(ElementPool, RecordsGoBackToTheFreeListAndItGrowsBy101) {
    DB_Element touched;  // the null element takes its record first
    DB_ElementActual::deleteMemPool();
    EXPECT_EQ(DB_ElementActual::memPoolCount(), 0);
    {
        const DB_Element one{DB_Ref(8193, 1)};
        // The emptied list had no record to give, so taking one added 101 and handed out 1,
        // leaving 100.
        EXPECT_EQ(DB_ElementActual::memPoolCount(), 100);
        {
            const DB_Element two{DB_Ref(8193, 2)};
            EXPECT_EQ(DB_ElementActual::memPoolCount(), 99);
        }
        EXPECT_EQ(DB_ElementActual::memPoolCount(), 100);
    }
    EXPECT_EQ(DB_ElementActual::memPoolCount(), 101);
    {
        std::vector<DB_Element> held;
        // The list holds 101 records here. The first 101 handles use them up and the last one
        // forces a second step: 202 - 102 = 100 stay free.
        for (int i = 1; i <= 102; ++i) held.emplace_back(DB_Ref(8193, i));
        EXPECT_EQ(DB_ElementActual::memPoolCount(), 100);  // a second step of 101
    }
    // The vector has given back its 102 records, so both steps are free in full.
    EXPECT_EQ(DB_ElementActual::memPoolCount(), 202);
    DB_ElementActual::deleteMemPool();
    EXPECT_EQ(DB_ElementActual::memPoolCount(), 0);
    EXPECT_TRUE(touched.isNull());  // records in use are not touched
}

TEST(ElementPool, ThreadsTakingAndReturningRecordsLoseNone) {
    DB_Element touched;
    DB_ElementActual::deleteMemPool();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 2000; ++i) {
                // Each thread holds five records at a time and gives them back at the end of every
                // round, so the threads keep taking from and adding to the list together.
                std::vector<DB_Element> held;
                for (int k = 1; k <= 5; ++k) held.emplace_back(DB_Ref(8193 + t, i * 5 + k));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Counted after the joins, when no thread holds a record. The number of growth steps is left
    // open, so the test looks for a multiple of 101: one lost record of a single step would leave
    // 100 and a remainder of 100.
    const int free = DB_ElementActual::memPoolCount();
    EXPECT_GT(free, 0);
    EXPECT_EQ(free % 101, 0);  // every record taken came back
}

}  // namespace
