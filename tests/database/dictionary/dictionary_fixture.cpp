#include "dictionary_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "database/dictionary/attlib.h"
#include "support/child_process.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {

std::string compile_dictionary(const std::string& dir, std::string_view source) {
    const std::string source_file = dir + "/fixture.txt";
    std::ofstream(source_file) << source;
    const std::string output = dir + "/attlib.dat";
    const std::string errors = dir + "/errors.txt";
    const int status = run_in_child([&] {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
        ::execl(KRV_DICTC, "dictc", "--schemas", dir.c_str(), "--attlib", output.c_str(), source_file.c_str(),
                static_cast<char*>(nullptr));
        return 127;
    });
    EXPECT_EQ(status, 0) << read_whole_file(errors);
    return status == 0 ? output : std::string();
}

void write_records(const std::string& file, const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& record : records) {
        for (int32_t word : record) {
            const auto value = static_cast<uint32_t>(word);
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

int32_t open_dictionary(const std::string& file) {
    int32_t status = -1;
    ATTOPE("/" + file, status);
    return status;
}

std::vector<int32_t> word_text(std::string_view name) { return {name.begin(), name.end()}; }

void DictionaryTest::SetUp() {
    OutputTest::SetUp();
    reset_attlib_tables();
    collect(kDebugStream, debug);
}

}  // namespace krv::testing
