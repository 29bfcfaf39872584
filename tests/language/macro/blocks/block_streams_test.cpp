// A scope's tree of blocks written for a module switch and read into a fresh
// scope: a loop goes on where it was, the entries of a HANDLE still take the
// errors they took, labels are found again, and a stream that breaks the
// layout is refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine_test.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/binary_stream.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

class BlockStreams : public testing::EngineTest {
protected:
    // The tree written to a file and read back into a fresh file scope block.
    bool round_trip(const ZEKBaseScope& saved, ZEKBaseScope& restored) {
        const std::string file = dir_.file("blocks.bin");
        write(file, [&](ZEKBinaryStream& out) { EXPECT_TRUE(saved.saveOn(out)); });
        return read(file, restored);
    }
    void write(const std::string& file, const std::function<void(ZEKBinaryStream&)>& items) {
        FHDELT(file);
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(file, "NEW, WRITE", "SB", token));
        ZEKBinaryStream out(token);
        items(out);
        FHLOSE(token, "KEEP");
    }
    bool read(const std::string& file, ZEKBaseScope& restored) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(file, "OLD, READ", "SB", token));
        ZEKBinaryStream in(token);
        const bool ok = restored.restoreFrom(in, 0);
        FHLOSE(token, "KEEP");
        return ok;
    }

    testing::TempDir dir_;
};

TEST_F(BlockStreams, ALoopOverIndicesGoesOnAtTheNextDefinedIndex) {
    ZEKVariable* array = store().CreateVariable("WALKED", "ARRAY", false);
    for (const int32_t index : {2, 5, 9}) array->replace(index, real(index));
    ZEKVariable* counter = store().CreateVariable("I", "REAL", false);

    ZEKBaseScope scope(zek_kind::file);
    auto plain = std::make_unique<ZEKDoBlock>(scope, 3);
    scope.addBlock(std::move(plain));
    auto loop = std::make_unique<ZEKDoIndexBlock>(*static_cast<ZEKDoBlock*>(scope.blockAt(0)));
    ZEKDoIndexBlock* running = loop.get();
    scope.replaceBlock(0, std::move(loop));
    running->setLoopVariable(counter);
    running->setArray(array);
    running->end_line = 8;
    running->firstIteration();
    ASSERT_TRUE(running->returnToDo());
    ASSERT_EQ(counter->realValue(), 5.0);

    ZEKBaseScope restored(zek_kind::file);
    ASSERT_TRUE(round_trip(scope, restored));
    ASSERT_EQ(restored.blockCount(), 1);
    ZEKDoBlock* resumed = zek_do_block(restored.blockAt(0));
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->kind(), zek_kind::do_indices);
    EXPECT_EQ(resumed->owner(), &restored);
    EXPECT_EQ(resumed->do_line, 4);
    EXPECT_EQ(resumed->end_line, 8);
    restored.rebindBlocks([&](int32_t token) { return store().variableOfToken(token); });
    EXPECT_EQ(resumed->loopVariable(), counter);
    EXPECT_EQ(static_cast<ZEKDoIndexBlock*>(resumed)->array(), array);
    EXPECT_TRUE(resumed->returnToDo());
    EXPECT_EQ(counter->realValue(), 9.0) << "the index after 5, not the first again";
    EXPECT_FALSE(resumed->returnToDo());

    running->exitCleanUp(store());
    store().releaseToken(counter->token());
    store().releaseToken(array->token());
}

TEST_F(BlockStreams, HandleEntriesAndLabelsComeBackInOrder) {
    ZEKBaseScope scope(zek_kind::file);
    auto handle = std::make_unique<ZEKHandleBlock>(scope, 2);
    auto standard = std::make_unique<ZEKStandardHandle>(41, 12);
    standard->line = 3;
    standard->position = 0;
    handle->addHandle(std::move(standard));
    handle->addHandle(std::make_unique<ZEKHandleAny>());
    handle->addHandle(std::make_unique<ZEKHandleNone>());
    auto branch = std::make_unique<ZEKIfBlock>(*handle, 4);
    branch->branch_taken = true;
    handle->addBlock(std::move(branch));
    scope.addBlock(std::move(handle));
    auto label = std::make_unique<ZEKLabelBlock>(scope, 9);
    label->name = "/AGAIN";
    scope.addLabel(label.get());
    scope.addBlock(std::move(label));

    ZEKBaseScope restored(zek_kind::file);
    ASSERT_TRUE(round_trip(scope, restored));
    ASSERT_EQ(restored.blockCount(), 2);
    EXPECT_EQ(restored.currentBlockIndex(), 1);
    ZEKHandleBlock* handles = zek_handle_block(restored.blockAt(0));
    ASSERT_NE(handles, nullptr);
    ASSERT_EQ(handles->handles().size(), 3u);
    const auto first_taking = [&](std::string_view module, std::string_view message) {
        for (std::size_t i = 0; i < handles->handles().size(); ++i) {
            if (handles->handles()[i]->matches(module, message)) return static_cast<int32_t>(i);
        }
        return -1;
    };
    EXPECT_EQ(first_taking("41", "12"), 0);
    EXPECT_EQ(first_taking("42", "7"), 1);
    EXPECT_EQ(handles->handles()[0]->line, 3) << "a standard entry keeps the line its body starts at";
    const ZEKHandle* none = handles->chooseHandle();
    ASSERT_NE(none, nullptr) << "no error pending";
    EXPECT_EQ(none->handleKind(), 2);
    ASSERT_EQ(handles->blockCount(), 1);
    EXPECT_TRUE(zek_if_block(handles->blockAt(0))->branch_taken);
    EXPECT_EQ(handles->blockAt(0)->owner(), handles);
    ZEKBaseScope* again = restored.findLabel("/AGAIN");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, restored.blockAt(1));
}

TEST_F(BlockStreams, AStreamThatBreaksTheLayoutIsRefused) {
    struct Case {
        const char* what;
        std::function<void(ZEKBinaryStream&)> items;
    };
    const auto head = [](ZEKBinaryStream& out, int32_t kind, int32_t index, int32_t count) {
        out.writeInt(kind), out.writeInt(index), out.writeInt(count);
    };
    const std::vector<Case> cases = {
        {"another kind than the reader's", [&](ZEKBinaryStream& out) { head(out, zek_kind::macro, -1, 0); }},
        {"a current block past the children", [&](ZEKBinaryStream& out) { head(out, zek_kind::file, 1, 1); }},
        {"a block of the abstract array kind",
         [&](ZEKBinaryStream& out) { head(out, zek_kind::file, 0, 1), out.writeInt(zek_kind::do_array); }},
        {"a handle entry of no kind",
         [&](ZEKBinaryStream& out) {
             head(out, zek_kind::file, 0, 1), out.writeInt(zek_kind::handle), head(out, zek_kind::handle, -1, 0);
             out.writeBool(true), out.writeInt(-1), out.writeInt(1), out.writeInt(3);
         }},
        {"nesting without end",
         [&](ZEKBinaryStream& out) {
             head(out, zek_kind::file, 0, 1);
             for (int32_t i = 0; i <= ZEKBaseScope::kMostRestoredDepth; ++i) {
                 out.writeInt(zek_kind::control), head(out, zek_kind::control, 0, 1);
             }
         }},
        {"a stream cut short", [&](ZEKBinaryStream& out) { head(out, zek_kind::file, 0, 1), out.writeInt(8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir_.file("bad.bin");
        write(file, c.items);
        ZEKBaseScope restored(zek_kind::file);
        EXPECT_FALSE(read(file, restored));
    }
}

}  // namespace
}  // namespace krv
