// RFLINI and RFLDFL: the message file and the attribute data file that the
// module element names, or the defaults of the installation.
#include <string>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kName = name_code("NAME");
constexpr int32_t kType = name_code("TYPE");
constexpr int32_t kFileElement = name_code("RFILE");
constexpr int32_t kFileName = name_code("FILNM");
constexpr int32_t kFileInUse = name_code("FILUSE");
constexpr int32_t kFileKind = name_code("FILKND");
constexpr int32_t kMessageFileKind = 13;
constexpr int32_t kAttributeFileKind = 64;
constexpr std::string_view kDefaultModule = "WARDEL*";

struct StartupFiles {
    std::string messages;
    std::string attributes;
};

// Takes what the module element (current at the call) names and the files
// still lack; its file elements in use only.
void take_files(const ElementWords& module, StartupFiles& files) {
    for (int32_t n = 1;; ++n) {
        DGOTO(module);
        DFIND(kSlotFromStart, n);
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        if (current_integer(kType) != kFileElement || current_integer(kFileInUse) >= 0) continue;
        const int32_t kind = current_integer(kFileKind);
        std::string& file = kind == kMessageFileKind ? files.messages : files.attributes;
        if ((kind == kMessageFileKind || kind == kAttributeFileKind) && file.empty()) file = current_text(kFileName);
    }
}

void open_files(const StartupFiles& files) {
    if (!files.messages.empty()) {
        MRCLOS();
        int32_t status = 0;
        MROPEN(files.messages, status);
    }
    if (!files.attributes.empty()) {
        int32_t status = 0;
        ATTOPE(files.attributes, status);
    }
}

}  // namespace

void RFLINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/RFLINI");
    int32_t stack = 0;
    DSAVE(stack);
    StartupFiles files;
    const ElementWords module = session_values().module;
    if (reach(module)) take_files(module, files);
    if (files.messages.empty() || files.attributes.empty()) {
        const std::string wardel = stored_name(NamedElement::module, kDefaultModule);
        ElementWords fallback{};
        DNTGTS(0, kName, wardel, static_cast<int32_t>(wardel.size()), fallback);
        if (db_last_error() == 0 && reach(fallback)) take_files(fallback, files);
        db_clear_error();
    }
    DRESTO(stack);
    open_files(files);
}

void RFLDFL() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/RFLDFL");
    open_files({"/%MUVOEXE%/message.dat", "/%MUVOEXE%/attlib.dat"});
}

}  // namespace krv
