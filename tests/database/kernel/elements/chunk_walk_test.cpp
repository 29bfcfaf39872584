// The chunks a walk has passed: a long chain, as a members list grown one
// member at a time becomes, is stopped at its first chunk visited twice,
// however far along the chain that chunk lies.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/elements/chunk_chain.h"
#include "element_fixture.h"

namespace krv::testing {
namespace {

using ChunkWalks = ElementPages;
using Address = std::array<int32_t, 2>;

// Chunks on forty pages, a few words apart, and the addresses whose keys are
// all zeros and all ones.
std::vector<Address> long_chain() {
    std::vector<Address> chain;
    for (int32_t i = 0; i < 3000; ++i) chain.push_back({1 + i % 40, 7 * (i / 40) + 1});
    chain.push_back({0, 0});
    chain.push_back({-1, -1});
    chain.push_back({0, 1});
    return chain;
}

TEST_F(ChunkWalks, EveryChunkOfALongChainPassesOnceAndNoneTwice) {
    const std::vector<Address> chain = long_chain();
    {
        Db4VisitedChunks visited;
        for (const Address& a : chain) ASSERT_TRUE(visited.first_visit(a)) << a[0] << ' ' << a[1];
    }
    // Back to a chunk among the first few, the first and the last past them,
    // and the two whose keys are extremes (0/0 is no chunk, but a damaged
    // link may still name it).
    for (const std::size_t back : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{1777},
                                   std::size_t{2999}, std::size_t{3000}, std::size_t{3001}}) {
        SCOPED_TRACE(back);
        Db4VisitedChunks visited;
        for (const Address& a : chain) ASSERT_TRUE(visited.first_visit(a));
        const Address again = chain[back];
        EXPECT_FALSE(visited.first_visit(again));
        EXPECT_EQ(std::string(db_error_detail()),
                  "4RC:Chunk address is " + std::to_string(again[0]) + " " + std::to_string(again[1]));
        EXPECT_EQ(take_error(), kDb4BadChunk);
    }
}

// The room of a long walk is lent to the next one without clearing it: what
// one walk passed is nothing to the next, also to a walk that meets a walk
// going on, which keeps a room of its own.
TEST_F(ChunkWalks, AWalkSeesOnlyTheChunksItPassedItself) {
    const std::vector<Address> chain = long_chain();
    for (int walk = 0; walk < 3; ++walk) {
        SCOPED_TRACE(walk);
        Db4VisitedChunks visited;
        for (const Address& a : chain) ASSERT_TRUE(visited.first_visit(a));
        EXPECT_FALSE(visited.first_visit(chain[2500]));
        EXPECT_EQ(take_error(), kDb4BadChunk);
    }
    Db4VisitedChunks outer;
    for (std::size_t i = 0; i < chain.size() / 2; ++i) ASSERT_TRUE(outer.first_visit(chain[i]));
    {
        Db4VisitedChunks inner;
        for (std::size_t i = chain.size() / 2; i < chain.size(); ++i) ASSERT_TRUE(inner.first_visit(chain[i]));
        for (std::size_t i = 0; i < 100; ++i) ASSERT_TRUE(inner.first_visit(chain[i]));
        EXPECT_FALSE(inner.first_visit(chain[chain.size() - 1]));
        EXPECT_EQ(take_error(), kDb4BadChunk);
    }
    for (std::size_t i = chain.size() / 2; i < chain.size(); ++i) ASSERT_TRUE(outer.first_visit(chain[i]));
    EXPECT_FALSE(outer.first_visit(chain[0]));
    EXPECT_EQ(take_error(), kDb4BadChunk);
}

}  // namespace
}  // namespace krv::testing
