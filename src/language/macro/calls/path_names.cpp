// The ZEK object's GETPATHNAME: where the library holds a file.
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_methods.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

// The file name comes from the second argument, and the first is not read here. Success answers
// the token of a new unnamed STRING variable in the current store; everything else answers the
// token of a (44,33) error object.
int32_t zek_get_path_name(std::span<const int32_t> arguments, int32_t& count, int32_t& /*error*/) {
    ZEKLocalVariableStore& store = zek_current_store();
    std::string path;
    const ZEKVariable* name = count >= 2 && arguments.size() >= 2 ? store.variableOfToken(arguments[1]) : nullptr;
    // Null and unset are ruled out before the value is read, and the library is searched only for
    // a string.
    if (name != nullptr && name->isSet() && name->resolvedType() == zek_type::string &&
        zek_file_manager().findFile(zek_lower_case(name->resolve()->stringValue()), path)) {
        ZEKVariable* answer = store.CreateVariable("", "STRING", false);
        if (answer != nullptr) {
            store.setStringValue(answer->token(), true, path);
            return answer->token();
        }
    }
    return store.createError(44, 33, "(44,33)   FNF:File not found", true, false);
}

}  // namespace krv
