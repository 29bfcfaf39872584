#pragma once
// Diagnostics and reports name elements by their reference numbers, which
// move whenever the sample grows: a child check names the elements it
// means, and the parent writes each one's name ("<name>") where its
// number ("=a/b") stands.
#include <initializer_list>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "project_commands_fixture.h"

namespace krv::testing {

inline constexpr std::string_view kNumberLine = "number ";

// In the child: one line for each element, its number and its name.
inline void name_numbers(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const std::array<int32_t, 2> r = sample_element(name);
        check_output_line(std::string(kNumberLine) + "=" + std::to_string(r[0]) + "/" + std::to_string(r[1]) + " " +
                          std::string(name));
    }
}

// The numbers the child named, from its output.
inline std::map<std::string, std::string> named_numbers(const std::string& out) {
    std::map<std::string, std::string> names;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(kNumberLine)) continue;
        const std::size_t blank = line.find(' ', kNumberLine.size());
        if (blank == std::string::npos) continue;
        names[line.substr(kNumberLine.size(), blank - kNumberLine.size())] = line.substr(blank + 1);
    }
    return names;
}

// The text with every named number replaced and the number lines left out.
inline std::string with_names(const std::string& text, const std::map<std::string, std::string>& names) {
    std::string kept;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(kNumberLine)) kept += line + "\n";
    }
    static const std::regex number("=-?[0-9]+/-?[0-9]+");
    std::string out;
    auto at = kept.cbegin();
    for (std::sregex_iterator m(kept.cbegin(), kept.cend(), number), end; m != end; ++m) {
        out.append(at, (*m)[0].first);
        const auto found = names.find((*m)[0].str());
        out += found == names.end() ? (*m)[0].str() : "<" + found->second + ">";
        at = (*m)[0].second;
    }
    out.append(at, kept.cend());
    return out;
}

}  // namespace krv::testing
