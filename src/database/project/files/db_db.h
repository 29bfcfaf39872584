#pragma once
// DB_DB: the object layer's handle on one database file of the project, and
// its kinds. An ordinary database or extract (DB_DBGen) is described by its DB
// element in the system database; the administration databases have fixed
// numbers; DB_DBFile is made from a file name alone. Objects register
// themselves by number and by file token in two static maps that never own
// them; the constructing code owns an object and deletes it through the
// virtual destructor, and an object owns its chain of parent extracts.
//
// Each area of operations has its own section below, which states its own
// access, and its own .cpp file: the object, its kinds and lookups
// (db_db.cpp, db_db_kinds.cpp, db_db_lookups.cpp, db_db_file_names.cpp,
// db_db_debug.cpp), opening and closing (db_db_open.cpp), error reporting
// (db_db_errors.cpp), sessions and headers (db_db_sessions.cpp), work
// (db_db_work.cpp), creating and rebuilding (db_db_create.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"
#include "database/project/files/db_kernel_code_messages.h"
#include "runtime/messages/mr_message.h"

class QU_Buffer;

class DB_DB {
public:
    // ---- the object and its kinds (f-db)

    DB_DB(const DB_DB&) = delete;
    DB_DB& operator=(const DB_DB&) = delete;
    // Unregisters the object, deletes its parent chain and gives the number
    // back to the object it displaced, reopened in its restore mode. The
    // object's own file is closed by its owner first.
    virtual ~DB_DB();

    // Virtual slots 1 to 7: what each kind answers.
    virtual DB_Element dbele() const = 0;
    virtual std::string printName() const = 0;
    virtual std::string name() const = 0;
    virtual int32_t fino() const = 0;
    virtual bool foreign() const = 0;
    virtual int32_t area() const = 0;
    // Three characters.
    virtual std::string project() const = 0;

    const std::string& openMode() const { return openMode_; }
    int32_t fileToken() const { return fileToken_; }
    int32_t number() const { return number_; }
    bool controled() const { return controled_; }
    bool variant() const { return variant_; }
    bool isExtract() const { return isExtract_; }
    bool isWorking() const { return isWorking_; }
    bool plurionPrimary() const { return plurionPrimary_; }
    int32_t concurrency() const { return concurrency_; }
    // 0 update, 1 multiwrite, 2 overwrite.
    static constexpr int32_t kUpdateAccess = 0;
    static constexpr int32_t kMultiwriteAccess = 1;
    static constexpr int32_t kOverwriteAccess = 2;
    int32_t access() const { return access_; }
    // 0 explicit, 1 off, 2 implicit.
    int32_t claimMode() const { return claimMode_; }
    // The database type, 1 to 13.
    int32_t type() const { return type_; }
    // Its elements come in pairs named by SPSF, claimed and released together.
    static constexpr int32_t kTellanType = 7;
    int32_t extractNumber() const { return extractNumber_; }
    const DB_DB* parentExtract() const { return parentExtract_; }
    DB_DB* parentExtract() { return parentExtract_; }
    const DB_DB* childExtract() const { return childExtract_; }
    DB_DB* childExtract() { return childExtract_; }
    const std::string& getFileName() const { return fileName_; }
    const std::string& getRestoreMode() const { return restoreMode_; }
    void setRestoreMode(std::string_view mode) { restoreMode_ = mode; }
    bool mayBeOpenedInWrite() const { return mayBeOpenedInWrite_; }
    void setMayBeOpenedInWrite(bool may) { mayBeOpenedInWrite_ = may; }
    static DB_DB* writeableOverwriteDB() { return writeableOverwriteDB_; }

    // Open in the kernel; a file open in the file layer only does not count.
    bool isRead() const { return openMode_ == "READ"; }
    bool isWrite() const { return openMode_ == "WRITE"; }
    bool isShare() const { return openMode_ == "SHARE"; }
    bool isOpen() const { return isRead() || isWrite() || isShare(); }

    // ---- lookups (f-db)

