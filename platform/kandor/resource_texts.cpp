#include "platform/kandor/resource_texts.h"

#include <cstdio>

#include "platform/kandor/text_lines.h"

namespace kandor {
namespace {

constexpr std::size_t kLongestLine = 4096;

bool key_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One entry's key and text, or the reason the line is refused.
std::optional<std::string> read_entry(std::string_view line, std::string& key, std::string& text) {
    std::size_t at = 0;
    while (at < line.size() && key_character(line[at])) ++at;
    if (at == 0) return "a line begins with its key";
    key = std::string(line.substr(0, at));
    const std::size_t quote = line.find_first_not_of(" \t", at);
    if (quote == at || quote == std::string_view::npos || line[quote] != '"') return "a key is followed by blanks and a quoted text";
    text.clear();
    for (at = quote + 1; at < line.size(); ++at) {
        if (line[at] != '"') {
            text.push_back(line[at]);
            continue;
        }
        if (at + 1 < line.size() && line[at + 1] == '"') {
            text.push_back('"');
            ++at;
            continue;
        }
        if (line.find_first_not_of(" \t", at + 1) != std::string_view::npos) return "nothing follows the text";
        return std::nullopt;
    }
    return "the text is not closed";
}

ResourceTexts& table() {
    static ResourceTexts texts = [] {
        ResourceTexts read = read_resource_texts(kandor_built_in_resource_texts());
        if (read.fault) {
            std::fprintf(stderr, "kandor: resources line %d: %s\n", read.fault->line, read.fault->reason.c_str());
        }
        return read;
    }();
    return texts;
}

}  // namespace

ResourceTexts read_resource_texts(std::string_view text) {
    ResourceTexts read;
    int32_t number = 0;
    while (!text.empty()) {
        const std::string_view line = take_line(text);
        ++number;
        if (skipped_line(line)) continue;
        const std::size_t first = line.find_first_not_of(" \t");
        std::optional<std::string> fault;
        std::string key, value;
        if (line.size() > kLongestLine) {
            fault = "a line has at most 4096 characters";
        } else if (first != 0) {
            fault = "a line begins with its key";
        } else {
            fault = read_entry(line, key, value);
        }
        if (fault) {
            read.texts.clear();
            read.fault = ResourceFault{number, std::move(*fault)};
            return read;
        }
        read.texts[std::move(key)] = std::move(value);
    }
    return read;
}

std::string UI_get_resource_string(std::string_view key) {
    const ResourceTexts& texts = table();
    const auto found = texts.texts.find(key);
    return found != texts.texts.end() ? found->second : std::string(key);
}

void kandor_load_resource_texts(std::string_view text) {
    ResourceTexts read = read_resource_texts(text);
    if (read.fault) std::fprintf(stderr, "kandor: resources line %d: %s\n", read.fault->line, read.fault->reason.c_str());
    table() = std::move(read);
}

}  // namespace kandor
