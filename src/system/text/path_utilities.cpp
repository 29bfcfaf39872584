// File names: splitting, searching along search paths, the last entry of a
// path, and the helpers of the macro language's FILE object.
#include "system/text/path_utilities.h"

#include <algorithm>
#include <array>
#include <string>

#include "system/files/file_tokens.h"
#include "system/files/keywords.h"
#include "system/files/search_paths.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Turns file names into full names, their parts or facts about the file, and steps through
// directory listings. SYSPLT, FHSRCH and FOLIST expand a name with FHITER into a local buffer and
// cut the result out with expanded; SYSPLT and FOFULL then make it absolute through split_full,
// and FOINFO builds on FHSRCH and FOFULL. Answers go blank-padded into the caller's field. The
// record behind path_utilities is shared by all callers and outlives the call, so a listing has to
// be started with mode 1 before mode 2 can continue it.
constexpr std::size_t kPathLength = 256;

std::string text_of(std::span<const char> field, int32_t length) {
    // A negative length counts as 0 and one past the field is cut to its size, so the copy stays
    // inside the field.
    std::size_t n = std::min(field.size(), static_cast<std::size_t>(std::max(length, 0)));
    return std::string(field.data(), n);
}

// The text FHITER expanded into the buffer between start and end (1-based).
std::string expanded(std::span<const char> buffer, int32_t start, int32_t end) {
    // Both positions are included: 3 to 5 gives the three characters at offsets 2 to 4. The 0 and
    // 0 that callers start with fail the first test and give an empty name.
    if (start < 1 || end < start || static_cast<std::size_t>(end) > buffer.size()) return {};
    return std::string(trim_right(std::string_view(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1))));
}

bool is_separator(char c) {
    PathUtilityRecord& record = path_utilities();
    // The setting is read once and kept, so a later change of MNSLASH has no effect while the flag
    // is set. Only the value OFF stops the backslash from separating; a status other than 1 leaves
    // it on.
    if (!record.separator_setting_read) {
        std::array<char, 8> setting{};
        record.backslash_separates = !(SYGENV("MNSLASH", setting) == 1 && trim_right(view_of(setting)) == "OFF");
        record.separator_setting_read = true;
    }
    return c == '/' || (c == '\\' && record.backslash_separates);
}

// Copies text into output when it fits; BTS otherwise.
bool put_whole(std::span<char> output, std::string_view text) {
    if (text.size() > output.size()) {
        put_padded(output, "");
        FHSETS("BTS");
        return false;
    }
    put_padded(output, text);
    return true;
}

// Makes name absolute and splits it.
bool split_full(std::string_view name, std::string_view directory, std::string& directory_part,
                std::string& name_part) {
    std::array<char, kPathLength + 2> dir{}, file{};
    int32_t dir_length = 0, file_length = 0;
    if (!FHFULL(name, directory, dir, dir_length, file, file_length)) return false;
    directory_part = text_of(dir, dir_length);
    name_part = text_of(file, file_length);
    return true;
}

}  // namespace

PathUtilityRecord& path_utilities() {
    static PathUtilityRecord record;
    return record;
}

bool SYSPLT(std::string_view name, std::span<char> directory, std::span<char> file) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0, end = 0;
    // For a name with a search path, only the first candidate is split; whether the file exists is
    // not checked.
    if (FHITER(true, name, buffer, start, end)) FHNPTH(buffer, start);
    std::string directory_part, name_part;
    if (!split_full(expanded(buffer, start, end), "", directory_part, name_part)) {
        put_padded(directory, "");
        put_padded(file, "");
        return false;
    }
    put_padded(directory, directory_part);
    put_padded(file, name_part);
    return true;
}