    // The registered object of the number, or null; with a message, a miss
    // leaves 43/62 in it.
    static DB_DB* findDB(int32_t number);
    static DB_DB* findDB(int32_t number, MR_Message& error);
    // Extract 0: the registered object; otherwise the object of that extract
    // number in its parent chain (itself first), or null.
    static DB_DB* findDB(int32_t number, int32_t extract);
    // A miss leaves 43/61.
    static DB_DB* findDBFromToken(int32_t token, MR_Message& error);
    // The first registered object, by ascending number, whose printName is
    // exactly the name; findDBAny also tries each object's parent chain.
    static DB_DB* findDB(std::string_view name);
    static DB_DB* findDBAny(std::string_view name);
    // Appends the registered objects of the elements' databases, each once,
    // by ascending number; result is not cleared.
    static void findDB(const std::vector<DB_Element>& elements, std::vector<DB_DB*>& result);
    static DB_DB* findType(int32_t type);
    // The object of the kernel's current element's database.
    static DB_DB* currentDB();
    void makeCurrent() const;

    // ---- construction (f-db)

    // The object of the database that a DB element describes: the registered
    // one when it was made from the same element; otherwise a new DB_DBGen
    // that displaces (closes and unregisters) the registered one until it is
    // deleted. Null with the reason in error. The caller owns a new object.
    static DB_DB* construct(const DB_Element& dbele, MR_Message& error);
    // A new unregistered object beside the registered one.
    static DB_DB* constructNoLookup(const DB_Element& dbele, MR_Message& error);
    // An object for an existing file, its number, extract, type and access
    // read from the file's header; registered like construct.
    static DB_DB* constructFromFileName(const std::string& name, MR_Message& error);

    // Writes the database's state to the debug stream while it is open.
    void printDebug() const;

    // ---- open and close (f-open)
public:
    // Each open answers true at once in its own mode and otherwise closes
    // the object first. The file alone: "FILEREAD" for an update database,
    // "FILEWRITE" for the others, whose file is opened for queued reading.
    bool openFileRead();
    bool openFileWrite();
    // Into the kernel with the whole chain of parent extracts; session 0 is
    // the latest. A refusal leaves the object "CLOSED".
    bool openRead(int32_t session);
    bool openWrite();
    // Overwrite databases only (43/55).
    bool openShare();
    // Always ends "CLOSED"; false when the kernel or the file layer refused
    // a step, after the unsaved work was thrown away.
    bool close();
    // Back to the restore mode; "READ" reopens the latest session.
    bool closeRestore();
    // Gives back every claim of a multiwrite (or controlled) database open
    // for writing (implemented in db_db_release.cpp).
    bool release();
    // Claims the listed elements for this session's user, into the extract
    // first (up the extract tree) where they need it and implicit allows;
    // the elements whose claim is refused are reported in the message
    // (implemented in db_db_claims.cpp).
    bool claim(const std::vector<DB_Element>& elements, bool implicit) const;
    // Claims the elements into this extract from the extract tree, without
    // a user claim; claimRectify does it again for elements the extract
    // should hold already, as an explicit claim without a reservation.
    bool extractClaim(const std::vector<DB_Element>& elements, bool implicit) const;
    bool claimRectify(const std::vector<DB_Element>& elements) const;
    // Claims into this extract every primary element that its claim table
    // does not hold yet, in groups of 100.
    bool checkClaim() const;
    // Raises the reference buckets of the extract family above the sequence
    // numbers of this file's elements; leaves the file closed (implemented
    // in db_db_buckets.cpp).
    bool updateBucketList();
    // Gives the listed elements' claims back; the ones the kernel keeps
    // are reported and stay claimed.
    bool release(const std::vector<DB_Element>& elements) const;

