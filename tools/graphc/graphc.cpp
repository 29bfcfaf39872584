// graphc: compiles a command grammar (format at the head of
// data/grammar/main.grm) into the C++ sources of a command module's tables.
//
//     graphc <source> --tables <out.cpp> --function <name>
//            [--stand-ins <out.cpp>] [--no-actions]
//
// --function names the accessor (in namespace krv) that answers the tables;
// --stand-ins also writes the generated action routines; --no-actions leaves
// the action table empty (fixture grammars whose tests dispatch themselves).
// The stamp takes its time from SOURCE_DATE_EPOCH when it is set.
//
// Every refusal is reported as "<source>:<line>: <text>" on the standard error
// and the answer is 1 with nothing written; an output is replaced only when
// its whole new text has been written.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "grammar_compiler.h"
#include "grammar_reader.h"
#include "output_file.h"
#include "table_writer.h"

namespace {

std::optional<std::string> read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

long long stamp_seconds() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        const long long value = std::strtoll(epoch, &end, 10);
        if (end != nullptr && *end == '\0' && value >= 0) return value;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int usage() {
    std::cerr << "usage: graphc <source> --tables <out.cpp> --function <name> [--stand-ins <out.cpp>] [--no-actions]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace krv_tools::graphc;
    std::string source_path;
    std::string tables_path;
    std::string stand_ins_path;
    TableSourceOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--tables" && has_value) {
            tables_path = argv[++i];
        } else if (arg == "--function" && has_value) {
            options.function = argv[++i];
        } else if (arg == "--stand-ins" && has_value) {
            stand_ins_path = argv[++i];
        } else if (arg == "--no-actions") {
            options.actions = false;
        } else if (source_path.empty() && arg.rfind("--", 0) != 0) {
            source_path = arg;
        } else {
            return usage();
        }
    }
    if (source_path.empty() || tables_path.empty() || options.function.empty()) return usage();

    const std::filesystem::path source(source_path);
    const std::optional<std::string> text = read_text(source);
    if (!text) {
        std::cerr << source_path << ": cannot be read\n";
        return 1;
    }
    const GrammarLoader loader = [&](const std::string& name) { return read_text(source.parent_path() / name); };
    CompiledTables tables;
    try {
        tables = compile_grammar(read_grammar(*text, loader));
    } catch (const GrammarError& e) {
        std::cerr << source_path << ":" << e.line() << ": " << e.what() << "\n";
        return 1;
    }
    options.source_name = source.filename().string();
    options.stamp = build_stamp(stamp_seconds());
    const std::string table_text = table_source(tables, options);
    if (!krv_tools::replace_file(tables_path, table_text)) {
        std::cerr << tables_path << ": cannot be written\n";
        return 1;
    }
    if (!stand_ins_path.empty() && !krv_tools::replace_file(stand_ins_path, stand_in_source(tables, options.source_name))) {
        std::cerr << stand_ins_path << ": cannot be written\n";
        return 1;
    }
    return 0;
}
