#pragma once
// Reading a compiler's text source named on its command line with the
// tool's own reader, every error reported as "<source>:<line>: <text>" on the
// standard error.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace krv_tools {

// The source as the reader makes it; nothing when the file cannot be read or
// holds errors (each reported).
template <typename Read>
auto read_checked_source(const std::string& name, Read read)
    -> std::optional<decltype(read(std::declval<std::istream&>()))> {
    std::ifstream in(name);
    if (!in) {
        std::cerr << name << ": cannot be read\n";
        return std::nullopt;
    }
    auto source = read(in);
    if (in.bad()) {
        std::cerr << name << ": read failed\n";
        return std::nullopt;
    }
    for (const auto& error : source.errors) std::cerr << name << ":" << error.line << ": " << error.text << "\n";
    if (!source.errors.empty()) return std::nullopt;
    return source;
}

}  // namespace krv_tools
