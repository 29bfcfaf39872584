// Name expansion with environment variables and search paths, and the
// queries about files that need no token.
#include "system/files/search_paths.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/os/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/files/search_state.h"
#include "system/files/token_table.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The separator of path names on this platform. Names written with the other
// platform's separator at the front of a searched rest are read with ours.
constexpr char kSeparator = '/';
constexpr char kForeignSeparator = '\\';

// The value of an environment variable without its trailing blanks ("" when unset).
std::string variable_value(std::string_view name) {
    // An answer other than 1 from SYGENV gives the empty string, so callers cannot tell an unset
    // variable from a blank one.
    std::array<char, 1024> value{};
    if (SYGENV(name, value) != 1) return {};
    return std::string(trim_right(view_of(value)));
}

// Appends the expansion of text at the buffer's position, dropping what does not fit.
void expand_into(std::string_view text, std::span<char> buffer, std::size_t& at) {
    // Once the buffer is full, at equals its size, n is 0 and later pieces are dropped too; at
    // never passes the end.
    auto put = [&](std::string_view piece) {
        std::size_t n = std::min(piece.size(), buffer.size() - std::min(at, buffer.size()));
        std::copy_n(piece.begin(), n, buffer.begin() + static_cast<std::ptrdiff_t>(at));
        at += n;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // With A holding "dir", "%A%/x%%y" becomes "dir/x%y": the value, the run "/x", one sign
        // for the doubled one, then "y". A value is copied as it stands; signs inside it are not
        // expanded again.
        if (text[i] != '%') {
            std::size_t next = std::min(text.find('%', i), text.size());
            put(text.substr(i, next - i));
            i = next;
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            put("%");
            i += 2;
        } else if (std::size_t close = text.find('%', i + 1); close != std::string_view::npos) {
            put(variable_value(text.substr(i + 1, close - i - 1)));
            i = close + 1;
        } else {
            // A sign with no partner is no variable: it is kept with all the text after it.
            put(text.substr(i));
            i = text.size();
        }
    }
}

std::string_view stripped_name(std::string_view name) {
    // "dir//" becomes "dir", but "/" stays, since the last character is never removed.
    name = trim_right(name);
    while (name.size() > 1 && name.back() == kSeparator) name.remove_suffix(1);
    return name;
}

// The size is tested first, so a part that is too long leaves out and length as they were.
bool copy_part(std::string_view part, std::span<char> out, int32_t& length) {
    if (part.size() > out.size()) return fh_fail("BTS");
    put_padded(out, part);
    length = narrow<int32_t>(part.size());
    return true;
}

std::string information_text(const os::FileInfo& info, int32_t kind) {
    char text[64];
    switch (kind) {
        case 1: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(info.size)); break;
        case 2: return "uid:0";
        case 3: {
            const os::LocalTime local = os::local_time_of({static_cast<int64_t>(info.modified), 0});
            // Times and dates have fixed places: hour 9 is written "09", the day stands before the
            // month, and one blank follows the year.
            std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d %.2d/%.2d/%d ", local.hour, local.minute, local.second,
                          local.day, local.month, local.year);
            break;
        }
        default: return info.directory ? "DIRECTORY" : "FILE";
    }
    return text;
}

// The information of a token's open handle, or of a name opened for the query.
std::optional<os::FileInfo> query_information(int32_t token, std::string_view name, int32_t kind) {
    // An open token is asked through its own handle, which stays open. A closed token, or a
    // pipe's, falls back to the token's name and goes on as a plain name would.
    if (token != 0) {
        const FileTokenEntry& entry = token_entry(token);
        if (entry.mode != AccessMode::closed && !token_extras(token).pipe && entry.handle >= 0) {
            auto info = os::file_info(entry.handle);
            if (!info) FHSYSE();
            return info;
        }
        name = token_name(token);
    }
    // Kind 4 is asked by name without opening, so a file that may not be read can still be told
    // from a directory.
    if (kind == 4) {
        auto info = os::file_info(name);
        if (!info) FHSYSE();
        return info;
    }
    os::Handle handle = os::open_file(name, os::Access::read, os::Existence::open_existing);
    if (handle == os::invalid_handle) {
        int error = os::last_error();
        if (error == EACCES || error == EISDIR) {
            FHSETS("FWT");
        } else {
            FHSYSE();
        }
        return std::nullopt;
    }
    auto info = os::file_info(handle);
    // The error is recorded before the close, which could otherwise replace it.
    if (!info) FHSYSE();
    os::close_file(handle);
    return info;
}

}  // namespace