bool FHSRCH(std::string_view name, std::span<char> result) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0, end = 0;
    put_padded(result, "");
    if (!FHITER(true, name, buffer, start, end)) {
        std::string candidate = expanded(buffer, start, end);
        if (!FHXIST(candidate)) return false;
        return put_whole(result, candidate);
    }
    while (FHNPTH(buffer, start)) {
        // FHNPTH is not given end, so every candidate stops at the position FHITER set.
        std::string candidate = expanded(buffer, start, end);
        // The first existing file ends the search even when its name does not fit result: the
        // answer is then false with BTS, and later directories are not tried.
        if (FHXIST(candidate)) return put_whole(result, candidate);
        // DNF and FNF let the search go on to the next candidate; any other status ends it and
        // stays set for the caller.
        std::string_view code = file_status().substr(0, 3);
        if (code != "DNF" && code != "FNF") return false;
    }
    return false;
}

bool FOFULL(std::string_view directory, std::string_view name, std::span<char> output) {
    std::string directory_part, name_part;
    if (!split_full(name, directory, directory_part, name_part)) {
        put_padded(output, "");
        return false;
    }
    std::string full = directory_part;
    // The slash is added only where none stands: "/a" and "b" give "/a/b", but "/" and "b" give
    // "/b".
    if (full.empty() || !is_separator(full.back())) full += '/';
    full += name_part;
    return put_whole(output, full);
}

bool FOENTR(std::string_view path, std::span<char> output) {
    path = trim_right(path);
    while (!path.empty() && is_separator(path.back())) path.remove_suffix(1);
    // With "/a/b/" the last slash is already gone, so cut moves back from 4 to 3 and the entry is
    // "b".
    std::size_t cut = path.size();
    while (cut > 0 && !is_separator(path[cut - 1])) --cut;
    std::string_view entry = trim_left(path.substr(cut));
    // A path made only of separators has been stripped to nothing by now and is refused here as
    // well.
    if (entry.empty() || entry == "." || entry == "..") {
        put_padded(output, "");
        FHSETS("BFN");
        return false;
    }
    return put_whole(output, entry);
}

bool FOINFO(std::string_view file, std::string_view request, std::span<char> output) {
    std::array<char, kPathLength + 2> found_field{};
    put_padded(output, "");
    if (!FHSRCH(file, found_field)) return false;
    const std::string found(trim_right(view_of(found_field)));

    std::string answer;
    int32_t position = 1;
    for (;;) {
        int32_t keyword = 0;
        if (!MNKEYS("7FULLNAME,3SIZE,3OWNER,3DTM,4SORT", request, position, keyword)) {
            FHSETS("BFA");
            return false;
        }
        if (keyword == 0) break;
        std::array<char, kPathLength + 2> item{};
        // FULLNAME is keyword 1 and is answered here; the others go to FHINFO numbered one lower,
        // SIZE as 1 up to SORT as 4. The order of the word list above must therefore match
        // FHINFO's numbers.
        bool produced = keyword == 1 ? FOFULL("", found, item) : FHINFO(0, found, keyword - 1, item);
        if (!produced) return false;
        std::string piece;
        if (!answer.empty()) piece += ',';
        piece += trim_right(view_of(item));
        // An answer that outgrows output is cut, and the call still returns true: with 20 places,
        // 15 used and a piece of 8, the first 5 characters go in. Request words after the cut are
        // not read, so a bad one there raises no BFA.
        if (answer.size() + piece.size() > output.size()) {
            answer += piece.substr(0, output.size() - answer.size());
            break;
        }
        answer += piece;
    }
    put_padded(output, answer);
    return true;
}

bool FOLIST(int32_t mode, int32_t kind, std::string_view directory, std::span<char> entry) {
    if ((mode != 1 && mode != 2) || kind < 0 || kind > 2) {
        FHSETS("ANV");
        return false;
    }
    PathUtilityRecord& record = path_utilities();
    if (mode == 1) {
        std::array<char, kExpansionBufferLength> buffer{};
        int32_t start = 0, end = 0;
        // Mode 2 ignores its directory argument and uses the one stored here. There is a single
        // record, so starting another listing replaces the directory of the one under way.
        FHITER(false, directory, buffer, start, end);
        record.listing_directory = expanded(buffer, start, end);
    }
    std::array<char, kPathLength + 2> name{};
    int32_t length = 0;
    put_padded(entry, "");
    if (!FHDIRL(mode, kind, record.listing_directory, name, length)) return false;
    put_padded(entry, text_of(name, length));
    return true;
}

}  // namespace krv
