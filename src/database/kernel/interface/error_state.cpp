#include "database/kernel/interface/error_state.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

void write_deferred_text(DbErrorState& state) {
    DbDeferredDetail& detail = state.deferred;
    if (detail.write == nullptr) return;
    const auto write = detail.write;
    detail.write = nullptr;
    write(detail, state.db_error_text);
}

}  // namespace

std::string_view db_error_detail() {
    DbErrorState& state = db_error_state();
    write_deferred_text(state);
    const auto& text = state.db_error_text;
    return {text.data(), ::strnlen(text.data(), text.size())};
}

void db_set_error_deferred(int32_t code, const DbDeferredDetail& detail) {
    DbErrorState& state = db_error_state();
    state.db_error_code = code;
    state.deferred = detail;
}

std::array<char, kDbErrorTextSize> db_error_text_copy() {
    DbErrorState& state = db_error_state();
    write_deferred_text(state);
    return state.db_error_text;
}

void db_restore_error(int32_t code, const std::array<char, kDbErrorTextSize>& text) {
    DbErrorState& state = db_error_state();
    state.db_error_code = code;
    state.db_error_text = text;
    state.deferred.write = nullptr;
}

void db_forget_error_text() {
    DbErrorState& state = db_error_state();
    state.db_error_text[0] = '\0';
    state.deferred.write = nullptr;
}

bool db_error_file_in_use() { return db_error_detail().find("Mondra error is FIU") != std::string_view::npos; }

void db_set_error(int32_t code) { db_error_state().db_error_code = code; }

void db_set_error(int32_t code, const char* format, ...) {
    DbErrorState& state = db_error_state();
    state.db_error_code = code;
    state.deferred.write = nullptr;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(state.db_error_text.data(), state.db_error_text.size(), format, arguments);
    va_end(arguments);
}

void db_clear_error() {
    DbErrorState& state = db_error_state();
    state.db_error_code = 0;
    state.db_error_text[0] = '\0';
    state.deferred.write = nullptr;
    if (DbErrorCallback report = db_callbacks().db_error_callback) {
        std::array<char, kDbNameFieldWidth> field;
        put_padded(field, " ");
        constexpr std::array<int32_t, 2> kNoElement{-1, -1};
        report(0, std::string_view(field.data(), field.size()), 1, kNoElement);
    }
}

void DGTERS(std::span<char> text) { put_padded(text, db_error_detail()); }

void DSVERR() {
    DbErrorState& state = db_error_state();
    DbSavedError& saved = state.saved;
    saved.code = state.db_error_code;
    write_deferred_text(state);
    std::copy_n(state.db_error_text.begin(), saved.text.size(), saved.text.begin());
    saved.ring = state.db_call_ring;
    state.db_error_code = 0;
    state.db_error_text[0] = '\0';
    if (db5_user_tracing()) db_trace_exit();
}

void DRSERR() {
    DbErrorState& state = db_error_state();
    DbSavedError& saved = state.saved;
    state.db_error_code = saved.code;
    state.deferred.write = nullptr;
    std::copy(saved.text.begin(), saved.text.end(), state.db_error_text.begin());
    // Only the start of a long detail text was kept; behind it the field holds
    // whatever the calls in between wrote, which must not read as part of it.
    if (std::find(saved.text.begin(), saved.text.end(), '\0') == saved.text.end()) {
        state.db_error_text[saved.text.size()] = '\0';
    }
    state.db_call_ring = saved.ring;
    saved.code = 0;
    saved.text[0] = '\0';
    if (db5_user_tracing()) db_trace_exit();
}

}  // namespace krv
