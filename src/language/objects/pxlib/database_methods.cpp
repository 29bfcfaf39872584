// The DB and MDB methods: an MDB's current and deferred databases and the
// user's access to them, a database's texts by name, its MDBs, its latest
// session and its file's size. Each finds its element again by the object's
// NAME (or reference), since other sessions change the system database at
// any time.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/administration_lookup.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "language/values/expression_errors.h"
#include "module/current_element.h"
#include "system/files/file_utilities.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kDbType = name_code("DB");
constexpr int32_t kMdbType = name_code("MDB");
constexpr int32_t kCurrentDatabases = name_code("CURD");
constexpr int32_t kOwner = name_code("OWNER");
constexpr int32_t kLatestSession = name_code("LASTSN");
constexpr int32_t kPrimacy = name_code("PRIMDB");
constexpr int32_t kFileName = name_code("FILEDB");
// The walk in PXDBM stops as soon as this many MDBs have been collected.
constexpr int32_t kMostMdbs = 1000;
// Read-only, and the kind of a database file, for FIOXST.
constexpr int32_t kReadOnlyOpen = 7;
constexpr int32_t kDatabaseFile = 11;
constexpr std::size_t kLongestText = 1000;

// The texts ATTRIBUTE reads by name, and the names ATTRIBUTES lists.
struct DbText {
    std::string_view name;
    int32_t attribute;
};
// These seven names are plain text reads and need no code of their own. The other four in
// kDbAttributeNames (NAME, REFNO, NUMBER and TEAM) have branches in database_attribute, so a new
// attribute needs an entry in the list and either a row here or a branch there.
constexpr std::array<DbText, 7> kDbTexts{{{"TYPE", name_code("TYPEDB")},
                                          {"FOREIGN", name_code("FOREDB")},
                                          {"FILE", kFileName},
                                          {"PRIMARY", kPrimacy},
                                          {"ACCESS", name_code("ACCEDB")},
                                          {"CLAIM", name_code("CLAIDB")},
                                          {"DESCRIPTION", name_code("DESC")}}};
constexpr std::array<std::string_view, 11> kDbAttributeNames{"NAME",   "TYPE",    "REFNO",  "FOREIGN",
                                                             "NUMBER", "FILE",    "PRIMARY", "ACCESS",
                                                             "CLAIM",  "DESCRIPTION", "TEAM"};
// Indexed by the access mode itself, so the order must stay 0, 1, 2.
constexpr std::array<std::string_view, 3> kModeTexts{"N", "R", "RW"};

std::optional<std::string> database_text(std::span<const int32_t, 2> element, int32_t attribute) {
    return px_getter_text(element, kDbType, attribute, 0, kLongestText);
}

// The current databases of an MDB element, at most 300.
std::vector<AdminElement> current_databases(std::span<const int32_t, 2> mdb) {
    // Each reference takes two words, so the buffer is twice the limit and reference i lies at
    // words 2i and 2i + 1; with a count of 2, words 0 to 3 are read. The count is clamped before
    // the loop so that it cannot index past the buffer, and a getter error gives an empty list.
    std::vector<int32_t> words(2 * static_cast<std::size_t>(kMaxCurrentDatabases));
    int32_t count = 0;
    int32_t status = 0;
    GATREF(mdb, kMdbType, kCurrentDatabases, 0, 0, 0, words, count, status);
    std::vector<AdminElement> databases;
    if (status != 0) return databases;
    for (int32_t i = 0; i < std::clamp(count, 0, kMaxCurrentDatabases); ++i) {
        databases.push_back({words[2 * static_cast<std::size_t>(i)], words[2 * static_cast<std::size_t>(i) + 1]});
    }
    return databases;
}

// The MDB element the object names: found, or an answer to return (the
// empty array of an unset NAME, or the ERROR of a name not found).
std::optional<int32_t> find_mdb(std::span<const int32_t> tokens, AdminElement& mdb, int32_t empty) {
    // An empty optional tells the caller to go on with mdb filled; any value is the caller's final
    // answer. The callers create their array first and pass its token as empty, so an unset NAME
    // yields an empty array and not an error.
    if (tokens.empty()) return empty;
    if (const int32_t error = px_find_object_element(tokens[0], kMdbKind, mdb); error != 0) return error;
    if (is_null_reference(mdb)) return empty;
    return std::nullopt;
}

