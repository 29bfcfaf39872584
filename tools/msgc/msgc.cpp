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
    const std::string source_name = argv[1];
    std::ifstream in(source_name);
    if (!in) {
        std::cerr << source_name << ": cannot be read\n";
        return 1;
    }
    const msgc::Source source = msgc::read_source(in);
    if (in.bad()) {
        std::cerr << source_name << ": read failed\n";
        return 1;
    }
    for (const msgc::SourceError& error : source.errors) {
        std::cerr << source_name << ":" << error.line << ": " << error.text << "\n";
    }
    if (!source.errors.empty()) return 1;
    if (!write_records(msgc::lay_out(source.messages), argv[2])) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
