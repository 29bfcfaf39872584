/*
 * Brings up the message file, the attribute file, the junk file, the kernel's configuration and
 * the schemas in that order, and takes them down in the opposite one. start() stops at the first
 * step that fails and notes in the members how far it came; the destructor reads those members to
 * see what there is to undo. After a false return the caller therefore only has to let the object
 * go.
 */
#include "kernel_use.h"

#include <array>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "platform/os/process.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"

namespace tools {
namespace {

// A message and the messages embedded in it, one line each.
void add_message(const MR_Message& message, std::vector<std::string>& errors) {
    errors.push_back(message.Format());
    // Goes one level down: messages embedded in an inner one are not fetched by themselves.
    std::vector<MR_Message> embedded;
    message.RetrieveEmbeddedMessages(embedded);
    for (const MR_Message& inner : embedded) errors.push_back("  " + inner.Format());
}

}  // namespace

bool KernelUse::start(std::string_view tool, int32_t incore_words, int32_t open_databases,
                      std::vector<std::string>& errors) {
    // A caller's message and attribute files would keep tokens that the
    // fresh file layer hands out again.
    krv::MRCLOS();
    krv::ATCLOS();
    krv::fh_configure();
    krv::FITINI();
    int32_t status = -1;
    krv::MROPEN("/%MUVOEXE%/message.dat", status);
    if (status != 0) {
        errors.push_back("the message file %MUVOEXE%/message.dat cannot be opened");
        return false;
    }
    messages_ = true;
    krv::ATTOPE("/%MUVOEXE%/attlib.dat", status);
    if (status != 0) {
        errors.push_back("the attribute data file %MUVOEXE%/attlib.dat cannot be opened");
        return false;
    }
    attributes_ = true;
    // The process number keeps two simultaneous runs of one tool from asking for the same NEW
    // file.
    const std::string junk = "%MUVOWK%/" + std::string(tool) + std::to_string(os::process_id()) + ".junk";
    if (!krv::FHFIND(junk, "NEW,MODIFY", "DB,BL 512", junk_)) {
        errors.push_back("the junk file " + junk + " cannot be made: " + std::string(krv::file_status()));
        // Zero tells the destructor that there is no junk file to delete, whatever FHFIND left in
        // the token.
        junk_ = 0;
        return false;
    }
    // Codes and values pair up by position, so the two arrays change together.
    const std::array<int32_t, 3> codes{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                       krv::kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, incore_words, open_databases};
    krv::DBCNFG(codes, values, static_cast<int32_t>(codes.size()));
    // Raised before the error is looked at, so that DBCEND also follows a refused configuration.
    configured_ = true;
    if (krv::db_last_error() != 0) {
        errors.push_back("the kernel refuses its configuration: kernel error " +
                         std::to_string(krv::db_last_error()));
        return false;
    }
    // Raised before the attempt, so that closeAllSchemas also runs when openAllSchemas reports
    // failure.
    schemas_ = true;
    if (!DB_DBSchemaMngr::instance().openAllSchemas()) {
        errors.push_back("the schema files of %MUVOEXE% cannot all be opened:");
        add_message(DB_DBSchemaMngr::instance().returnError(), errors);
        return false;
    }
    return true;
}

KernelUse::~KernelUse() {
    if (schemas_) DB_DBSchemaMngr::instance().closeAllSchemas();
    if (configured_) krv::DBCEND();
    krv::db_clear_error();
    // Comes after DBCEND because the kernel was configured with this token.
    if (junk_ != 0) krv::FHLOSE(junk_, "DELETE");
    if (attributes_) {
        ATADEL();
        ATNDEL();
        krv::ATCLOS();
    }
    if (messages_) krv::MRCLOS();
}

}  // namespace tools
