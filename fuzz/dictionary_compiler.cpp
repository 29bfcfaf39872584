// The dictionary compiler's reader of its sources, its checks, and the layout
// of what it accepts into template files and a listing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "dictionary_compiler.h"
#include "fuzz/fuzz_input.h"
#include "template_file.h"

using krv::fuzzing::require;

// The compiler is built anew for each input, so no schema or error carries over from the one
// before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    dictc::Compiler compiler;
    compiler.read(in, "fuzz.txt");
    if (!compiler.finish(false)) {
        for (const dictc::SourceError& error : compiler.errors()) {
            require(error.place.line > 0 && !error.text.empty(), "every fault names its line");
        }
        return 0;
    }
    // Reached only when finish accepted the source; each schema is laid out into a file of its
    // own.
    for (const dictc::Schema& schema : compiler.schemas().schemas) {
        const dictc::TemplateFile file = dictc::lay_out_template(schema);
        require(!file.words.empty() && file.words.size() % dictc::kBlockWords == 0, "whole blocks");
        require(file.words[0] == 6 && file.words[5] == static_cast<int32_t>(schema.entries.size()),
                "the header block names the kind and the number of entries");
        for (std::size_t i = 0; i < schema.entries.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                // places runs parallel to entries, with three block numbers an entry, counted from
                // 0.
                const int32_t block = file.places[i].blocks[k];
                // The sign is tested before the cast, which would turn -1 into a huge number. A
                // start exactly at the end passes: in a file of 4 blocks, 4 is accepted and 5 is
                // not.
                require(block >= 0 && static_cast<std::size_t>(block) * dictc::kBlockWords <= file.words.size(),
                        "every stretch starts inside the file");
            }
        }
    }
    // An accepted source may hold no schema; the loop then does nothing and an empty listing
    // passes.
    require(!dictc::schema_listing(compiler.schemas().schemas).empty() || compiler.schemas().schemas.empty(),
            "a listing of every schema");
    return 0;
}
