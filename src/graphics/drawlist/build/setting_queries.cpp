// The QUERY actions of the module's settings: representation, tolerances,
// head offset, insulation, automatic colouring, the 2D position, spool
// numbering, the pending inter-database macro and tube specifications.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/access/masprp/mass_level.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/spool_keys.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/build/setting_lines.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "model/modelling/position/positioning_state.h"
#include "module/current_element.h"
#include "module/interdb_macros.h"
#include "module/sp/token_accessors.h"
#include "query/query_frame.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_names.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/imvquery/view_queries.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// The same message set as kWords in setting_lines.cpp. Heading numbers count within this set and
// the error numbers below within kModelMessages, which is why 360 can stand for two different
// messages.
constexpr int32_t kSettingWords = 62;
constexpr int32_t kModelMessages = 61;
// The buffer mode in which QDERPR answers with values alone.
constexpr int32_t kValueCollection = 2;
constexpr int32_t kTrue = 419;
constexpr int32_t kFalse = 420;
constexpr int32_t kInsulationHeading = 126;
constexpr int32_t kTwoDimensionHeading = 258;
constexpr int32_t kAutocolourHeading = 360;
constexpr int32_t kNone = 218;
constexpr int32_t kNotBranch = 360;
constexpr int32_t kNotComponent = 361;
constexpr int32_t kNoAnswer = 363;
constexpr int32_t kNoMacroPending = 635;
constexpr int32_t kFileNameWords = 300;

constexpr int32_t kInsulationThickness = name_code("INTHK");
constexpr int32_t kBranchType = name_code("BRAN");
constexpr int32_t kHeadTube = name_code("HSTU");
constexpr int32_t kLeaveTube = name_code("LSTU");
// The one question answered yes or no, and its answers that mean yes.
constexpr int32_t kShopQuestion = name_code("SHOP");
constexpr std::array<int32_t, 2> kShopAnswers{name_code("SHOP"), name_code("YES")};

// The four classes that both representation words hold, so a caller may pass either word. Holes
// are left out because their bit belongs to word 1 only.
void general_classes(int32_t style, int32_t flags, bool first_set) {
    QPTCEN(style, flags);
    QPTTUB(style, flags, first_set);
    QPTOBS(style, flags);
    QPTINS(style, flags);
}

// The order of the calls is the order of the lines in the answer. The level and mass lines take no
// style, and the level lines follow the buffer mode instead. For each node class the shown line
// comes first, then size and colour.
void every_setting(int32_t style, int32_t general) {
    QPTCEN(style, general);
    QPTTUB(style, general, true);
    QPTOBS(style, general);
    QPTOBT(style, general);
    QPTINS(style, general);
    QPTINT(style, general);
    QPTHOL(style, general);
    QPTRPP(3, style);
    QPTRPP(1, style);
    QPTRPP(2, style);
    QPTLVG();
    QPTLVP();
    QPTLVN();
    QPTLVS();
    QPTMAS();
    QDARCT(style);
    for (int32_t kind = 1; kind <= 2; ++kind) {
        QPTNOD(kind, 3, style);
        QPTNOD(kind, 1, style);
        QPTNOD(kind, 2, style);
    }
    QPTRPT(style);
    QPTRPL(2, style);
    QPTRPL(1, style);
    QPTRPK(style);
}

}  // namespace

// The short list of units, grid, tolerances and levels; the step plays no part.
void QDIS(int32_t& /*step*/) {
    const Trace trace("build/QDIS");
    QPTUNI();
    QPTGRD(0);
    QPTOLA();
    QPTOLO();
    QPTOLR();
    QPTLVG();
    QPTLVP();
    QPTLVN();
    QPTLVS();
}

void QDETOL(int32_t& step) {
    const Trace trace("build/QDETOL");
    switch (step) {
        case 1: QPTOLA(); break;
        case 2: QPTOLO(); break;
        case 3: QPTOLR(); break;
        case 4: QPTMXA(); break;
        case 5: QPTTBB(); break;
        case 6: QPTATA(); break;
        // All tolerance lines at once, in an order of their own and not that of steps 1 to 6.
        case 7:
            QPTTBB();
            QPTOLO();
            QPTOLA();
            QPTOLR();
            QPTMXA();
            QPTATA();
            break;
        default: break;
    }
}

