#pragma once
// The text source of the message file: one message per line, as
// <module> <number> "<text>", with continuation lines, comments and checks
// (the format is described at the head of data/messages/messages.txt).
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace msgc {

struct SourceMessage {
    int32_t module = 0;
    int32_t number = 0;
    std::string text;
    int line = 0;  // where the message begins
};

struct SourceError {
    int line = 0;
    std::string text;
};

struct Source {
    std::vector<SourceMessage> messages;  // in the order written
    std::vector<SourceError> errors;      // in line order; the source is usable only without any
};

// Reads and checks the whole source: syntax, ranges, duplicates and the
// insert escapes of every text.
Source read_source(std::istream& in);

}  // namespace msgc
