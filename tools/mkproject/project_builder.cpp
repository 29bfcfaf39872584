/*
 * Reads the authored text into Sources, has the database kernel make every database listed there,
 * and gives the folder its final name once all of that has succeeded. build_project goes straight
 * from read_sources to build_from; build_locations first derives one Sources for each location
 * with location_sources and then runs build_from on them in turn. build_from does its work in a
 * ".partial" folder while DatabaseBuilder makes the databases. The builder passes element names
 * from earlier databases to later ones, so the order of making matters as much as the content.
 * Failures travel back as lines in an Errors list beside a false result.
 */
#include "project_builder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "checks/clash/mapboxlib/map_boxes.h"
#include "database/access/family_registration.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "model/catalogue/catalogue_parameters.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "element_writer.h"
#include "kernel_use.h"
#include "platform/os/environment.h"
#include "platform/os/process.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "sample_text.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "system/text/passwords.h"

namespace mkproject {
namespace {

namespace fs = std::filesystem;

// The kernel as the module's start-up configures it.
constexpr int32_t kIncoreWords = 5'120'000;
// Handed to the kernel at its start in build_from. The builder leaves ordinary databases open
// until the end, so the number open at once grows with the list.
constexpr int32_t kOpenDatabases = 310;
// Goes with every saveWork call, so each database made here carries the same words on its saved
// work.
constexpr const char* kSaveComment = "Sample project built by mkproject";
// The user whose password the environment gives, and the variable.
constexpr const char* kPasswordUser = "/SYSTEM";
constexpr const char* kPasswordVariable = "MKPROJECT_PASSWORD";

using Errors = std::vector<std::string>;

// The list and the contents are parallel: contents[i] belongs to list.databases[i]. Whoever adds
// to one must add to the other in the same place, since DatabaseBuilder and location_sources both
// look up content by the database's index.
struct Sources {
    DatabaseList list;
    std::vector<DatabaseContent> contents;  // in the list's order
    // Filled by location_sources alone; after read_sources it is empty, so a project without
    // locations makes no extracts.
    std::vector<ExtractEntry> extracts;     // made after every database
};

// Reads in binary, so line ends reach the parsers as they are in the file. An empty file is no
// failure: streaming an empty buffer marks the output stream as failed, not the input, and the
// text comes back empty. On failure the caller's text keeps its old value.
bool read_whole_file(const fs::path& path, std::string& text, Errors& errors) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    text = buffer.str();
    return true;
}

// The content of a design database made empty, and of the spooling and
// schematic databases, whose tables list design elements and whose elements
// take their names.
constexpr int32_t kDesignDatabaseType = 1;
// Databases of this type get reference tables, and those still open when a design database is made
// supply the geometry for its map.
constexpr int32_t kCatalogueDatabaseType = 2;
constexpr int32_t kSpoolingDatabaseType = 6;
constexpr int32_t kSchematicDatabaseType = 9;
// Goes through the same reader as an authored file, so an emptied database takes the same path as
// a full one from there on.
constexpr std::string_view kWorldAlone = "WORL /*\n";

// A fault in the list ends the reading at once, as nothing else can be found without it. Faults in
// content files are gathered over all the databases, so one run reports them together, and the
// answer is false if there was even one.
bool read_sources(const fs::path& folder, const BuildOptions& options, Sources& sources, Errors& errors) {
    std::vector<SourceError> faults;
    std::string text;
    const fs::path list_file = folder / "databases.txt";
    if (!read_whole_file(list_file, text, errors)) return false;
    if (!read_database_list(text, list_file.string(), sources.list, faults)) {
        for (const SourceError& fault : faults) errors.push_back(describe(fault));
        return false;
    }
    for (const DatabaseEntry& entry : sources.list.databases) {
        const fs::path file = folder / entry.content_file;
        DatabaseContent content;
        // The flag empties a listed database but does not drop it: it keeps its number, its
        // element and its place in the list. Its content file is not opened at all, so it may even
        // be absent.
        const bool world_alone = options.empty_model && entry.kind == DatabaseKind::described &&
                                 (entry.type == kDesignDatabaseType || entry.type == kSpoolingDatabaseType ||
                                  entry.type == kSchematicDatabaseType);
        if (world_alone) {
            text = kWorldAlone;
        } else if (!read_whole_file(file, text, errors)) {
            // The blank content holds the place of the unreadable file, so that the contents after
            // it stay at the index of their own list entries.
            sources.contents.push_back(std::move(content));
            continue;
        }
        if (!read_database_content(text, file.string(), content, faults)) {
            for (const SourceError& fault : faults) errors.push_back(describe(fault));
            // The list of faults is shared by all the files; without clearing it, the faults of
            // one file would be reported again with those of the next.
            faults.clear();
        }
        sources.contents.push_back(std::move(content));
    }
    // This looks at the whole list the caller passed, so the caller must hand in an empty one or
    // earlier errors would count as a failure here.
    return errors.empty();
}

// A message and the messages embedded in it, one line each.
void add_message(const MR_Message& message, Errors& errors) {
    errors.push_back(message.Format());
    std::vector<MR_Message> embedded;
    message.RetrieveEmbeddedMessages(embedded);
    for (const MR_Message& inner : embedded) errors.push_back("  " + inner.Format());
}

// The parameter is unsigned because std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The access word of an overwrite database in the list (0 update, 1 multiwrite).
constexpr int32_t kOverwriteAccess = 2;

// Serves the error text alone: 2 gives "overwrite", while -1 or 3 gives "unknown" rather than
// reading outside the table.
const char* access_word(int32_t access) {
    static constexpr const char* kWords[] = {"update", "multiwrite", "overwrite"};
    return access >= 0 && access <= 2 ? kWords[access] : "unknown";
}

// The databases of the project, made and written in order: the
// multi-location database when there is one, the system database (it holds
// the DB elements), then comms and misc, then the ordinary databases as
// listed.
class DatabaseBuilder {
public:
    // Both arguments are kept as references, so the sources and the password must outlive the
    // builder. build_from therefore declares the password outside the block that holds the
    // builder.
    DatabaseBuilder(const Sources& sources, const std::optional<std::string>& password)
        : sources_(sources), password_(password) {}