// The style is read before the switch, so a step that changes it affects only the steps after it.
// Steps that report a class pass word 1 or word 2 explicitly, and a new step has to pick the right
// one.
void QDERPR(int32_t& step) {
    const Trace trace("build/QDERPR");
    SettingQueryRecord& record = setting_query_record();
    const std::array<int32_t, 2>& words = representation_settings().words;
    const int32_t style = record.style;
    const int32_t a = words[0];
    const int32_t b = words[1];
    switch (step) {
        case 2: QPTTUB(style, a, true); break;
        case 3: QPTCEN(style, a); break;
        case 4: QPTOBS(style, a); break;
        case 5: QPTINS(style, a); break;
        case 6: QPTLVN(); break;
        case 7: QPTLVP(); break;
        case 8: QPTLVG(); break;
        case 9: every_setting(style, a); break;
        case 10: general_classes(style, a, true); break;
        case 11: QPTRPP(3, style); break;
        case 12: general_classes(style, b, false); break;
        case 13: QPTLVS(); break;
        // Steps 14 and 15 write nothing. They store the class that steps 16 to 18 report, so they
        // have to run before those, and the choice stays until it is changed.
        case 14: record.node_kind = 1; break;
        case 15: record.node_kind = 2; break;
        case 16:
        case 17:
        // Subtracting 15 turns the step into QPTNOD's item: 16 gives 1 for the size, 17 gives 2
        // for the colour and 18 gives 3 for shown.
        case 18: QPTNOD(record.node_kind, step - 15, style); break;
        case 19: QPTRPT(style); break;
        case 20: QPTRPP(1, style); break;
        case 21: QPTRPP(2, style); break;
        case 22: QPTRPK(style); break;
        case 23: QPTRPL(1, style); break;
        case 24: QPTRPL(2, style); break;
        case 25: QPTHOL(style, a); break;
        case 26: QPTMAS(); break;
        case 27: QDARCT(style); break;
        case 28: QPTCEN(style, b); break;
        case 29: QPTOBS(style, b); break;
        case 30: QPTINS(style, b); break;
        case 31: QPTOBT(style, a); break;
        case 32: QPTINT(style, a); break;
        case 33: QPTOBT(style, b); break;
        // Every step without a case of its own, step 1 among them, sets the style from the buffer
        // mode and writes nothing. The command style is never chosen here.
        default: {
            int32_t mode = 0;
            QUXMOD(mode);
            record.style = mode == kValueCollection ? kSettingValueStyle : kSettingQueryStyle;
            break;
        }
    }
}

void QHOFF(int32_t& /*step*/) { QPTHOF(); }

void QINSU(int32_t& /*step*/) {
    const Trace trace("build/QINSU");
    const CurrentElementRecord& current = current_element_record();
    float value = 0.0F;
    int32_t status = 0;
    GATRE1(current.current, current.current_type, kInsulationThickness, value, status);
    // An element whose insulation thickness cannot be read is answered with 0 and not with an
    // error.
    if (status != 0) value = 0.0F;
    QADMSQ(kInsulationHeading, kSettingWords);
    QADDST(value);
    QADNL();
}

void QAUCL(int32_t& /*step*/) {
    const Trace trace("build/QAUCL");
    QADMSQ(kAutocolourHeading, kSettingWords);
    // The set the query named: the display set, or with EXPORT the export
    // set.
    append_on_off(colour_rule_set(colour_rule_record().current_set).on);
    QADNL();
}

void QTWOD(int32_t& /*step*/) {
    const Trace trace("build/QTWOD");
    QADMSQ(kTwoDimensionHeading, kSettingWords);
    QADPOS(two_dimension_settings().position);
    QADNL();
}

void QSPLP(int32_t& /*step*/) {
    const Trace trace("build/QSPLP");
    const std::string prefix = spool_number_prefix();
    // An empty prefix counts as switched off and is answered with a fixed text, so the line is
    // never left without a value.
    if (prefix.empty()) {
        QADCHS("Spoolnumbers prefix OFF");
    } else {
        QADCHS("Spoolnumbers prefix");
        QADAS1(' ');
        QADCHS(prefix);
    }
    QADNL();
}

