// The diagnostic dump of the variables, appended to the file "vars".
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"
#include "platform/os/files.h"

namespace krv {
namespace {

constexpr std::string_view kDumpFile = "vars";

}  // namespace

// The whole report is built in memory and goes out in one write at the end, so an open that fails
// costs one error line and nothing else. open_always keeps a file that already exists, and the
// seek to the end puts each new dump after the earlier ones.
void ZEKVariableStore::dumpVariables() const {
    const os::Handle file = os::open_file(kDumpFile, os::Access::write, os::Existence::open_always);
    if (file == os::invalid_handle) {
        zek_error_stream("Couldn't open dump file.");
        return;
    }
    std::string text;
    const auto line = [&text](std::string_view piece) {
        text += piece;
        text += '\n';
    };
    const ZekEngineData& engine = zek_engine_data();
    line("**************************************************");
    line("********   Dump of global variables  *************");
    line("**************************************************");
    line("");
    line("***  Name table  ***");
    line("   Token        Address Type Set LVal Del?         Owner Name");
    // The hash table is walked in no useful order, so its names are first gathered in a tree, and
    // the listing follows the order of the tree.
    NameTree names;
    StringToPtrHashIterator walk(engine.global_names);
    std::string_view key;
    void* value = nullptr;
    while (walk.next(key, value)) names.insert(key, value);
    for (auto at = names.first(); !names.atEnd(at); ++at) {
        std::string entry;
        static_cast<const ZEKVariable*>(at->second)->printLine(entry);
        line(entry + at->first);
    }
    line("");
    line("***  GlobalTokenPtrTable  ***");
    line("");
    line(std::to_string(engine.global_names.count()) + "entries in global name table ***");
    line("");
    line(std::to_string(engine.global_tokens.count()) + "entries in global token/ptr table ***");
    // Tokens start at 1, and the walk goes up to the last one the counter gave. Tokens that
    // tableOfToken finds in no table are skipped, so the gaps left by destroyed variables print
    // nothing.
    for (int32_t token = 1; token <= engine.token_counter && token > 0; ++token) {
        ZEKVariable* variable = nullptr;
        const int32_t table = tableOfToken(token, variable);
        if (table == kZekNoTable) continue;
        std::string entry = table == kZekLocalUnnamed ? "LU " : table == kZekLocalNamed ? "LN " : "GL ";
        variable->printLine(entry);
        std::string name;
        // The name is searched for by value among the global names alone. A variable that has none
        // there still gets its line, which then ends after the columns of printLine.
        if (engine.global_names.keyOfValue(variable, name)) entry += name;
        line(entry);
    }
    line("*********************");
    // This is the room in the allocated blocks, not the number of variables in use: 3 blocks print
    // 600 however many of their records are free.
    line(std::to_string(200 * engine.variables.blocks()) + " variables have been allocated.");
    line("*********************");
    os::seek(file, 0, os::Whence::end);
    os::write_file(file, text.data(), text.size());
    os::close_file(file);
}

}  // namespace krv
