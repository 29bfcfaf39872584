#include "database/project/session/db_user.h"

#include <memory>
#include <string>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_damage_watch.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_session_support.h"
#include "database/project/sysdblib/name_forms.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/error_exit.h"
#include "system/text/name_codes.h"
#include "system/text/passwords.h"

namespace {

constexpr int kLoginModule = 43;
constexpr int kNoProject = 251;
constexpr int kRefused = 258;
// Wrong passwords in a row that the process lives through.
constexpr int kTriesAllowed = 3;

// The USER element of a typed name; null for an unknown name and for any
// element of another type that the name finds.
DB_Element user_of(const DB_DB& system, std::string_view name) {
    if (name.empty()) return DB_Element();
    const std::string stored = krv::stored_name(krv::NamedElement::user, name);
    if (stored.size() > krv::kStoredNameLimit) return DB_Element();
    const DB_Element element = system.findElement(stored);
    if (element.isNull()) return DB_Element();
    const DB_Noun* type = element->type();
    if (type == nullptr || type->hashValue() != krv::pack_name("USER")) return DB_Element();
    return element;
}

constexpr int kDamagedPassword = 469;

enum class PasswordCheck { matches, differs, damaged };

// The password against the stored form of the user's PASS, read from the
// kernel alone so that no plug or trace ever sees it; the stored form is
// wiped once compared. A stored form that no store writes is damage.
PasswordCheck check_password(const DB_Element& user, std::string_view password) {
    std::string stored;
    if (!user->mrbGetAtt(krv::pack_name("PASS"), stored)) return PasswordCheck::differs;
    PasswordCheck check = PasswordCheck::differs;
    if (stored.find_first_not_of(' ') != std::string::npos && !krv::password_stored_form_sound(stored)) {
        check = PasswordCheck::damaged;
    } else if (krv::PWCODE(krv::PasswordAction::verify, password, stored)) {
        check = PasswordCheck::matches;
    }
    krv::wipe_secret(stored);
    return check;
}

constexpr int kDamagedTeamList = 470;
constexpr int kDamagedUser = 471;

// The first team of the user's team list that a damaged system database
// leaves it: a reference to an element that is no team, or a team whose
// name leads elsewhere (misnamed); null when each is sound.
DB_Element damaged_team(const DB_Element& user, bool& misnamed) {
    DB_Element damaged;
    for (DB_Element list = user->mrbFirstMember(); !list.isNull() && damaged.isNull(); list = list->mrbNext()) {
        if (!krv::is_element_of_type(list, krv::name_code("USTMLS"))) continue;
        for (DB_Element entry = list->mrbFirstMember(); !entry.isNull(); entry = entry->mrbNext()) {
            DB_Element team;
            if (!entry->mrbGetAtt(krv::name_code("TEAMRF"), team) || team.isNull()) continue;
            if (!krv::is_element_of_type(team, krv::name_code("TEAM"))) {
                damaged = team;
                break;
            }
            if (const std::string name = krv::dbele_name(team); !krv::dbele_name_leads_back(team, name)) {
                damaged = team;
                misnamed = true;
                break;
            }
        }
    }
    krv::db_clear_error();
    return damaged;
}

}  // namespace

DB_User* DB_User::instance() {
    std::unique_ptr<DB_User>& one = krv::sole_instance<DB_User>();
    if (!one) one = std::make_unique<DB_User>();
    return one.get();
}

void DB_User::deleteInstance() { krv::sole_instance<DB_User>().reset(); }

bool DB_User::isRefusedName(const MR_Message& error) {
    return error.ModuleNumber() == kLoginModule && error.MessageNumber() == kRefused;
}

bool DB_User::CheckPassword(std::string_view name, std::string_view password) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::CheckPassword");
    return !checkedUser(name, password).isNull();
}

DB_Element DB_User::namedUser(std::string_view name) {
    const DB_DB* system = DB_DB::findDB(krv::kSystemDbno);
    if (system == nullptr || !system->isOpen()) {
        error_.Reset(kLoginModule, kNoProject);
        return DB_Element();
    }
    // Unknown names and wrong passwords answer alike, so that the answer does
    // not tell which names are users; a look-up that met damage says so.
    error_.Reset(kLoginModule, kRefused);
    const DB_DamageWatch watch;
    const DB_Element user = user_of(*system, name);
    if (user.isNull() && watch.met()) damagedUser(name, watch);
    return user;
}

void DB_User::damagedUser(std::string_view name, const DB_DamageWatch& watch) {
    error_.Reset(kLoginModule, kDamagedUser);
    error_.Name(1, std::string(name));
    error_.Int(1, watch.code());
    krv::db_clear_error();
}

DB_Element DB_User::checkedUser(std::string_view name, std::string_view password) {
    const DB_Element user = namedUser(name);
    if (user.isNull()) return DB_Element();
    const DB_DamageWatch watch;
    const PasswordCheck check = check_password(user, password);
    // A stored password that cannot be read for damage is no wrong try.
    if (check == PasswordCheck::differs && watch.met()) {
        damagedUser(name, watch);
        return DB_Element();
    }
    if (check == PasswordCheck::matches) {
        failedTries_ = 0;
        // A team the user would silently not be in is damage, said before
        // the session is shaped without it.
        bool misnamed = false;
        if (const DB_Element team = damaged_team(user, misnamed); !team.isNull()) {
            if (misnamed) {
                krv::set_name_leads_elsewhere(error_, team);
                return DB_Element();
            }
            error_.Reset(kLoginModule, kDamagedTeamList);
            error_.Name(1, krv::dbele_name(user));
            error_.Int(1, team->asPointer()[0]);
            error_.Int(2, team->asPointer()[1]);
            return DB_Element();
        }
        error_.Reset(0, 0);
        return user;
    }
    // Damage is no wrong try of the user's.
    if (check == PasswordCheck::damaged) {
        error_.Reset(kLoginModule, kDamagedPassword);
        return DB_Element();
    }
    if (++failedTries_ > kTriesAllowed) {
        error_.OutputError();
        krv::SYFATL("MUVO ERROR - too many attempts");
    }
    return DB_Element();
}
