// The link to the multi-location driver: decided once per process in a
// multi-location project, tried again on every call while it is not, and
// the session registered with the driver on every call once it is.
#include "database/project/plurionlib/remote_link.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/backbone/banners.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/plurionlib/remote_operations.h"
#include "database/project/plzdblib/location_folders.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/plzdblib/operation_identifiers.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/session_queries.h"
#include "module/scmechanism/multi_location_driver.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace plurion {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr std::size_t kDescriptionRoom = 120;

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The session's identity each request carries.
MldSessionIdentity session_identity() {
    MldSessionIdentity identity;
    identity.user = session_values().user;
    identity.module = session_values().module;
    if (!is_null_reference(identity.user)) {
        std::array<char, 50> user{};
        int32_t length = 0;
        UQUSER(user, length);
        identity.user_name =
            trimmed(std::string(user.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 50))));
    }
    std::array<char, 1024> command{};
    int32_t characters = 0;
    CMDCUR(command, characters);
    identity.command =
        trimmed(std::string(command.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, 1024))));
    return identity;
}

// Tells the driver the folder of every location that names one, each
// resolved against this location's project folder: the driver's own working
// folder says nothing of where the project is.
void locate_locations() {
    for (const LocationFolder& location : location_folders()) {
        if (location.id.empty() || location.folder.empty()) continue;
        int32_t status = 0;
        MLDLOC(location.id, location.folder, location.hub, status);
    }
}

// Loads the driver; false with the loader's text as insert 1.
bool driver_loaded() {
    std::array<char, 256> error{};
    MLDLOD(kDriverLoadName, static_cast<int32_t>(kDriverLoadName.size()), error);
    const std::string loader = trimmed(std::string(error.data(), error.size()));
    if (loader.empty()) return true;
    MRSNCH(1, loader, -1);
    return false;
}

// Plug F: the multi-location product's banner when the link answers.
void banner_plug(int32_t /*what*/, int32_t& length, std::span<char> text) {
    std::fill(text.begin(), text.end(), ' ');
    length = 0;
    if (!ISPLZN()) return;
    int32_t mode = 0;
    int32_t status = 0;
    PLZINI(mode, status);
    if (status != 0 && mode != 4) return;
    banner_text(text);
    const std::string_view shown(text.data(), text.size());
    const std::size_t last = shown.find_last_not_of(' ');
    length = last == std::string_view::npos ? 0 : static_cast<int32_t>(last + 1);
}

}  // namespace

int32_t& link_state() {
    static int32_t state = -1;
    return state;
}

bool read_text(int32_t attribute, std::string& text, std::size_t room) {
    std::string field(room, ' ');
    int32_t characters = 0;
    DGETS(attribute, field, characters);
    if (take_kernel_error() != 0) return false;
    field.resize(static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, static_cast<int32_t>(room))));
    text = trimmed(field);
    return true;
}

bool read_int(int32_t attribute, int32_t& value) {
    DGETI(attribute, value);
    return take_kernel_error() == 0;
}

bool read_logical(int32_t attribute, bool& value) {
    int32_t word = 0;
    DGETL(attribute, word);
    if (take_kernel_error() != 0) return false;
    value = (word & 1) != 0;
    return true;
}

std::array<int32_t, 2> current_ref() {
    std::array<int32_t, 2> reference{};
    DGETF(kReference, reference);
    if (take_kernel_error() != 0) return {0, 0};
    return reference;
}

Location current_location() {
    Location location;
    std::array<char, 3> identifier{};
    CURLOC(identifier, location.element);
    location.identifier = trimmed(std::string(identifier.data(), identifier.size()));
    const KeptPosition kept;
    if (!is_null_reference(location.element) && reach(location.element)) {
        read_text(kDescription, location.description, kDescriptionRoom);
    }
    return location;
}

void set_failure_inserts(int32_t status) {
    ElementWords here{};
    bool hub = false;
    CHLOC(here, hub);
    std::string description;
    {
        const KeptPosition kept;
        if (reach(here)) read_text(kDescription, description, kDescriptionRoom);
    }
    MRSNCH(1, description, -1);
    if (status == kRequestFailed) {
        std::array<char, 120> text{};
        int32_t length = 0;
        MLDERR(text, static_cast<int32_t>(text.size()), length);
        MRSNCH(2, std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 120))), -1);
    }
}

}  // namespace plurion

