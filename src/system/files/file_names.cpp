// Composed file names and the file layer's name routines with names in the
// internal text format.
#include "system/files/file_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/files/project_id.h"
#include "system/text/database_file_names.h"
#include "system/text/fixed_text.h"
#include "system/text/charset/local_text.h"
#include "system/text/path_utilities.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// "/%", the project letters, three area digits, "%/" and the letters again.
constexpr std::size_t kProjectPrefixLength = 13;
constexpr std::size_t kAreaDigitsAt = 5;
constexpr int32_t kDatabaseNameRoom = 17;

std::string project_letters() {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string letters;
    for (int32_t word : project) letters += static_cast<char>(word & 0xFF);
    return letters;
}

char lower(int32_t code) {
    return static_cast<char>(code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code);
}

// The last `digits` decimal digits of the number, with leading zeros.
std::string fixed_digits(int32_t value, int digits) {
    auto rest = static_cast<uint32_t>(value < 0 ? -static_cast<int64_t>(value) : value);
    std::string text(static_cast<std::size_t>(digits), '0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, rest /= 10) *it = static_cast<char>('0' + rest % 10);
    return text;
}

// The name into a counted text: its count in word 0, then its characters.
void put_counted(std::span<int32_t> result, std::string_view name) {
    if (result.empty()) return;
    const std::size_t n = std::min(name.size(), result.size() - 1);
    result[0] = static_cast<int32_t>(n);
    TXTINT(name.substr(0, n), result.subspan(1));
}

std::string database_name(int32_t area, int32_t database) {
    std::array<int32_t, kDatabaseNameRoom> words{};
    int32_t count = 0;
    DBFNAM(words, count, area, database, project_letters());
    std::string name(static_cast<std::size_t>(std::clamp(count, 0, kDatabaseNameRoom)), ' ');
    std::transform(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(name.size()), name.begin(),
                   [](int32_t c) { return static_cast<char>(c & 0xFF); });
    return name;
}

bool too_long() {
    FHSETS("FTL");
    return false;
}

// Runs a wrapped routine on the local form of a name and brings its text
// answer back into internal format. The routine gets no more room than the
// caller has, so that it refuses a name too long for the caller itself.
template <class Routine>
bool with_local_answer(std::span<char> output, Routine routine) {
    std::vector<char> answer(std::min(output.size(), kLocalNameBuffer), ' ');
    const bool done = routine(std::span<char>(answer));
    if (!internal_name_of(trim_right(view_of(answer)), output)) {
        FHSETS("BTS");
        return false;
    }
    return done;
}

// The conversion of every name that goes to the file layer. One position
// beyond the limit tells a name that fits from one that would be cut.
bool local_words(std::span<const int32_t> internal, std::size_t limit, std::string& local) {
    local.assign(limit + 1, ' ');
    const auto written = static_cast<std::size_t>(std::max(local_text_of(internal, local), 0));
    if (written > limit) {
        local.clear();
        return too_long();
    }
    local.resize(written);
    return true;
}

}  // namespace

bool local_name_of(std::string_view internal, std::size_t limit, std::string& local) {
    std::vector<int32_t> words(internal.size());
    TXTINT(internal, words);
    return local_words(words, limit, local);
}

bool counted_local_name(std::span<const int32_t> counted, std::size_t limit, std::string& local) {
    std::span<const int32_t> characters;
    if (!counted.empty()) {
        const auto count = std::clamp<int32_t>(counted[0], 0, narrow<int32_t>(counted.size() - 1));
        characters = counted.subspan(1, static_cast<std::size_t>(count));
    }
    // The first character is the "/" that marks a file name.
    return local_words(characters.empty() ? characters : characters.subspan(1), limit, local);
}

bool internal_name_of(std::string_view local, std::span<char> field) {
    // Escape strings take at most three characters per byte, with their brackets.
    std::vector<int32_t> words(3 * local.size() + 4);
    const auto n = static_cast<std::size_t>(std::max(internal_text_of(local, words), 0));
    INTTXT(std::span<const int32_t>(words).first(n), field);
    return n <= field.size();
}

void FICONC(std::string_view directory, std::string_view name, std::span<char> result) {
    const std::string_view folder = trim_right(directory);
    std::string joined;
    if (folder.empty()) {
        joined = "/";
    } else {
        joined = folder;
        if (folder.back() != '/' && folder.back() != '>') joined += '/';
    }
    joined += name;
    put_padded(result, joined);
}

void DBFNMP(std::span<int32_t> result, int32_t area, int32_t database, int32_t first, int32_t second) {
    if (database != 0) {
        put_counted(result, database_name(area, database));
        return;
    }
    std::string name = database_name(area, 0).substr(0, kProjectPrefixLength);
    name += fixed_digits(first, 4) + "_" + fixed_digits(second, 4);
    put_counted(result, name);
}

void FIMACN(std::span<int32_t> result, int32_t area, int32_t macro) {
    std::string name = database_name(area, macro);
    if (name.size() >= kAreaDigitsAt + 3) name.replace(kAreaDigitsAt, 3, "MAC");
    put_counted(result, name + ".mac");
}

void WKMACN(std::span<int32_t> result, int32_t macro, std::span<const int32_t> project) {
    std::string name = "/%MUVOWK%/";
    for (std::size_t i = 0; i < 3; ++i) name += i < project.size() ? lower(project[i]) : ' ';
    put_counted(result, name + fixed_digits(macro, 3) + ".mac");
}

bool FOENTC(std::string_view path, std::span<char> output) {
    std::string local;
    if (!local_name_of(path, kLocalNameBuffer, local)) return false;
    return with_local_answer(output, [&](std::span<char> answer) { return FOENTR(local, answer); });
}

bool FOFULC(std::string_view directory, std::string_view name, std::span<char> output) {
    std::string local_directory, local_name;
    if (!local_name_of(directory, kLocalNameBuffer, local_directory) ||
        !local_name_of(name, kLocalNameBuffer, local_name)) {
        return false;
    }
    return with_local_answer(output,
                             [&](std::span<char> answer) { return FOFULL(local_directory, local_name, answer); });
}

bool FOINFC(std::string_view file, std::string_view request, std::span<char> output) {
    std::string local;
    if (!local_name_of(file, kLocalNameBuffer, local)) return false;
    return with_local_answer(output, [&](std::span<char> answer) { return FOINFO(local, request, answer); });
}

bool SYSPLC(std::string_view name, std::span<char> directory, std::span<char> file) {
    std::string local;
    if (!local_name_of(name, kLocalNameBuffer, local)) return false;
    std::vector<char> local_file(std::min(file.size(), kLocalNameBuffer), ' ');
    const bool done = with_local_answer(directory, [&](std::span<char> answer) {
        return SYSPLT(local, answer, local_file);
    });
    if (!internal_name_of(trim_right(view_of(local_file)), file)) {
        FHSETS("BTS");
        return false;
    }
    return done;
}

bool FHSRCC(std::string_view name, std::span<char> result) {
    std::string local;
    if (!local_name_of(name, kLocalNameBuffer, local)) return false;
    return with_local_answer(result, [&](std::span<char> answer) { return FHSRCH(local, answer); });
}

bool FHEXSC(std::string_view name) {
    std::string local;
    if (!local_name_of(name, kLocalNameBuffer, local)) return false;
    return FHEXST(local);
}

}  // namespace krv