// The team owning a database element: its team database list's owner, or
// for an extract kept elsewhere, its master's.
AdminElement owning_team(std::span<const int32_t, 2> database) {
    AdminElement at{database[0], database[1]};
    // Each turn moves one step up the extract chain, from a database to its master. The bound ends
    // the loop even if the references run in a circle. The current position is moved and kernel
    // errors may be left behind, so the caller keeps the position and clears the error, as the
    // TEAM branch does.
    for (int32_t step = 0; step < kLongestExtractChain; ++step) {
        if (!reach(at)) return {};
        // Both references are read before reach(owner), which moves the position off the database;
        // read afterwards, the master would come from the wrong element. When the owner is a team
        // database list, the position is already on that list, so reading OWNER once more gives
        // the team.
        const AdminElement owner = read_reference(kOwner);
        const AdminElement master = read_reference(kExtractOwner);
        if (!is_null_reference(owner) && reach(owner) && current_type() == kTeamDatabaseList) {
            return read_reference(kOwner);
        }
        if (is_null_reference(master)) return {};
        at = master;
    }
    return {};
}

// The database's reference from the object; the NXERUS error when a word
// is missing, or 0.
int32_t database_of(int32_t object, AdminElement& database) {
    // The element comes from the object's two reference words, not from its NAME, and each is cut
    // toward zero to an integer. If either is unset, database is left alone and the error token is
    // returned.
    const std::optional<double> first = px_real_member(object, "REF1");
    const std::optional<double> second = px_real_member(object, "REF2");
    if (!first || !second) return NXERUS(1, "ATTRIBUTE", 9);
    database = {static_cast<int32_t>(std::trunc(*first)), static_cast<int32_t>(std::trunc(*second))};
    return 0;
}

// One attribute of the database by name, with its project's databases open.
int32_t database_attribute(std::string_view name, int32_t object, std::span<const int32_t, 2> database) {
    // NAME is answered from the object's own member, without reading the element; an unset one
    // gives an empty STRING.
    if (name == "NAME") return px_new_string(px_string_member(object, "NAME").value_or(std::string()));
    if (name == "REFNO") return px_new_string(px_reference_text(database));
    for (const DbText& text : kDbTexts) {
        if (name != text.name) continue;
        // The STRING is created before the read, so a getter that gives nothing returns an unset
        // STRING and not an error. NUMBER below works the same way: 7001 becomes "7001", and a
        // failed read leaves the STRING unset.
        const int32_t result = px_new_object("STRING", false);
        if (const auto value = database_text(database, text.attribute)) px_set_string(result, *value);
        return result;
    }
    if (name == "NUMBER") {
        int32_t number = 0;
        int32_t status = 0;
        GATIN1(database, kDbType, kDatabaseNumber, number, status);
        const int32_t result = px_new_object("STRING", false);
        if (status == 0) px_set_string(result, std::to_string(number));
        return result;
    }
    if (name == "TEAM") {
        // owning_team walks away from the current position, hence the keeper. Its kernel errors
        // are cleared because a database without a team is an ordinary answer here, returned as 0.
        const KeptPosition kept;
        const AdminElement team = owning_team(database);
        take_kernel_error();
        if (is_null_reference(team)) return 0;
        const int32_t result = px_new_object("TEAM", false);
        PXGTM(result, team);
        return result;
    }
    return 0;
}

// Attribute names are compared exactly, so the asked name is brought to upper case without
// trailing blanks: "name  " becomes "NAME". Accented Latin-1 letters also lie 32 above their
// capitals (233 becomes 201); 247 is left out because it is the division sign, not a letter.
std::string upper_trimmed(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 224 && byte != 247)) c = static_cast<char>(byte - 32);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string_view px_mode_text(std::span<const int32_t, 2> database, int32_t mode) {
    // Elsewhere than at its primary location a database is only read.
    if (mode == 2 && ISPLZN()) {
        // Write access stands only if the primacy text begins with "P"; a missing or empty text
        // counts as not primary, so mode 2 drops to 1 and reads "R". The clamp below keeps the
        // index inside the table: -1 gives "N".
        const std::optional<std::string> primacy = database_text(database, kPrimacy);
        if (!primacy || primacy->empty() || primacy->front() != 'P') mode = 1;
    }
    return kModeTexts[static_cast<std::size_t>(std::clamp(mode, 0, 2))];
}

