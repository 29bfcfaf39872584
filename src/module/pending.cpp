// ---- Fatal memory-area error handler ---------------------------------------
// The full handler will close the fonts, log the message and ask whether to
// save the work before leaving; until then a memory-area failure reports the
// manager's message and ends the program through the fatal exit.
#include "module/fatal_handler.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "system/process/error_exit.h"

namespace krv {

void FATSPL(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    console_error_line(std::string(message));
    SYFATL("Fatal KESTRO Error");
    // The fatal exit returns in no-exit mode, but the failing routine cannot go on.
    os::end_process_now(3);
}

}  // namespace krv

// ---- Trace-flag side effects -----------------------------------------------
// The command scanner will switch the file layer's debug output and list open
// files and memory use for the flags that ask for it; until it exists a flag
// brings nothing beyond its own value.
#include "module/trace_action.h"

namespace krv {

void TRCACT(int32_t /*flag*/, int32_t /*unused*/, int32_t /*value*/) {}

}  // namespace krv

// ---- Input directives ----------------------------------------------------------------
// Until the directives are built, only the two listings are read: $Q with its
// range and $H with its path make the listing token the interpreter lists
// from; every other directive is refused.
#include <cstdint>
#include <string_view>

#include "module/directives.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"

namespace krv {
namespace {

constexpr int32_t kWholeRangeEnd = 30'000;
constexpr int32_t kMaxNumberDigits = 12;

int32_t upper_letter(int32_t code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }
bool is_digit(int32_t code) { return code >= '0' && code <= '9'; }
bool is_letter(int32_t code) { return upper_letter(code) >= 'A' && upper_letter(code) <= 'Z'; }

// A decimal number from the reader's current character on; the character
// after it is given back. False for more than 12 digits or a value past
// 32 bits.
bool read_number(int32_t& code, int64_t& value) {
    value = 0;
    int32_t digits = 0;
    while (is_digit(code)) {
        if (++digits > kMaxNumberDigits) return false;
        value = value * 10 + (code - '0');
        CICHAR(code);
    }
    return digits > 0 && value <= INT32_MAX;
}

void end_with(int32_t token_class) { ci_line_buffer().current_class = token_class; }

// $Q [n-][m]
void range_listing() {
    CiListingState& listing = ci_interpreter().listing_state;
    listing.from = 1;
    listing.to = kWholeRangeEnd;
    listing.path_length = 0;
    int32_t code = 0;
    CICHRB(code);
    auto refuse = [] {
        CIERR(20);
        end_with(kClassFailed);
    };
    if (is_letter(code)) {
        // The letters of the sub-directives, which are not built yet.
        if (std::string_view("MRFSWLG").find(static_cast<char>(upper_letter(code))) == std::string_view::npos) {
            return refuse();
        }
        CIERR(15);
        return end_with(kClassFailed);
    }
    int64_t number = 0;
    if (code == '-') {
        CICHRB(code);
        if (!read_number(code, number)) return refuse();
        listing.to = static_cast<int32_t>(number);
    } else if (is_digit(code)) {
        if (!read_number(code, number)) return refuse();
        while (code == ' ') CICHAR(code);
        if (code != '-') return refuse();
        listing.from = static_cast<int32_t>(number);
        CICHRB(code);
        if (is_digit(code)) {
            if (!read_number(code, number)) return refuse();
            listing.to = static_cast<int32_t>(number);
        }
    }
    while (code == ' ') CICHAR(code);
    if (code != kNewlineCode) return refuse();
    CIUNRD();
    if (listing.to < listing.from) return end_with(kClassFailed);
    end_with(kClassListingRange);
}

// $H [n.n...]
void path_listing() {
    CiListingState& listing = ci_interpreter().listing_state;
    listing.path_length = 0;
    int32_t code = 0;
    CICHRB(code);
    auto refuse = [] {
        CIERR(51);
        end_with(kClassFailed);
    };
    if (is_digit(code)) {
        while (true) {
            int64_t number = 0;
            if (!read_number(code, number) || listing.path_length == kMaxListingPath) return refuse();
            listing.path[static_cast<std::size_t>(listing.path_length++)] = static_cast<int32_t>(number);
            if (code != '.') break;
            CICHAR(code);
        }
    } else if (code != kNewlineCode) {
        CIERR(15);
        return end_with(kClassFailed);
    }
    while (code == ' ') CICHAR(code);
    if (code != kNewlineCode) return refuse();
    CIUNRD();
    end_with(kClassListingPath);
}

}  // namespace

void CIDIRC() {
    const CiLineBuffer& line = ci_line_buffer();
    const int32_t letter = upper_letter(line.current_char - ci_limits().mark_offset);
    if (letter == 'Q') return range_listing();
    if (letter == 'H') return path_listing();
    CIERR(15);
    end_with(kClassFailed);
}

}  // namespace krv

// ---- Macro trace level ---------------------------------------------------------------
// The trace directive, which would name a trace file, is not read yet: a level
// that wants a file is refused, and every other sets the engine's switches.
#include "language/macro/macro_trace.h"

