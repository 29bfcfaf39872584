#pragma once
// The output wiring at its start-up state, the message layer at rest (no file
// open, no extra text, saving off, no pending macro error), collectors on the
// three streams that messages reach, and message files compiled from small
// sources with the real compiler.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/messages/mr_message.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {

// The answer of one run of the compiler and what it wrote on standard error.
struct CompilerRun {
    int status = -1;
    std::string errors;
};

CompilerRun run_msgc(const std::string& source, const std::string& output);

// Puts the message layer back at rest.
void reset_message_layer();

// The words of a message file (most significant byte first), and back.
std::vector<int32_t> read_words(const std::string& file);
void write_words(const std::string& file, const std::vector<int32_t>& words);

// Replaces the first run of words that spell marker by the characters of
// replacement (of the same length) in a compiled file.
void patch_text(const std::string& file, std::string_view marker, std::string_view replacement);

class MessageTest : public OutputTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Compiles the source into a file of the temporary directory.
    std::string compile(std::string_view source, std::string_view name = "messages.bin");
    // Compiles the source and opens the result.
    void open(std::string_view source);

    // Raises nothing itself: the macro engine's pending error put out, then
    // the lines that reached the command stream.
    std::vector<std::string> raised_lines();

    RegisteredCollector requests;  // REQUESTSTREAM: reader reports
    RegisteredCollector commands;  // COMMANDSTREAM: the channel "ERROR"
    RegisteredCollector debug;     // DEBUGSTREAM
};

}  // namespace krv::testing
