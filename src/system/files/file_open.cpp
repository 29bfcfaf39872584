// FHFIND: issuing a token, reading the attribute words, finding the file
// along its search path, preparing its name and opening it.
#include <array>
#include <string>

#include "platform/os/files.h"
#include "system/files/attribute_words.h"
#include "system/files/file_tokens.h"
#include "system/files/file_trace.h"
#include "system/files/search_paths.h"
#include "system/files/token_modes.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The three letters that begin the names of temporary files.
constexpr std::string_view kTemporaryPrefix = "krv";
// A file name may fill the whole kFileNameLength, but a work name, suffix included, fails with
// "FTL" at that length and must stay one character below it.
constexpr std::size_t kLongestWorkName = kFileNameLength - 1;

// Gives the token its name for the permanence; NONAME files are created here.
bool prepare_name(int32_t token, std::string_view expanded) {
    const FileTokenEntry& entry = token_entry(token);
    bool pipe = token_extras(token).pipe;
    std::string_view name = trim_right(expanded);
    // This test comes before the permanence is looked at, so an expansion that is blank fails with
    // "BFN" even for a NONAME file, whose name is only a directory.
    if (name.empty()) return fh_fail("BFN");
    switch (entry.permanence) {
        case Permanence::file: {
            // The pipe prefix becomes part of the stored name and so counts towards the length
            // limit.
            std::string full = pipe ? std::string(kPipePrefix) + std::string(name) : std::string(name);
            if (full.size() > kFileNameLength) return fh_fail("FTL");
            set_token_name(token, full);
            return true;
        }
        case Permanence::work: {
            if (pipe) return fh_fail("MCD: WORK/NONAME files may not be PIPEs");
            std::array<char, 50> unique{};
            SYUNQT(unique);
            std::string_view suffix = view_of(unique);
            // The suffix ends at the first blank; without a blank, find gives npos and substr
            // keeps the whole text.
            suffix = suffix.substr(0, suffix.find(' '));
            std::string full = std::string(name) + std::string(suffix);
            if (full.size() > kLongestWorkName) return fh_fail("FTL");
            set_token_name(token, full);
            return true;
        }
        case Permanence::noname: {
            if (pipe) return fh_fail("MCD: WORK/NONAME files may not be PIPEs");
            // A directory of a single character is not used: the system's temporary directory
            // takes its place.
            std::string directory = name.size() >= 2 ? std::string(name) : os::temporary_directory();
            auto made = os::create_temporary_file(directory, kTemporaryPrefix);
            if (!made) {
                FHSYSE();
                return false;
            }
            if (made->size() > kFileNameLength) {
                // The file already exists here, so a name too long for the token means deleting
                // it; otherwise it would stay on disk with no token naming it.
                os::delete_file(*made);
                return fh_fail("FTL");
            }
            set_token_name(token, *made);
            return true;
        }
    }
    return fh_fail("BFN");
}

// The positions are 1-based and the end is included: start 3 and end 7 give offset 2 and five
// characters. A start of 1 with an end of 0 gives an empty text, which prepare_name refuses.
std::string_view candidate(const std::array<char, kExpansionBufferLength>& buffer, int32_t start, int32_t end) {
    return std::string_view(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1));
}

// Steps 4 to 6: the name along its search path, prepared and opened.
bool find_and_open(int32_t token, std::string_view name, const OpenRequest& request) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    // A new file, or a WORK or NONAME one, skips the search and goes straight to the single
    // expansion at the end.
    bool search = request.existence != Existence::new_file && request.permanence == Permanence::file;
    if (search && FHITER(true, name, buffer, start, end)) {
        // Set before the loop so that a search path without a candidate also ends as "file not
        // found".
        FHSETS("FNF");
        int32_t first = 0;
        while (FHNPTH(buffer, first)) {
            if (prepare_name(token, candidate(buffer, first, end)) &&
                FHOPEN(token, Existence::old_file, request.mode)) {
                return true;
            }
            // Only a missing file or directory moves the search on to the next candidate. Another
            // failure, such as "FTL", ends it at once and its status stays for the caller.
            std::string_view code = file_status().substr(0, 3);
            if (code != "FNF" && code != "DNF") return false;
        }
        // An old file that no candidate matched has failed. With existence unknown, control goes
        // on to the expansion below, and FHOPEN gets the request's own existence instead of
        // old_file.
        if (request.existence == Existence::old_file) return false;
    }
    FHITER(false, name, buffer, start, end);
    return prepare_name(token, candidate(buffer, start, end)) && FHOPEN(token, request.existence, request.mode);
}

// Issues a token, fills its entry from the parsed words and opens the file. On return the token is
// either open or 0.
bool open_new_token(std::string_view name, std::string_view status_words, std::string_view type_words,
                    int32_t& token) {
    token = issue_token();
    if (token == 0) return fh_fail("TMF");
    free_token(token);
    // This has to follow free_token, which is also the call that gives up a token after a failure.
    token_entry(token).in_use = 1;

    OpenRequest request;
    // The order matters: complete_and_check works on the request that both parsers have filled in,
    // and the first failure stops the chain.
    bool ok = parse_status_words(status_words, request) && parse_type_words(type_words, request) &&
              complete_and_check(request);
    if (ok) {
        FileTokenEntry& entry = token_entry(token);
        entry.mode = AccessMode::closed;
        entry.type = request.type;
        entry.permanence = request.permanence;
        entry.existence = request.existence;
        entry.concurrency = request.concurrency;
        entry.carriage_control = request.carriage_control;
        // One field serves two purposes: block size in words for DB files, line length for the
        // others. FHWLIN and the block routines test against it.
        entry.record_length = request.type == FileType::db ? request.block_size : request.line_length;
        entry.record_form = request.type == FileType::st ? kRecordFormVariable : 0;
        entry.marks = request.marks;
        // The entry and the pipe flag must be in place before find_and_open, as prepare_name reads
        // permanence and pipe from the token and not from the request.
        token_extras(token).pipe = request.pipe;
        ok = find_and_open(token, name, request);
    }
    if (!ok) {
        free_token(token);
        token = 0;
    }
    return ok;
}

}  // namespace

bool FHFIND(std::string_view name, std::string_view status_words, std::string_view type_words,
            int32_t& token) {
    if (file_tracing("FHFIND")) {
        FileTraceLine(true)
            .text("FHFIND Name ")
            .trimmed(name)
            .text("; Status ")
            .trimmed(status_words)
            .text("; Type ")
            .trimmed(type_words);
    }
    bool ok = open_new_token(name, status_words, type_words, token);
    if (ok && file_tracing("FHFIND")) {
        FileTraceLine(true).text("FHFIND OK; Token is ").number(token);
    } else if (!ok) {
        trace_outcome("FHFIND", false);
    }
    return ok;
}

}  // namespace krv
