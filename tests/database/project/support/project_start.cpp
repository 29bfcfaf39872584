/*
 * Starts the kernel on a project already built and takes it down again. use_project comes first,
 * because the message file and attribute library that start opens are found through MUVOEXE. The
 * administration databases and the session then need a running kernel. start notes in its members
 * which files it has opened, and stop reads these to know what to close.
 */
#include "database/project/support/project_start.h"

#include <array>
#include <cstdlib>

#include "database/access/family_registration.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_module_table.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "tests/database/dictionary/dictionary_resets.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"

namespace krv::testing {

void use_project(const std::string& project_folder, const std::string& macro_folder) {
    ::setenv("ABC000", (project_folder + "/abc000").c_str(), 1);
    // An empty macro_folder leaves ABCMAC as it was, so a value from an earlier call in the same
    // process stays in force.
    if (!macro_folder.empty()) ::setenv("ABCMAC", macro_folder.c_str(), 1);
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    // The project code goes over as one character per word.
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
}

// The first step that fails ends the start with its text. Files opened by then stay open until
// stop() or the destructor closes them.
std::string ProjectKernel::start(const std::filesystem::path& work_folder, const KernelSettings& settings) {
    if (settings.reset_file_tokens) {
        fh_configure();
        // An attribute data file an earlier test left open holds a token
        // that may now name one of this kernel's files.
        reset_attlib_tables();
    }
    FITINI();
    // Starts nonzero, so a call that never set it would count as a failure.
    int32_t status = -1;
    MROPEN("/%MUVOEXE%/message.dat", status);
    if (status != 0) return "the message file did not open: " + std::to_string(status);
    messages_open_ = true;
    if (settings.attribute_library) {
        ATTOPE("/%MUVOEXE%/attlib.dat", status);
        if (status != 0) return "the attribute library did not open: " + std::to_string(status);
        attributes_open_ = true;
    }
    // The junk file must be open before DBCNFG, which is given its token. junk_ also tells stop
    // whether there is a file to close.
    if (!FHFIND((work_folder / "work.tmp").string(), "NEW,MODIFY", "DB,BL 512", junk_)) return FLSTXT();
    // Keys and values pair by position. The default settings give the junk token, 256000 words and
    // 10 databases. DBCNFG returns nothing here, so its outcome is read from db_last_error.
    const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, settings.incore_words, settings.max_databases};
    DBCNFG(keys, values, 3);
    if (db_last_error() != 0) return "the kernel refused its configuration: " + std::to_string(db_last_error());
    if (!DB_DBSchemaMngr::instance().openAllSchemas()) return "the schemas did not open";
    // The administration databases' computed attributes, as the database
    // library's start registers them.
    SYSPPG();
    PLZPPG();
    TRAPPG();
    started_ = true;
    return {};
}

// Undoes start from the kernel back to the message file. The flags and the token are cleared on
// the way, so the destructor may call this again after an explicit stop.
void ProjectKernel::stop() {
    if (started_) {
        DB_DBSchemaMngr::instance().closeAllSchemas();
        db_clear_error();
        DBCEND();
        started_ = false;
    }
    if (attributes_open_) ATCLOS();
    attributes_open_ = false;
    // Comes after DBCEND, since the kernel was configured on this file. A token of 0 means that
    // none was opened.
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    junk_ = 0;
    if (messages_open_) MRCLOS();
    messages_open_ = false;
}

// If system does not open, comms is never tried. After a failure the objects still sit in the
// caller's pointers, and misc is only constructed, so close_administration is still needed.
std::string open_administration(std::unique_ptr<DB_DB>& system, std::unique_ptr<DB_DB>& comms,
                                std::unique_ptr<DB_DB>* misc) {
    system = std::make_unique<DB_DBSystem>();
    comms = std::make_unique<DB_DBComms>();
    if (misc != nullptr) *misc = std::make_unique<DB_DBMisc>();
    if (!system->openRead(0)) return system->returnError().Format();
    if (!comms->openRead(0)) return comms->returnError().Format();
    return {};
}

void close_administration(std::unique_ptr<DB_DB>& system, std::unique_ptr<DB_DB>& comms,
                          std::unique_ptr<DB_DB>* misc) {
    // Goes in the reverse order of opening. misc itself may be null, and any of the pointers may
    // be empty, so both are tested. The result of close is dropped so that one failure does not
    // keep the others open.
    for (std::unique_ptr<DB_DB>* database : {misc, &comms, &system}) {
        if (database == nullptr) continue;
        if (*database) static_cast<void>((*database)->close());
        database->reset();
    }
}

// The module is set before SYSINE and SYSINI, so both run with the new module current.
void begin_session(int32_t module) {
    reset_session_values();
    set_current_module(module);
    SYSINE();
    SYSINI();
}

}  // namespace krv::testing
