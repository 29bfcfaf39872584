// Switching, closing, deleting, copying and renaming through tokens.
#include <array>
#include <string>

#include "platform/os/files.h"
#include "system/files/file_tokens.h"
#include "system/files/file_trace.h"
#include "system/files/keywords.h"
#include "system/files/search_paths.h"
#include "system/files/token_modes.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::string_view kModeList = "2CLOSED,2READ,2WRITE,2APPEND,2MODIFY,4QSREAD,4QXMODIFY";
// Indexed by the word number less one, so the order must match kModeList word for word: QSREAD is
// word 6 and sits at index 5.
constexpr AccessMode kModesInListOrder[] = {AccessMode::closed, AccessMode::read,   AccessMode::write,
                                            AccessMode::append, AccessMode::modify, AccessMode::qsread,
                                            AccessMode::qxmodify};
constexpr std::string_view kDispositionList = "2KEEP,2DELETE";

// The one word of a text against a list: its 1-based number, 0 when the text
// is blank, -1 when it is not a word of the list or more than one word.
int32_t single_word(std::string_view list, std::string_view text) {
    text = trim_right(text);
    int32_t position = 1;
    int32_t keyword = 0;
    if (!MNKEYS(list, text, position, keyword)) return -1;
    int32_t further = 0;
    // The second search goes on from the position the first one left and must find nothing more.
    // "READ WRITE" gives 2 and then 3, and so ends as -1.
    if (keyword != 0 && (!MNKEYS(list, text, position, further) || further != 0)) return -1;
    return keyword;
}

// The refusals of FHSWIT, checked before any step runs.
std::string_view refusal(const FileTokenEntry& entry, AccessMode mode) {
    using M = AccessMode;
    // Tested first, so a read-only token asked for a writing mode reports FIR even where a later
    // rule would say AMI. An empty result means the switch is allowed.
    if (entry.marked(mark::read_only) && mode != M::read && mode != M::closed && mode != M::qsread) return "FIR";
    bool db = entry.type == FileType::db;
    bool queued = entry.concurrency == Concurrency::queued;
    if ((mode == M::write || mode == M::append) && db) return "AMI";
    if (mode == M::read && queued) return "AMI";
    if (mode == M::modify && (!db || queued)) return "AMI";
    // The queue modes need a file that is not LOCKED and has permanence file, whatever its type.
    // For a QUEUED database they are the only modes left besides CLOSED.
    if ((mode == M::qsread || mode == M::qxmodify) &&
        (entry.concurrency == Concurrency::locked || entry.permanence != Permanence::file)) {
        return "AMI";
    }
    return {};
}

bool switch_token(int32_t token, std::string_view mode_word) {
    if (!token_valid(token)) return false;
    int32_t word = single_word(kModeList, mode_word);
    // A blank mode (0) and an unknown one (-1) both become BFS here, which also keeps the table
    // index from going negative.
    std::string_view refused = word < 1 ? "BFS" : refusal(token_entry(token), kModesInListOrder[word - 1]);
    if (!refused.empty()) {
        // A refused switch still closes the file, so the caller must not count on the old mode
        // afterwards. The refusal is set after the close so that it is the status left behind.
        FHMODE(token, AccessMode::closed);
        return fh_fail(refused);
    }
    return FHMODE(token, kModesInListOrder[word - 1]);
}

// Once the token has proved valid it is freed and zeroed on every path, even when the disposition
// is refused or the deletion fails. A blank disposition counts as KEEP.
bool close_token(int32_t& token, std::string_view disposition) {
    if (!token_valid(token)) return false;
    const FileTokenEntry& entry = token_entry(token);
    int32_t word = single_word(kDispositionList, disposition);
    std::string_view refused;
    bool remove = word == 2;
    if (word < 0) {
        refused = "BFS";
        remove = false;
    } else if (remove && entry.marked(mark::read_only)) {
        refused = "FIR";
        remove = false;
    } else if (remove && entry.marked(mark::no_delete)) {
        refused = "FIN";
        remove = false;
    }
    // Comes after the refusals on purpose: a NONAME file is deleted even with KEEP, a bad
    // disposition or a mark that forbids deletion, though the refusal is still returned.
    if (entry.permanence == Permanence::noname) remove = true;

    // The file is closed before it is deleted, and the token is freed only after that because the
    // deletion still needs its name.
    bool ok = FHMODE(token, AccessMode::closed);
    if (remove && !token_extras(token).pipe && !os::delete_file(token_name(token))) {
        FHSYSE();
        ok = false;
    }
    free_token(token);
    token = 0;
    // A refusal takes precedence over a failure of the close or the deletion.
    if (!refused.empty()) return fh_fail(refused);
    return ok;
}

bool delete_by_name(std::string_view name) {
    name = trim_right(name);
    if (name.size() > kFileNameLength) return fh_fail("FTL");
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    // Positions are 1-based and inclusive, and end is shared by all candidates: first 3 and end 10
    // give the 8 characters from offset 2.
    auto delete_candidate = [&](int32_t first) {
        std::string_view candidate(buffer.data() + first - 1, static_cast<std::size_t>(end - first + 1));
        candidate = trim_right(candidate);
        if (candidate.empty()) return fh_fail("BFN");
        if (candidate.size() > kFileNameLength) return fh_fail("FTL");
        if (os::delete_file(candidate)) return true;
        FHSYSE();
        return false;
    };
    if (FHITER(true, name, buffer, start, end)) {
        // Set beforehand so that a search path yielding no candidate reports FNF instead of a
        // status left from earlier work.
        FHSETS("FNF");
        int32_t first = 0;
        while (FHNPTH(buffer, first)) {
            if (delete_candidate(first)) return true;
            // Only a missing file or directory moves the search on. Any other failure stops it, so
            // a file that exists but cannot be deleted does not lead to the deletion of a namesake
            // further along the path.
            std::string_view code = file_status().substr(0, 3);
            if (code != "FNF" && code != "DNF") return false;
        }
        return false;
    }
    return delete_candidate(start);
}

