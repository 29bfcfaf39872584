// The macro language's global variables read back from a damaged file, as
// the forms restore reads them. A refused file leaves the live globals as
// they were; a file that restores leaves variables that save and restore
// again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/current_store.h"
#include "language/macro/global_variables_file.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/variable/zek_variable.h"
#include "module/muvosp/fatal_engine_error.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::require;

namespace {

int32_t restore(const std::string& file) {
    int32_t token = 0;
    require(krv::FHFIND(file, "OLD,READ", "SB", token), "the input file opens");
    const int32_t status = krv::ZEKRGV(token);
    krv::FHLOSE(token, "KEEP");
    return status;
}

// A live global that a refused restore must leave alone.
void make_witness() {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    if (store.variableOfName("WITNESS", true) != nullptr) return;
    store.CreateVariable("WITNESS", "REAL", true)->setReal(42);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    krv::zek_current_store().defineBuiltInTypes(krv::FATZEK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    make_witness();
    const std::string file = scratch.write("globals", {reinterpret_cast<const char*>(data), size});
    if (restore(file) != krv::global_restore::done) {
        const krv::ZEKVariable* witness = krv::zek_current_store().variableOfName("WITNESS", true);
        require(witness != nullptr && witness->realValue() == 42, "a refused file changes nothing");
        return 0;
    }
    const std::string again = scratch.file("again");
    int32_t token = 0;
    require(krv::FHFIND(again, "NEW,WRITE", "SB", token), "a scratch file opens");
    require(krv::ZEKSGV(token), "restored globals save");
    krv::FHLOSE(token, "KEEP");
    require(restore(again) == krv::global_restore::done, "saved globals restore again");
    std::filesystem::remove(again);
    return 0;
}
