#pragma once
// Attribute data files for the tests: compiled by the real dictc from a small
// source, written word by word, or the build's own; opened through ATTOPE with
// the file-name form the dictionary expects.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/output/streams_fixture.h"

namespace krv::testing {

using Record = std::array<int32_t, 512>;

// Compiles the source with dictc into <dir>/attlib.dat; the path, or empty
// with a test failure when dictc refuses it.
std::string compile_dictionary(const std::string& dir, std::string_view source);

// Writes the records, words most significant byte first.
void write_records(const std::string& file, const std::vector<Record>& records);

// ATTOPE of a file by its path; answers the status.
int32_t open_dictionary(const std::string& file);

// The word text of a name, one character per word.
std::vector<int32_t> word_text(std::string_view name);

// The output wiring of OutputTest, with no attribute data file loaded.
class DictionaryTest : public OutputTest {
protected:
    void SetUp() override;
    // The lines the debug stream took.
    RegisteredCollector debug;
};

}  // namespace krv::testing
