// msgc: compiles the text source of the message file into the binary message
// file that the message layer reads.
//
//     msgc <source> <output>
//
// Every error in the source is reported as "<source>:<line>: <text>" on the
// standard error and the answer is 1 with no output written; a file that
// exists already is replaced only when the whole new file has been written.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "message_file_writer.h"
#include "message_source.h"
#include "output_file.h"
#include "source_reading.h"

namespace {

bool write_records(const std::vector<msgc::Record>& records, const std::filesystem::path& output) {
    std::string bytes;
    for (const msgc::Record& record : records) {
        for (int32_t word : record) krv_tools::put_word(bytes, word);
    }
    return krv_tools::replace_file(output, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: msgc <source> <output>\n";
        return 2;
    }
    const auto source = krv_tools::read_checked_source(argv[1], msgc::read_source);
    if (!source) return 1;
    if (!write_records(msgc::lay_out(source->messages), argv[2])) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