    // Claim lists, read from the claim table; a file of the wrong access or
    // kind gives an empty list (implemented in db_db_claim_lists.cpp).
    // Every entry as the file reads it now (multiwrite or controlled files).
    void myClaims(std::vector<DB_Element>& elements) const;
    // The entries of the latest session held by the holder (multiwrite).
    void userClaims(int32_t holder, std::vector<DB_Element>& elements) const;
    // Whether the latest session holds every element of the list for the
    // child extract (multiwrite; false for an empty list).
    bool heldForChild(const std::vector<DB_Element>& elements, int32_t childExtract) const;
    // The elements claimed to this extract, or a controlled file's named
    // claimed elements; claimsControl keeps only the named ones.
    void claimsTo(std::vector<DB_Element>& elements) const;
    void claimsControl(std::vector<DB_Element>& elements) const;
    // The entries of the latest session held by anybody but the holder (this
    // session's slot when not given), with their holder words (multiwrite).
    void claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders, int32_t holder) const;
    void claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const;
    // claimsFrom on this file and on every owning extract above it, each
    // parent asked for the holders other than its child extract.
    void claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders, int32_t holder) const;
    void claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const;
    // The oldest session of the unbroken run back from the latest whose
    // claim table holds the element; 0 when the latest does not hold it, or
    // for a file that is neither an extract nor controlled, or a variant.
    int32_t getClaimedSession(const DB_Element& element) const;

protected:
    // The reservation of the named elements in the document-management tool
    // of a controlled file; the refused ones leave the list.
    bool edmsClaim(std::vector<DB_Element>& elements) const;
    // The kernel's user claim; the elements that first need an extract claim
    // go to needExtract when implicit allows (or there is no parent).
    bool userClaim(const std::vector<DB_Element>& elements, bool implicit,
                   std::vector<DB_Element>& needExtract) const;
    // Claims into this extract, up the tree as needed; sent when the request
    // went to another location, which grants it later.
    bool extractClaimUp(std::vector<DB_Element> elements, bool implicit, std::vector<DB_Element>& granted,
                        bool reserved, bool& sent) const;
    // Run on the owning file: claims out of it into the child extract; the
    // elements this file must first claim from its own parent go to needUp.
    bool extractClaimFrom(const std::vector<DB_Element>& elements, int32_t childExtract, int32_t childSession,
                          std::vector<DB_Element>& granted, std::vector<int32_t>& stamps,
                          std::vector<DB_Element>& needUp) const;
    // Records the elements as claimed in this extract, with their stamps.
    bool extractClaimLocal(const std::vector<DB_Element>& elements, const std::vector<int32_t>& stamps) const;

    // The kernel's release of the elements, or of every claim, with the
    // listeners told of what came free.
    bool internalRelease(const std::vector<DB_Element>& elements) const;
    bool internalRelease() const;
    // Appends the elements of the kernel's error list of a partial release;
    // a Tellan partner released alongside is claimed again.
    void internalReleaseFailures(std::vector<DB_Element>& failures) const;

    // Raises this file's header buckets to follow the highest sequence of
    // each bucket in the map, never lowering one; the buckets its header
    // does not hold stay in the map.
    bool checkBucketList(std::map<int32_t, int32_t>& buckets);

    // The list an operation of that access-control kind works on: without
    // duplicates, every element primary and allowed, and for a Tellan file
    // the partners named by SPSF added (implemented in db_db_list_checks.cpp).
    bool prepareList(const std::vector<DB_Element>& elements, int32_t kind, std::vector<DB_Element>& out) const;
    // 2/632 for each element that is not primary.
    bool checkPrimary(const std::vector<DB_Element>& elements) const;
    // Access control of that kind on each element (kind 0: none), an element
    // gone since the extract base checked as it was there.
    bool checkAccessControl(const std::vector<DB_Element>& elements, int32_t kind) const;

private:
    // The file is open for writing and uses claims (2/608 for an update file
    // that is not controlled); the errors are cleared.
    bool checkClaimsUsed() const;

public:

protected:
    // Each records its message and answers false when it does not pass.
    bool checkDBOpen() const;
    bool checkFileOpen() const;
    bool checkWrite() const;
    bool checkMultiWrite() const;
    bool checkExtractWrite() const;
    bool checkExtract() const;

    // The file layer's open code: concurrency * 100 + code, file kind 11.
    bool openFile(int32_t code);
    // Creates the file; neither the mode is checked nor the token registered.
    bool openFileNew();
    bool closeFile();
    // The tokens and extract numbers of this file and its parents' files,
    // this one first, the master last; what opened stays open on failure.
    bool openExtractTree(int32_t code, std::vector<int32_t>& tokens, std::vector<int32_t>& extracts);
    bool openParentExtract(int32_t code, std::vector<int32_t>& tokens, std::vector<int32_t>& extracts);
    // The parents' files, the master's first.
    void closeExtractTree();

