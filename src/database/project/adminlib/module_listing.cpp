// QMODUL: a module with its access level, program, modes, files, the access
// it gives each database type and its buffer size.
#include <algorithm>
#include <string>

#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kModuleTextRoom = 120;
constexpr int32_t kMessageFileKind = 13;
constexpr int32_t kAttributeFileKind = 64;
constexpr int32_t kSymbolFileKind = 65;

void indent() { QADNC(' ', 10); }

void text_member(int32_t message, int32_t attribute) {
    indent();
    QADMSG(message, 1);
    std::string text;
    if (listing::current_attribute_text(attribute, kModuleTextRoom, text)) QADCHS(text);
}

void file_member() {
    indent();
    QADMSG(117, 1);
    std::string file;
    listing::current_attribute_text(name_code("FILNM"), kModuleTextRoom, file);
    const int32_t in_use = current_integer(name_code("FILUSE"));
    const int32_t kind = current_integer(name_code("FILKND"));
    if (in_use < 0) {
        if (kind == kMessageFileKind) QADMSG(100, 99);
        else if (kind == kAttributeFileKind) QADMSG(107, 99);
        else if (kind == kSymbolFileKind) QADMSG(108, 99);
        QADCHS(file);
        return;
    }
    QADAS1(' ');
    QADCHS(file);
    QADAS1(' ');
    QADI1(in_use);
    QADAS1(' ');
    QADI1(kind);
}

void access_member() {
    indent();
    QADMSG(118, 1);
    QADCHS(listing::database_type_word(current_integer(name_code("TYNU"))));
    const int32_t mode = current_integer(name_code("MACCV"));
    if (mode < 0) QADMSG(122, 1);
    else if (mode == 0) QADMSG(150, 1);
    else if (mode == 1) QADMSG(151, 1);
    else if (mode == 3) QADMSG(152, 1);
}

void buffer_member() {
    indent();
    QADMSG(119, 1);
    QADI1(current_integer(name_code("BUFS")) * 1000);
}

}  // namespace

void QMODUL(std::span<const int32_t, 2> module) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QMODUL");
    const KeptPosition kept;
    if (!reach(module)) return;
    QADNL();
    QADMSG(111, 1);
    QADI1(current_integer(name_code("SMNO")));
    QADCHL("  ", 2);
    QADCHS(listing::current_name_less(1));
    QADNL();
    indent();
    QADMSG(112, 1);
    QADMSG(113 + std::clamp(current_integer(name_code("SECU")), 0, 2), 1);
    QADNL();
    walk_members([] {
        const int32_t type = current_type();
        if (type == name_code("RPROG")) text_member(116, name_code("PRGPTH"));
        else if (type == name_code("CMMO")) text_member(124, name_code("MODE"));
        else if (type == name_code("RFILE")) file_member();
        else if (type == name_code("MODACC")) access_member();
        else if (type == name_code("RBUFF")) buffer_member();
        else return true;
        QADNL();
        return true;
    });
}

}  // namespace krv
