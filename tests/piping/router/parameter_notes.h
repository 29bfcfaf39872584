#pragma once
// The sample's catalogue lacks two parameters of its elbows' and valves'
// p-point sets and says so at every p-point read; checks that read p-points
// leave those lines out.
#include <string>

namespace krv::testing {

inline std::string without_parameter_notes(const std::string& out) {
    std::string kept;
    std::size_t from = 0;
    while (from < out.size()) {
        const std::size_t end = out.find('\n', from);
        const std::string line = out.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        if (line.rfind("PARAM ", 0) != 0) kept += line;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return kept;
}

}  // namespace krv::testing