private:
    // The file name as the file layer takes it; false, with the file layer's
    // FTL status recorded, for a name longer than it takes.
    bool handOverFileName(std::vector<int32_t>& counted) const;
    bool closeUnlessClosed();
    void removeFromTokenLookup();
    // 43/428, 43/429 or 43/45 for the kernel's refusal, and the files closed.
    void recordRefusedOpen();
    void recordCheckFailure(int number) const;

    // ---- error reporting (f-open)
public:
    const MR_Message& returnError() const { return error_; }

protected:
    // Clears the errors of this object and of its whole parent chain.
    void clearErrors() const;
    // 43/41 with the file layer's last status text.
    void setFileError(int32_t status) const;
    // 43/50; the kernel's error is cleared.
    void setSessionError(int32_t session) const;
    // Takes and clears the kernel's error and embeds its messages; the
    // top-level message is left to the caller.
    void addErrors() const;
    // Embed the message of a refused claim in the database or in an extract.
    void addClaimError(const DB_Element& element, int32_t code, int32_t holder) const;
    void addExClaimError(const DB_Element& element, int32_t code, int32_t holder) const;
    // Name insert `insert` := who holds a claim: a user's slot when
    // positive, this extract when 0, another extract when negative.
    void addUserName(int32_t holder, int insert, MR_Message& message) const;
    // Moves the parent extract's errors into this object's.
    void appendParentErrors() const;

private:
    void embedClaimError(DB_KernelCodeTable table, const DB_Element& element, int32_t code,
                         int32_t holder) const;

    // ---- sessions and headers (f-work)
public:
    // Session reads ask about this object's own extract. Integer reads give 0
    // when they fail; a failed read leaves 43/50 (sessions) or 43/413
    // (header fields) in the error. On a file open in the file layer only,
    // and without a child extract, they read the bare file.

    // The session the database shows; 0 when it is not open.
    int32_t currentSession() const;
    // The latest session from the header; 0 when it cannot be read.
    int32_t latestSession() const;
    // Every session, latest first.
    void allSessions(std::vector<int32_t>& sessions) const;
    bool previousSession(int32_t session, int32_t& previous) const;
    // The parent extract's session that the session is linked to; 0 when none.
    bool linkedSession(int32_t session, int32_t& linked) const;
    int32_t linkedSession() const;
    // The newest session, counted back from the current one, whose date cut
    // to the minute is not later than when (year, month, day * 24 + hour,
    // minute * 60 + second).
    bool sessionBeforeDate(const std::array<int32_t, 4>& when, int32_t& session) const;
    bool description(int32_t session, std::string& text) const;
    bool username(int32_t session, std::string& text) const;
    // "hh:mm dd Mmm yyyy".
    bool date(int32_t session, std::string& text) const;
    bool primaryFlag(int32_t session, int32_t& flag) const;
    // Session 0: the latest.
    int32_t fileSize(int32_t session) const;
    bool sessionInfo(int32_t extract, int32_t session, int32_t key, int32_t& value) const;
    bool sessionInfo(int32_t extract, int32_t session, int32_t key, std::string& value) const;
    bool sessionInfo(int32_t extract, int32_t session, int32_t key, std::vector<int32_t>& value) const;
    bool headerInfo(int32_t extract, int32_t key, int32_t& value) const;
    // The bucket list's references come as two words each.
    bool headerInfo(int32_t extract, int32_t key, std::vector<int32_t>& value) const;
    // Through the kernel's open database; 43/415 when it refuses or only the
    // file is open.
    bool setHeaderInfo(int32_t key, int32_t value) const;
    bool setHeaderInfo(int32_t key, const std::vector<int32_t>& value) const;
    bool hasChangedThisSession() const;
    // Rereads the claim lists of the extract chain.
    void claimsLatest() const;
    // The extract and session from which this extract's own work is counted.
    bool extractBase(int32_t& extract, int32_t& session) const;
    int32_t extractParentNumber() const;
    int32_t extractChildNumber() const;
    // The end of the child extract chain; the const form stops at a closed
    // child.
    DB_DB* leafExtract();
    const DB_DB* leafExtract() const;

    // Shows the database as it was at the extract's session (extract 0: this
    // one; 0, 0: the current session again), until switchBackSession; false
    // when it cannot. The switch is kept in the leaf extract.
    bool switchToOldSession(int32_t extract, int32_t session) const;
    bool switchToLatestSession() const;
    bool switchBackSession() const;
    bool isSwitched() const;
    void currentSwitch(int32_t& extract, int32_t& session) const;

    // Only while the file alone is open for writing (43/398).
    bool setCompactNumber(int32_t count);
    // Writes a copy of the old session as a new one; leaves the database
    // closed.
    bool cloneSession(int32_t session, const std::string& comment);

    // The element of that name in this database; the null element when none.
    DB_Element findElement(const std::string& name) const;
    DB_Element getWorld() const;
    DB_Element getMark() const;
    // Removes a dead user's slot from the file; a user without claims is no
    // failure.
    bool expunge(int32_t slot);
    // Parks the database in the kernel and out of the lookups, and back.
    void suspend();
    void restore();

