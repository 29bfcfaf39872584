// The forest's segments by name through many definitions and deletions:
// entries moved back into a deleted one's slot must still be found, and a
// deleted name must not be.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>

#include "platform/pelvane/library.h"

namespace pelvane_test {
namespace {

TEST(SegmentIndex, FindsWhatIsHeldThroughGrowthAndDeletion) {
    pelvane::SegmentIndex index;
    std::map<uint64_t, pelvane::Segment*> held;
    std::mt19937 random(86);
    // Few names over many rounds: runs of slots form, and deletions inside
    // them move later entries back.
    std::uniform_int_distribution<uint32_t> pick(0, 3000);
    for (int round = 0; round < 40000; ++round) {
        const uint32_t number = pick(random);
        const uint64_t key = (static_cast<uint64_t>(number % 7) << 32) | number;
        if (const auto at = held.find(key); at != held.end()) {
            if (round % 3 != 0) {
                index.erase(key);
                held.erase(at);
            }
        } else {
            auto made = std::make_unique<pelvane::Segment>();
            made->name = {static_cast<int32_t>(number % 7), static_cast<int32_t>(number)};
            held[key] = made.get();
            index.insert(std::move(made));
        }
        if (round % 4000 == 0 || round == 39999) {
            ASSERT_EQ(index.size(), held.size());
            for (uint32_t n = 0; n <= 3000; ++n) {
                const uint64_t k = (static_cast<uint64_t>(n % 7) << 32) | n;
                const auto at = held.find(k);
                ASSERT_EQ(index.find(k), at == held.end() ? nullptr : at->second) << "round " << round << " name " << n;
            }
        }
    }
    index.erase(uint64_t{1} << 40);  // never held
    EXPECT_EQ(index.size(), held.size());
    index.clear();
    EXPECT_EQ(index.size(), 0U);
    EXPECT_EQ(index.find(held.begin()->first), nullptr);
}

}  // namespace
}  // namespace pelvane_test
