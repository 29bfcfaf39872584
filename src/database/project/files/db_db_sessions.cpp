// The history of a database file read session by session, header fields, the
// look at an old session and back, the cloning of an old session, names looked
// up in one database, the removal of a dead user, and parking.
#include "database/project/files/db_db.h"

#include <algorithm>
#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/kernel_error.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_extract_index.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/dates/dates.h"

namespace {

// Longer texts are cut: the readers clamp the reported length to this room before they copy.
constexpr std::size_t kSessionTextRoom = 1000;
constexpr std::size_t kSessionArrayRoom = 256;
// Counted in words, so a list of references, two words each, has room for 256 of them.
constexpr std::size_t kHeaderArrayRoom = 512;
constexpr int32_t kDateWords = 4;

}  // namespace

bool DB_DB::fileOnly() const {
    // Decides in the readers below between the calls that take the file token and those that take
    // the database number. With a child extract attached the answer is false even in a file mode,
    // and the open database is asked.
    return (openMode_ == "FILEREAD" || openMode_ == "FILEWRITE") && childExtract_ == nullptr;
}

void DB_DB::setHeaderError(int32_t number, int32_t key) const {
    // Message 43 with the given number carries the kernel's code as integer 1, the header key as
    // integer 2 and the database as name 1.
    error_.Reset(43, number);
    error_.Int(1, take_kernel_error());
    error_.Int(2, key);
    error_.Name(1, printName());
}

// ---- Session fields ---------------------------------------------------------------

bool DB_DB::sessionInfo(int32_t extract, int32_t session, int32_t key, int32_t& value) const {
    // Zeroed before anything can fail, so a caller that ignores the result reads 0.
    // linkedSession() and fileSize() rely on this.
    value = 0;
    bool read = false;
    if (fileOnly()) {
        read = krv::db_get_file_session_integer(fileToken_, session, key, value) != 0;
    } else {
        // No session error is set on this path, because the kernel has not been asked for the
        // field yet.
        if (!checkDBOpen()) return false;
        read = krv::db_get_session_integer(number_, extract, session, key, value) != 0;
    }
    if (!read) setSessionError(session);
    return read;
}

// Unlike the integer form, this one leaves value untouched when the read fails; it is assigned
// only after the kernel has answered.
bool DB_DB::sessionInfo(int32_t extract, int32_t session, int32_t key, std::string& value) const {
    std::array<char, kSessionTextRoom> text{};
    int32_t characters = 0;
    bool read = false;
    if (fileOnly()) {
        read = krv::db_get_file_session_string(fileToken_, session, key, text, characters) != 0;
    } else {
        if (!checkDBOpen()) return false;
        read = krv::db_get_session_string(number_, extract, session, key, text, characters) != 0;
    }
    if (!read) {
        setSessionError(session);
        return false;
    }
    // The length comes from the kernel, so it is held to 0..1000 before it is used on the buffer:
    // a reported 1200 copies 1000 characters and a negative length gives an empty text.
    value.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kSessionTextRoom)));
    return true;
}

bool DB_DB::sessionInfo(int32_t extract, int32_t session, int32_t key, std::vector<int32_t>& value) const {
    std::array<int32_t, kSessionArrayRoom> words{};
    // Tells the kernel how many words fit. The same variable is read back as the number delivered,
    // and is clamped below before it bounds the copy.
    int32_t count = static_cast<int32_t>(words.size());
    bool read = false;
    if (fileOnly()) {
        read = krv::db_get_file_session_int_array(fileToken_, session, key, words, count) != 0;
    } else {
        if (!checkDBOpen()) return false;
        read = krv::db_get_session_int_array(number_, extract, session, key, words, count) != 0;
    }
    if (!read) {
        setSessionError(session);
        return false;
    }
    value.assign(words.begin(), words.begin() + std::clamp<int32_t>(count, 0, kSessionArrayRoom));
    return true;
}

bool DB_DB::description(int32_t session, std::string& text) const {
    return sessionInfo(extractNumber_, session, ATT_DESC->hashValue(), text);
}

