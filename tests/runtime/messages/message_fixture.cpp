/*
 * Runs the real message compiler for the tests and keeps the message layer's state from leaking
 * between them. A test's source is written to a temporary file and compiled in a child process,
 * and the result is opened or first changed as a vector of words. The open file, extra text, last
 * error and pending macro error are shared by the whole process, so they are reset both before and
 * after each test. Raised errors are read back through collectors, once the pending one has been
 * put out.
 */
#include "runtime/messages/message_fixture.h"

#include <fcntl.h>
#include <unistd.h>


#include "language/macro/macro_errors.h"
#include "support/child_process.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {

CompilerRun run_msgc(const std::string& source, const std::string& output) {
    const std::string errors_file = output + ".errors";
    CompilerRun run;
    // The redirection happens in the child alone, so the test's own standard error stays as it is.
    // Statuses 126 and 127 mean that the compiler did not start, apart from its own 0 and 1.
    run.status = run_in_child([&] {
        const int errors = ::open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors < 0 || ::dup2(errors, 2) < 0) return 126;
        ::execl(KRV_MSGC, KRV_MSGC, source.c_str(), output.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    run.errors = read_whole_file(errors_file);
    ::unlink(errors_file.c_str());
    return run;
}

void reset_message_layer() {
    MR_Message::Close();
    MR_Message::ClearExtraText();
    MR_Message::ResetErrorOccurred();
    MR_Message::SaveLastError(false);
    MR_Message::last_error = MR_Message();
    // A macro error waits until it is put out. Without this, one left by a test would turn up in
    // the lines of the next.
    zek_report_pending_error();
}

std::vector<int32_t> read_words(const std::string& file) {
    const std::string bytes = read_whole_file(file);
    std::vector<int32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        uint32_t word = 0;
        // Through unsigned char a byte of 0xFF adds 255; a signed char would add -1 and set the
        // higher bits too. The bytes 00 00 01 2C give 300.
        for (std::size_t j = 0; j < 4; ++j) word = word << 8 | static_cast<unsigned char>(bytes[4 * i + j]);
        words[i] = static_cast<int32_t>(word);
    }
    return words;
}

void write_words(const std::string& file, const std::vector<int32_t>& words) {
    std::string bytes;
    for (int32_t word : words) {
        const auto value = static_cast<uint32_t>(word);
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
    }
    write_whole_file(file, bytes);
}

void patch_text(const std::string& file, std::string_view marker, std::string_view replacement) {
    // Equal lengths keep the text's length word right and the later texts in place.
    ASSERT_EQ(marker.size(), replacement.size());
    std::vector<int32_t> words = read_words(file);
    for (std::size_t i = 0; i + marker.size() <= words.size(); ++i) {
        bool match = true;
        for (std::size_t j = 0; j < marker.size() && match; ++j) match = words[i + j] == marker[j];
        if (!match) continue;
        for (std::size_t j = 0; j < marker.size(); ++j) words[i + j] = static_cast<unsigned char>(replacement[j]);
        write_words(file, words);
        return;
    }
    FAIL() << "marker " << marker << " not in " << file;
}

void MessageTest::SetUp() {
    OutputTest::SetUp();
    // Resetting comes before the collectors are attached, so an error put out by it is not counted
    // among the test's lines.
    reset_message_layer();
    // Element references read as the dictionary says: none is loaded until a
    // test opens one.
    reset_attlib_tables();
    collect(kRequestStream, requests);
    collect(kCommandStream, commands);
    collect(kDebugStream, debug);
}

void MessageTest::TearDown() {
    reset_message_layer();
    OutputTest::TearDown();
}

std::string MessageTest::compile(std::string_view source, std::string_view name) {
    const std::string source_file = path(std::string(name) + ".txt");
    const std::string output = path(name);
    write_whole_file(source_file, source);
    const CompilerRun run = run_msgc(source_file, output);
    EXPECT_EQ(run.status, 0) << run.errors;
    return output;
}

void MessageTest::open(std::string_view source) {
    MR_Message::Open(compile(source));
    ASSERT_TRUE(requests.lines.empty()) << requests.lines.front();
}

std::vector<std::string> MessageTest::raised_lines() {
    zek_report_pending_error();
    std::vector<std::string> lines = std::move(commands.lines);
    // A vector that was moved from has no specified content, so it is cleared before it collects
    // again.
    commands.lines.clear();
    return lines;
}

}  // namespace krv::testing
