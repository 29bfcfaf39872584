#pragma once
// The comparison started in the module's child process as the module's own
// start leaves it: the lookup table the reference graph keeps its chains in,
// the model's and catalogue's plugs, then the comparison's start.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks/compare/comparison_start.h"
#include "database/access/family_registration.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/catalogue_context.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "system/files/file_tokens.h"

namespace krv::testing {

inline void start_comparison_in_module() {
    const char* work = std::getenv("MUVOWK");
    int32_t swap = 0;
    int32_t opened = -1;
    if (work != nullptr && FHFIND(std::string(work) + "/lookup.tmp", "NEW,MODIFY", "DB,BL 512", swap)) {
        DTSTRT(512, 8, swap, opened);
    }
    if (opened != 0) check_output_line("no lookup table: " + std::to_string(opened));
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    int32_t status = -1;
    CMPINI(status);
}

// One call with the REPORT channel selected, the file of the test's folder
// attached to it.
template <class Call>
void logged_to_report(std::string_view file, Call call) {
    type_command_line("ALPHA REPORT /%KRV_CMDS_DIR%/" + std::string(file) + " WIDTH 200");
    OCPUSH();
    OCSELN("REPORT");
    call();
    OCPOP();
    type_command_line("ALPHA REPORT END");
}

}  // namespace krv::testing