bool DB_DB::username(int32_t session, std::string& text) const {
    return sessionInfo(extractNumber_, session, krv::kDbUserNameItem, text);
}

bool DB_DB::date(int32_t session, std::string& text) const {
    std::vector<int32_t> stamp;
    if (!sessionInfo(extractNumber_, session, ATT_DATE->hashValue(), stamp)) return false;
    // DECDAT takes a span of exactly four words, so a shorter stamp is filled up with zeros first:
    // three words a, b, c become a, b, c, 0. A longer stamp keeps its length and only its first
    // four words are used.
    stamp.resize(std::max<std::size_t>(stamp.size(), kDateWords), 0);
    std::array<char, kSessionTextRoom> formatted{};
    int32_t length = 0;
    krv::DECDAT(std::span<const int32_t, kDateWords>(stamp.data(), kDateWords), formatted, length);
    text.assign(formatted.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kSessionTextRoom)));
    return true;
}

bool DB_DB::primaryFlag(int32_t session, int32_t& flag) const {
    return sessionInfo(extractNumber_, session, krv::kDbPrimaryFlagItem, flag);
}

bool DB_DB::previousSession(int32_t session, int32_t& previous) const {
    return sessionInfo(extractNumber_, session, krv::kDbPreviousSessionItem, previous);
}

bool DB_DB::linkedSession(int32_t session, int32_t& linked) const {
    if (!sessionInfo(extractNumber_, session, krv::kDbLinkedSessionItem, linked)) return false;
    // The kernel's -1 is folded into 0, so callers have one value to test for no linked session.
    if (linked == -1) linked = 0;
    return true;
}

int32_t DB_DB::linkedSession() const {
    int32_t linked = 0;
    // The result can be ignored: linked is 0 after a failed read as well, so 0 means either no
    // link or no answer.
    linkedSession(currentSession(), linked);
    return linked;
}

int32_t DB_DB::fileSize(int32_t session) const {
    // Session 0 stands for the latest one.
    if (session == 0) session = latestSession();
    int32_t size = 0;
    sessionInfo(extractNumber_, session, krv::kDbFileSizeItem, size);
    return size;
}

int32_t DB_DB::currentSession() const {
    if (!checkDBOpen()) return 0;
    // With a child extract attached, this database is seen at the session the child is linked to.
    // The child's linkedSession() asks for its own current session first, so the question runs
    // down to the lowest extract and the answer is translated on the way up: a child at session 12
    // that is linked to session 7 here gives 7.
    if (childExtract_ != nullptr) return childExtract_->linkedSession();
    int32_t session = 0;
    krv::db_get_current_session_num(number_, session);
    return session;
}

int32_t DB_DB::latestSession() const {
    int32_t latest = 0;
    // No real session has to be told apart from failure here: 0 is what allSessions() takes as
    // nothing to list.
    if (!headerInfo(extractNumber_, krv::kDbNewestSessionItem, latest)) return 0;
    return latest;
}

void DB_DB::allSessions(std::vector<int32_t>& sessions) const {
    sessions.clear();
    int32_t session = latestSession();
    if (session == 0) return;
    // The chain runs back to the first session; a damaged file whose chain
    // came back on itself is cut where it does.
    while (session > 0 && (sessions.empty() || session < sessions.back())) {
        sessions.push_back(session);
        // The session goes in by value and the result comes back into the same variable, so the
        // zeroing in sessionInfo() cannot spoil the number being asked about. A failed read ends
        // the list but keeps what was gathered, newest first.
        if (!previousSession(session, session)) break;
    }
}

