// The macro library's readers of outside text: a random "zek.index" loaded
// into the file manager's table (its first byte clear), or random DEFINE
// METHOD lines, cut at line feeds, matched against a method with the
// argument types (object, REAL, STRING) (its first byte set). Every run ends:
// a continued line reads on only while lines are left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/files/file_tokens.h"

namespace {

void load_index(std::string_view content) {
    static const krv::fuzzing::ScratchDirectory scratch;
    scratch.write("zek.index", content);
    const std::string folder = scratch.file("");
    setenv("ZEKLIB", folder.substr(0, folder.size() - 1).c_str(), 1);
    krv::zek_file_manager().reloadIndex();
    std::string path;
    krv::zek_file_manager().findFile("a.zekmac", path);
}

void match_lines(std::string_view text) {
    static krv::ZEKLocalVariableStore store;
    krv::ZEKMethod method;
    method.argument_types = {6, 1, 2};
    krv::SourceIterator lines;
    krv::zek_file_manager().newInputBuffer("FUZZ", lines);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.appendLine(krv::CommandText(text.substr(0, end)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    krv::CommandText line;
    int32_t number = 0;
    while (lines.nextLine(line, number)) krv::matchesMethodDefinition(lines, line, "M", method, store);
    lines.release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        krv::fh_configure();
        return true;
    }();
    (void)ready;
    krv::fuzzing::FuzzInput input(data, size);
    if ((input.byte() & 1) == 0) {
        load_index(input.rest());
    } else {
        match_lines(input.rest());
    }
    return 0;
}
