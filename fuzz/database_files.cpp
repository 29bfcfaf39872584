// The database layer on a damaged file: the input's first byte chooses
// between a template file, a master database file, and a master database
// file beside the journal of a write in place that did not end (the rest
// split at its middle, the file first); the rest is the whole file, opened
// as the kernel opens it (which settles the journal) and, when accepted,
// walked.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_journal.h"
#include "database/kernel/pages/page_layout.h"
#include "fuzz/empty_schema.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"
#include "system/files/token_table.h"

using krv::fuzzing::require;

namespace {

constexpr std::size_t kMostBytes = 64 * 2048;  // keeps one input quick
constexpr int32_t kKorv = krv::name_code("KORV");

using krv::fuzzing::forget_error;

// Word n of a file, which keeps its words most significant byte first.
int32_t word_at(std::string_view file, std::size_t n) {
    if (file.size() < (n + 1) * 4) return 0;
    uint32_t word = 0;
    for (std::size_t b = 0; b < 4; ++b) word = (word << 8) | static_cast<unsigned char>(file[4 * n + b]);
    return static_cast<int32_t>(word);
}

int32_t open_file(std::string_view bytes, std::string_view status) {
    const std::string path = krv::fuzzing::scratch_directory().write("input.dat", bytes);
    int32_t token = 0;
    krv::FHFIND(path, status, "DB,BL 512", token);
    return token;
}

void try_template(std::string_view file) {
    int32_t token = open_file(file, "OLD,READ");
    if (token == 0) return;
    const int32_t type = word_at(file, 2);
    if (type != kKorv && krv::db2_open_template_db(type, token)) {
        const krv::Db2Template* schema = krv::db2_find_template(type);
        require(schema != nullptr && schema->tlu.size() == static_cast<std::size_t>(schema->count) * 7,
                "an opened template holds its whole lookup");
        require(krv::db2_close_template_db(type), "an unused template closes");
    }
    forget_error();
    int32_t item = 0;
    krv::db2_get_template_header_info(token, krv::kDbSubversionItem, item);
    forget_error();
    krv::FHLOSE(token, "KEEP");
}

void try_database(std::string_view file, std::optional<std::string_view> journal = std::nullopt) {
    int32_t token = open_file(file, "OLD,SHARED,READ");
    if (token == 0) return;
    const std::string journal_name = std::string(krv::token_name(token)) + std::string(krv::kDb1JournalSuffix);
    krv::FHDELT(journal_name);
    if (journal) krv::fuzzing::scratch_directory().write("input.dat" + std::string(krv::kDb1JournalSuffix), *journal);
    const std::array<int32_t, 1> tokens{token};
    const std::array<int32_t, 1> extracts{std::clamp(word_at(file, 3), 1, 8191)};
    const int32_t access = std::clamp(word_at(file, 4), 0, 3);
    if (krv::db2_open_db(7, access, tokens, extracts, 1, 0, 0)) {
        krv::Db2PageId pgid{};
        for (const int32_t sesno : {0, 1, 2, 5}) {
            krv::db2_get_session_pgid(7, extracts[0], sesno, pgid);
            forget_error();
        }
        require(krv::db2_remove_db_incore_data(7), "an opened database closes");
    }
    forget_error();
    require(krv::db2_find_current_block(7) == nullptr, "nothing is left of a database that is closed");
    krv::FHLOSE(token, "KEEP");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_kernel(60);
    const auto& scratch = krv::fuzzing::scratch_directory();
    // The schema that the databases of the corpus were made with.
    const std::string bytes = krv::fuzzing::empty_schema_bytes(kKorv);
    const std::string path = scratch.write("korv.dat", bytes);
    int32_t token = 0;
    krv::FHFIND(path, "OLD,READ", "DB,BL 512", token);
    krv::db2_open_template_db(kKorv, token);
    forget_error();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1 || size > kMostBytes + 1) return 0;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 'T') {
        try_template(file);
    } else if (data[0] == 'J') {
        try_database(file.substr(0, file.size() / 2), file.substr(file.size() / 2));
    } else {
        try_database(file);
    }
    return 0;
}
