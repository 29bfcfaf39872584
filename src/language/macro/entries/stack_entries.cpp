// The entries to the current store's named stacks.
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

void ZEKPSH(std::string_view stack, int32_t token) {
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKPSH " + std::to_string(token) + " " + std::string(stack) + ")");
    zek_current_store().pushOnStack(stack, token);
}

int32_t ZEKPOP(std::string_view stack) {
    const int32_t value = zek_current_store().popFromStack(stack);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKPOP " + std::to_string(value) + " " + std::string(stack) + ") ");
    return value;
}

void ZEKPSB(std::string_view stack, bool value) {
    const int32_t marker = value ? kZekTrueMarker : kZekFalseMarker;
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKPSB " + std::to_string(marker) + " " + std::string(stack) + ")");
    zek_current_store().pushOnStack(stack, marker);
}

bool ZEKTPB(std::string_view stack) {
    ZEKLocalVariableStore& store = zek_current_store();
    const int32_t value = store.popFromStack(stack);
    store.pushOnStack(stack, value);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKTPB " + std::to_string(value) + " " + std::string(stack) + ") ");
    return value == kZekTrueMarker;
}

}  // namespace krv
