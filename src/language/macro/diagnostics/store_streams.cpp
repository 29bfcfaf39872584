// The scopes save and restore their stores through these, so that a scope
// needs no more of the store than its interface.
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {

bool zek_store_save(ZEKBinaryStream& stream, ZEKVariableStore& store) { return store.saveOn(stream); }

int32_t zek_store_restore(ZEKBinaryStream& stream, ZEKVariableStore& store, std::string* unknown_type) {
    return store.restoreFrom(stream, unknown_type);
}

}  // namespace krv