private:
    // The file is open in the file layer only and answers for itself.
    bool fileOnly() const;
    void setHeaderError(int32_t message, int32_t key) const;

    // ---- work (f-work)
public:
    // Each keeps the caller's current element; false with 43/363, 43/360 or
    // 43/365 when the kernel refuses, true when there is nothing to do.
    bool getWork();
    bool saveWork(const std::string& comment);
    bool quitWork();

private:
    // Brings the view up to the current session; answers the view before.
    int32_t advanceView();
    // Tells the listeners of the changes between two sessions of this extract.
    void reportSessions(int32_t from, int32_t to);

    // ---- flush, issue and extract release (f-work)
public:
    // The extract's saved work that its parent does not hold yet becomes a
    // new session of the parent; flush then brings the extract up to the
    // parent's new state where the parent is primary here, the form without
    // refresh never. Issue flushes, then gives the claims back; extract
    // release gives them back alone (implemented in db_db_flush.cpp and
    // db_db_extract_release.cpp).
    bool flush(const std::string& comment);
    bool flush(const std::vector<DB_Element>& elements, const std::string& comment);
    bool flushWithoutRefresh(const std::string& comment);
    bool flushWithoutRefresh(const std::vector<DB_Element>& elements, const std::string& comment);
    bool issue(const std::string& comment);
    bool issue(const std::vector<DB_Element>& elements, const std::string& comment);
    bool extractRelease();
    bool extractRelease(const std::vector<DB_Element>& elements);
    // The parent's sessions the extract does not hold yet come in; a full
    // refresh does it from the top of the chain down, each level where its
    // database is primary here. Drop throws away the extract's saved work
    // that its parent does not hold (implemented in db_db_refresh.cpp).
    bool refresh(const std::string& comment);
    bool fullRefresh(const std::string& comment);
    bool drop(const std::string& comment);
    bool drop(const std::vector<DB_Element>& elements, const std::string& comment);

