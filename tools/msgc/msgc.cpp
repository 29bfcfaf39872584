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
#include <system_error>

#include "message_file_writer.h"
#include "message_source.h"

namespace {

// Most significant byte first, as the file layer keeps direct-access files.
void put_word(std::ostream& out, int32_t word) {
    const auto value = static_cast<uint32_t>(word);
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.write(bytes, sizeof(bytes));
}

bool write_records(const std::vector<msgc::Record>& records, const std::filesystem::path& output) {
    const std::filesystem::path partial = output.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const msgc::Record& record : records) {
            for (int32_t word : record) put_word(out, word);
        }
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, output, failure);
    if (failure) std::filesystem::remove(partial, failure);
    return !failure;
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
