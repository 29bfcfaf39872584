// A text transfer file of any version imported into a scratch binary
// transfer file: the version found, then the conversion, which must end with
// one of its codes and leave whole 56-byte records behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "drawings/isometric/transfer_text/transfer_text.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string text = scratch.write("transfer.txt", {reinterpret_cast<const char*>(data), size});
    const std::string binary = scratch.file("transfer.trn");
    std::filesystem::remove(binary);
    int32_t in = 0;
    int32_t out = 0;
    require(krv::FHFIND(text, "OLD,READ", "ST", in), "the text file opens");
    require(krv::FHFIND(binary, "NEW,WRITE", "SB", out), "the scratch file opens");
    std::string version;
    int32_t code = 0;
    krv::TXTVER(in, version, code);
    int32_t line = 0;
    if (code == 0) krv::TXTTRF(out, in, false, code, line);
    require(code >= 0 && code <= 6, "the import ends with one of its codes");
    std::array<std::string, 3> names;
    bool found = false;
    krv::TXTCUT(in, names, found);
    for (const std::string& name : names) require(name.size() <= 120, "a cut-list name fits its field");
    krv::FHLOSE(in, "KEEP");
    krv::FHLOSE(out, "KEEP");
    require(std::filesystem::file_size(binary) % 56 == 0, "the records written are whole");
    return 0;
}