// Walks back from the current session to the first one whose stamp is not later than when. On
// false, session may already have been changed to the last one looked at, so it is meaningful only
// with true.
bool DB_DB::sessionBeforeDate(const std::array<int32_t, 4>& when, int32_t& session) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::sessionBeforeDate");
    if (!checkDBOpen()) return false;
    session = currentSession();
    for (;;) {
        std::array<int32_t, kDateWords> stamp{};
        int32_t count = kDateWords;
        if (krv::db_get_session_int_array(number_, extractNumber_, session, krv::kDbDateItem, stamp, count) == 0) {
            setSessionError(session);
            return false;
        }
        // The fourth word is cut down to a multiple of 60 before comparing, so 45296 becomes 45240
        // and a when whose fourth word is 45240 still accepts that session.
        stamp[3] = (stamp[3] / 60) * 60;
        // The words are compared from the first to the last, and equality counts as a match, since
        // the test only rejects a when that is smaller than the stamp.
        if (!std::lexicographical_compare(when.begin(), when.end(), stamp.begin(), stamp.end())) return true;
        int32_t previous = -1;
        if (krv::db_get_session_integer(number_, extractNumber_, session, krv::kDbPreviousSessionItem, previous) == 0) {
            setSessionError(session);
            return false;
        }
        // Either the chain has ended without a session old enough, or it does not lead to a lower
        // number. Demanding a falling number is what keeps the loop finite. No error is set here,
        // unlike after a failed read.
        if (previous == -1 || previous >= session) return false;
        session = previous;
    }
}

// ---- Header fields ------------------------------------------------------------------

bool DB_DB::headerInfo(int32_t extract, int32_t key, int32_t& value) const {
    value = 0;
    bool read = false;
    if (fileOnly()) {
        read = krv::db_get_file_header_integer(fileToken_, key, value) != 0;
    } else {
        if (!checkDBOpen()) return false;
        read = krv::db_get_header_integer(number_, extract, key, value) != 0;
    }
    if (!read) setHeaderError(413, key);
    return read;
}

bool DB_DB::headerInfo(int32_t extract, int32_t key, std::vector<int32_t>& value) const {
    value.clear();
    std::array<int32_t, kHeaderArrayRoom> words{};
    // This one key is read through the reference calls, which count in references of two words;
    // the other keys count in single words.
    const bool references = key == krv::kDbBucketListItem;
    // The room is given in the unit of the call: 256 references or 512 words.
    int32_t count = static_cast<int32_t>(references ? words.size() / 2 : words.size());
    bool read = false;
    if (fileOnly()) {
        read = references ? krv::db_get_file_header_ref_array(fileToken_, key, words, count) != 0
                          : krv::db_get_file_header_int_array(fileToken_, key, words, count) != 0;
    } else {
        if (!checkDBOpen()) return false;
        read = references ? krv::db_get_header_ref_array(number_, extract, key, words, count) != 0
                          : krv::db_get_header_int_array(number_, extract, key, words, count) != 0;
    }
    if (!read) {
        setHeaderError(413, key);
        return false;
    }
    // Back from references to words before the copy, so 3 references give 6 words in value.
    if (references) count *= 2;
    value.assign(words.begin(), words.begin() + std::clamp<int32_t>(count, 0, kHeaderArrayRoom));
    return true;
}

// The header is written through the kernel's open database only; a file open
// in the file layer alone is refused rather than left unwritten in silence.
bool DB_DB::setHeaderInfo(int32_t key, int32_t value) const {
    if (openMode_ != "FILEWRITE" && krv::dbx_put_header_integer(number_, key, value) != 0) return true;
    setHeaderError(415, key);
    return false;
}

bool DB_DB::setHeaderInfo(int32_t key, const std::vector<int32_t>& value) const {
    if (openMode_ != "FILEWRITE" &&
        krv::dbx_put_header_int_array(number_, key, value, static_cast<int32_t>(value.size())) != 0) {
        return true;
    }
    setHeaderError(415, key);
    return false;
}

bool DB_DB::hasChangedThisSession() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::hasChangedThisSession");
    // A database that is not open also answers false, with the error left by the check, so false
    // alone does not prove there is nothing to save.
    if (!checkDBOpen()) return false;
    int32_t changed = 0;
    krv::db_db_modified(number_, changed);
    return changed != 0;
}

void DB_DB::claimsLatest() const {
    // Nothing is refreshed for a database with access 0 that is open for reading.
    if (access_ == 0 && openMode_ == "READ") return;
    // The walk goes up through the parents, so the claim list of every extract above this one is
    // refreshed too, each under its own number.
    for (const DB_DB* database = this; database != nullptr; database = database->parentExtract_) {
        krv::db_refresh_claim_list(database->number_, database->extractNumber_);
    }
}

