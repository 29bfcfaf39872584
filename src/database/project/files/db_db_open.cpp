// Opening and closing a database: its file in the file layer alone, or the
// file and those of its parent extracts in the file layer and the whole chain
// in the kernel, for reading, writing or sharing.
#include <string_view>
#include <vector>

#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/kernel_error.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/files/db_db.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"

namespace {

// Moves a database between CLOSED, the file modes and the kernel modes READ, WRITE and SHARE, with
// openMode_ as the state the checks and opens go by. A kernel open first closes whatever is open,
// then opens its own file and those of its parents, and hands the kernel the matching lists of
// extracts and tokens. Closing runs the other way: kernel first, then the parents' files, then its
// own. Failures are left in error_ and reported by a false return.
constexpr int32_t kDatabaseFileKind = 11;

// Open codes: the file layer's access word, below the concurrency's hundreds.
constexpr int32_t kOpenRead = 1;
constexpr int32_t kOpenModify = 3;
constexpr int32_t kOpenExclusiveModify = 5;
constexpr int32_t kOpenSharedRead = 6;
constexpr int32_t kOpenReadOnly = 7;

// The two kernel refusals that recordRefusedOpen gives a message of their own; other codes go out
// as a number in 43/45.
constexpr int32_t kSessionBeyondLatest = 618;
constexpr int32_t kBrokenExtractChain = 616;

// The name as the file layer takes it: its length, then one character per
// word.
std::vector<int32_t> counted_file_name(std::string_view name) {
    // The name "ab" becomes 2, 97, 98.
    std::vector<int32_t> counted;
    counted.reserve(name.size() + 1);
    counted.push_back(static_cast<int32_t>(name.size()));
    // Through unsigned char a byte above 127 stays positive, where a signed char would sign-extend
    // into a negative word.
    for (const char c : name) counted.push_back(static_cast<unsigned char>(c));
    return counted;
}

}  // namespace

// ---- checks ------------------------------------------------------------------------

bool DB_DB::checkDBOpen() const {
    // A parent opened for its child gets only a file mode, as the kernel mode is set on the child,
    // so the leaf's state counts too.
    if (isOpen() || leafExtract()->isOpen()) return true;
    error_.Reset(43, 47);
    return false;
}

bool DB_DB::checkFileOpen() const {
    if (openMode_ != "CLOSED") return true;
    error_.Reset(43, 48);
    return false;
}

bool DB_DB::checkWrite() const {
    if (openMode_ == "WRITE" || openMode_ == "SHARE") return true;
    recordCheckFailure(49);
    return false;
}

// Stricter than checkWrite: SHARE does not pass here. The mode is tested before the access, so a
// closed multiwrite database reports 49, not 382.
bool DB_DB::checkMultiWrite() const {
    if (openMode_ != "WRITE") {
        recordCheckFailure(49);
        return false;
    }
    if (access_ != kMultiwriteAccess) {
        recordCheckFailure(382);
        return false;
    }
    return true;
}

bool DB_DB::checkExtractWrite() const {
    if (!checkMultiWrite()) return false;
    if (isExtract_) return true;
    recordCheckFailure(383);
    return false;
}

bool DB_DB::checkExtract() const {
    if (isExtract_) return true;
    recordCheckFailure(408);
    return false;
}

void DB_DB::recordCheckFailure(int number) const {
    error_.Reset(43, number);
    error_.Name(1, printName());
}

// ---- the file layer ------------------------------------------------------------------

bool DB_DB::handOverFileName(std::vector<int32_t>& counted) const {
    // A longer name is refused rather than cut short: the cut name would be
    // another file's.
    if (fileName_.size() > kMaxFileNameLength) {
        krv::FHSETS("FTL");
        setFileError(0);
        return false;
    }
    counted = counted_file_name(fileName_);
    return true;
}

bool DB_DB::openFile(int32_t code) {
    std::vector<int32_t> name;
    if (!handOverFileName(name)) return false;
    int32_t status = 0;
    // The hundreds carry the concurrency and the rest the open code: concurrency 2 with code 3
    // gives 203. Codes must stay below 100 to keep the two apart.
    krv::FIOXST(name, concurrency_ * 100 + code, fileToken_, kDatabaseFileKind, status);
    if (status != 0) {
        setFileError(status);
        return false;
    }
    // Comes after the open because fileToken_ is the key. A database found through DBLookup_, or a
    // parent with a child below it, gets no token entry.
    if (!inDBLookup_ && childExtract_ == nullptr) addToTokenLookup();
    openMode_ = code == kOpenReadOnly || code == kOpenRead ? "FILEREAD" : "FILEWRITE";
    return true;
}