    // Stops at the first failure, since later databases may refer to elements of the one that
    // failed. Extracts wait until every listed database is made. Whatever the outcome, the
    // databases still open are closed and their objects destroyed from last to first, which
    // clearing the vector would not promise.
    bool build(Errors& errors) {
        // Indexes are sorted instead of the entries, so that list and contents stay parallel. The
        // sort is stable to keep the listed order within a kind: a list of described, system,
        // comms, described gives the order 1, 2, 0, 3.
        std::vector<std::size_t> order(sources_.list.databases.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return rank(sources_.list.databases[a].kind) < rank(sources_.list.databases[b].kind);
        });
        bool built = true;
        for (std::size_t i : order) {
            if (!make(sources_.list.databases[i], sources_.contents[i], errors)) {
                built = false;
                break;
            }
        }
        for (const ExtractEntry& extract : sources_.extracts) {
            if (!built) break;
            built = make_extract(extract, errors);
        }
        // What a failure left open, and the system database last.
        for (auto db = made_.rbegin(); db != made_.rend(); ++db) {
            // Every object is closed even after a failure, but a close that fails then adds no
            // message, so the first cause stands alone in the errors.
            if (!(*db)->close() && built) {
                errors.push_back("database " + std::to_string((*db)->number()) + " cannot be closed:");
                add_message((*db)->returnError(), errors);
                built = false;
            }
        }
        while (!made_.empty()) made_.pop_back();
        return built;
    }

    int elements() const { return elements_; }
    std::size_t databases() const { return sources_.list.databases.size(); }

private:
    // A lower rank is made earlier. The numbers matter only in comparison with each other; the
    // last return covers a value outside the enumeration.
    static int rank(DatabaseKind kind) {
        switch (kind) {
            case DatabaseKind::plurion: return 0;
            case DatabaseKind::system: return 1;
            case DatabaseKind::comms: return 2;
            case DatabaseKind::misc: return 3;
            case DatabaseKind::described: return 4;
        }
        return 4;
    }

    // Takes one database through its whole making: object, check, create, content, password,
    // tables, map, save. The object joins made_ as soon as its file is created, so that a failure
    // in any later step leaves it where build() will close it.
    bool make(const DatabaseEntry& entry, const DatabaseContent& content, Errors& errors) {
        const std::string where = sources_.list.file + ":" + std::to_string(entry.line) + ": ";
        std::unique_ptr<DB_DB> db = object_of(entry, where, errors);
        if (!db) return false;
        // The object draws its identity from its own class or from the DB element, not from the
        // list. Comparing the two before create() catches a list that disagrees with the system
        // database's text before a file is made under the wrong number.
        if (db->number() != entry.number || db->type() != entry.type || db->access() != entry.access) {
            errors.push_back(where + "the database object answers number " + std::to_string(db->number()) +
                             ", type " + std::to_string(db->type()) + ", access " + access_word(db->access()));
            return false;
        }
        if (!db->create()) {
            errors.push_back(where + "database " + std::to_string(entry.number) + " cannot be created:");
            add_message(db->returnError(), errors);
            return false;
        }
        made_.push_back(std::move(db));
        DB_DB& made = *made_.back();
        ElementWriter writer;
        std::vector<SourceError> faults;
        // The content may refer to names made in earlier databases, passed in here. The names of
        // this database join that map only after the writing has succeeded.
        if (!writer.write(made.number(), content, earlier_names_, faults)) {
            for (const SourceError& fault : faults) errors.push_back(describe(fault));
            return false;
        }
        elements_ += writer.elements_made();
        earlier_names_.insert(writer.named().begin(), writer.named().end());
        // A multi-location project describes its transaction databases in
        // its multi-location database, made first so that the system
        // database can name its locations.
        if (entry.kind == DatabaseKind::plurion) system_names_ = writer.named();
        // insert leaves names already present untouched, so where both databases make the same
        // name, the one from the multi-location database stays. The password is stored afterwards
        // because its user is looked up in this map.
        if (entry.kind == DatabaseKind::system) {
            system_names_.insert(writer.named().begin(), writer.named().end());
            if (!store_password(where, errors)) return false;
        }
        // The order counts: the tables are marked before the map is built, and both come before
        // saveWork so that they are saved together with the content.
        if (entry.type == kDesignDatabaseType || entry.type == kCatalogueDatabaseType) mark_reference_tables(made);
        if (entry.type == kDesignDatabaseType) build_map(made);
        if (!made.saveWork(kSaveComment)) {
            errors.push_back(where + "the work on database " + std::to_string(entry.number) + " cannot be saved:");
            add_message(made.returnError(), errors);
            return false;
        }
        // The system and multi-location databases stay open for the DB
        // elements they hold, and
        // an ordinary one for the references of the databases after it, which
        // the kernel checks by visiting their targets; an overwrite database
        // open for writing keeps every other one from being opened so.
        if (entry.kind == DatabaseKind::system || entry.kind == DatabaseKind::plurion) return true;
        if (entry.kind == DatabaseKind::described && entry.access != kOverwriteAccess) return true;
        // Reached by comms, misc and overwrite databases. The object leaves made_ whether or not
        // the close succeeded, so build() does not try to close it a second time; the reference to
        // it must not be used after that.
        const bool closed = made.close();
        if (!closed) {
            errors.push_back(where + "database " + std::to_string(entry.number) + " cannot be closed:");
            add_message(made.returnError(), errors);
        }
        made_.pop_back();
        return closed;
    }

