// The file tokens of (database, extract) pairs, opening an extract file, and
// the modes, flushing and refreshing of the files.
#include "database/kernel/control/change_counter.h"
#include "database/kernel/pages/extract_files.h"

#include <array>
#include <algorithm>
#include <string>
#include <string_view>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/pages/page_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// The error codes that the steps below set; callers tell the refusals apart by them.
constexpr int32_t kTokenRegistered = 42;
constexpr int32_t kTokenTableFull = 92;
constexpr int32_t kSwitchRefused = 401;
constexpr int32_t kBadVersion = 511;
constexpr int32_t kBadDatabase = 512;
constexpr int32_t kBadParent = 513;
constexpr int32_t kFlushRefused = 579;
constexpr int32_t kRefreshRefused = 580;

constexpr std::size_t kNameWidth = 256;

// The mode words as the file layer's switch takes them.
constexpr std::array<std::string_view, 4> kModeWords{"READ", "QXMO", "QSRE", "MODIFY"};

// Cuts trailing blanks only: "READ  " gives "READ", and a text of blanks gives an empty view. The
// result points into the caller's text, so it must be copied before that text goes.
std::string_view trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Frees every frame of the pair, or of the database when extract is -1.
void free_frames(Db1Pages& pages, int32_t database, int32_t extract) {
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = pages.frames[static_cast<std::size_t>(f)];
        // Frames of the temporary extract are kept, even when the whole database is asked for with
        // -1.
        if (frame.in_use() && frame.database == database && frame.extract != kDbTemporaryExtract &&
            (extract == -1 || frame.extract == extract)) {
            db1_free_frame(pages, f);
        }
    }
}

// A token that was just registered taken back, the error of the step that
// refused the file standing.
void withdraw(int32_t database, int32_t extract) {
    // Code and text are saved first because db1_unset_token can set an error of its own, which
    // would hide why the file was refused.
    const int32_t code = db_last_error();
    const std::array<char, kDbErrorTextSize> text = db_error_text_copy();
    db1_unset_token(database, extract);
    db_restore_error(code, text);
}

// The lookup for callers that need a token: unlike db1_find_token, it sets kDb1NoToken when the
// pair has none.
bool token_of(int32_t database, int32_t extract, int32_t& token) {
    if (db1_find_token(db1_pages(), database, extract, token)) return true;
    db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", database, extract);
    return false;
}

// A file-layer call on the pair's file; its refusal gives code with the text
// that names the file behind prefix.
bool file_call(int32_t database, int32_t extract, bool (*call)(int32_t), int32_t code, const char* prefix) {
    int32_t token = 0;
    if (!token_of(database, extract, token)) return false;
    if (call(token)) return true;
    // The failure is read straight after the refused call, before another file call is made.
    const Db1FileFailure failure = db1_file_failure(token);
    db_set_error(code, "%s:Name is %.256s,Dbno is %d,extno is %d,Token is %d,Mondra error is %.64s", prefix,
                 failure.name.c_str(), database, extract, token, failure.status.c_str());
    return false;
}

}  // namespace

// Freed entries are passed over, and token is left unchanged when the pair is not found.
bool db1_find_token(const Db1Pages& pages, int32_t database, int32_t extract, int32_t& token) {
    for (const Db1TokenEntry& entry : pages.tokens) {
        if (entry.database == database && entry.extract == extract && !entry.free()) {
            token = entry.token;
            return true;
        }
    }
    return false;
}

Db1FileFailure db1_file_failure(int32_t token) {
    Db1FileFailure failure;
    // The status text is taken before FHFKEY, itself a file-layer call, asks for the name. If the
    // name is refused it stays empty and the status is still reported.
    failure.status = std::string(trimmed(FLSTXT()));
    std::array<char, kNameWidth> name;
    if (FHFKEY(token, "FULLNAME", name)) failure.name = std::string(trimmed({name.data(), name.size()}));
    return failure;
}

