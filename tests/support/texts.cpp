#include "support/texts.h"

#include <cstring>

#include "support/temp_dir.h"

namespace krv::testing {

std::vector<int32_t> words_of(std::string_view text) {
    std::vector<int32_t> words;
    words.reserve(text.size());
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

std::vector<int32_t> counted_words(std::string_view text) {
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

std::vector<int32_t> counted_name(std::string_view name) { return counted_words("/" + std::string(name)); }

std::string text_of(std::span<const int32_t> words) {
    std::string text;
    for (int32_t c : words) text += static_cast<char>(c);
    return text;
}

std::string text_of(std::span<const int32_t> words, int32_t count) {
    return text_of(words.first(static_cast<std::size_t>(count)));
}

std::string text_of(std::span<const char> field) { return std::string(field.begin(), field.end()); }

std::string padded(std::string_view text, std::size_t length) {
    std::string field(text);
    field.resize(length, ' ');
    return field;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> file_lines(const std::filesystem::path& file) { return lines_of(read_whole_file(file)); }

std::string unwrapped(std::string_view text, std::size_t width) {
    std::string joined;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        std::string_view line_end = end < text.size() ? "\n" : "";
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            line_end = "\r\n";
        }
        joined += line;
        if (line.size() != width) joined += line_end;
        start = end + 1;
    }
    return joined;
}

std::string bytes_from(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

std::string bytes_of_words(const std::vector<int32_t>& words) {
    std::string bytes(words.size() * sizeof(int32_t), '\0');
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

}  // namespace krv::testing
