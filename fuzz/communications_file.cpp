// The communications file of a module switch read back from damaged bytes,
// as the next module reads it: the area dump of its records, each record
// checked against what the record and the reader can hold, then the macro
// engine's section behind it. Nothing read may crash or read past the file;
// records the reader takes write out and read back the same. The process
// ends the engine section may ask for are its fatal report: here its
// termination routine throws, so that the run goes on with the next input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_switch.h"
#include "module/krvmain/comms_channel.h"
#include "module/krvmain/comms_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

struct FatalReport {};

[[noreturn]] void fatal_report() { throw FatalReport{}; }

void quiet(int32_t, int32_t, std::string_view) {}

bool same(const krv::CommsRecords& a, const krv::CommsRecords& b) {
    return a.project == b.project && a.trace_flags == b.trace_flags && a.synonyms == b.synonyms &&
           a.input_stack == b.input_stack && a.version == b.version && a.macro_trace == b.macro_trace &&
           a.line == b.line && a.action_flags == b.action_flags && a.batch == b.batch &&
           a.batch_tables == b.batch_tables && a.module == b.module && a.slot == b.slot && a.device == b.device &&
           a.marker == b.marker && a.clock == b.clock && a.alpha_log == b.alpha_log && a.text_files == b.text_files;
}

// The records written into a fresh area and read back from it.
void write_and_read_again(const krv::CommsRecords& records) {
    int32_t area = 0;
    krv::HCRTAR(" ", area);
    require(area != 0, "an area is made");
    krv::HPLGER(area, quiet);
    krv::CommsChannel out(area);
    int32_t status = 0;
    out.select_write(krv::kCommsChannel, status);
    krv::write_comms_records(out, records, status);
    require(status == 0, "the records are written");
    krv::CommsChannel in(area);
    in.select_read(krv::kCommsChannel, status);
    krv::CommsRecords again;
    krv::CommsRefusal refusal;
    require(krv::read_comms_records(in, again, refusal), "written records read back");
    require(same(records, again), "the records read back are the ones written");
    krv::HDLTAR(area);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    krv::HINIT(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    krv::zek_start_engine(fatal_report);
    const std::string file = scratch.write("comms", {reinterpret_cast<const char*>(data), size});
    int32_t token = 0;
    require(krv::FHFIND(file, "OLD,READ", "SB", token), "the input file opens");
    krv::CommsRecords records;
    krv::CommsRefusal refusal;
    if (krv::read_comms_area(token, records, refusal)) {
        write_and_read_again(records);
        try {
            static_cast<void>(krv::ZEKRST(token));
        } catch (const FatalReport&) {
        }
    } else {
        require(!refusal.routine.empty(), "a refusal names the reader");
    }
    krv::FHLOSE(token, "KEEP");
    return 0;
}