    // An extract file of a master made above: the master's object is closed
    // first, as the extract's object takes its number over, and the master's
    // file lists its new child.
    bool make_extract(const ExtractEntry& entry, Errors& errors) {
        // An extract has no line in databases.txt of its own, so its errors are told by name
        // instead of by line number.
        const std::string where = sources_.list.file + ": extract " + entry.name + ": ";
        const auto element = system_names_.find(entry.name);
        if (element == system_names_.end()) {
            errors.push_back(where + "the system database's text makes no such DB element");
            return false;
        }
        // The entry names its owner by element, while the open objects are known by number, so the
        // list translates one into the other. An owner that is not listed gives 0, and the search
        // below then looks for that number.
        const auto master = std::find_if(sources_.list.databases.begin(), sources_.list.databases.end(),
                                         [&](const DatabaseEntry& listed) { return listed.element == entry.owner; });
        const int32_t number = master == sources_.list.databases.end() ? 0 : master->number;
        for (auto db = made_.begin(); db != made_.end(); ++db) {
            // Finding no match is normal: a second extract of the same master comes here after the
            // first has already closed it. The loop ends right after the erase, as that makes its
            // iterator invalid.
            if ((*db)->number() != number) continue;
            if (!(*db)->close()) {
                errors.push_back(where + "its master cannot be closed:");
                add_message((*db)->returnError(), errors);
                return false;
            }
            made_.erase(db);
            break;
        }
        MR_Message error;
        // The extract's DB element was written with the system database, and its two reference
        // numbers lead the new object to its settings. The object is not put in made_; it lives
        // until this function returns.
        std::unique_ptr<DB_DB> extract(DB_DB::construct(DB_Element(DB_Ref(element->second[0], element->second[1])), error));
        if (!extract) {
            errors.push_back(where + "no database object:");
            add_message(error, errors);
            return false;
        }
        if (!extract->createExtract(0)) {
            errors.push_back(where + "cannot be created:");
            add_message(extract->returnError(), errors);
            return false;
        }
        // The owner's file was closed above and is opened again for writing here, just long enough
        // to enter the child in it.
        DB_DB* owner = extract->parentExtract();
        if (owner == nullptr || !owner->openFileWrite()) {
            errors.push_back(where + "its owner's file cannot be opened for writing");
            return false;
        }
        // The outcome is kept before the kernel's error is cleared. The close below is tested
        // first, so the owner's file is closed even when the entry was refused.
        const bool listed = krv::db_insert_extract(extract->number(), owner->fileToken(), owner->extractNumber(),
                                                   entry.extract) != 0;
        krv::db_clear_error();
        if (!owner->close() || !listed) {
            errors.push_back(where + "its owner's file does not list it");
            return false;
        }
        return true;
    }

    // A design database's map, built with its content and saved with it,
    // against the catalogues made before it, so that the project opens with
    // every map up to date. The map's boxes read the catalogue's geometry as
    // the module does; the families that give it are registered only for
    // the build, so that no content is written through them and the caller's
    // process (a test's) finds its registrations as they were.
    void build_map(const DB_DB& made) const {
        // This is a copy of the whole table, not a reference to it, so the families registered by
        // the next calls can be undone by assigning it back. The catalogue parameter value is kept
        // and put back in the same way around the map's building.
        const krv::PseudoRoutineTable registered = krv::pseudo_routine_table();
        int32_t parameters = 0;
        krv::QATINS(parameters);
        krv::KRVPPG();
        krv::CATPPG();
        krv::build_new_map(made.number(), catalogue_sessions());
        krv::pseudo_routine_table() = registered;
        krv::GATINS(parameters);
    }

    // The kernel keeps reference tables in every database it makes, which
    // the map's updates rely on.
    static void mark_reference_tables(const DB_DB& made) {
        krv::DSWIT(made.number());
        krv::GCWORL();
        // Written only if the two calls before it left no kernel error. The error is then cleared
        // so that a later check does not take it for its own; a failure here does not stop the
        // build.
        if (krv::db_last_error() == 0) krv::DPUTI(krv::name_code("RTAB"), 1);
        krv::db_clear_error();
    }

    // The catalogue databases open so far with their extracts and sessions.
    std::vector<int32_t> catalogue_sessions() const {
        // One flat run of three numbers for each catalogue, so two open catalogues give six. Only
        // databases still in made_ are seen: a catalogue listed after the design database, or
        // closed already because of its overwrite access, contributes nothing to that design's
        // map.
        std::vector<int32_t> vector;
        for (const std::unique_ptr<DB_DB>& db : made_) {
            if (db->type() != kCatalogueDatabaseType) continue;
            vector.insert(vector.end(), {db->number(), db->extractNumber(), db->currentSession()});
        }
        return vector;
    }