bool DB_DB::openFileRead() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::openFileRead");
    if (openMode_ == "FILEREAD") return true;
    if (!closeUnlessClosed()) return false;
    return openFile(access_ == kUpdateAccess ? kOpenReadOnly : kOpenSharedRead);
}

bool DB_DB::openFileWrite() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::openFileWrite");
    if (openMode_ == "FILEWRITE") return true;
    if (!closeUnlessClosed()) return false;
    return openFile(access_ == kUpdateAccess ? kOpenModify : kOpenExclusiveModify);
}

// The current mode is not looked at and no token entry is made; the object should be closed
// beforehand, since fileToken_ is handed to the call afresh.
bool DB_DB::openFileNew() {
    std::vector<int32_t> name;
    if (!handOverFileName(name)) return false;
    int32_t status = 0;
    krv::FIONEW(name, concurrency_ * 100 + kOpenModify, fileToken_, kDatabaseFileKind, status);
    if (status != 0) {
        setFileError(status);
        return false;
    }
    openMode_ = "FILEWRITE";
    return true;
}

bool DB_DB::closeFile() {
    bool ok = true;
    int32_t status = 0;
    krv::FICLU(fileToken_, status);
    if (status != 0) {
        setFileError(status);
        ok = false;
    }
    // Done whether or not the file layer refused the close, so the object ends CLOSED and can be
    // opened again; the refusal shows in the result and error_.
    removeFromTokenLookup();
    openMode_ = "CLOSED";
    return ok;
}

void DB_DB::removeFromTokenLookup() {
    if (!inTokenLookup_) return;
    // The token may since have been issued to a file another object registered.
    if (const auto found = tokenLookup_.find(fileToken_); found != tokenLookup_.end() && found->second == this) {
        tokenLookup_.erase(found);
    }
    inTokenLookup_ = false;
}

bool DB_DB::closeUnlessClosed() { return openMode_ == "CLOSED" || close(); }

// ---- extract trees ---------------------------------------------------------------------

bool DB_DB::openExtractTree(int32_t code, std::vector<int32_t>& tokens, std::vector<int32_t>& extracts) {
    if (!openFile(code)) return false;
    // Both lists start with this extract and then go upwards, one entry per file at the same
    // index. For extract 5 under 2 under 1, extracts ends as 5, 2, 1.
    tokens.assign(1, fileToken_);
    extracts.assign(1, extractNumber_);
    // The walk that follows uses parentExtract_, so the parents must be constructed first.
    if (!constructParentExtract()) return false;
    // Parents are not opened for modification, even when this file is: they get the read-only code
    // if the child has it, else the plain read code.
    return openParentExtract(code == kOpenReadOnly ? kOpenReadOnly : kOpenRead, tokens, extracts);
}

bool DB_DB::openParentExtract(int32_t code, std::vector<int32_t>& tokens, std::vector<int32_t>& extracts) {
    for (DB_DB* parent = parentExtract_; parent != nullptr; parent = parent->parentExtract_) {
        if (!parent->openFile(code)) {
            // Callers look at the error of the database they asked to open, so the parent's is
            // copied down.
            error_ = parent->error_;
            return false;
        }
        tokens.push_back(parent->fileToken_);
        extracts.push_back(parent->extractNumber_);
    }
    return true;
}

void DB_DB::closeExtractTree() {
    if (parentExtract_ == nullptr) return;
    // Recursion closes from the top down: for 5 under 2 under 1, file 1 goes first, then 2. The
    // file of the object called on stays open, so callers follow with closeFile.
    parentExtract_->closeExtractTree();
    if (parentExtract_->openMode_ != "CLOSED") parentExtract_->closeFile();
    parentExtract_->switchSession_ = 0;
}

// ---- the kernel ------------------------------------------------------------------------

void DB_DB::recordRefusedOpen() {
    // The files are open by now although the kernel refused them, so after the message is built
    // the parents' files and this one are closed again.
    const int32_t code = take_kernel_error();
    if (code == kSessionBeyondLatest) {
        error_.Reset(43, 428);
    } else if (code == kBrokenExtractChain) {
        error_.Reset(43, 429);
    } else {
        error_.Reset(43, 45);
        error_.Int(1, code);
    }
    error_.Name(1, printName());
    closeExtractTree();
    closeFile();
}

bool DB_DB::openRead(int32_t session) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::openRead");
    // A database already in READ returns before session is used; reading it at another session
    // takes a close first.
    if (openMode_ == "READ") return true;
    if (!closeUnlessClosed()) return false;
    std::vector<int32_t> tokens;
    std::vector<int32_t> extracts;
    if (!openExtractTree(kOpenReadOnly, tokens, extracts)) return false;
    const auto count = static_cast<int32_t>(tokens.size());
    if (krv::db_open_read_db(number_, access_, extracts, tokens, count, session) == 0) {
        recordRefusedOpen();
        return false;
    }
    openMode_ = "READ";
    viewSession_ = currentSession();
    return true;
}