protected:
    bool internalFlush(const std::string& comment, bool fromIssue);
    bool internalFlush(const std::vector<DB_Element>& elements, const std::string& comment, bool fromIssue);
    bool internalFlushWithoutRefresh(const std::string& comment, bool fromIssue);
    bool internalFlushWithoutRefresh(const std::vector<DB_Element>& elements, const std::string& comment,
                                     bool fromIssue);
    bool internalExtractRelease(bool fromIssue);
    bool internalExtractRelease(const std::vector<DB_Element>& elements, bool fromIssue);
    // Appends the elements the kernel kept in the extract in a partial
    // release (a Tellan partner recorded in the extract again is kept with
    // them); answers how many entries the kernel listed.
    int32_t keptInExtract(std::vector<DB_Element>& kept) const;
    // Unsaved work (43/387 from checkNotModified), and saved work of the
    // extract that its parent does not hold.
    bool isModified() const;
    bool checkNotModified() const;
    bool isExtractModified() const;
    // Access control of that kind on every element the extract's work
    // changed since its base (implemented in db_db_list_checks.cpp).
    bool checkAccessControl(int32_t kind) const;
    // The parent extract can be written at this location.
    bool parentPrimaryHere() const;
    // The other location's refusal (module 1) with the inserts it left.
    void embedRemoteRefusal(int32_t status) const;
    // The parent's half of a release of the pairs (all but them when whole):
    // here with its transaction, or asked of the parent's primary location
    // and then forgotten in this location's copy of the parent.
    bool releaseInParent(bool whole, const std::vector<int32_t>& pairs, int32_t count, bool fromIssue,
                         bool messageSet) const;
    // Records the step under the command and operation of that name.
    void storeTransaction(std::string_view name, bool failed) const;
    // The record of a step whose parent's half another location carries
    // out: made waiting before the request (unless one is under way, as an
    // issue's flush leaves it for its release), then settled with the
    // request's status (cancelled: taken back unanswered) and failed
    // meaning the step failed here as well. Without a waiting record the
    // step is recorded as storeTransaction does (implemented in
    // db_db_flush.cpp).
    void beginRemoteRecord(std::string_view name) const;
    void settleRemoteRecord(std::string_view name, int32_t status, bool failed) const;
    bool remoteRecordWaiting() const { return !remoteRecord_.isNull(); }
    std::array<int32_t, 2> remoteRecordWords() const;

    // ---- creating and rebuilding (f-work)
public:
    // A new master file for this object's number, left open for writing.
    bool create();
    // A new extract file under the parent extract at its session, left closed.
    bool createExtract(int32_t session);
    // Rebuilds the database in a temporary file beside the old one and leaves
    // it open for writing there, until replaceWithTemporaryFile or
    // deleteTemporaryFile decides.
    bool createTemporaryFile(int32_t session);
    bool deleteTemporaryFile();
    // Puts the temporary file in the old one's place in one step; on a
    // failure the old file is untouched and the temporary one still named.
    bool replaceWithTemporaryFile();

private:
    void refuseNewFile();
    void abandonTemporaryFile();
    bool deleteFileNamed(const std::string& name);

protected:
    // ---- the object and its kinds, protected part (f-db)

    DB_DB() = default;

    // Virtual slots 8 to 10: the kind-specific steps of save work and get
    // work, and a step that every kind leaves empty.
    virtual void specialCaseSavework();
    virtual void specialCaseGetwork();
    virtual void concrete() {}
    // A database that holds the users' password hashes: its files are the
    // owner's alone.
    virtual bool keepsSecrets() const { return false; }

    // The MDB also points a database at its batch-mode copy.
    friend class DB_MDB;
    void setFileName(std::string name) { fileName_ = std::move(name); }
    void addToDBLookup();
    void addToTokenLookup();
    void removeFromDBLookup();
    // Builds the chain of parent extract objects up to the master.
    bool constructParentExtract();

    // ---- file names (f-db)

    // Longest name the file layer is handed.
    static constexpr std::size_t kMaxFileNameLength = 50;
    // "/%", the project code, the three-digit area, "%/" and the project
    // code in lower case.
    void makeFileName(int32_t area, std::string& name) const;

    // ---- members (f-db)

    // Written by const operations too: a failed read records its reason.
    mutable MR_Message error_;
    std::string openMode_ = "CLOSED";
    std::string restoreMode_ = "CLOSED";
    int32_t fileToken_ = 0;
    int32_t number_ = 0;
    int32_t concurrency_ = 3;
    int32_t access_ = 1;
    bool controled_ = false;
    bool variant_ = false;
    int32_t claimMode_ = 2;
    int32_t type_ = 0;
    bool plurionPrimary_ = false;
    int32_t extractNumber_ = 1;
    std::string fileName_;
    bool isExtract_ = false;
    bool isWorking_ = false;
    std::string savedFileName_;
    bool inDBLookup_ = false;
    bool inTokenLookup_ = false;
    DB_DB* parentExtract_ = nullptr;  // owned
    DB_DB* childExtract_ = nullptr;
    DB_DB* replacedDB_ = nullptr;
    int32_t viewSession_ = 0;
    bool mayBeOpenedInWrite_ = false;
    // The old session shown for reading, in the leaf extract; 0 = none.
    mutable DB_Element remoteRecord_;
    mutable int32_t switchSession_ = 0;
    mutable int32_t switchExtract_ = 0;

    static std::map<int32_t, DB_DB*> DBLookup_;
    static std::map<int32_t, DB_DB*> tokenLookup_;
    static DB_DB* writeableOverwriteDB_;