    // The four special kinds have classes of their own and need no DB element. A described
    // database is constructed from the DB element that names it, which must already have been
    // written; this is why the system database precedes it.
    std::unique_ptr<DB_DB> object_of(const DatabaseEntry& entry, const std::string& where, Errors& errors) {
        switch (entry.kind) {
            case DatabaseKind::system: return std::make_unique<DB_DBSystem>();
            case DatabaseKind::comms: return std::make_unique<DB_DBComms>();
            case DatabaseKind::misc: return std::make_unique<DB_DBMisc>();
            case DatabaseKind::plurion: return std::make_unique<DB_DBPlurion>();
            case DatabaseKind::described: break;
        }
        // The element name in the list must match the name in the written text exactly, as the map
        // compares whole strings.
        const auto found = system_names_.find(entry.element);
        if (found == system_names_.end()) {
            errors.push_back(where + "the system database's text makes no element " + entry.element);
            return nullptr;
        }
        const DB_Element dbele(DB_Ref(found->second[0], found->second[1]));
        MR_Message error;
        std::unique_ptr<DB_DB> db(DB_DB::construct(dbele, error));
        if (!db) {
            errors.push_back(where + "no database object from " + entry.element + ":");
            add_message(error, errors);
        }
        return db;
    }

    // Only the one-way form of the password reaches the database, and only
    // onto the user it belongs to.
    bool store_password(const std::string& where, Errors& errors) {
        // With no password given, or no such user in the text, there is nothing to store and the
        // build goes on.
        const auto user = system_names_.find(kPasswordUser);
        if (!password_ || user == system_names_.end()) return true;
        std::array<char, krv::password_stored_length> stored{};
        if (!krv::PWCODE(krv::PasswordAction::store, *password_, stored)) {
            errors.push_back(where + "the password of " + kPasswordUser + " cannot be hashed");
            return false;
        }
        // The put works on the current element, so the kernel is first moved to the user. The put
        // is skipped when that move fails, as it would otherwise land on whatever element was
        // current.
        krv::DGOTO(user->second);
        int32_t written = 0;
        if (krv::db_last_error() == 0) {
            krv::DPUTS(krv::pack_name("PASS"), std::string_view(stored.data(), stored.size()), written);
        }
        // The code is read before clearing, because the message below needs it, and the stored
        // form is wiped before either way out.
        const int32_t code = krv::db_last_error();
        krv::db_clear_error();
        krv::wipe_secret(stored);
        if (code != 0) {
            errors.push_back(where + "the password of " + kPasswordUser + " cannot be stored: kernel error " +
                             std::to_string(code));
            return false;
        }
        return true;
    }

    const Sources& sources_;
    const std::optional<std::string>& password_;
    // The databases open at this moment, in the order they were made. Closing runs backwards over
    // it, so those made first, on which the others depend, are closed last.
    std::vector<std::unique_ptr<DB_DB>> made_;
    // Names from the multi-location and system databases only. DB elements of databases and
    // extracts, and the user who gets the password, are looked up here and not in the wider map
    // below.
    std::map<std::string, ElementReference> system_names_;
    // The named elements of every database made so far, for the references
    // of a later one (the first database to make a name keeps it).
    std::map<std::string, ElementReference> earlier_names_;
    // Counts the elements the writer made from content; the extracts made afterwards add nothing
    // to it.
    int elements_ = 0;
};

// For a project code ABC the folders are abc000 and abcmac inside the partial folder, while the
// variables keep the code as it is written, ABC000 and ABCMAC.
bool prepare_folders(const fs::path& partial, const std::string& code, Errors& errors) {
    std::error_code failure;
    // create_directory answers false without an error when the folder is there already, so both
    // the answer and the error code are tested.
    if (!fs::create_directory(partial, failure) || failure) {
        errors.push_back(partial.string() + " cannot be made: " + failure.message());
        return false;
    }
    // The project's areas: <CODE>000 the databases, <CODE>MAC its macros.
    for (const std::string& suffix : {std::string("000"), std::string("MAC")}) {
        // The path is made absolute so that the variable still names the right folder if the
        // working directory changes.
        const fs::path area = fs::absolute(partial / lower(code + suffix), failure);
        if (failure || !fs::create_directory(area, failure) || failure) {
            errors.push_back(area.string() + " cannot be made: " + failure.message());
            return false;
        }
        // The variables belong to the process and are not restored afterwards. When several
        // locations are built, each build sets them anew to its own folders, as all of them share
        // one project code.
        if (!os::set_environment(code + suffix, area.string())) {
            errors.push_back("the area variable " + code + suffix + " cannot be set");
            return false;
        }
    }
    return true;
}