bool DB_DB::openWrite() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::openWrite");
    if (openMode_ == "WRITE") return true;
    if (!closeUnlessClosed()) return false;
    int32_t code = kOpenModify;
    if (access_ == kMultiwriteAccess) {
        // A multiwrite database opens its own file with the read code, even for writing; only the
        // kernel open that follows makes the mode WRITE.
        code = kOpenRead;
    } else if (access_ == kOverwriteAccess) {
        // One overwrite database at a time may be open for writing. The close above has already
        // cleared the pointer if it was this one, so a pointer found here belongs to another
        // database.
        if (writeableOverwriteDB_ != nullptr) {
            error_.Reset(43, 417);
            error_.Name(1, printName());
            error_.Name(2, writeableOverwriteDB_->printName());
            return false;
        }
        code = kOpenExclusiveModify;
    }
    std::vector<int32_t> tokens;
    std::vector<int32_t> extracts;
    if (!openExtractTree(code, tokens, extracts)) return false;
    const auto count = static_cast<int32_t>(tokens.size());
    if (krv::db_open_write_db(number_, access_, extracts, tokens, count) == 0) {
        recordRefusedOpen();
        return false;
    }
    openMode_ = "WRITE";
    viewSession_ = currentSession();
    // Set only once the kernel has accepted, so a refused open does not block other overwrite
    // databases.
    if (access_ == kOverwriteAccess) writeableOverwriteDB_ = this;
    return true;
}

bool DB_DB::openShare() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::openShare");
    if (openMode_ == "SHARE") return true;
    if (!closeUnlessClosed()) return false;
    // Tested after the close, so a database of another access that was open ends up closed when
    // sharing is refused.
    if (access_ != kOverwriteAccess) {
        error_.Reset(43, 55);
        return false;
    }
    std::vector<int32_t> tokens;
    std::vector<int32_t> extracts;
    if (!openExtractTree(kOpenModify, tokens, extracts)) return false;
    const auto count = static_cast<int32_t>(tokens.size());
    if (krv::db_open_shared_db(number_, access_, extracts, tokens, count) == 0) {
        error_.Reset(43, 45);
        error_.Int(1, take_kernel_error());
        error_.Name(1, printName());
        // The parents' files too: they were opened for this share alone.
        closeExtractTree();
        closeFile();
        return false;
    }
    openMode_ = "SHARE";
    viewSession_ = currentSession();
    return true;
}

bool DB_DB::close() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::close");
    if (openMode_ == "CLOSED") return true;
    bool ok = true;
    // Claims go back while the mode is still WRITE and the kernel has the database open, because
    // release checks for write mode. Its result does not stop the close.
    if (openMode_ == "WRITE" && access_ == kMultiwriteAccess) release();
    if (isOpen()) {
        // The extract index is reset whenever one of these two databases leaves the kernel.
        if (number_ == krv::kSystemDbno || number_ == krv::kMultiLocationDbno) DB_ExtractIndex::reset();
        if (writeableOverwriteDB_ == this) writeableOverwriteDB_ = nullptr;
        if (krv::db_close_db(number_) == 0) {
            error_.Reset(43, 57);
            error_.Int(1, take_kernel_error());
            error_.Name(1, printName());
            // The second close must find no error pending; its own failures
            // are already told by 43/57.
            if (krv::db_quit(number_) == 0) take_kernel_error();
            if (krv::db_close_db(number_) == 0) take_kernel_error();
            ok = false;
        }
        // The kernel part is over but the file is still open, hence a file mode until closeFile
        // sets CLOSED.
        openMode_ = "FILEREAD";
        switchSession_ = 0;
    }
    // Reached after a failed kernel close too, so the files are closed in either case.
    closeExtractTree();
    if (!closeFile()) ok = false;
    return ok;
}

bool DB_DB::closeRestore() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::closeRestore");
    // Already being in the wanted mode costs no close. Otherwise, with READ open and WRITE to
    // restore, the database is closed and then opened for writing.
    if (openMode_ == restoreMode_) return true;
    if (!close()) return false;
    if (restoreMode_ == "CLOSED") return true;
    if (restoreMode_ == "WRITE") return openWrite();
    // Session 0 is passed, not the session viewed before.
    if (restoreMode_ == "READ") return openRead(0);
    // Modes other than CLOSED, WRITE and READ are not reopened: the database stays closed and the
    // result is false.
    return false;
}
