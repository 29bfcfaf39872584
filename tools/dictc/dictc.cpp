// dictc: compiles the dictionary sources into the schema files of the
// database types (one template file per type), the C++ table of the types and
// a text listing of what the schema files hold, and the attribute data file
// of the dictionary's entries.
//
//     dictc --schemas <folder> [--table <file>] [--attlib <file>] [--listing <file>] <source>...
//
// Every fault of the sources is reported as "<source>:<line>: <text>" on the
// standard error and the answer is 1 with nothing written; each output is
// replaced only when its whole new content has been written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_compiler.h"
#include "output_file.h"
#include "template_file.h"
#include "type_table_writer.h"

namespace {

struct Options {
    std::string schemas;
    std::string table;
    std::string listing;
    std::string attlib;
    std::vector<std::string> sources;
};

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string* target = argument == "--schemas" ? &options.schemas
                              : argument == "--table" ? &options.table
                              : argument == "--listing" ? &options.listing
                              : argument == "--attlib"  ? &options.attlib
                                                        : nullptr;
        if (target) {
            if (++i == argc) return false;
            *target = argv[i];
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            options.sources.emplace_back(argument);
        }
    }
    return !options.schemas.empty() && !options.sources.empty();
}

bool write_output(const std::string& output, const std::string& content) {
    if (krv_tools::replace_file(output, content)) return true;
    std::cerr << output << ": cannot be written\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::cerr << "usage: dictc --schemas <folder> [--table <file>] [--attlib <file>] [--listing <file>] <source>...\n";
        return 2;
    }
    dictc::Compiler compiler;
    for (const std::string& source : options.sources) {
        std::ifstream in(source);
        if (!in) {
            std::cerr << source << ": cannot be read\n";
            return 1;
        }
        compiler.read(in, source);
        if (in.bad()) {
            std::cerr << source << ": read failed\n";
            return 1;
        }
    }
    if (!compiler.finish(!options.table.empty(), !options.attlib.empty())) {
        for (const dictc::SourceError& error : compiler.errors()) std::cerr << dictc::error_line(error) << "\n";
        return 1;
    }
    const std::vector<dictc::Schema>& schemas = compiler.schemas().schemas;
    if (!options.table.empty() && !write_output(options.table, dictc::type_table_source(compiler.dictionary()))) {
        return 1;
    }
    for (const dictc::Schema& schema : schemas) {
        std::string bytes;
        for (int32_t word : dictc::lay_out_template(schema).words) krv_tools::put_word(bytes, word);
        const std::filesystem::path file = std::filesystem::path(options.schemas) / (schema.type.file + ".dat");
        if (!write_output(file.string(), bytes)) return 1;
    }
    if (!options.attlib.empty()) {
        std::string bytes;
        for (int32_t word : compiler.attlib()) krv_tools::put_word(bytes, word);
        if (!write_output(options.attlib, bytes)) return 1;
    }
    // Last: the build takes the listing as the sign that everything was written.
    if (!options.listing.empty() && !write_output(options.listing, dictc::schema_listing(schemas))) return 1;
    return 0;
}