bool copy_tokens(int32_t from_token, int32_t to_token) {
    if (!token_valid(from_token) || !token_valid(to_token)) return false;
    const FileTokenEntry& from = token_entry(from_token);
    const FileTokenEntry& to = token_entry(to_token);
    // Both tokens must be closed, as the copy works on the file names and not on open handles.
    // Databases must also agree in record length, or the copy is refused with FNC.
    if (from.mode != AccessMode::closed || to.mode != AccessMode::closed) return fh_fail("FIU");
    if (from.type != to.type || (from.type == FileType::db && from.record_length != to.record_length)) {
        return fh_fail("FNC");
    }
    if (os::copy_file(token_name(from_token), token_name(to_token), true)) return true;
    FHSYSE();
    return false;
}

bool rename_token(int32_t token, std::string_view new_name, bool replace) {
    if (!token_valid(token)) return false;
    const FileTokenEntry& entry = token_entry(token);
    if (entry.mode != AccessMode::closed) return fh_fail("FIU");
    if (entry.permanence != Permanence::file) return fh_fail("FWT");
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    // The result is not needed here, since start and end alone mark the expanded name in buffer.
    // The buffer must outlive name, which is only a view into it.
    FHITER(false, new_name, buffer, start, end);
    std::string_view name(buffer.data() + start - 1, static_cast<std::size_t>(end - start + 1));
    name = trim_right(name);
    if (name.size() > kFileNameLength) return fh_fail("FTL");
    if (name.empty()) return fh_fail("BFN");
    if (!os::move_file(token_name(token), name, replace)) {
        FHSYSE();
        return false;
    }
    // Done only after the move has succeeded, so a failed rename leaves the token with its old
    // name.
    set_token_name(token, name);
    // When this flush fails the result is false although the file has already moved and the token
    // carries the new name.
    if (replace && !os::flush_directory_of(name)) {
        FHSYSE();
        return false;
    }
    return true;
}

}  // namespace

bool FHSWIT(int32_t token, std::string_view mode) {
    bool tracing = file_tracing("FHSWIT");
    if (tracing) FileTraceLine(true).text("FHSWIT Token ").number(token).text(" to ").trimmed(mode);
    return trace_outcome("FHSWIT", switch_token(token, mode));
}

// The caller's variable becomes 0 after a close, but an invalid token is returned unchanged.
bool FHLOSE(int32_t& token, std::string_view disposition) {
    if (file_tracing("FHLOSE")) {
        FileTraceLine(true).text("FHLOSE Token ").number(token).text("; Status ").trimmed(disposition);
    }
    return trace_outcome("FHLOSE", close_token(token, disposition));
}

bool FHDELT(std::string_view name) {
    if (file_tracing("FHDELT")) FileTraceLine(true).text("FHDELT Name ").trimmed(name);
    return trace_outcome("FHDELT", delete_by_name(name));
}

bool FHCOPY(int32_t from_token, int32_t to_token) {
    if (file_tracing("FHCOPY")) {
        FileTraceLine(true).text("FHCOPY Token ").number(from_token).text(" to Token ").number(to_token);
    }
    return trace_outcome("FHCOPY", copy_tokens(from_token, to_token));
}

bool FHRENA(int32_t token, std::string_view new_name) {
    if (file_tracing("FHRENA")) FileTraceLine(true).text("FHRENA Token ").number(token).text(" to ").trimmed(new_name);
    return trace_outcome("FHRENA", rename_token(token, new_name, false));
}

// Shares the FHRENA trace switch with the plain rename; "over" instead of "to" tells the two apart
// in the trace.
bool rename_token_replacing(int32_t token, std::string_view new_name) {
    if (file_tracing("FHRENA")) FileTraceLine(true).text("FHRENA Token ").number(token).text(" over ").trimmed(new_name);
    return trace_outcome("FHRENA", rename_token(token, new_name, true));
}

// Works on the open handle, so unlike a rename it needs the file open; a closed one gives FIN.
bool keep_file_to_owner(int32_t token) {
    if (!token_valid(token)) return false;
    const FileTokenEntry& entry = token_entry(token);
    if (entry.handle < 0) return fh_fail("FIN");
    if (!os::keep_to_owner(entry.handle)) {
        FHSYSE();
        return false;
    }
    return true;
}

bool share_file_permissions(int32_t token, int32_t model_token) {
    if (!token_valid(token) || !token_valid(model_token)) return false;
    const FileTokenEntry& entry = token_entry(token);
    const FileTokenEntry& model = token_entry(model_token);
    // Both files must be open, the model as well, because permissions are passed from handle to
    // handle.
    if (entry.handle < 0 || model.handle < 0) return fh_fail("FIN");
    if (!os::share_permissions_of(entry.handle, model.handle)) {
        FHSYSE();
        return false;
    }
    return true;
}

}  // namespace krv
