// RFLINI and RFLDFL: the message file and the attribute data file that the
// module element names, or the defaults of the installation.
#include <string>

#include "database/dictionary/attlib.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kFileElement = name_code("RFILE");
constexpr int32_t kFileName = name_code("FNAM");
constexpr int32_t kFileInUse = name_code("FILUSE");
constexpr int32_t kFileKind = name_code("FILKND");
constexpr int32_t kMessageFileKind = 13;
constexpr int32_t kAttributeFileKind = 64;
constexpr std::string_view kDefaultModule = "WARDEL*";

struct StartupFiles {
    std::string messages;
    std::string attributes;
};

// Takes what the module element names and the files still lack; its file
// elements in use only.
void take_files(const ElementWords& module, StartupFiles& files) {
    if (!reach(module)) return;
    walk_members([&] {
        if (current_type() != kFileElement || current_integer(kFileInUse) >= 0) return true;
        const int32_t kind = current_integer(kFileKind);
        std::string& file = kind == kMessageFileKind ? files.messages : files.attributes;
        if ((kind == kMessageFileKind || kind == kAttributeFileKind) && file.empty()) file = current_long_text(kFileName);
        return true;
    });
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
    StartupFiles files;
    {
        const KeptPosition kept;
        take_files(session_values().module, files);
        if ((files.messages.empty() || files.attributes.empty()) &&
            reach_named(0, stored_name(NamedElement::module, kDefaultModule))) {
            take_files(current_element(), files);
        }
    }
    open_files(files);
}

void RFLDFL() {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/RFLDFL");
    open_files({"/%MUVOEXE%/message.dat", "/%MUVOEXE%/attlib.dat"});
}

}  // namespace krv
