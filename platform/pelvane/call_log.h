#pragma once
// The call log "VRGLOG.log": one line per routine-layer call while a dump
// file is set, the routine's name and its arguments in order. Internal to
// platform/pelvane/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/pelvane/pelvane.h"

namespace pelvane {

bool call_log_on();
void write_call_line(const std::string& line);

inline void append_words(std::string& line, int32_t value) { line += ' ' + std::to_string(value); }
void append_words(std::string& line, float value);
inline void append_words(std::string& line, const SegmentName& name) {
    append_words(line, name[0]);
    append_words(line, name[1]);
}
inline void append_words(std::string& line, std::string_view text) { (line += " \"").append(text) += '"'; }
template <typename T, std::size_t N>
void append_words(std::string& line, std::span<T, N> values) {
    for (const auto value : values) append_words(line, value);
}

template <typename... Args>
void log_call(std::string_view routine, const Args&... args) {
    if (!call_log_on()) return;
    std::string line(routine);
    (append_words(line, args), ...);
    write_call_line(line);
}

}  // namespace pelvane