// Finds what the current session is based on. A non-zero base is a session of this same extract;
// otherwise the base is the linked session in the parent. In extract 3, base 5 gives 3 and 5,
// while base 0 with parent 1 and link 12 gives 1 and 12.
bool DB_DB::extractBase(int32_t& extract, int32_t& session) const {
    if (!checkDBOpen() || !checkExtract()) return false;
    int32_t base = 0;
    if (!sessionInfo(extractNumber_, currentSession(), krv::kDbBaseSessionItem, base)) return false;
    if (base != 0) {
        extract = extractNumber_;
        session = base;
    } else {
        extract = extractParentNumber();
        session = linkedSession();
    }
    return true;
}

int32_t DB_DB::extractParentNumber() const {
    return parentExtract_ == nullptr ? 0 : parentExtract_->extractNumber_;
}

int32_t DB_DB::extractChildNumber() const {
    return childExtract_ == nullptr ? 0 : childExtract_->extractNumber_;
}

// ---- Old sessions -------------------------------------------------------------------

DB_DB* DB_DB::leafExtract() {
    DB_DB* leaf = this;
    while (leaf->childExtract_ != nullptr) leaf = leaf->childExtract_;
    return leaf;
}

// The switch calls keep their record in the object returned here, so all of them must go through
// it to agree on what is shown. A closed child is passed over in favour of this database.
const DB_DB* DB_DB::leafExtract() const {
    if (childExtract_ == nullptr || childExtract_->openMode_ == "CLOSED") return this;
    return childExtract_->leafExtract();
}

// Shows the given session of the given extract; 0 and 0 mean the current state. The request is
// first brought to one form, then compared with the leaf's record, and the kernel is called only
// when the two differ.
bool DB_DB::switchToOldSession(int32_t extract, int32_t session) const {
    if (!checkDBOpen()) return false;
    const DB_DB* leaf = leafExtract();
    // For a reader the session it already views is the current state, so asking for it by number
    // becomes 0 and 0. With leaf extract 2 viewing session 40, the request 2, 40 turns into 0, 0.
    if (openMode_ == "READ" && (extract == leaf->extractNumber_ || extract == 0) && session == leaf->viewSession_) {
        extract = 0;
        session = 0;
    } else if (extract == 0 && session != 0) {
        // A session without an extract is meant in this database's own extract: 0, 35 in extract 4
        // becomes 4, 35.
        extract = extractNumber_;
    }
    // Already shown, so neither the kernel nor the cache is touched. This also settles 0, 0 when
    // nothing is switched.
    if (session == leaf->switchSession_ && extract == leaf->switchExtract_) return true;
    if (leaf->switchSession_ != 0 || leaf->switchExtract_ != 0) {
        // An earlier switch is undone before a new one is made. The record is cleared with it, so
        // that if the new switch fails it says current session, which is what the kernel then
        // shows.
        krv::db_switch_to_current_session(number_);
        leaf->switchSession_ = 0;
        leaf->switchExtract_ = 0;
        if (session == 0 && extract == 0) {
            DB_DBPlugger::instance().clearCache();
            return true;
        }
    }
    if (krv::db_switch_to_old_session(number_, extract, session) == 0) {
        setSessionError(session);
        return false;
    }
    // Recorded only after the kernel has succeeded, since switchBackSession() and isSwitched()
    // trust these fields.
    leaf->switchSession_ = session;
    leaf->switchExtract_ = extract;
    // What was cached belongs to the session shown before.
    DB_DBPlugger::instance().clearCache();
    return true;
}

bool DB_DB::switchBackSession() const {
    if (!checkDBOpen()) return false;
    const DB_DB* leaf = leafExtract();
    // Without a switch there is nothing to undo and the result is still true, so calling this
    // twice does no harm.
    if (leaf->switchSession_ != 0) {
        krv::db_switch_to_current_session(number_);
        leaf->switchSession_ = 0;
        leaf->switchExtract_ = 0;
        DB_DBPlugger::instance().clearCache();
    }
    return true;
}