int32_t px_new_string(std::string_view text) {
    const int32_t result = px_new_object("STRING", false);
    px_set_string(result, text);
    return result;
}

int32_t PXCDB(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return px_construct(tokens, kDbKind, "pxutil/PXCDB");
}

int32_t PXCMDB(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return px_construct(tokens, kMdbKind, "pxutil/PXCMDB");
}

int32_t PXMDBC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXMDBC");
    PxArray result;
    AdminElement mdb{};
    if (const auto answer = find_mdb(tokens, mdb, result.token)) return *answer;
    // Goes through current_databases as PXMDBM does, so for an unchanged MDB entry i here and mode
    // i there belong to the same database.
    for (const AdminElement& database : current_databases(mdb)) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXMDBD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXMDBD");
    PxArray result;
    AdminElement mdb{};
    if (const auto answer = find_mdb(tokens, mdb, result.token)) return *answer;
    // Deferred databases are the MDB's members that are not current: with A and B current and
    // members A, B and C, the answer holds C. They are gathered as references first, and the DB
    // objects are built only after the walk, so filling them cannot disturb it.
    const std::vector<AdminElement> current = current_databases(mdb);
    std::vector<AdminElement> deferred;
    {
        const KeptPosition kept;
        if (reach(mdb)) {
            walk_members([&] {
                const AdminElement database = read_reference(kOwnReference);
                // A member without a reference ends the walk, not just this step; what was
                // gathered before it is still returned.
                if (is_null_reference(database)) return false;
                const bool is_current = std::any_of(current.begin(), current.end(), [&](const AdminElement& c) {
                    return EQREF(c, database);
                });
                if (!is_current) deferred.push_back(database);
                return true;
            });
        }
        take_kernel_error();
    }
    for (const AdminElement& database : deferred) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXMDBM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXMDBM");
    PxArray result;
    AdminElement mdb{};
    if (const auto answer = find_mdb(tokens, mdb, result.token)) return *answer;
    for (const AdminElement& database : current_databases(mdb)) {
        // The mode starts at 0 for each database, so one for which GETMOD sets nothing reads "N".
        // The error is cleared inside the loop so that a failure on one database does not carry
        // over to the next.
        int32_t mode = 0;
        GETMOD(database, mode);
        take_kernel_error();
        result.append_token(px_new_string(px_mode_text(database, mode)));
    }
    return result.token;
}

int32_t PXDBMM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBMM");
    // The engine reads every member through ATTRIBUTE: the object's own
    // words and project, which no attribute of the element names, are its
    // members as they stand.
    if (tokens.size() >= 2) {
        // These three names are answered at once from the object. They must be caught before the
        // checks below, which themselves need the reference words and PROJECT, and this path opens
        // no project.
        if (const std::optional<std::string> asked = px_string(tokens[1])) {
            const std::string name = upper_trimmed(*asked);
            if (name == "REF1" || name == "REF2" || name == "PROJECT") return ZEKGSM(tokens[0], name);
        }
    }
    int32_t answer = 0;
    AdminElement database{};
    std::optional<std::string> project;
    // The checks run in a fixed order and the first failure supplies the answer: reference words,
    // then the attribute name, then PROJECT. In NXERUS the 1 goes with the object and the 2 with
    // the name argument.
    if (tokens.empty()) {
        answer = NXERUS(1, "ATTRIBUTE", 9);
    } else if (const int32_t error = database_of(tokens[0], database); error != 0) {
        answer = error;
    } else if (const std::optional<std::string> name = tokens.size() < 2 ? std::nullopt : px_string(tokens[1]);
               !name) {
        answer = NXERUS(2, "ATTRIBUTE", 9);
    } else if (project = px_string_member(tokens[0], "PROJECT"); !project) {
        answer = NXERUS(1, "ATTRIBUTE", 9);
    } else {
        // The project code is compared as three words, one character each, padded with blanks:
        // "AB" becomes "A", "B", blank. Without the padding a short code would never equal a
        // current one filled out with blanks.
        std::array<int32_t, 3> code{' ', ' ', ' '};
        for (std::size_t i = 0; i < code.size() && i < project->size(); ++i) {
            code[i] = static_cast<unsigned char>((*project)[i]);
        }
        std::array<int32_t, 3> current{};
        UQPROJ(current);
        const bool other = code != current;
        int32_t flag = 0;
        // Another project's databases are opened only when the code differs from the current one,
        // and PBEND runs only under the same condition, so the two stay paired. A flag other than
        // 0 skips both the read and PBEND, and the answer stays 0.
        if (other) PGSBEG(code, flag);
        if (flag == 0) {
            answer = database_attribute(upper_trimmed(*name), tokens[0], database);
            take_kernel_error();
            if (other) PBEND();
        }
    }
    // Reached after failed checks as well as after a read; only the early return for the object's
    // own members goes round it. The error is taken once more so that nothing from IDGOCE stays
    // pending.
    IDGOCE();
    take_kernel_error();
    return answer;
}

