#pragma once
// What the clash tests' children print: their lines, reals as they read,
// the sample's elements by name and the clash list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "checks/clash/clx_clash/clash_list.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"

namespace krv::testing {

inline void line(const std::string& text) { check_output_line(text); }

inline std::string real(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
    return text.data();
}

// The name of one of the sample's elements the checks meet, "?" for others.
inline std::string name_of(std::span<const int32_t, 2> reference) {
    for (const char* name : {"/ZONEC", "/EQC1", "/EQC2", "/EQC3", "/EQC4", "/EQC5", "/EQC6", "/PLATE", "/BIG", "/BC1",
                             "/BC2", "/BC3", "/BC4", "/BC5", "/BC6", "/PLT1", "/CUBE", "/BORE", "/P100/B1",
                             "/P100/EL1", "/N1", "/SITEC", "/VESSEL", "/SHELL", "/SADDLE1", "/SADDLE2", "/P100",
                             "/P2/B1", "/P2/B2", "/P2-T1", "/BEAM1", "/J2", "/NODE2", "/P2-E1", "/P2-FL1", "/P2-G1",
                             "/P2-V1", "/P2-G2", "/P2-FL2", "/P2-E2", "/P2-E3", "/FRAME", "/FRAME1", "/BSOFT", "/T1", "/EL1", "/EL2", "/R1", "/B1", "/V1"}) {
        if (sample_element(name) == std::array<int32_t, 2>{reference[0], reference[1]}) return name;
    }
    return "?";
}

// A check's report goes nowhere, for the checks that read the store.
inline void silence_report() { OCREMS("REPORT", kReportStream); }

// The clash list after the typed line: each pair once, sorted by name, with
// its code as seen from the first.
inline void found_after(const std::string& typed) {
    type_command_line(typed);
    std::vector<std::string> found;
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    std::array<float, 3> at{};
    bool first_tube = false;
    bool second_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    bool end = false;
    for (bool start = true;; start = false) {
        CLROU2(start, first, first_tube, second, second_tube, code, number, at, end);
        if (end) break;
        // The report numbers one entry of each clash and leaves its mirror
        // out of the walk: each pair is shown once, by name.
        const bool turned = name_of(first) > name_of(second);
        if (turned) CLCVRT(code, code);
        found.push_back(name_of(turned ? second : first) + "-" + name_of(turned ? first : second) + " " +
                        std::to_string(code));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::string text = typed + ":";
    for (const std::string& f : found) text += " " + f;
    line(text);
}

// What write puts into a query level of its own in the mode, each line
// closed by "|".
inline std::string queried_text(int32_t mode, const std::function<void()>& write) {
    QUINI();
    QUMODE(mode);
    write();
    std::array<char, 2048> text{};
    int32_t length = 0;
    QUXSTR(text, length);
    QUFIN();
    std::string lines(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    std::replace(lines.begin(), lines.end(), '\n', '|');
    return lines;
}

}  // namespace krv::testing
