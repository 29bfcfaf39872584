// dictc: compiles the dictionary sources into the schema files of the
// database types (one template file per type), the C++ table of the types and
// a text listing of what the schema files hold.
//
//     dictc --schemas <folder> [--table <file>] [--listing <file>] <source>...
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

#include "dictionary_checks.h"
#include "dictionary_reader.h"
#include "output_file.h"
#include "schema_builder.h"
#include "template_file.h"
#include "type_table_writer.h"

namespace {

struct Options {
    std::string schemas;
    std::string table;
    std::string listing;
    std::vector<std::string> sources;
};

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string* target = argument == "--schemas" ? &options.schemas
                              : argument == "--table" ? &options.table
                              : argument == "--listing" ? &options.listing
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

void report(const std::vector<dictc::SourceError>& errors) {
    for (const dictc::SourceError& error : errors) {
        std::cerr << error.place.file;
        if (error.place.line > 0) std::cerr << ":" << error.place.line;
        std::cerr << ": " << error.text << "\n";
    }
}

bool write_text(const std::string& output, const std::string& text) {
    if (krv_tools::replace_file(output, text)) return true;
    std::cerr << output << ": cannot be written\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::cerr << "usage: dictc --schemas <folder> [--table <file>] [--listing <file>] <source>...\n";
        return 2;
    }
    dictc::Dictionary dictionary;
    std::vector<dictc::SourceError> errors;
    for (const std::string& source : options.sources) {
        std::ifstream in(source);
        if (!in) {
            std::cerr << source << ": cannot be read\n";
            return 1;
        }
        dictc::read_dictionary(in, source, dictionary, errors);
        if (in.bad()) {
            std::cerr << source << ": read failed\n";
            return 1;
        }
    }
    if (errors.empty()) errors = dictc::check_dictionary(dictionary);
    if (errors.empty() && !options.table.empty()) errors = dictc::check_type_table(dictionary, options.sources.front());
    dictc::SchemaSet schemas;
    if (errors.empty()) {
        schemas = dictc::build_schemas(dictionary);
        errors = std::move(schemas.errors);
    }
    report(errors);
    if (!errors.empty()) return 1;

    if (!options.table.empty() && !write_text(options.table, dictc::type_table_source(dictionary))) return 1;
    for (const dictc::Schema& schema : schemas.schemas) {
        std::string bytes;
        for (int32_t word : dictc::lay_out_template(schema).words) krv_tools::put_word(bytes, word);
        const std::filesystem::path file = std::filesystem::path(options.schemas) / (schema.type.file + ".dat");
        if (!write_text(file.string(), bytes)) return 1;
    }
    // Last: the build takes the listing as the sign that everything was written.
    if (!options.listing.empty() && !write_text(options.listing, dictc::schema_listing(schemas.schemas))) return 1;
    return 0;
}
