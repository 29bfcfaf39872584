// The drawing module's return file from any bytes: restored into its record
// tree and walked as after production, on a small design model of one pipe
// /P1 with a branch and an elbow, revisions and branch lists asked for. The
// walk must end, and the file is deleted once read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

bool one_pipe_model() {
    int32_t master = 0;
    if (!krv::fuzzing::new_design_database(1, master)) return false;
    krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"));
    krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
    krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
    krv::fuzzing::make_named(krv::name_code("PIPE"), "/P1");
    krv::fuzzing::make_named(krv::name_code("BRAN"), "/P1/B1");
    krv::fuzzing::make_named(krv::name_code("ELBO"), "/E1");
    krv::db_clear_error();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The return file goes by a name of the file layer, as the run names it.
    const std::string folder = krv::fuzzing::scratch_directory().file("");
    setenv("KRVFUZZRTN", folder.substr(0, folder.size() - 1).c_str(), 1);
    krv::fh_configure();
    krv::FITINI();
    krv::HINIT(&krv::kestro_default_handler);
    require(one_pipe_model(), "the model is made");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string file = scratch.write("transfer-rtn", {reinterpret_cast<const char*>(data), size});
    krv::IsoSharedRecord& shared = krv::iso_shared();
    shared.returnFileName.assign("/%KRVFUZZRTN%/transfer-rtn");
    shared.macroWorkToken = 0;
    krv::IsoOptions& options = krv::ISOOPT();
    options.markers[0] = -1;
    options.markers[1] = -1;
    krv::PRRTFN(0);
    require(!std::filesystem::exists(file), "the return file is deleted once read");
    if (shared.returnFileArea != 0) krv::HDLTAR(shared.returnFileArea);
    shared.returnFileArea = 0;
    shared.returnFileRoot = 0;
    return 0;
}
