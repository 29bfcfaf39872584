// The control blocks by themselves: each kind made by its code, and a plain
// DO block rebuilt as a FROM/TO/BY block in its owner's place, taking over
// what it held.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/scopes/zek_scope.h"

namespace krv::testing {
namespace {

// The table walks the block codes one by one; 11 is absent, and 9, 10, 12 and 13 are the loops.
// For those zek_do_block answers a pointer, for the others null, so it must agree with isLoop().
TEST(ControlBlocks, EachKindIsMadeByItsCode) {
    struct Case {
        int32_t kind;
        bool loop;
    };
    const std::vector<Case> cases = {{6, false}, {7, false}, {8, false}, {9, true},
                                     {10, true}, {12, true}, {13, true}, {14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<ZEKControlBlock> block = zek_new_block(c.kind);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->kind(), c.kind);
        EXPECT_EQ(block->isLoop(), c.loop);
        EXPECT_EQ(block->description(), "ZEK control block");
        EXPECT_EQ(block->end_line, -1);
        EXPECT_EQ(block->currentBlockIndex(), -1);
        EXPECT_EQ(zek_do_block(block.get()) != nullptr, c.loop);
    }
    const std::unique_ptr<ZEKControlBlock> range = zek_new_block(10);
    // The cast is unchecked: it relies on code 10 making a ZEKDoFromToByBlock.
    const auto* from_to_by = static_cast<const ZEKDoFromToByBlock*>(range.get());
    EXPECT_EQ(from_to_by->from, 1.0);
    // Without bounds of its own the range runs from 1 by 1 up to the largest int32_t, held as a
    // double.
    EXPECT_EQ(from_to_by->to, 2147483647.0);
    EXPECT_EQ(from_to_by->by, 1.0);
}

TEST(ControlBlocks, ARebuiltLoopTakesOverWhatThePlainOneHeld) {
    ZEKBaseScope owner(zek_kind::file);
    auto plain = std::make_unique<ZEKDoBlock>(owner, 4);
    // Raw pointers are kept because each unique_ptr is moved into its owner, while the checks
    // below still need the blocks.
    ZEKDoBlock* source = plain.get();
    owner.addBlock(std::move(plain));
    auto inner = std::make_unique<ZEKIfBlock>(*source, 6);
    ZEKIfBlock* branch = inner.get();
    source->addBlock(std::move(inner));
    auto label = std::make_unique<ZEKLabelBlock>(*source, 7);
    label->name = "/L";
    ZEKLabelBlock* named = label.get();
    source->addBlock(std::move(label));
    // The label is entered twice: addBlock takes ownership, addLabel gets a bare pointer to the
    // same block, which findLabel answers later.
    source->addLabel(named);
    source->setCurrentBlockIndex(0);
    source->end_line = 9;
    source->outer_executing = false;

    // The new block is built from the old one while that still sits in the owner; after
    // replaceBlock only made is used, not source.
    auto rebuilt = std::make_unique<ZEKDoFromToByBlock>(*source);
    ZEKDoFromToByBlock* made = rebuilt.get();
    owner.replaceBlock(owner.currentBlockIndex(), std::move(rebuilt));

    EXPECT_EQ(owner.blockAt(0), made);
    EXPECT_EQ(made->owner(), &owner);
    EXPECT_EQ(made->kind(), zek_kind::do_from_to_by);
    EXPECT_EQ(made->lineNumber(), 4);
    // One past the block's own line: 4 + 1.
    EXPECT_EQ(made->do_line, 5);
    EXPECT_EQ(made->end_line, 9);
    EXPECT_FALSE(made->outer_executing);
    EXPECT_EQ(made->blockCount(), 2);
    // A fresh block has -1 here, so 0 shows that the index was carried over.
    EXPECT_EQ(made->currentBlockIndex(), 0);
    EXPECT_EQ(made->blockAt(0), branch);
    // Moving the children is not enough: their owner pointers must lead to the new block.
    EXPECT_EQ(branch->owner(), made);
    EXPECT_EQ(made->findLabel("/L"), named);
    EXPECT_EQ(named->owner(), made);
    EXPECT_TRUE(made->contains(branch));
    EXPECT_FALSE(branch->contains(made));
}

}  // namespace
}  // namespace krv::testing