private:
    // ---- lookups, private part (f-db)

    // Registers the new object in place of the registered one of its number.
    static DB_DB* replaceRegistered(DB_DB* created, DB_DB* registered);
};

// An ordinary project database or extract, described by its DB element.
class DB_DBGen : public DB_DB {
public:
    DB_DBGen() = default;
    ~DB_DBGen() override = default;

    DB_Element dbele() const override { return dbele_; }
    std::string printName() const override;
    std::string name() const override;
    int32_t fino() const override;
    bool foreign() const override;
    int32_t area() const override;
    std::string project() const override;

    // Takes number, kind, access and file name from the element; false with
    // 43/44 when it is not a DB element.
    bool setFromDbele(const DB_Element& dbele);

protected:
    void resetFileName();
    // The name of the element's database with this object's project code:
    // the length, then one character per word. False, with words empty, for
    // a name longer than the file layer takes.
    bool constructFileName(const DB_Element& dbele, std::vector<int32_t>& words) const;
    static void appendDBFileName(int32_t fino, std::string& name);
    static void appendExtractFileName(int32_t number, int32_t extract, std::string& name);

private:
    friend class DB_DB;

    DB_Element dbele_;
};

// A database without a DB element.
class DB_DBOther : public DB_DB {
public:
    DB_Element dbele() const override { return DB_Element(); }
    std::string printName() const override { return name(); }
    bool foreign() const override { return false; }
    int32_t area() const override { return 0; }
};

// The administration databases: fixed number, type and access; file name
// from a suffix in area 0 of the current project.
class DB_DBAdmin : public DB_DBOther {
public:
    int32_t fino() const override { return number_; }
    std::string project() const override;

protected:
    DB_DBAdmin(int32_t number, int32_t type, int32_t access);
    void resetFileName(std::string_view suffix);
};

class DB_DBSystem : public DB_DBAdmin {
public:
    // The system database of a location of a multi-location project, or of
    // the project (empty location).
    explicit DB_DBSystem(std::string_view location = {});
    std::string name() const override { return "System DB"; }

protected:
    bool keepsSecrets() const override { return true; }
    // Brings the view up without telling the listeners, tells the module and
    // drops the index of DB elements, which the new sessions may change.
    void specialCaseGetwork() override;
};

class DB_DBPlurion : public DB_DBAdmin {
public:
    DB_DBPlurion();
    std::string name() const override { return "Plurion DB"; }
};

class DB_DBComms : public DB_DBAdmin {
public:
    DB_DBComms();
    std::string name() const override { return "Communication DB"; }

protected:
    void specialCaseSavework() override {}
    void specialCaseGetwork() override {}
};

class DB_DBMisc : public DB_DBAdmin {
public:
    DB_DBMisc();
    std::string name() const override { return "Miscellaneous DB"; }

protected:
    void specialCaseSavework() override {}
    void specialCaseGetwork() override {}
};

// A database object made from a file name alone.
class DB_DBFile : public DB_DBOther {
public:
    DB_DBFile() = default;
    std::string name() const override;
    int32_t fino() const override { return 0; }
    std::string project() const override { return "   "; }

};

// Around a temporary switch to an old session: remembers the database's
// switch and puts it back on restore.
class DB_SwitchMemo {
public:
    explicit DB_SwitchMemo(DB_DB* database);
    void restore();

private:
    DB_DB* database_;
    int32_t session_ = 0;
    int32_t extract_ = 0;
};

// Appends "name = " and the printName of an open database.
QU_Buffer& operator<<(QU_Buffer& buffer, const DB_DB& database);
