#pragma once
// The lines of the segment forest's dump that stand directly below one
// segment's own line (its primitives and markers), up to the next segment;
// and the attributes on a segment's own line.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pelvane/pelvane.h"

namespace krv::testing {

inline std::vector<std::string> dump_lines_of(const std::array<int32_t, 2>& name) {
    const std::string dump = pelvane::pelvane_dump_tree();
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::vector<std::string> lines;
    std::size_t start = dump.find(head);
    if (start == std::string::npos) return lines;
    start = dump.find('\n', start) + 1;
    while (start < dump.size()) {
        const std::size_t end = dump.find('\n', start);
        std::string line = dump.substr(start, end - start);
        if (line.find("segment ") != std::string::npos) break;
        lines.push_back(line.substr(line.find_first_not_of(' ')));
        start = end + 1;
    }
    return lines;
}

// The attributes of the segment ("-" when it has none, "missing" when there
// is no such segment).
inline std::string segment_attributes(std::array<int32_t, 2> name) {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    const std::string words = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(words);
        if (at == std::string::npos || (at > 0 && line[at - 1] != ' ')) continue;
        const std::size_t from = line.find("attributes ", at) + 11;
        return line.substr(from, line.find(" matrix", from) - from);
    }
    return "missing";
}

// The segment line of the name from its kind on, up to its matrix; "missing"
// when there is no such segment.
inline std::string segment_line_of(const std::array<int32_t, 2>& name) {
    const std::string dump = pelvane::pelvane_dump_tree();
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    const std::size_t at = dump.find(head);
    if (at == std::string::npos) return "missing";
    return dump.substr(at + head.size(), dump.find(" matrix", at) - at - head.size());
}

}  // namespace krv::testing
