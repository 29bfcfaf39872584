// The macro engine's section of the module-switch communications file read
// back from damaged bytes, as the next module reads it. A section that
// breaks its layout leaves the engine as it started; one the engine takes
// saves and restores again, to the same globals. Each restore starts from an
// engine holding nothing of the inputs before, as a new module's process
// does. The process ends that the section may ask for (a type no library
// defines, a macro file that has gone) are the engine's fatal report: here
// its termination routine throws, so that the run goes on with the next
// input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_switch.h"
#include "language/macro/varstore/variable_store.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::require;

namespace {

struct FatalReport {};

[[noreturn]] void fatal_report() { throw FatalReport{}; }

int32_t restore(const std::string& file) {
    int32_t token = 0;
    require(krv::FHFIND(file, "OLD,READ", "SB", token), "the input file opens");
    int32_t status = krv::engine_restore::unreadable;
    try {
        status = krv::ZEKRST(token);
    } catch (const FatalReport&) {
        status = -1;
    }
    krv::FHLOSE(token, "KEEP");
    return status;
}

// The engine as the next module's process starts it, holding nothing of an
// earlier section. The engine's end destroys the named globals; the globals
// no name leads to (records a section gave that nothing refers to) last to
// the end of the process, which here is not the end of the input: they go
// too, or every restore would add them to the next section saved.
void start_fresh_engine() {
    krv::zek_destroy_all_scopes();
    krv::ZekEngineData& engine = krv::zek_engine_data();
    std::vector<int32_t> left;
    krv::TokenPtrHashIterator walk(engine.global_tokens);
    int32_t token = 0;
    krv::ZEKVariable* variable = nullptr;
    while (walk.next(token, variable)) left.push_back(token);
    // Destroying one may destroy the parts it holds, which are in the table.
    for (const int32_t held : left) {
        if (krv::ZEKVariable* global = engine.global_tokens.find(held)) krv::ZEKVariableStore::destroyVariable(global);
    }
    krv::zek_start_engine(fatal_report);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    start_fresh_engine();
    const std::string file = scratch.write("section", {reinterpret_cast<const char*>(data), size});
    const int32_t status = restore(file);
    if (status != krv::engine_restore::done) {
        require(krv::zek_started(), "a refused section leaves a started engine");
        return 0;
    }
    const int32_t globals = krv::zek_engine_data().global_tokens.count();
    const std::string again = scratch.file("again");
    int32_t token = 0;
    require(krv::FHFIND(again, "NEW,WRITE", "SB", token), "a scratch file opens");
    require(krv::ZEKSAV(token), "a restored engine saves");
    krv::FHLOSE(token, "KEEP");
    start_fresh_engine();
    require(restore(again) == krv::engine_restore::done, "a saved engine restores again");
    require(krv::zek_engine_data().global_tokens.count() == globals, "a saved engine restores its globals alone");
    std::filesystem::remove(again);
    return 0;
}
