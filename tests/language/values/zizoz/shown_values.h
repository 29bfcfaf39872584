#pragma once
// A macro value as the tests compare it: "ERROR m,n", "REAL v", "BOOLEAN
// TRUE", "STRING 'text'", or the type of a value without one ("REAL unset").
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"

namespace krv::testing {

inline std::string type_of(int32_t token) {
    std::array<char, 64> field{};
    field.fill(' ');
    ZEKGTY(token, field);
    std::string type(field.data(), field.size());
    return type.substr(0, type.find_last_not_of(' ') + 1);
}

// What a call gave, as text: "ERROR m,n", "REAL v", "BOOLEAN TRUE",
// "STRING 'text'", or the type of an unset result.
inline std::string shown(int32_t token) {
    const std::string type = type_of(token);
    if (type == "ERROR") {
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(token, module, message);
        return "ERROR " + std::to_string(module) + "," + std::to_string(message);
    }
    if (!ZEKIST(token)) return type + " unset";
    if (type == "REAL") {
        double value = 0.0;
        ZEKGRV(token, value);
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        return "REAL " + std::string(text);
    }
    if (type == "BOOLEAN") {
        bool value = false;
        ZEKGBV(token, value);
        return value ? "BOOLEAN TRUE" : "BOOLEAN FALSE";
    }
    if (type == "STRING") {
        std::vector<int32_t> words(300);
        int32_t count = 0;
        ZEKGSV(token, words, 300, count);
        return "STRING '" + std::string(words.begin(), words.begin() + count) + "'";
    }
    return type;
}

}  // namespace krv::testing
