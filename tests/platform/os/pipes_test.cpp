/*
 * Passes bytes through named pipes, mostly between the test and a child process, and checks how
 * each side learns that the other has gone. One side creates the pipe by name and the other
 * connects to it; data ends for a reader once the writing end is closed. The creator also owns the
 * name: its close removes it, while a close in a forked copy does not. An anonymous pipe is tested
 * last through the plain file calls.
 */
#include "platform/os/pipes.h"

#include <unistd.h>

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "support/child_process.h"

namespace {

// The process id keeps test runs at the same time apart. A test builds the name before starting
// its child, so both sides use the same one.
std::string unique_pipe_name(std::string_view what) {
    return "krvtest-" + std::string(what) + "-" + std::to_string(::getpid());
}

std::string read_all(os::PipeEnd& end) {
    std::string text;
    char bytes[64];
    // One read may bring only part of what was written, so pieces are joined until a read answers
    // 0 at the end or -1 on an error.
    for (std::int64_t n; (n = end.read(bytes, sizeof bytes)) > 0;) text.append(bytes, static_cast<std::size_t>(n));
    return text;
}

TEST(Pipes, CreatorReadsWhatAnotherProcessWrites) {
    std::string name = unique_pipe_name("in");
    auto reader = os::PipeEnd::create(name, os::PipeDirection::inbound);
    ASSERT_TRUE(reader);
    EXPECT_FALSE(os::PipeEnd::create(name, os::PipeDirection::inbound));
    EXPECT_EQ(os::last_error(), EEXIST);

    krv::testing::Child writer([&] {
        auto end = os::PipeEnd::connect(name, os::PipeDirection::outbound);
        if (!end) return 2;
        return end->write("one ", 4) == 4 && end->write("two", 3) == 3 ? 0 : 3;
    });
    EXPECT_EQ(read_all(*reader), "one two");
    EXPECT_EQ(writer.wait(), 0);
    EXPECT_TRUE(reader->close());
    // The creator removes the pipe's name.
    EXPECT_FALSE(os::PipeEnd::connect(name, os::PipeDirection::outbound));
    EXPECT_EQ(os::last_error(), ENOENT);
}

TEST(Pipes, CreatorWritesAndWaitsForItsReader) {
    std::string name = unique_pipe_name("out");
    auto writer = os::PipeEnd::create(name, os::PipeDirection::outbound);
    ASSERT_TRUE(writer);
    krv::testing::Child reader([&] {
        auto end = os::PipeEnd::connect(name, os::PipeDirection::inbound);
        if (!end) return 2;
        return read_all(*end) == "hello" ? 0 : 3;
    });
    // Nothing has waited for the child to connect, so the write itself has to wait for its reader.
    EXPECT_EQ(writer->write("hello", 5), 5);
    // The child's read_all returns only at the end of the data, so this close must come before
    // waiting for the child.
    EXPECT_TRUE(writer->close());
    EXPECT_EQ(reader.wait(), 0);
}

TEST(Pipes, AWriterThatNeverWritesEndsTheData) {
    std::string name = unique_pipe_name("quiet");
    auto reader = os::PipeEnd::create(name, os::PipeDirection::inbound);
    ASSERT_TRUE(reader);
    krv::testing::Child writer([&] {
        auto end = os::PipeEnd::connect(name, os::PipeDirection::outbound);
        return end && end->close() ? 0 : 2;
    });
    EXPECT_EQ(writer.wait(), 0);
    char byte;
    // The writer has come and gone before this first read, which must answer 0 at once instead of
    // waiting for another writer.
    EXPECT_EQ(reader->read(&byte, 1), 0);
}

TEST(Pipes, WritingWithNoReaderFailsWithoutASignal) {
    std::string name = unique_pipe_name("broken");
    auto reader = os::PipeEnd::create(name, os::PipeDirection::inbound);
    ASSERT_TRUE(reader);
    auto writer = os::PipeEnd::connect(name, os::PipeDirection::outbound);
    ASSERT_TRUE(writer);
    // This write succeeds while the reader is open, so the failure after its close comes from the
    // missing reader alone. SIGPIPE would by default end the process; the test expects only -1 and
    // EPIPE.
    EXPECT_EQ(writer->write("x", 1), 1);
    reader->close();
    EXPECT_EQ(writer->write("y", 1), -1);
    EXPECT_EQ(os::last_error(), EPIPE);
}

TEST(Pipes, AForkedCopyClosingItsEndLeavesThePipeToItsOwner) {
    std::string name = unique_pipe_name("fork");
    auto reader = os::PipeEnd::create(name, os::PipeDirection::inbound);
    ASSERT_TRUE(reader);
    // The child closes its inherited copy and exits. If that removed the name, the connect that
    // follows would fail.
    EXPECT_EQ(krv::testing::run_in_child([&] { return reader->close() ? 0 : 1; }), 0);
    auto writer = os::PipeEnd::connect(name, os::PipeDirection::outbound);
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->write("still here", 10), 10);
    writer->close();
    EXPECT_EQ(read_all(*reader), "still here");
}

TEST(Pipes, NamesStayInsideThePipeDirectory) {
    for (std::string_view name : {"", ".", "..", "a/b", "../escape"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(os::PipeEnd::create(name, os::PipeDirection::inbound));
        EXPECT_EQ(os::last_error(), os::error_invalid_name);
    }
    auto directory = os::pipe_directory();
    ASSERT_TRUE(directory);
    EXPECT_TRUE(os::file_info(*directory)->directory);
}

TEST(Pipes, AnonymousPipeCarriesBytes) {
    auto pipe = os::create_anonymous_pipe();
    ASSERT_TRUE(pipe);
    EXPECT_EQ(os::write_file(pipe->write_end, "abc", 3), 3);
    // While a write end stays open, the second read below would block instead of answering 0.
    os::close_file(pipe->write_end);
    char bytes[8];
    EXPECT_EQ(os::read_file(pipe->read_end, bytes, sizeof bytes), 3);
    EXPECT_EQ(os::read_file(pipe->read_end, bytes, sizeof bytes), 0);
    os::close_file(pipe->read_end);
}

}  // namespace