// There is one search list and one listing for all callers: a new search replaces the list of an
// unfinished one, and two directory listings cannot be stepped in turn.
FileSearchState& file_search_state() {
    static FileSearchState state;
    return state;
}

// Call FHNPTH only after a true result. On false the shared list is untouched and may still hold
// directories of an earlier search.
bool FHITER(bool search, std::string_view name, std::span<char> buffer, int32_t& start, int32_t& end) {
    name = trim_right(name);
    // One place past the start is needed even for an empty name. A smaller buffer gets a single
    // blank, if it has any room, and start = end = 1.
    if (buffer.size() < static_cast<std::size_t>(kExpansionStart) + 1) {
        start = end = 1;
        if (!buffer.empty()) buffer[0] = ' ';
        return false;
    }
    FileSearchState& state = file_search_state();
    bool searching = false;
    if (search && name.size() >= 2 && name[0] == '%') {
        if (std::size_t close = name.find('%', 1); close != std::string_view::npos) {
            std::string value = variable_value(name.substr(1, close - 1));
            // A blank inside the value is what makes it a list. A variable holding a single
            // directory is expanded in place like any other, and the result is false.
            if (!value.empty() && value.find(' ') != std::string::npos) {
                searching = true;
                std::size_t n = std::min(value.size(), state.list.size());
                std::copy_n(value.begin(), n, state.list.begin());
                state.list_length = static_cast<int32_t>(n);
                state.list_position = 0;
                // Only the rest is expanded: "%P%/a.txt" with P holding "/u /v" leaves "/a.txt" at
                // the start position, and FHNPTH puts "/u" and then "/v" before it.
                name.remove_prefix(close + 1);
            }
        }
    }
    auto first = static_cast<std::size_t>(kExpansionStart - 1);
    std::size_t at = first;
    expand_into(name, buffer, at);
    // An empty expansion becomes one blank, so that end is never before start.
    if (at == first) {
        buffer[first] = ' ';
        at = first + 1;
    }
    // This must happen before FHNPTH, which compares the first character of the rest with our
    // separator to avoid doubling it.
    if (searching && buffer[first] == kForeignSeparator) buffer[first] = kSeparator;
    start = kExpansionStart;
    // at is 0-based and one past the text, which is the same number as the 1-based last position;
    // the length is therefore end - start + 1.
    end = static_cast<int32_t>(at);
    return searching;
}

std::string expanded_file_name(std::string_view name) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    // Without search the shared list is not written, so this may be called between two FHNPTH
    // calls. A leading list variable is then expanded to its whole text, blanks included.
    FHITER(false, name, buffer, start, end);
    if (start < 1 || end < start) return std::string(name);
    return std::string(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1));
}

bool FHNPTH(std::span<char> buffer, int32_t& start) {
    if (buffer.size() < static_cast<std::size_t>(kExpansionStart)) {
        start = 1;
        return false;
    }
    FileSearchState& state = file_search_state();
    std::string_view list(state.list.data(), static_cast<std::size_t>(state.list_length));
    auto first = static_cast<std::size_t>(kExpansionStart - 1);
    for (;;) {
        auto from = static_cast<std::size_t>(state.list_position);
        // Runs of blanks are skipped and a missing end becomes the list's size, so directory below
        // has at least one character and back() can be read.
        from = std::min(list.find_first_not_of(' ', from), list.size());
        if (from >= list.size()) {
            // The position stays at the end, so further calls keep answering false until FHITER
            // sets up a new list.
            state.list_position = state.list_length;
            return false;
        }
        std::size_t to = std::min(list.find(' ', from), list.size());
        std::string_view directory = list.substr(from, to - from);
        // Saved before the length test, so that a directory too long to place is passed over and
        // not met again.
        state.list_position = static_cast<int32_t>(to);
        // One separator between the directory and the rest, not two.
        bool shared_separator = buffer[first] == kSeparator && directory.back() == kSeparator;
        // With "/u/" and "/a.txt" the directory's last separator falls on the rest's first one,
        // the same character, so the rest stays intact for the next candidate. No separator is
        // added when neither side has one.
        std::size_t last = shared_separator ? first + 1 : first;  // one past the directory's end
        if (directory.size() > last) continue;  // cannot be placed: too long
        std::size_t place = last - directory.size();
        std::copy(directory.begin(), directory.end(), buffer.begin() + static_cast<std::ptrdiff_t>(place));
        // Directories are set against the rest from the left, so end never moves. "/u" before
        // "/a.txt" starts two places ahead of kExpansionStart, giving 8 characters up to end. What
        // an earlier, longer directory left before start is not part of the name.
        start = static_cast<int32_t>(place) + 1;
        return true;
    }
}