void PLZINI(int32_t& mode, int32_t& status) {
    const plurion::Trace trace("plurionlib/PLZINI");
    using namespace plurion;
    status = 0;
    if (!ISPLZN()) {
        status = kNotMultiLocation;
    } else if (link_state() == -1) {
        STPLUG('F', plug_value(&banner_plug));
        ElementWords hub{};
        int32_t setting = 1;
        bool flag = true;
        std::string identifier;
        {
            const KeptPosition kept;
            if (reach_named(kMultiLocationDbno, "/*GL")) hub = read_reference(kHubLocation);
            if (reach(hub)) {
                read_int(kLinkSetting, setting);
                read_logical(kLinkFlag, flag);
                read_text(kLocationId, identifier, 3);
            }
        }
        if (setting == 0) {
            link_state() = 0;
        } else if (!flag) {
            MRSNCH(1, identifier, -1);
            status = kLinkFlagOff;
        } else {
            const bool loaded = driver_loaded();
            int32_t wanted = 0;
            int32_t wantedMinor = 0;
            MLDWNT(wanted, wantedMinor);
            if (trace_flag(kStartupDebugFlag) > 1) {
                TTYTXT("Want Plurion version ");
                TTYINT(wanted, 2);
                TTYEOL();
            }
            if (!loaded) {
                status = kDriverNotLoaded;
            } else {
                int32_t major = 0;
                int32_t minor = 0;
                MLDVER(major, minor);
                if (trace_flag(kStartupDebugFlag) > 1) {
                    TTYTXT("Found Plurion version ");
                    TTYINT(major, 2);
                    TTYEOL();
                }
                if (major == wanted) {
                    link_state() = 1;
                    set_mld_session_source(session_identity);
                    locate_locations();
                } else {
                    MRSINT(1, major);
                    MRSINT(2, wanted);
                    status = kWrongVersion;
                }
            }
        }
    }
    if (link_state() == 1) {
        mode = kLinkActive;
    } else if (status == 0) {
        mode = 2;
    } else if (status == kDriverNotLoaded) {
        mode = 1;
    } else if (status == kLinkFlagOff) {
        mode = 4;
    } else {
        mode = 0;
    }
    if (link_state() == 1) PLZRPC();
}

void PLZRPC() {
    const plurion::Trace trace("plurionlib/PLZRPC");
    using namespace plurion;
    const Location here = current_location();
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string code;
    for (const int32_t c : project) code += static_cast<char>(c);
    std::string identity;
    {
        const KeptPosition kept;
        if (reach_named(kMultiLocationDbno, "/*GL")) read_text(kIdentity, identity, kDescriptionRoom);
    }
    const std::string description = here.description.empty() ? " " : here.description;
    if (identity.empty()) identity = " ";
    MLDREG(code, here.identifier.empty() ? " " : here.identifier, description,
           static_cast<int32_t>(description.size()), identity, static_cast<int32_t>(identity.size()));
}

bool PLZPNG(int32_t& status) {
    const plurion::Trace trace("plurionlib/PLZPNG");
    using namespace plurion;
    int32_t mode = 0;
    PLZINI(mode, status);
    if (status != 0) return false;
    const Location here = current_location();
    int32_t value = 0;
    MLDPNG(here.identifier, static_cast<int32_t>(here.identifier.size()), value, status);
    if (status == 0) return true;
    set_failure_inserts(status);
    return false;
}

void PLZUID(std::span<int32_t> text, int32_t& length, int32_t& status) {
    const plurion::Trace trace("plurionlib/PLZUID");
    using namespace plurion;
    length = 0;
    status = 0;
    if (!driver_loaded()) {
        status = kDriverNotLoaded;
        return;
    }
    std::array<char, 40> made{};
    int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(made.size(), text.size()));
    MLDUID(made, capacity);
    for (int32_t i = 0; i < capacity; ++i) text[static_cast<std::size_t>(i)] = static_cast<unsigned char>(made[static_cast<std::size_t>(i)]);
    length = capacity;
}

void GERRPC(int32_t status) {
    const plurion::Trace trace("plurionlib/GERRPC");
    plurion::set_failure_inserts(status);
    PRMESS(1, status);
}

}  // namespace krv