// Every check that can refuse the job comes before the first folder is made. From then on each
// failure removes the partial folder, and the rename at the end is the only step that makes the
// project appear under its own name.
BuildResult build_from(const Sources& sources, const std::string& named_folder) {
    BuildResult result;
    Errors& errors = result.errors;

    // "out/ABC/" is the folder "out/ABC", whose partial form lies beside it.
    std::string project_folder = named_folder;
    while (project_folder.size() > 1 && project_folder.back() == '/') project_folder.pop_back();
    const fs::path project(project_folder);
    const fs::path partial(project_folder + ".partial");
    std::error_code failure;
    // Checked before anything touches the disk: an empty name would otherwise lead to a folder
    // called just ".partial".
    if (project_folder.empty()) {
        errors.push_back("the project folder is not named");
        return result;
    }
    // symlink_status looks at the link itself, so even a link whose target is gone counts as
    // existing and is not built over.
    if (fs::exists(fs::symlink_status(project, failure))) {
        errors.push_back(project_folder + " exists already: mkproject makes a new project folder only");
        return result;
    }
    if (fs::exists(fs::symlink_status(partial, failure))) {
        errors.push_back(partial.string() + " is left from another run: remove it first");
        return result;
    }
    for (const char* variable : {"MUVOEXE", "MUVOWK"}) {
        if (!os::get_environment(variable)) {
            errors.push_back(std::string("the environment variable ") + variable + " is not set");
            return result;
        }
    }
    // Without a password the user keeps no PASS and cannot log in; one that
    // krvhost's password file cannot give back is refused as krvhost refuses it.
    if (auto given = os::get_environment(kPasswordVariable)) {
        // The variable is checked here, before any work, and this copy is wiped at once. The
        // password is read again below, just before the kernel needs it.
        const std::string_view fault = krv::password_fault(*given);
        krv::wipe_secret(*given);
        if (!fault.empty()) {
            errors.push_back(std::string("the environment variable ") + kPasswordVariable + " " + std::string(fault));
            return result;
        }
    }
    if (!prepare_folders(partial, sources.list.project, errors)) {
        // Some of the areas may have been made before the failure, so the whole partial folder
        // goes.
        fs::remove_all(partial, failure);
        return result;
    }
    std::array<int32_t, 3> code{};
    // Each character of the project code becomes one integer, the form in which USPROJ takes it.
    // The array has three places, so the code must not be longer than that.
    std::copy(sources.list.project.begin(), sources.list.project.end(), code.begin());
    krv::USPROJ(code);

    int elements = 0;
    bool built = false;
    std::optional<std::string> password = os::get_environment(kPasswordVariable);
    {
        // The block makes the lifetimes explicit: the builder goes first with its database
        // objects, then the kernel's use ends, and only after that is the folder renamed or
        // removed.
        tools::KernelUse kernel;
        if (kernel.start("mkproject", kIncoreWords, kOpenDatabases, errors)) {
            DatabaseBuilder builder(sources, password);
            built = builder.build(errors);
            elements = builder.elements();
        }
    }
    if (password) krv::wipe_secret(*password);
    if (built) {
        // The partial folder lies beside its target, so this is a change of name within one parent
        // folder and not a copy. If it fails, the build counts as failed and the finished
        // databases are removed below.
        fs::rename(partial, project, failure);
        if (failure) {
            errors.push_back(partial.string() + " cannot be renamed to " + project_folder + ": " + failure.message());
            built = false;
        }
    }
    if (!built) {
        fs::remove_all(partial, failure);
        return result;
    }
    result.built = true;
    // The number of databases is the length of the list, which includes the multi-location and
    // transaction databases added for a location but not its extracts.
    result.summary = "project " + sources.list.project + " built in " + project_folder + ": " +
                     std::to_string(sources.list.databases.size()) + " databases, " + std::to_string(elements) +
                     " elements";
    return result;
}

// ---- the multi-location form: one project folder a location

Scalar text_scalar(std::string text) {
    // The kind says which member carries the value, so the two must be set together; the same
    // holds for the three helpers that follow.
    Scalar scalar;
    scalar.kind = Scalar::Kind::text;
    scalar.text = std::move(text);
    return scalar;
}

// Carries the target's name and not its reference numbers, because no element exists yet while the
// content tree is being put together.
Scalar reference_scalar(std::string name) {
    Scalar scalar;
    scalar.kind = Scalar::Kind::reference;
    scalar.text = std::move(name);
    return scalar;
}

Scalar integer_scalar(int32_t value) {
    Scalar scalar;
    scalar.kind = Scalar::Kind::integer;
    scalar.integer = value;
    return scalar;
}

Scalar logical_scalar(bool value) {
    Scalar scalar;
    scalar.kind = Scalar::Kind::logical;
    scalar.logical = value;
    return scalar;
}

// Sets (or replaces) one setting of an element line.
void set(ElementLine& element, const std::string& attribute, Scalar value) {
    // Replacing in place keeps one setting for each attribute set this way and leaves the order of
    // the others alone. So a DBACC of 0 from the authored text becomes 1 when location_sources
    // sets it again, without a second DBACC appearing.
    Value put;
    put.items = {std::move(value)};
    for (Setting& setting : element.settings) {
        if (setting.attribute == attribute) {
            setting.value = put;
            return;
        }
    }
    element.settings.push_back({attribute, put});
}

// The line number is that of the authored entry which gave rise to the element, so that elements
// made by the program can still be traced to a place in the text.
ElementLine element_line(int line, std::string type, std::string name = {}) {
    ElementLine element;
    element.line = line;
    element.type = std::move(type);
    element.name = std::move(name);
    return element;
}

std::string location_element(const LocationEntry& location) { return "/" + location.id; }
std::string transaction_database(const LocationEntry& location) { return "/*TRANSACTION/" + location.id; }