bool db1_set_token(int32_t database, int32_t extract, int32_t token) {
    const Db5Section section("1.4.3", "db1_set_token");
    Db1Pages& pages = db1_pages();
    // The whole table is searched: a pair registered behind a freed entry
    // would otherwise be registered twice.
    Db1TokenEntry* first_free = nullptr;
    for (Db1TokenEntry& entry : pages.tokens) {
        if (entry.free()) {
            if (first_free == nullptr) first_free = &entry;
        } else if (entry.database == database && entry.extract == extract) {
            // A pair that is already registered is refused even with the same token; it must be
            // unset first.
            db_set_error(kTokenRegistered, "Dbno is %d", database);
            return false;
        }
    }
    if (first_free == nullptr) {
        const std::size_t old_size = pages.tokens.size();
        if (old_size >= static_cast<std::size_t>(kDb1MaxTokens)) {
            db_set_error(kTokenTableFull);
            return false;
        }
        // A full table doubles up to the limit: 8 entries become 16, or kDb1MaxTokens if that is
        // less, and the new pair takes index 8.
        if (!db5_resize(pages.tokens, std::min(old_size * 2, static_cast<std::size_t>(kDb1MaxTokens)), "odbt")) {
            return false;
        }
        // Taken only after the resize, which may move the entries.
        first_free = &pages.tokens[old_size];
    }
    *first_free = Db1TokenEntry{database, token, extract};
    return true;
}

bool db1_get_token(int32_t database, int32_t extract, int32_t& token) {
    const Db5Section section("1.4.3b", "db1_get_token");
    return token_of(database, extract, token);
}

// The answer is 0 for a pair that is not registered, so it does not tell an unknown file from one
// with no pages noted.
int64_t db1_file_pages_seen(int32_t database, int32_t extract) {
    for (const Db1TokenEntry& entry : db1_pages().tokens) {
        if (entry.database == database && entry.extract == extract && !entry.free()) return entry.pages_seen;
    }
    return 0;
}

void db1_note_file_pages(int32_t database, int32_t extract, int64_t pages) {
    for (Db1TokenEntry& entry : db1_pages().tokens) {
        if (entry.database == database && entry.extract == extract && !entry.free()) {
            // The number never goes down while the pair is registered: after 10, a note of 7
            // leaves 10. A pair without an entry is ignored.
            entry.pages_seen = std::max(entry.pages_seen, pages);
            return;
        }
    }
}

// Undoes db1_set_token: the entry becomes free for another pair, and the pair's frames go with it,
// so that pages of this file are not found in core under a file registered later.
bool db1_unset_token(int32_t database, int32_t extract) {
    const Db5Section section("1.4.5", "db1_unset_token");
    Db1Pages& pages = db1_pages();
    // Forgotten before the search, so also when the pair turns out not to be registered.
    db_remembered_session_page() = DbRememberedSessionPage{};
    for (Db1TokenEntry& entry : pages.tokens) {
        if (!entry.free() && entry.database == database && entry.extract == extract) {
            entry = Db1TokenEntry{};
            free_frames(pages, database, extract);
            return true;
        }
    }
    db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", database, extract);
    return false;
}

// Goes through the whole table, since a database can have one entry for each of its extracts.
bool db1_unset_tokens_for_db(int32_t database) {
    const Db5Section section("1.4.5a", "db1_unset_tokens_for_db");
    Db1Pages& pages = db1_pages();
    db_remembered_session_page() = DbRememberedSessionPage{};
    bool found = false;
    for (Db1TokenEntry& entry : pages.tokens) {
        if (!entry.free() && entry.database == database) {
            entry = Db1TokenEntry{};
            found = true;
        }
    }
    // One sweep covers all the extracts and runs even when no entry was found, in which case the
    // call still ends in kDb1NoToken.
    free_frames(pages, database, -1);
    if (!found) {
        db_set_error(kDb1NoToken, "Dbno is %d", database);
        return false;
    }
    return true;
}