int32_t PXDBAM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBAM");
    PxArray result;
    for (const std::string_view name : kDbAttributeNames) result.append_token(px_new_string(name));
    return result.token;
}

int32_t PXDBLS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBLS");
    if (tokens.empty()) return 0;
    AdminElement database{};
    if (const int32_t error = px_find_object_element(tokens[0], kDbKind, database); error != 0) return error;
    if (is_null_reference(database)) return 0;
    int32_t session = 0;
    int32_t status = 0;
    GATIN1(database, kDbType, kLatestSession, session, status);
    const int32_t result = px_new_object("DBSESS", false);
    // A failed read of the latest session is passed on as session 0, so the caller still gets a
    // DBSESS object for the database.
    PXGSS(result, database, status == 0 ? session : 0);
    return result;
}

int32_t PXDBM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBM");
    PxArray result;
    if (tokens.empty()) return result.token;
    AdminElement database{};
    if (const int32_t error = px_find_object_element(tokens[0], kDbKind, database); error != 0) return error;
    if (is_null_reference(database)) return result.token;
    // The MDBs holding the database, in the order of the MDB world.
    std::vector<AdminElement> mdbs;
    {
        const KeptPosition kept;
        if (reach_named(kSystemDbno, "/*M")) {
            walk_members([&] {
                // The MDB's reference is read before the inner walk, which moves on to the MDB's
                // own members. The inner walk stops at the first match, so a database listed twice
                // in an MDB still adds that MDB once.
                const AdminElement mdb = read_reference(kOwnReference);
                bool holds = false;
                walk_members([&] {
                    holds = EQREF(read_reference(kOwnReference), database);
                    return !holds;
                });
                if (holds && !is_null_reference(mdb)) mdbs.push_back(mdb);
                // Returning false ends the outer walk, here once 1000 MDBs are held.
                return static_cast<int32_t>(mdbs.size()) < kMostMdbs;
            });
        }
        take_kernel_error();
    }
    for (const AdminElement& mdb : mdbs) result.append("MDB", PXGMDB, mdb);
    return result.token;
}

int32_t PXDBSZ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBSZ");
    // The REAL is created unset and returned as it is whenever a step fails, so an unset result
    // means the size could not be read; no ERROR token is made here.
    const int32_t result = px_new_object("REAL", false);
    if (tokens.empty()) return result;
    const std::optional<double> first = px_real_member(tokens[0], "REF1");
    const std::optional<double> second = px_real_member(tokens[0], "REF2");
    if (!first || !second) return result;
    const AdminElement database{static_cast<int32_t>(std::trunc(*first)), static_cast<int32_t>(std::trunc(*second))};
    const std::optional<std::string> file = database_text(database, kFileName);
    if (!file || file->empty()) return result;
    // The file name is passed as counted text: its length in the first word, then one byte to a
    // word, so "ab" becomes 2, 97, 98.
    std::vector<int32_t> counted{static_cast<int32_t>(file->size())};
    for (const char c : *file) counted.push_back(static_cast<unsigned char>(c));
    int32_t token = 0;
    int32_t status = 0;
    FIOXST(counted, kReadOnlyOpen, token, kDatabaseFile, status);
    if (status != 0) return result;
    int32_t dbno = 0;
    int32_t extract = 0;
    int32_t template_type = 0;
    int32_t size = 0;
    int32_t writer = 0;
    int32_t access = 0;
    DQFILE(token, dbno, extract, template_type, size, writer, access);
    // The outcome of DQFILE is taken before the file is closed, so that closing cannot change it.
    // FICLU then runs whether or not the read worked, since the file is open from here on, and the
    // size is stored only after a good read.
    const bool read = take_kernel_error() == 0;
    FICLU(token, status);
    if (read) ZEKSRV(result, size);
    return result;
}

}  // namespace krv
