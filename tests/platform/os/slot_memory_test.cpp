// Slot memory: equal slots of one mapping, apart from each other, zeroed,
// aligned, given up once; under the address sanitizer a write past a slot is
// caught as one past a heap block is.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/os/faults.h"
#include "platform/os/slot_memory.h"

namespace {

TEST(SlotMemory, SlotsAreZeroedAlignedAndKeepTheirOwnBytes) {
    // Small and large enough for a large page, and a size that is no multiple
    // of the alignment.
    for (const auto& [count, size] : {std::pair<std::size_t, std::size_t>{3, 100}, {2000, 2048}, {7, 4096}}) {
        SCOPED_TRACE(testing::Message() << count << " slots of " << size);
        const os::SlotMemory memory = os::SlotMemory::make(count, size);
        ASSERT_FALSE(memory.empty());
        ASSERT_EQ(memory.count(), count);
        for (std::size_t i = 0; i < count; ++i) {
            std::byte* slot = memory.slot(i);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % 64, 0u);
            EXPECT_EQ(slot[0], std::byte{0});
            EXPECT_EQ(slot[size - 1], std::byte{0});
            std::memset(slot, static_cast<int>(i % 251) + 1, size);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::byte expected = static_cast<std::byte>(i % 251 + 1);
            ASSERT_EQ(memory.slot(i)[0], expected);
            ASSERT_EQ(memory.slot(i)[size - 1], expected);
        }
    }
}

TEST(SlotMemory, NothingAskedTooMuchOrNoMemoryGivesNone) {
    EXPECT_TRUE(os::SlotMemory::make(0, 2048).empty());
    EXPECT_TRUE(os::SlotMemory::make(10, 0).empty());
    EXPECT_TRUE(os::SlotMemory::make(SIZE_MAX / 64, 2048).empty());
    os::inject_fault(os::FaultedCall::map, 1, ENOMEM);
    EXPECT_TRUE(os::SlotMemory::make(10, 2048).empty());
    EXPECT_FALSE(os::SlotMemory::make(10, 2048).empty());
    os::clear_faults();
}

TEST(SlotMemory, AMoveHandsTheSlotsOver) {
    os::SlotMemory first = os::SlotMemory::make(4, 256);
    ASSERT_FALSE(first.empty());
    std::byte* slot = first.slot(2);
    slot[5] = std::byte{42};
    os::SlotMemory second = std::move(first);
    EXPECT_TRUE(first.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is what is tested
    EXPECT_EQ(second.slot(2), slot);
    EXPECT_EQ(second.slot(2)[5], std::byte{42});
    second = os::SlotMemory::make(1, 64);
    EXPECT_EQ(second.count(), 1u);
}

#if defined(KRV_SLOT_MEMORY_GAPS)
TEST(SlotMemoryDeathTest, AWritePastASlotIsCaught) {
    const os::SlotMemory memory = os::SlotMemory::make(4, 2048);
    ASSERT_FALSE(memory.empty());
    std::byte* volatile slot = memory.slot(1);
    EXPECT_DEATH(slot[2048] = std::byte{1}, "use-after-poison");
}
#endif

}  // namespace