// The settings of a DB element line as mkproject's sample writes them.
ElementLine db_line(int line, const std::string& name, int32_t number, int32_t file_number, int32_t extract,
                    int32_t type, int32_t access, const std::string& owner, bool primary) {
    // A database without an owner is passed with an empty owner name and becomes extract 1 of
    // itself in the transaction case; CLAI is 1 for extract 1 and 2 for any other.
    ElementLine db = element_line(line, "DB", name);
    set(db, "DBNO", integer_scalar(number));
    set(db, "FINO", integer_scalar(file_number));
    set(db, "AREA", integer_scalar(0));
    set(db, "EXTNO", integer_scalar(extract));
    set(db, "ISTYP", integer_scalar(type));
    set(db, "CRCY", integer_scalar(2));
    set(db, "CLAI", integer_scalar(extract == 1 ? 1 : 2));
    set(db, "DBACC", integer_scalar(access));
    // A missing owner is written as an explicit null, so that EXTOWN is present on every line made
    // here.
    Scalar none;
    none.kind = Scalar::Kind::null;
    set(db, "EXTOWN", owner.empty() ? none : reference_scalar(owner));
    set(db, "ISPRIM", logical_scalar(primary));
    return db;
}

// The multi-location database of every folder: the locations with their
// folders, the hub, and the team of the transaction databases.
DatabaseContent plurion_content(const LocationList& locations, const LocationEntry& here) {
    // Apart from the source lines noted on some elements, the content differs between the folders
    // in one thing: ISPRIM is true for the transaction database of the folder's own location and
    // false for the others.
    DatabaseContent content;
    content.file = locations.file;
    const int line = here.line;
    content.worlds.push_back(element_line(line, "WORL", "/*"));
    content.worlds.push_back(element_line(line, "WORL", "/*GS"));
    ElementLine teams = element_line(line, "WORL", "/*GT");
    ElementLine team = element_line(line, "TEAM", "/*TRANSACTION");
    ElementLine list = element_line(line, "TMDBLS");
    for (std::size_t i = 0; i < locations.locations.size(); ++i) {
        const LocationEntry& location = locations.locations[i];
        // Numbers run on from the first in the order of the locations: with a first number of 7000
        // the third location gets 7002. location_sources computes the same numbers for its list
        // entries, and make() refuses the database if the two disagree.
        const int32_t number = locations.first_transaction_database + static_cast<int32_t>(i);
        // Overwrite access: every session of the location records into it,
        // each holding it for writing only while it stores a record.
        list.members.push_back(db_line(location.line, transaction_database(location), number, number, 1, 12,
                                       kOverwriteAccess, {}, location.id == here.id));
    }
    team.members.push_back(std::move(list));
    teams.members.push_back(std::move(team));
    content.worlds.push_back(std::move(teams));
    content.worlds.push_back(element_line(line, "WORL", "/*GST"));
    // The first location listed is the hub, so the list must hold at least one. The reference
    // names a LOC line that is added to this same world further down.
    ElementLine world = element_line(line, "WORL", "/*GL");
    set(world, "HUBRF", reference_scalar(location_element(locations.locations.front())));
    ElementLine entries = element_line(line, "LOCLST");
    for (const LocationEntry& location : locations.locations) {
        // The folder is given relative to the project's own, since build_locations puts the
        // locations side by side: a folder called north becomes ../north, and the whole set can be
        // moved together.
        ElementLine loc = element_line(location.line, "LOC", location_element(location));
        set(loc, "LOCID", text_scalar(location.id));
        set(loc, "DESC", text_scalar(location.description));
        set(loc, "LNKSET", integer_scalar(1));
        set(loc, "LNKFLG", logical_scalar(true));
        set(loc, "LOCFLD", text_scalar("../" + location.folder));
        world.members.push_back(std::move(loc));
        ElementLine entry = element_line(location.line, "LOCENT");
        set(entry, "LOCID", text_scalar(location.id));
        set(entry, "LOCREF", reference_scalar(location_element(location)));
        entries.members.push_back(std::move(entry));
    }
    world.members.push_back(std::move(entries));
    content.worlds.push_back(std::move(world));
    return content;
}

// The DB element lines of a content tree, found by name.
ElementLine* find_line(std::vector<ElementLine>& lines, const std::string& name, std::vector<ElementLine>** holder) {
    // Searches depth first and returns the first match, a line before its members. An insert line
    // cannot match itself, but its members are still searched. The pointer goes into a vector, so
    // it is good only until something is added to the vector that holds the line.
    for (ElementLine& line : lines) {
        if (!line.insert && line.name == name) {
            // Gives the caller the list in which the line stands, so that a sibling can be put
            // beside it.
            if (holder != nullptr) *holder = &lines;
            return &line;
        }
        if (ElementLine* found = find_line(line.members, name, holder)) return found;
    }
    return nullptr;
}

// Every MDB's list of current databases that names the master names the
// extract instead: the location that works in the extract opens it, never
// the master primary elsewhere.
void open_extract_in_mdbs(std::vector<ElementLine>& lines, const std::string& master, const std::string& extract) {
    for (ElementLine& line : lines) {
        if (line.type == "MDB") {
            for (Setting& setting : line.settings) {
                // Other settings of the MDB that mention the master are left as they are. Within
                // the list only the matching item changes, so the order of the databases is kept.
                if (setting.attribute != "CURD") continue;
                for (Scalar& item : setting.value.items) {
                    if (item.kind == Scalar::Kind::reference && item.text == master) item.text = extract;
                }
            }
        }
        open_extract_in_mdbs(line.members, master, extract);
    }
}