namespace krv {

void CITRAC(int32_t level, int32_t& status, bool /*append*/) {
    status = 0;
    if (level == 0) {
        ZEKTOF();
        return;
    }
    if (level < 4 || level > 127) {
        status = 43;
        return;
    }
    if (level % 2 != 0) {
        status = 46;
        return;
    }
    ZEKTFC();
    const auto bit = [level](int32_t value) { return (level & value) != 0; };
    ZEKTCH(bit(2));
    ZEKTSO(!bit(2));
    ZEKTL1(bit(4));
    ZEKTL2(bit(8));
    ZEKTS3(bit(32));
    ZEKTEE(bit(64));
}

}  // namespace krv

// ---- Finish plug ---------------------------------------------------------------
// The module mechanism will call the finish plug among the other steps of
// leaving a module; until then the plug alone is called when one is stored.
#include "module/finish_plug.h"
#include "module/scmechanism/plug_table.h"

namespace krv {

void SCFINI(int32_t not_save, int32_t& veto) {
    veto = 0;
    bool found = false;
    PlugValue value{};
    GTPLUG(kFinishPlug, found, value);
    if (!found) return;
    if (FinishPlugRoutine routine = plug_routine<void(int32_t, int32_t&)>(value)) routine(not_save, veto);
}

}  // namespace krv

// ---- The end of the module ----------------------------------------------------
// Until the module's end and switch are built: the end path alone (work saved
// or quit, the MDB closed, the finish plug, the program ended); a switch to
// another module is refused as if no database could be reached.
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/session/db_mdb.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/session_values.h"
#include "module/finish_plug.h"
#include "module/module_end.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "system/files/project_id.h"
#include "system/process/error_exit.h"

namespace krv {

void MVTERM(int32_t finish, int32_t save, int32_t /*forced*/, int32_t /*module*/) {
    if ((finish & 1) == 0) {
        PRMESS(42, 77);
        return;
    }
    if ((save & 1) != 0) {
        if (SAVDB(0) == 0) {
            MDBERR();
            if (QUITDB(0) == 0) MDBERR();
        }
    } else if (QUITDB(0) == 0) {
        MDBERR();
    }
    DB_MDB* mdb = DB_MDB::instance();
    if (!mdb->closeMDB()) mdb->returnError().OutputError();
    int32_t veto = 0;
    SCFINI((save & 1) != 0 ? 0 : -1, veto);
    if (veto == 0) MVQUIT();
}

void MVQUIT() {
    if (UQSETP()) {
        OCPUSH();
        OCSEL("DEBUG");
        RDMAIL();
        OCPOP();
        if (UQBATC()) FREMDB();
    }
    // The fatal exit finishes the project, which gives the slot back.
    SYFATL("OK");
}

}  // namespace krv

// ---- Forms and database-event plugs ------------------------------------------------
// No forms plug of the module is built, and of the database-event plugs only
// the one of an abandoned command, which resets the compile actions so that a
// half-compiled expression leaves nothing behind, and the one of an entered
// MDB (VKRVMI, module/krvmain/pending.cpp). Every other forms hook and
// database event keeps its default.
#include "database/changes/dbscroutines/work_notifications.h"
#include "language/expressions/expression_evaluation.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"

namespace krv {

void VKRVLA() { MLAINI(); }

void KRVPLG() {}
void DEMPGI() {
    STPLUG(kAbandonedActionPlug, plug_value(&VKRVLA));
    STPLUG(kMdbEnteredPlug, plug_value(&VKRVMI));
}

DatabaseEventRecord& database_event_record() {
    static DatabaseEventRecord record;
    return record;
}

}  // namespace krv

// ---- Cursor pick state -------------------------------------------------------------
// Identification by cursor is not built: the state is only kept.
#include "module/cursor_pick.h"

namespace krv {

CursorPickRecord& cursor_pick_record() {
    static CursorPickRecord record;
    return record;
}

}  // namespace krv

// ---- Font index --------------------------------------------------------------------
// The fonts of the graphics kernel are not built: there is no index to make.
#include "module/font_index.h"

namespace krv {

void FNTINX() {}

}  // namespace krv

// ---- Graphics kernel errors -------------------------------------------------
// No graphics kernel runs yet, so it never reports an error.
#include "module/fatal_handler.h"

namespace krv {

void GKERRS(std::span<const char> /*names*/, int32_t /*name_width*/, int32_t /*index*/, int32_t /*count*/,
            std::span<const int32_t> /*pairs*/) {}

}  // namespace krv

// ---- Fonts -------------------------------------------------------------------
// The project's fonts are not read yet: there is no font to count, index or
// close.
#include "module/font_setup.h"

namespace krv {

void clear_font_count() {}

void CLFNTF() {}

}  // namespace krv

// ---- Communications file ------------------------------------------------------
// The module switch is not built: there is no communications file to keep an
// area for, and a start after a switch cannot go on.
#include "module/module_switch.h"
#include "system/process/error_exit.h"

namespace krv {

void create_comms_file_area() {}

void RDCOMF(int32_t& status) {
    status = 1;
    SYFATL("Module switch is not available");
}

void MVOPEN() {}

}  // namespace krv
