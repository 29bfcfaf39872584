// Model commands through the module's real command path and actions, on a
// small design database made once per process in the scratch directory: the
// input's first byte chooses lines of command text (NEW with any types,
// names, references and places, navigation, queries, the structural and
// piping commands on the frame and branch of the database) or raw step
// numbers handed to the attribute operand actions. Whatever happened, the
// work is saved and the database opens again afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_operand.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::require;

constexpr int32_t kDbno = 1;

struct Model {
    int32_t master = 0;
    std::array<int32_t, 2> world{};
};

Model& model() {
    static Model record;
    return record;
}

bool open_design() { return krv::fuzzing::open_design(kDbno, model().master); }

// A structure of two nodes with their joints and a section between them
// with a secondary node, and a pipe whose branch holds a valve, made by
// command below the zone.
constexpr std::string_view kFrameAndBranch =
    "/Z1\nNEW STRU /F\nNEW FRMW /FF\nNEW PNOD /N1\nNPOS E 0 N 0 U 0\nNEW PJOI /J1\nCUTP U\n"
    "/FF\nNEW PNOD /N2\nNPOS E 0 N 0 U 3000\nNEW PJOI /J2\nCUTP D\n/FF\nNEW SCTN /C1\n"
    "POSS E 0 N 0 U 100\nPOSE E 0 N 0 U 2000\nNEW SNOD /SN1\nZDIS 250\n/Z1\nNEW PIPE /P\n"
    "NEW BRAN /B\nHPOS E 0 N 0 U 0\nHDIR U\nTPOS E 0 N 0 U 1000\nTDIR U\nLHEA true\nLTAI true\n"
    "NEW VALV /V\nPOS E 0 N 0 U 500\n";

// The kernel, the files and a database of one site, zone and two pieces of
// equipment, with the frame and branch above, saved.
bool set_up() {
    if (!krv::fuzzing::new_small_model(kDbno, model().master, model().world)) return false;
    krv::CISCIN();
    krv::CISMOD(krv::KRVSYN, krv::KRVACT);
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    krv::ZEKDO1(kFrameAndBranch, static_cast<int32_t>(kFrameAndBranch.size()));
    krv::db_clear_error();
    return krv::db_save_work(kDbno, "seed", 0) != 0;
}

// Saves what the input made, closes the database and opens it again.
void reopen() {
    krv::db_clear_error();
    require(krv::db_save_work(kDbno, "input", 0) != 0, "the work is saved");
    require(krv::db_close_db(kDbno) != 0, "the database closes");
    krv::FHLOSE(model().master, "KEEP");
    require(open_design(), "the database opens again");
    require(krv::db_go_to_element(model().world) != 0, "its world is there");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the design database is made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    if (input.byte() % 4 == 0) {
        // Raw steps for the operand actions, with the token cells they read.
        while (!input.empty()) {
            const bool special = input.byte() % 2 == 0;
            int32_t step = input.small(-2, 180);
            krv::TKSVLI(input.small(-3, 1200));
            krv::TKSATT(input.word());
            if (special) {
                krv::ATCSA(step);
            } else {
                krv::ATCNUM(step);
            }
            int32_t key = 0, type = 0, first = 0, last = 0, qualifier = 0, status = 0;
            krv::ATCATT(key, type, first, last, qualifier, status);
        }
    } else {
        const std::string_view text = input.rest();
        const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
        require(result == 0 || result == 1, "the runner answers 0 or 1");
    }
    reopen();
    return 0;
}