// Every module that opens databases opens its location's transaction
// database for writing too, to record the extract operations carried out
// there; a module that names the type already keeps its own mode.
void open_transactions_in_modules(std::vector<ElementLine>& lines) {
    // Must equal the type given to the transaction databases in plurion_content and in
    // location_sources.
    constexpr int32_t kTransactionType = 12;
    for (ElementLine& line : lines) {
        // The members are visited before one is added, so the search does not run over its own
        // addition.
        open_transactions_in_modules(line.members);
        if (line.type != "RUNF") continue;
        bool opens = false;
        bool named = false;
        // Two questions are answered in one pass: whether the module has any CMMO at all, which is
        // taken to mean that it opens databases, and whether one of them already names type 12 as
        // its single integer TYNU.
        for (const ElementLine& member : line.members) {
            if (member.type != "CMMO") continue;
            opens = true;
            for (const Setting& setting : member.settings) {
                if (setting.attribute == "TYNU" && setting.value.items.size() == 1 &&
                    setting.value.items.front().kind == Scalar::Kind::integer &&
                    setting.value.items.front().integer == kTransactionType) {
                    named = true;
                }
            }
        }
        // A RUNF without any CMMO stays without one, and one that names the type gets no second
        // entry.
        if (!opens || named) continue;
        ElementLine mode = element_line(line.line, "CMMO");
        set(mode, "TYNU", integer_scalar(kTransactionType));
        set(mode, "MODE", text_scalar("Write"));
        line.members.push_back(std::move(mode));
    }
}

// A database without an entry in the primaries belongs to the first location, which is also the
// hub. Where a database has several entries, the first one counts.
std::string primary_of(const LocationList& locations, const std::string& database) {
    for (const PrimaryEntry& primary : locations.primaries) {
        if (primary.database == database) return primary.location;
    }
    return locations.locations.front().id;
}

// The sources of one location's folder: the sample's databases with the
// multi-location and transaction databases added, the system database
// naming its current location and the databases' primary locations, and the
// extracts' DB elements.
bool location_sources(const Sources& base, const LocationList& locations, const LocationEntry& here,
                      Sources& sources, Errors& errors) {
    // Works on a full copy, so the changes for one location do not show in the next, which starts
    // from the same base.
    sources = base;
    sources.extracts = locations.extracts;
    auto system = std::find_if(sources.list.databases.begin(), sources.list.databases.end(),
                               [](const DatabaseEntry& entry) { return entry.kind == DatabaseKind::system; });
    if (std::any_of(sources.list.databases.begin(), sources.list.databases.end(),
                    [](const DatabaseEntry& entry) { return entry.kind == DatabaseKind::plurion; })) {
        errors.push_back(sources.list.file + ": lists a multi-location database already");
        return false;
    }
    // The position of the system entry in the list is also that of its content. Everything the
    // system database must know about locations and extracts is changed in this tree before it is
    // written.
    DatabaseContent& content = sources.contents[static_cast<std::size_t>(system - sources.list.databases.begin())];
    const std::string current = location_element(here);
    ElementLine* status = find_line(content.worlds, "/*S", nullptr);
    if (status == nullptr) {
        errors.push_back(content.file + ": makes no status world /*S for the current location");
        return false;
    }
    set(*status, "CURLOC", reference_scalar(current));
    open_transactions_in_modules(status->members);
    // The locations are elements of the multi-location database and not of this one, so the
    // references to them set here have no line of their own in the system database's text. Their
    // names are entered as known from outside.
    for (const LocationEntry& location : locations.locations) content.outside.emplace(location_element(location), location.line);
    for (const DatabaseEntry& entry : base.list.databases) {
        if (entry.kind != DatabaseKind::described) continue;
        ElementLine* db = find_line(content.worlds, entry.element, nullptr);
        // Passed over here, but the build still fails later: object_of finds no element of that
        // name and reports it with the list's line.
        if (db == nullptr) continue;
        const std::string primary = primary_of(locations, entry.element);
        set(*db, "ISPRIM", logical_scalar(primary == here.id));
        // Names the primary location itself, while ISPRIM on the DB element says only whether it
        // is this folder's location.
        ElementLine member = element_line(db->line, "LOCMEM");
        const auto at = std::find_if(locations.locations.begin(), locations.locations.end(),
                                     [&](const LocationEntry& location) { return location.id == primary; });
        set(member, "CURLOC", reference_scalar(location_element(*at)));
        db->members.push_back(std::move(member));
    }
    // primary_of compares names and would silently ignore an entry for a database that does not
    // exist, so a misspelt name is caught here.
    for (const PrimaryEntry& primary : locations.primaries) {
        if (find_line(content.worlds, primary.database, nullptr) == nullptr) {
            errors.push_back(locations.file + ":" + std::to_string(primary.line) + ": the system database makes no " +
                             primary.database);
        }
    }
    constexpr int32_t kMultiwrite = 1;
    for (const ExtractEntry& extract : locations.extracts) {
        // The extract's DB line is to stand beside its owner's, in whichever list that is, so the
        // search also reports the list.
        std::vector<ElementLine>* siblings = nullptr;
        ElementLine* owner = find_line(content.worlds, extract.owner, &siblings);
        const auto listed = std::find_if(sources.list.databases.begin(), sources.list.databases.end(),
                                         [&](const DatabaseEntry& entry) { return entry.element == extract.owner; });
        if (owner == nullptr || listed == sources.list.databases.end()) {
            errors.push_back(locations.file + ":" + std::to_string(extract.line) + ": " + extract.owner +
                             " is no database of the list");
            // Goes on to the next extract so that all the wrong owners are reported together; the
            // last line of the function turns them into a failure.
            continue;
        }
        // Only a multiwrite file has extracts.
        listed->access = kMultiwrite;
        set(*owner, "DBACC", integer_scalar(kMultiwrite));
        // The extract takes the database number and type of its master and differs from it by
        // extract and file number. Its primary flag depends on where the extract is worked, not on
        // primary_of.
        ElementLine db = db_line(extract.line, extract.name, listed->number, extract.file_number, extract.extract,
                                 listed->type, listed->access, extract.owner, extract.location == here.id);
        // The extract is primary where it is worked, not where its owner is.
        const auto at = std::find_if(locations.locations.begin(), locations.locations.end(),
                                     [&](const LocationEntry& location) { return location.id == extract.location; });
        if (at != locations.locations.end()) {
            ElementLine member = element_line(extract.line, "LOCMEM");
            set(member, "CURLOC", reference_scalar(location_element(*at)));
            db.members.push_back(std::move(member));
        }
        // This may move the lines of the list to new memory, so the pointer to the owner must not
        // be used from here on; the next line takes the names from the extract's entry instead.
        siblings->push_back(std::move(db));
        // Done in the folder of the extract's own location alone. In every other folder the MDBs
        // go on naming the master.
        if (extract.location == here.id) open_extract_in_mdbs(content.worlds, extract.owner, extract.name);
    }
    // Added at the end of the list but made first, because the builder sorts by kind. Number, type
    // and access must be those the DB_DBPlurion object answers, or make() refuses the database.
    // The content file is not read for this entry: its content is built on the spot.
    DatabaseEntry plurion;
    plurion.line = here.line;
    plurion.number = 8188;
    plurion.kind = DatabaseKind::plurion;
    plurion.type = 11;
    plurion.access = 1;
    plurion.content_file = locations.file;
    sources.list.databases.push_back(plurion);
    sources.contents.push_back(plurion_content(locations, here));
    // One entry for each location in every folder, not just for its own. The element name is the
    // one plurion_content gives the DB line, which is how the builder finds it.
    for (std::size_t i = 0; i < locations.locations.size(); ++i) {
        DatabaseEntry transactions;
        transactions.line = locations.locations[i].line;
        transactions.number = locations.first_transaction_database + static_cast<int32_t>(i);
        transactions.element = transaction_database(locations.locations[i]);
        transactions.type = 12;
        transactions.access = kOverwriteAccess;
        transactions.content_file = locations.file;
        sources.list.databases.push_back(transactions);
        // A transaction database starts with its world alone, but its content must still be added
        // so that the contents match the list index for index.
        DatabaseContent empty;
        empty.file = locations.file;
        empty.worlds.push_back(element_line(transactions.line, "WORL", "/*"));
        sources.contents.push_back(std::move(empty));
    }
    return errors.empty();
}

}  // namespace