// Gathers a key over several steps: step 1 stores the element number, step 2 may add a second
// number, and any other step looks the key up and writes the answer.
void QPSKEY(int32_t& step) {
    const Trace trace("build/QPSKEY");
    SettingQueryRecord& record = setting_query_record();
    if (step == 1) {
        record.spool_key = TKVALI();
        // Step 2 can be left out, so the second number is reset here; otherwise the one from an
        // earlier query would be used again.
        record.spool_second = -1;
        return;
    }
    if (step == 2) {
        record.spool_second = TKVALI();
        return;
    }
    SpoolSymbolKey key;
    key.element = record.spool_key;
    key.second = record.spool_second;
    SPLSKE(key);
    if (!key.found) {
        QADMSG(kNone, kSettingWords);
        QADNL();
        return;
    }
    QADCHS(key.text);
    QADAS1(' ');
    // Each code is followed by a blank, so the line ends with one after the last code.
    for (const int32_t code : key.codes) {
        QADHS1(code);
        QADAS1(' ');
    }
    QADNL();
}

void QATTPS(int32_t& step) {
    const Trace trace("build/QATTPS");
    // Only step 1 answers; other steps write nothing, not even a new line.
    if (step != 1) return;
    bool found = false;
    std::array<int32_t, 2> reference{};
    SPLATA(found, reference);
    if (found) QADREF(reference);
    else QADMSG(kNone, kSettingWords);
    QADNL();
}

void QINTDB(int32_t& step) {
    const Trace trace("build/QINTDB");
    int32_t number = 0;
    // Tested before anything is written, so the error stands alone without a half-finished line.
    // Later code can rely on number having been set.
    if (!pending_interdb_macro(number)) {
        QUERR(2, kNoMacroPending, kModelMessages);
        return;
    }
    if (step == 2) {
        QADI1(number);
    } else {
        std::array<int32_t, kFileNameWords> name{};
        FIMACN(name, 0, number);
        // The name's characters start at element 1; element 0 is passed separately as their count.
        QADASC(std::span<const int32_t>(name).subspan(1), name[0]);
    }
    QADNL();
}

// Works in two stages. Step 1 takes the head tube's specification from a branch and step 2 the
// leave tube's from a component, and both store it without writing. Any other step puts the
// question just read to the stored specification, so one of the first two must come before it.
void QTSPC(int32_t& step) {
    const Trace trace("build/QTSPC");
    SettingQueryRecord& record = setting_query_record();
    const CurrentElementRecord& current = current_element_record();
    int32_t type = current.current_type;
    int32_t status = 0;
    if (step == 1 || step == 2) {
        const bool branch = step == 1;
        // A wrong element type is refused before the record is touched, so the specification
        // stored earlier stays.
        if (branch ? type != kBranchType : IPCOMP(type) == 0) {
            QUERR(2, branch ? kNotBranch : kNotComponent, kModelMessages);
            return;
        }
        record.tube_specification = {};
        GATRF1(current.current, type, branch ? kHeadTube : kLeaveTube, record.tube_specification, status);
        // Clears whatever a failed read may have left, so that the next question does not go to a
        // partly filled reference.
        if (status != 0) record.tube_specification = {};
        return;
    }
    const int32_t question = TKWRDH();
    int32_t answer = 0;
    QUESTH(record.tube_specification, question, answer);
    // This question has no failure case: an answer of SHOP or YES gives the true word, and
    // anything else, 0 included, the false word. For other questions 0 means that there is no
    // answer.
    if (question == kShopQuestion) {
        const bool shop = answer == kShopAnswers[0] || answer == kShopAnswers[1];
        append_query_word(shop ? kTrue : kFalse);
    } else if (answer != 0) {
        QADHS1(answer);
    } else {
        // The question word is handed over before the error is raised, and the return skips the
        // new line because no answer was written.
        MRSHSH(1, question);
        QUERR(2, kNoAnswer, kModelMessages);
        return;
    }
    QADNL();
}

}  // namespace krv