// Registers the file, then checks its header page against what the caller expects. On true the
// pair stays registered; on any failure after the registration it is withdrawn, so a refused file
// leaves no entry behind.
bool db1_open_extract_file(int32_t database, int32_t extract, int32_t token, int32_t expected_parent) {
    const Db5Section section("1.4.3a", "db1_open_extract_file");
    // This comes first because db1_get_page is given the pair, not the token.
    if (!db1_set_token(database, extract, token)) return false;
    const std::array<int32_t, 2> header{kDbHeaderPage, extract};
    DbPageBuffer words;
    // An answer of 0 means the page could not be read; the error it left is kept by withdraw.
    if (db1_get_page(database, header, 0, 0, words) == 0) {
        withdraw(database, extract);
        return false;
    }
    // The first mismatch decides the error: a file with both a wrong database number and a wrong
    // page size gives kBadDatabase. An expected_parent of -1 leaves the parent unchecked.
    if (words[db_header::kDatabase] != database) {
        db_set_error(kBadDatabase, "Dbno being opened is %d,dbno on page0 is %d", database, words[db_header::kDatabase]);
    } else if (words[db_header::kExtract] != extract) {
        db_set_error(kDb1BadExtract, "Extno being opened is %d,extno on page0 is %d", extract,
                     words[db_header::kExtract]);
    } else if (expected_parent != -1 && words[db_header::kParent] != expected_parent) {
        db_set_error(kBadParent, "Dbno is %d,extno is %d", database, extract);
    } else if (words[db_header::kVersionDigit] != db1_pages().version_digit ||
               words[db_header::kPageSize] != db1_pages().page_size) {
        // A file of another page size would be read at the wrong places.
        db_set_error(kBadVersion);
    } else {
        return true;
    }
    // Besides the entry, this frees the pair's frames, including one that holds the header page
    // just read.
    withdraw(database, extract);
    return false;
}

// Gives the mode as one word, or an empty string when the file layer does not answer.
std::string db1_token_mode(int32_t token) {
    std::array<char, 16> answer{};
    if (!FHFKEY(token, "MODE", answer)) return {};
    const std::string_view text(answer.data(), answer.size());
    // The length 2 is needed: without it the zero byte would end the set, and only a blank would
    // stop the word. If neither occurs, the whole answer is taken.
    return std::string(text.substr(0, text.find_first_of(std::string_view(" \0", 2))));
}

bool db1_switch_mode(int32_t mode, int32_t database, int32_t extract) {
    const Db5Section section("1.4.4", "db1_switch_mode");
    int32_t token = 0;
    if (!token_of(database, extract, token)) return false;
    // mode is used as an index into kModeWords below, so a value outside 0 to 3 must stop here.
    if (mode < 0 || mode >= static_cast<int32_t>(kModeWords.size())) {
        db_consistency_error("File mode %d asked for", mode);
        return false;
    }
    // The file layer closes a file whose switch it refuses. A refused switch
    // to exclusive modification (another process may hold the file for a
    // whole session) opens it again as it was, so that nothing of the work
    // is lost and the operation can be tried again.
    const std::string before = mode == kDbModeExclusiveModify ? db1_token_mode(token) : std::string();
    if (FHSWIT(token, kModeWords[static_cast<std::size_t>(mode)])) return true;
    // Name and status are read before the file is opened again, as that second switch could
    // replace the status of the refusal.
    const Db1FileFailure failure = db1_file_failure(token);
    db_set_error(kSwitchRefused, "1SM:Name is %.256s,Dbno is %d,extno is %d,Token is %d,Mondra error is %.64s",
                 failure.name.c_str(), database, extract, token, failure.status.c_str());
    // before is empty for the other modes, which are therefore not reopened. The result of
    // reopening is not looked at: the caller gets false and the first refusal's error either way.
    if (!before.empty() && before != "CLOSED") FHSWIT(token, before);
    return false;
}

bool db1_flush(int32_t database, int32_t extract) {
    const Db5Section section("1.4.4a", "db1_flush");
    return file_call(database, extract, FHFLSH, kFlushRefused, "1F");
}

bool db1_refresh(int32_t database, int32_t extract) {
    const Db5Section section("1.4.4b", "db1_refresh");
    // The counts are raised before the file is touched, so they go up even when the pair has no
    // token or the refresh is refused.
    db_raise_every_change_count();
    return file_call(database, extract, FHRFSH, kRefreshRefused, "1R");
}

}  // namespace krv