// Any fault in the authored text returns before a folder is made, as the sources must be complete
// before build_from starts.
BuildResult build_project(const std::string& data_folder, const std::string& project_folder, const BuildOptions& options) {
    BuildResult result;
    Sources sources;
    if (!read_sources(data_folder, options, sources, result.errors)) return result;
    return build_from(sources, project_folder);
}

// Reads the sample once, derives all the locations from it and builds them one after another, each
// with its own start of the kernel inside build_from.
BuildResult build_locations(const std::string& data_folder, const std::string& folder, const BuildOptions& options) {
    BuildResult result;
    Errors& errors = result.errors;
    Sources base;
    if (!read_sources(data_folder, options, base, errors)) return result;
    std::string text;
    const fs::path list_file = fs::path(data_folder) / "locations.txt";
    if (!read_whole_file(list_file, text, errors)) return result;
    LocationList locations;
    std::vector<SourceError> faults;
    if (!read_location_list(text, list_file.string(), locations, faults)) {
        for (const SourceError& fault : faults) errors.push_back(describe(fault));
        return result;
    }
    // All the sources are prepared before the first build, so a fault in the third location's
    // settings shows up before the first one has been written to disk.
    std::vector<Sources> each(locations.locations.size());
    for (std::size_t i = 0; i < each.size(); ++i) {
        if (!location_sources(base, locations, locations.locations[i], each[i], errors)) return result;
    }
    std::error_code failure;
    // An existing folder is accepted here, unlike the project folders inside it. If it cannot be
    // made, build_from fails on its first partial folder and gives the reason.
    fs::create_directories(folder, failure);
    std::vector<fs::path> built;
    for (std::size_t i = 0; i < each.size(); ++i) {
        const fs::path project = fs::path(folder) / locations.locations[i].folder;
        BuildResult one = build_from(each[i], project.string());
        if (!one.built) {
            // Both folders or none.
            for (const fs::path& made : built) fs::remove_all(made, failure);
            // The failing build has removed its own partial folder, and the loop above removes the
            // finished folders of this run. The folder around them stays, since it may have been
            // there before.
            result.errors = std::move(one.errors);
            return result;
        }
        built.push_back(project);
        // Summaries are joined with "; " from the second location on, each followed by its
        // location's id.
        result.summary += (result.summary.empty() ? "" : "; ") + one.summary + " (location " +
                          locations.locations[i].id + ")";
    }
    result.built = true;
    return result;
}

}  // namespace mkproject