bool DB_DB::switchToLatestSession() const {
    if (!checkDBOpen()) return false;
    int32_t latest = 0;
    if (krv::db_get_header_integer(number_, extractNumber_, krv::kDbNewestSessionItem, latest) == 0) {
        setHeaderError(413, krv::kDbNewestSessionItem);
        return false;
    }
    // Goes through the ordinary switch, so a reader that already views the latest session stays
    // on, or returns to, the current state.
    return switchToOldSession(extractNumber_, latest);
}

bool DB_DB::isSwitched() const { return leafExtract()->switchSession_ != 0; }

void DB_DB::currentSwitch(int32_t& extract, int32_t& session) const {
    const DB_DB* leaf = leafExtract();
    extract = leaf->switchExtract_;
    session = leaf->switchSession_;
}

// ---- Compaction, cloning ------------------------------------------------------------

bool DB_DB::setCompactNumber(int32_t count) {
    // The count is written through the file token, so any other open mode is refused before the
    // kernel is called.
    if (openMode_ != "FILEWRITE") {
        error_.Reset(43, 398);
        error_.Name(1, printName());
        return false;
    }
    if (krv::db_set_nac_count(number_, extractNumber_, fileToken_, count) != 0) return true;
    error_.Reset(43, 397);
    error_.Int(1, take_kernel_error());
    error_.Name(1, printName());
    return false;
}

bool DB_DB::cloneSession(int32_t session, const std::string& comment) {
    // The clone works on the files of the whole extract tree, so the ordinary opening has to be
    // given up first. The database is not reopened at the end; a caller that needs it must open it
    // again.
    if (!close()) return false;
    std::vector<int32_t> tokens;
    std::vector<int32_t> extracts;
    if (!openExtractTree(access_ != 0 ? 5 : 3, tokens, extracts)) return false;
    const bool cloned = krv::db_clone_old_session(number_, extracts, tokens, static_cast<int32_t>(tokens.size()),
                                                  session, comment, 0) != 0;
    if (!cloned) {
        // Fetched before the tree and the file are closed below, as further kernel calls could
        // replace the code.
        const int32_t code = take_kernel_error();
        if (code == 510) {
            error_.Reset(1, 284);
            error_.Int(1, session);
        } else if (code == 604) {
            error_.Reset(1, 285);
        } else {
            error_.Reset(43, 365);
            error_.Int(1, code);
        }
        error_.Name(1, printName());
    }
    // Reached after success and failure alike, so the files opened for the clone do not stay open.
    closeExtractTree();
    closeFile();
    return cloned;
}

// ---- Elements by name, dead users, parking -----------------------------------------

DB_Element DB_DB::findElement(const std::string& name) const {
    std::array<int32_t, 2> reference{};
    if (krv::db_get_name_table_entry(number_, ATT_NAME->hashValue(), name, static_cast<int32_t>(name.size()),
                                     reference) == 0) {
        // An unknown name is an ordinary answer, the null element. The kernel's error is cleared
        // so that it is not taken for the failure of a later operation.
        krv::db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

DB_Element DB_DB::getWorld() const { return findElement("/*"); }

DB_Element DB_DB::getMark() const { return findElement("/**"); }

bool DB_DB::expunge(int32_t slot) {
    if (krv::db_expunge_user(number_, extractNumber_, fileToken_, slot) != 0) return true;
    const int32_t code = take_kernel_error();
    // Code 612 is accepted as success; any other code becomes the number of a message in module 6.
    if (code == 612) return true;
    error_.Reset(6, code);
    return false;
}

// The system object's cache of DB elements follows the system and
// multi-location databases: parked, they are not to be read from it.
void DB_DB::suspend() {
    krv::db_suspend_db(number_);
    if (number_ == krv::kSystemDbno || number_ == krv::kMultiLocationDbno) DB_ExtractIndex::reset();
    removeFromDBLookup();
}

void DB_DB::restore() {
    krv::db_restore_db();
    // Reset on the way back as well as in suspend(), so nothing collected while the database was
    // parked is kept.
    if (number_ == krv::kSystemDbno || number_ == krv::kMultiLocationDbno) DB_ExtractIndex::reset();
    addToDBLookup();
}