bool FHXIST(std::string_view name) {
    name = trim_right(name);
    if (name.size() > kFileNameLength) return fh_fail("FTL");
    if (os::file_info(name)) return true;
    if (os::last_error() == os::error_lock_violation) return true;
    // A false answer also leaves an error recorded, even when the file is merely absent.
    FHSYSE();
    return false;
}

bool FHFULL(std::string_view name, std::string_view directory, std::span<char> directory_part,
            int32_t& directory_length, std::span<char> name_part, int32_t& name_length) {
    name = stripped_name(name);
    if (name.size() >= kFileNameLength) return fh_fail("FTL");
    directory = trim_right(directory);
    // A blank name stands for the directory itself.
    std::string whole(name.empty() ? "." : name);
    // A name that begins with the separator ignores directory, which is then not even checked.
    if (!directory.empty() && whole.front() != kSeparator) {
        // The name is taken in the directory, which must be one.
        auto info = os::file_info(directory);
        if (!info || !info->directory) return fh_fail("DNF");
        whole = std::string(directory) + kSeparator + whole;
    }
    auto full = os::full_path(whole);
    if (!full) {
        FHSYSE();
        return false;
    }
    if (full->size() > kFileNameLength) return fh_fail("FTL");
    std::size_t slash = full->find_last_of(kSeparator);
    std::string_view path(*full);
    // "/u/a" splits into "/u" and "a"; for "/a" the separator itself is the folder, since cutting
    // before it would leave nothing.
    std::string_view folder = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
    std::string_view last = path.substr(slash + 1);
    // The folder is copied first; when it does not fit, the name part is not written.
    return copy_part(folder, directory_part, directory_length) && copy_part(last, name_part, name_length);
}

bool FHINFO(int32_t token, std::string_view name, int32_t kind, std::span<char> answer) {
    // The answer is cleared before any check, so no failure leaves old text in it.
    put_padded(answer, "");
    if (kind < 1 || kind > 4) return fh_fail("ANV");
    if (token != 0) {
        if (!token_valid(token)) return false;
    } else {
        name = trim_right(name);
        if (name.size() > kFileNameLength) return fh_fail("FTL");
    }
    auto info = query_information(token, name, kind);
    if (!info) return false;
    std::string text = information_text(*info, kind);
    put_padded(answer, std::string_view(text).substr(0, text.find('\n')));
    return true;
}

bool FHDIRL(int32_t step, int32_t exclude, std::string_view directory, std::span<char> entry,
            int32_t& length) {
    os::FileFinder& listing = file_search_state().listing;
    os::FoundFile found;
    bool have;
    if (step == 1) {
        // Starting again drops a listing that was not read to its end.
        listing.close();
        directory = trim_right(directory);
        std::string pattern = directory.empty() ? "*" : std::string(directory) + kSeparator + "*";
        have = listing.first(pattern, found);
    } else {
        if (!listing.active()) return fh_fail("LNS");
        have = listing.next(found);
    }
    // "." and ".." are passed over whatever exclude says; the loop runs on until an entry passes
    // or the listing ends.
    while (have && (found.name == "." || found.name == ".." || (exclude == 1 && !found.directory) ||
                    (exclude == 2 && found.directory))) {
        have = listing.next(found);
    }
    if (!have) {
        // The error is kept across the close, which may change it, and put back for FHSYSE.
        // Reaching the end comes through here as well and becomes EOL.
        int error = os::last_error();
        listing.close();
        if (error == os::error_no_more_files) return fh_fail("EOL");
        os::set_last_error(error);
        FHSYSE();
        return false;
    }
    std::size_t n = std::min(found.name.size(), entry.size());
    std::copy_n(found.name.begin(), n, entry.begin());
    std::fill(entry.begin() + static_cast<std::ptrdiff_t>(n), entry.end(), '\0');
    // A length above the field's size shows that the name was cut: 12 characters in a field of 8
    // give 8 characters and length 12.
    length = narrow<int32_t>(found.name.size());
    return true;
}

}  // namespace krv
