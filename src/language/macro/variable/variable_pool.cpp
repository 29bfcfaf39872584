// Records from the pool, their tokens and types, and the text buffers.
#include <algorithm>
#include <memory>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 3> kTextClasses = {6, 16, 56};

// The free list of a buffer of that capacity, or -1 for an exact-length one.
int32_t text_class_of(int32_t capacity) {
    for (std::size_t i = 0; i < kTextClasses.size(); ++i) {
        if (kTextClasses[i] == capacity) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t capacity_for(int32_t length) {
    for (const int32_t capacity : kTextClasses) {
        if (length <= capacity) return capacity;
    }
    return length;
}

}  // namespace

void zek_variable_precondition(int32_t check) { zek_fatal_error("PRECONDITION Failed", check, "variable"); }

ZEKVariable* ZEKVariable::getNewVariable() { return zek_engine_data().variables.take(); }

void ZEKVariable::issue(int32_t token) {
    token_ = token;
    serial_ = ++zek_engine_data().serial_counter;
}

void ZEKVariable::setType(int32_t code) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::setType");
    if (code < 0) zek_variable_precondition(1);
    if (code >= zek_type::first_object) {
        value_.object = {nullptr, zek_engine_data().member_tables.take(), nullptr};
    } else if (code == zek_type::real || code == zek_type::string) {
        value_.text = {nullptr, 0, 0};
    } else if (code == zek_type::boolean) {
        value_.boolean = false;
    } else if (code == zek_type::array) {
        value_.array.table.init();
        value_.array.iteration = -1;
    } else if (code == zek_type::reference) {
        value_.reference = {nullptr, 0, 0};
    }
    type_ = code;
}

void ZEKVariable::release_to_pool() {
    if (token_ < 0) {
        zek_set_reported_token(token_);
        zek_internal_error("ZEK FREEING A VARIABLE ALREADY ON FREE_LIST");
        return;
    }
    token_ = -token_;
    set_ = false;
    lvalue_ = true;
    undeletable_ = 0;
    owner_ = nullptr;
    next_ = nullptr;
    prev_ = nullptr;
    type_ = zek_type::untyped;
    value_.text = {nullptr, 0, 0};
    zek_engine_data().variables.give(this);
}

// A buffer of the class of the length; the old contents are not kept.
void ZEKVariable::take_text_capacity(int32_t length) {
    give_back_text();
    const int32_t capacity = capacity_for(length);
    const int32_t text_class = text_class_of(capacity);
    int32_t* buffer = nullptr;
    if (text_class >= 0 && !zek_engine_data().text_buffers[static_cast<std::size_t>(text_class)].empty()) {
        auto& free_list = zek_engine_data().text_buffers[static_cast<std::size_t>(text_class)];
        buffer = free_list.back();
        free_list.pop_back();
    } else {
        buffer = std::allocator<int32_t>().allocate(static_cast<std::size_t>(capacity));
    }
    value_.text.chars = buffer;
    value_.text.capacity = capacity;
}

void ZEKVariable::give_back_text() {
    TextValue& text = value_.text;
    if (text.chars != nullptr) {
        const int32_t text_class = text_class_of(text.capacity);
        if (text_class >= 0) {
            zek_engine_data().text_buffers[static_cast<std::size_t>(text_class)].push_back(text.chars);
        } else {
            std::allocator<int32_t>().deallocate(text.chars, static_cast<std::size_t>(text.capacity));
        }
    }
    text = {nullptr, 0, 0};
}

}  // namespace krv
