// The entries to arrays by token (references followed; indices from 1).
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// The form of an element in trace lines: array 12 and index 3 give "12 [3]". Callers build it only
// while tracing is on.
std::string element_at(int32_t array, int32_t index) { return std::to_string(array) + " [" + std::to_string(index) + "]"; }

}  // namespace

// Traced after the lookup, because the line also shows the token found.
int32_t ZEKGET(int32_t array, int32_t index) {
    const int32_t token = zek_current_store().getElement(array, index);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKGET " + element_at(array, index) + " " + std::to_string(token) + ")");
    return token;
}

// The error is cleared first, so a value left from an earlier call cannot be mistaken for this
// one's. The bool tells whether the insert was done; the trace shows only OK or FAILED, not the
// error.
bool ZEKINE(int32_t array, int32_t index, int32_t element, int32_t& error) {
    error = 0;
    const bool done = zek_current_store().insertElement(array, index, element, error);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKINE " + element_at(array, index) + " " + std::to_string(element) + (done ? " OK" : " FAILED") + ")");
    }
    return done;
}

// Same contract as ZEKINE: error starts at 0 and the bool carries the outcome.
bool ZEKRCE(int32_t array, int32_t index, int32_t element, int32_t& error) {
    error = 0;
    const bool done = zek_current_store().replaceElement(array, index, element, error);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKRCE " + element_at(array, index) + " " + std::to_string(element) + (done ? " OK" : " FAILED") + ")");
    }
    return done;
}

// There is no result to show, so the line is written before the store acts, and whatever the
// removal itself traces comes after it.
void ZEKRME(int32_t array, int32_t start, int32_t count) {
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKRME " + element_at(array, start) + " " + std::to_string(count) + ")");
    zek_current_store().removeElements(array, start, count);
}

void ZEKCA(int32_t array) {
    // The second blank after the name pads it to the width of the six-letter entries, which keeps
    // the trace columns aligned.
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKCA  " + std::to_string(array) + ")");
    zek_current_store().clearArray(array);
}

int32_t ZEKNAE(int32_t array) {
    const int32_t highest = zek_current_store().arrayHighestIndex(array);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKNAE " + std::to_string(array) + " " + std::to_string(highest) + ")");
    return highest;
}

int32_t ZEKNSE(int32_t array) {
    const int32_t count = zek_current_store().countSetElements(array);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKNSE " + std::to_string(array) + " " + std::to_string(count) + ")");
    return count;
}

int32_t ZEKNDE(int32_t array) {
    const int32_t count = zek_current_store().countSlots(array);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKNDE " + std::to_string(array) + " " + std::to_string(count) + ")");
    return count;
}

// One step of a walk through the array. The index goes in and out, so the caller must keep it
// between calls; restart asks for a new walk. False means that the store gave a status other than
// 0.
bool ZEKNAI(int32_t array, bool restart, bool any, int32_t& index, int32_t& element) {
    // Saved because the store overwrites index. A restart from 0 that finds element 40 at index 1
    // of array 12 is traced as ".(ZEKNAI 12 RESET 0 1 40 OK)".
    const int32_t before = index;
    int32_t status = 0;
    zek_current_store().nextElement(array, restart, any, index, element, status);
    const bool found = status == 0;
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKNAI " + std::to_string(array) + (restart ? " RESET " : "  NEXT ") + std::to_string(before) +
                        " " + std::to_string(index) + " " + std::to_string(element) + (found ? " OK" : " FAILED") + ")");
    }
    return found;
}

}  // namespace krv
