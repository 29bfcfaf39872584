// Table pages damaged word by word: a table of a few hundred entries, fixed
// or of varying key length as the first byte says, then damages of eight
// bytes each (page, word, value), then every table operation over it. Each
// must end, with success or an error, and leave nothing locked or open.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_layout.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/empty_schema.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"
#include "tests/database/kernel/tables/table_damage.h"

using krv::fuzzing::require;

namespace {

constexpr int32_t kKorv = krv::name_code("KORV");
constexpr int32_t kDbno = 7;
constexpr int32_t kTable = krv::name_code("DAMAGE");
constexpr int32_t kEntries = 300;
constexpr std::size_t kMostDamages = 16;

using krv::fuzzing::forget_error;

std::string master_path() { return krv::fuzzing::scratch_directory().file("master.db"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_kernel(200);
    const auto& scratch = krv::fuzzing::scratch_directory();
    const std::string bytes = krv::fuzzing::empty_schema_bytes(kKorv);
    int32_t token = 0;
    krv::FHFIND(scratch.write("korv.dat", bytes), "OLD,READ", "DB,BL 512", token);
    krv::db2_open_template_db(kKorv, token);
    int32_t master = 0;
    krv::FHFIND(master_path(), "NEW,SHARED,MODIFY", "DB,BL 512", master);
    krv::db2_create_master(kDbno, master, 1, -1, -1, kKorv, krv::kDbAccessUpdate, {}, 0);
    krv::FHLOSE(master, "KEEP");
    // Open for writing for the whole run: each input makes its table anew.
    krv::FHFIND(master_path(), "OLD,SHARED,MODIFY", "DB,BL 512", master);
    const std::array<int32_t, 1> tokens{master};
    const std::array<int32_t, 1> extracts{1};
    krv::db2_open_db(kDbno, krv::kDbAccessUpdate, tokens, extracts, 1, 0, 1);
    forget_error();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 1 + kMostDamages * 8) return 0;
    krv::fuzzing::FuzzInput input(data, size);
    const bool varying = input.byte() % 2 == 1;
    require(krv::testing::make_user_table(kDbno, kTable, varying ? -1 : 2, 2, varying ? 1 : 0), "a table is made");
    require(krv::testing::fill_damage_table(kDbno, kTable, kEntries), "the table is filled");
    std::array<int32_t, 2> root{};
    krv::db2_get_db_table_root(kDbno, kTable, root);
    const std::vector<krv::testing::DamagePgid> pages = krv::testing::damage_table_pages(kDbno, kTable, root);
    while (!input.empty()) {
        const krv::testing::DamagePgid& pgid = pages[input.byte() % pages.size()];
        const int32_t word = (input.byte() << 8 | input.byte()) % 512;
        input.byte();
        const int32_t value = input.word();
        krv::DbPageBuffer words;
        const int32_t frame = krv::db1_get_page(pgid[1] == 0 ? 0 : kDbno, pgid, 0, 0, words);
        if (frame == 0) continue;
        words[static_cast<std::size_t>(word)] = value;
        // As a damaged page read from its file would be: not yet walked.
        krv::db1_unmark_page_checked(frame);
    }
    const krv::testing::DamageOutcome outcome = krv::testing::exercise_damaged_table(kDbno, kTable, kEntries, pages);
    require(outcome.ended, "every walk over the table ends");
    require(outcome.clean, "no page is left locked and no search open");
    forget_error();
    // The table's pages are temporary ones, numbered from 0 again for the next.
    require(krv::db2_remove_db_table_root(kDbno, kTable), "the table goes");
    krv::db1_init_temp_pages();
    forget_error();
    return 0;
}
