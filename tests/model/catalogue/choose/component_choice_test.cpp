// The choice of components on the sample project ABC, in a child process
// with /DESIGN open: new components made on the branch /B1 (elbows /EL1 and
// /EL2 at bore 50, a tee, flange, gasket and valve, the reducer /R1 from 50
// up to 80) are chosen for from the specification /A1, non-interactively and
// through the list form, and the chosen components applied; and a copy of
// ABC with a specification that asks a text answer before the bore. Each
// check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/access/family_registration.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/catalogue_ppoints.h"
#include "model/catalogue/catalogue_context.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/catalogue_start.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_search.h"
#include "module/current_element.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"
#include "project_commands_fixture.h"
#include "query/selection_plugs.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/kandor.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/forms_objects.h"
#include "platform/kandor/list_picks.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

constexpr int32_t kSpec = name_code("SPRE");
constexpr int32_t kTube = name_code("LSTU");

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The errors raised so far written out, as the command entry does after a
// line.
void report_errors() {
    zek_report_pending_error();
    std::fflush(stdout);
}

std::array<int32_t, 2> element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    if (!name.empty()) MDENCO(name, reference);
    db_clear_error();
    return reference;
}

std::string name_of(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    std::string name;
    MDDECO(reference, name);
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value) + 0.0);
    return text;
}

std::string word_of(int32_t code) {
    std::string text;
    for (int32_t rest = code - kBlankNameCode; rest > 0; rest /= 27) text.push_back(static_cast<char>('@' + rest % 27));
    return text.empty() ? "0" : text;
}

// Makes a component after the element named (the branch: at its head).
void make(std::string_view type, std::string_view name, std::string_view after) {
    for (const std::string& line :
         {std::string(after), "NEW " + std::string(type) + " " + std::string(name)}) {
        type_command_line(line);
    }
}

void choose(std::string_view label, std::string_view name, bool use_defaults,
            std::array<int32_t, 2> specification = {}) {
    std::vector<int32_t> results(40, 0);
    int32_t count = -1;
    int32_t status = -1;
    VCHOS(element(name), use_defaults, kSpec, 20, specification, results, count, status);
    std::string line = std::string(label) + ": " + std::to_string(status) + " " + std::to_string(count);
    for (int32_t i = 0; i < count; ++i) line += " " + name_of(std::span<const int32_t, 2>(results.data() + 2 * i, 2));
    print(line);
}

std::string reference_attribute(int32_t attribute) {
    std::array<int32_t, 2> reference{};
    DGETF(attribute, reference);
    db_clear_error();
    return name_of(reference);
}

float real_of(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    db_clear_error();
    return value;
}

int32_t integer_of(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    db_clear_error();
    return value;
}

void show_element(std::string_view name) {
    DGOTO(element(name));
    print(std::string(name) + ": SPRE " + reference_attribute(kSpec) + " LSTU " + reference_attribute(kTube) +
          " ANGL " + number(real_of(name_code("ANGL"))) + " STYP " + word_of(integer_of(name_code("STYP"))) +
          " ARRI " + std::to_string(integer_of(name_code("ARRI"))) + " LEAV " +
          std::to_string(integer_of(name_code("LEAV"))));
}

void set_orientation(std::string_view name, float third) {
    DGOTO(element(name));
    const std::array<float, 3> angles{0.0F, 0.0F, third};
    bool ok = false;
    APUTRA(name_code("ORI"), angles, 3, element(name), current_element_type(), ok);
    db_clear_error();
}

float third_orientation(std::string_view name) {
    DGOTO(element(name));
    std::array<float, 3> angles{};
    int32_t count = 3;
    DGETRA(name_code("ORI"), angles, count);
    db_clear_error();
    return angles[2];
}

// Applies the component to the element as the module's current element.
void apply(std::string_view component, std::string_view name, float bore) {
    type_command_line(name);
    CHOSET(element(component), bore, false);
    report_errors();
}

void count_store_error(int32_t /*routine*/, int32_t error, std::string_view message) {
    print("forms store error " + std::to_string(error) + " " + std::string(message));
}

// The choice's form as it was shown: its paragraphs' texts and its lists'
// rows, by gadget name.
struct ShownForm {
    std::map<std::string, std::string> paragraphs;
    std::map<std::string, std::vector<std::string>> rows;
};

// How the user answers the choice's form while it waits: a show takes the
// first queued answer (true: CANCEL); with none queued, the first show since
// the record was cleared is closed with OK and every later one cancelled, so
// that a choice that shows its form again after a pick cannot go on for ever.
struct FormAnswers {
    std::deque<bool> cancels;
    // The row the user picks before the button (0: none).
    int32_t pick = 0;
    std::vector<ShownForm> shown;
};
FormAnswers& form_answers() {
    static FormAnswers answers;
    return answers;
}

ShownForm shown_form(int32_t form) {
    ShownForm shown;
    bool flag = false;
    int32_t member = 0;
    for (FZNXMB(form, forms_kind::PARAGRAPH, flag, member); member != 0; FZNXMB(form, forms_kind::PARAGRAPH, flag, member)) {
        shown.paragraphs[forms_string(member, gadget_string::NAME)] = forms_string(member, gadget_string::VALUE);
    }
    flag = false;
    for (FZNXMB(form, forms_kind::LIST, flag, member); member != 0; FZNXMB(form, forms_kind::LIST, flag, member)) {
        std::vector<std::string>& rows = shown.rows[forms_string(member, gadget_string::NAME)];
        for (int32_t field = 1; field <= list_field_count(member); ++field) rows.push_back(list_display_text(member, field));
    }
    return shown;
}

// The toolkit's main callback: once the events are handled (the idle
// event with nothing queued), the choice's form on screen is read and its
// OK or CANCEL button pressed.
int answer_choice_form(int32_t identifier, int32_t code) {
    constexpr int32_t kIdle = 43;
    int32_t form = 0;
    if (code == kIdle && kandor::kandor_queued_count() == 0 && VUFRNM("VOSKCHOOSE", form) && is_form_on_screen(form)) {
        FormAnswers& answers = form_answers();
        answers.shown.push_back(shown_form(form));
        bool cancel = answers.shown.size() > 1;
        if (!answers.cancels.empty()) {
            cancel = answers.cancels.front();
            answers.cancels.pop_front();
        }
        if (answers.pick != 0) {
            kandor::kandor_queue_pick(HGETI1(VFGNAM(form, "LIST"), gadget_word::WIDGET), answers.pick);
        }
        kandor::kandor_queue_activate(HGETI1(VFGNAM(form, cancel ? "CANCEL" : "OK"), gadget_word::WIDGET));
    }
    return fm_main_callback(identifier, code);
}

// Graphics mode on a headless workstation, whose waits this test answers;
// the forms store's start status.
int32_t start_graphics() {
    SETMOD(1);
    int32_t started = -1;
    FMINIT("KRVTEST", &count_store_error, started);
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    int32_t status = -1;
    FWSBEG(0, 0, 0, status);
    if (status != 0) print("workstation " + std::to_string(status));
    kandor::UI_set_main_callback(&answer_choice_form);
    return started;
}

// A choice through its form: the wait starts with the idle event the
// toolkit sends, and whatever it left queued is dropped after it.
void choose_on_form(int32_t mode, float bore, int32_t& status) {
    kandor::kandor_queue_identifier_event(0, 43);
    CHOOSE(false, mode, bore, status);
    kandor::kandor_clear_queue();
}

int choice_checks() {
    print("--- checks");
    // The catalogue's pseudo attributes, as the module's start-up registers
    // them.
    KRVPPG();
    CATPPG();
    CHOINI();
    make("ELBO", "/EL8", "/B1");
    choose("elbow at the head", "/EL8", false);
    choose("elbow at the head, defaults", "/EL8", true);
    make("ELBO", "/EL9", "/R1");
    choose("elbow after /R1", "/EL9", false);
    make("TEE", "/T8", "/EL2");
    choose("tee after /EL2", "/T8", false);
    make("REDU", "/R8", "/EL2");
    choose("reducer after /EL2", "/R8", false);
    choose("pipe", "/P1", false);
    SPINI();
    float temperature = 100.0F;
    int32_t status = 0;
    SPATT(name_code("TEMP"), temperature, 0, status);
    choose("unused answer", "/EL8", false);
    SPINI();
    choose("no such specification", "/EL8", false, {8194, 99999});
    // Its neighbour has no component to take a bore from.
    make("ELBO", "/EL3", "/EL9");
    choose("after a new elbow", "/EL3", false);

    print("--- application");
    // As the choose command leaves it: the follow-on search reports nothing.
    choose_record().quiet = true;
    apply("/A1-ELBO-50-SR", "/EL8", 50.0F);
    show_element("/EL8");
    print("action " + word_of(choose_record().action) + " answers " + std::to_string(SPNUMB()));
    // A reducer met at its small end going forward is turned round; not
    // connected, so that the turn is what is seen.
    const int32_t connect_mode = choose_record().connect_mode;
    choose_record().connect_mode = 0;
    for (const auto& [name, angle] : {std::pair{"/R91", 90.0F}, std::pair{"/R92", -90.0F}, std::pair{"/R93", 0.0F},
                                      std::pair{"/R94", 180.0F}}) {
        make("REDU", name, "/EL2");
        set_orientation(name, angle);
        apply("/A1-REDU-80X50", name, 50.0F);
        show_element(name);
        print("  ORI " + number(angle) + " -> " + number(third_orientation(name)));
    }
    // Met at its large end it stays as it is.
    make("REDU", "/R95", "/R1");
    set_orientation("/R95", 90.0F);
    apply("/A1-REDU-80X50", "/R95", 80.0F);
    show_element("/R95");
    print("  ORI 90 -> " + number(third_orientation("/R95")));
    choose_record().connect_mode = connect_mode;

    print("--- form");
    print("forms store " + std::to_string(start_graphics()));
    make("ELBO", "/EL7", "/B1");
    for (const int32_t mode : {9, 1}) {
        choose_record().display_mode = mode;
        type_command_line("/EL7");
        SPINI();
        choose_on_form(mode, 0.0F, status);
        report_errors();
        print("mode " + std::to_string(mode) + ": status " + std::to_string(status) + " form " +
              std::to_string(choose_record().form));
        for (const ShownForm& shown : form_answers().shown) {
            print("  shown VOSKCHOOSE");
            for (const auto& [name, text] : shown.paragraphs) print("  " + name + " '" + text + "'");
            for (const auto& [name, rows] : shown.rows) {
                for (const std::string& row : rows) print("  " + name + " '" + row + "'");
            }
        }
        form_answers() = FormAnswers{};
        show_element("/EL7");
    }
    // A cancelled form applies nothing, whatever was picked.
    make("ELBO", "/EL6", "/B1");
    form_answers().cancels.push_back(true);
    form_answers().pick = 2;
    choose_on_form(9, 0.0F, status);
    print("cancelled: status " + std::to_string(status));
    show_element("/EL6");
    form_answers() = FormAnswers{};
    // A form nobody answers (the queue runs dry) picks nothing either.
    CHOOSE(false, 9, 0.0F, status);
    print("unanswered: status " + std::to_string(status) + " form " + std::to_string(choose_record().form));
    show_element("/EL6");
    // One component that fits is applied without a form.
    make("TEE", "/T7", "/EL2");
    choose_on_form(9, 0.0F, status);
    print("one fits: status " + std::to_string(status) + " shown " + std::to_string(form_answers().shown.size()));
    show_element("/T7");
    // Refusals.
    type_command_line("/P1");
    choose_on_form(9, 0.0F, status);
    report_errors();
    print("pipe: status " + std::to_string(status));
    type_command_line("/EL6");
    SPINI();
    SPATT(name_code("TEMP"), temperature, 0, status);
    choose_on_form(9, 0.0F, status);
    report_errors();
    print("unused answer: status " + std::to_string(status));
    // A bore asked for that is not the element's own is said, and the
    // choice goes on.
    SPINI();
    form_answers() = FormAnswers{};
    choose_on_form(9, 80.0F, status);
    report_errors();
    print("other bore: status " + std::to_string(status));
    show_element("/EL6");
    // A bore answer with qualifier 0 stands for the one the element connects
    // at, and counts as used.
    make("ELBO", "/EL5", "/B1");
    SPINI();
    form_answers() = FormAnswers{};
    float given = 80.0F;
    SPATT(name_code("PBOR"), given, 0, status);
    choose_on_form(9, 0.0F, status);
    report_errors();
    print("bore answer: status " + std::to_string(status) + " '" +
          (form_answers().shown.empty() ? std::string() : form_answers().shown[0].paragraphs["BORE"]) + "'");
    show_element("/EL5");
    // The command: refused in terminal mode, run in graphics mode.
    make("ELBO", "/EL4", "/B1");
    SETMOD(0);
    type_command_line("CHOOSE DEFAULTS");
    report_errors();
    SETMOD(1);
    form_answers() = FormAnswers{};
    kandor::kandor_queue_identifier_event(0, 43);
    type_command_line("CHOOSE DEFAULTS ANSWERS CONNECT OFF");
    kandor::kandor_clear_queue();
    report_errors();
    show_element("/EL4");
    print("connect mode " + std::to_string(choose_record().connect_mode) + " display mode " +
          std::to_string(choose_record().display_mode) + (choose_record().use_defaults ? " defaults" : " all"));
    for (const std::string_view line : {"Q CHOOSE CONNECT", "Q CHOOSE CONNECT OPTION", "CHOOSE ALL CONNECT OPTION ON",
                                        "Q CHOOSE CONNECT OPTION"}) {
        type_command_line(line);
        report_errors();
    }
    for (const std::string_view line : {"SELSCOPE 2", "SELSCOPE 5"}) {
        type_command_line(line);
        print("scope " + std::to_string(selection_scope()));
    }
    // The row picked in the list is the one applied.
    form_answers() = FormAnswers{};
    form_answers().pick = 2;
    make("ELBO", "/EL11", "/B1");
    SPINI();
    choose_on_form(9, 0.0F, status);
    report_errors();
    print("row 2 picked: status " + std::to_string(status));
    show_element("/EL11");
    print("--- end");
    return 0;
}

void text_answer(int32_t attribute, std::string_view text) {
    const std::vector<int32_t> letters(text.begin(), text.end());
    int32_t status = 0;
    SPATX(attribute, letters, static_cast<int32_t>(letters.size()), 0, status);
}

// The specification /C1 asks the kind of an elbow before its bore.
int text_answer_checks() {
    print("--- checks");
    KRVPPG();
    CATPPG();
    CHOINI();
    // A branch of its own on /C1, which has no tube.
    for (const std::string_view line : {"/PZ", "NEW PIPE /P9", "PSPE /C1", "NEW BRAN /B9", "PSPE /C1", "HBOR 50",
                                        "NEW ELBO /EL8"}) {
        type_command_line(line);
    }
    report_errors();
    for (const std::string_view kind : {"", "XX", "SR", "LR"}) {
        SPINI();
        if (!kind.empty()) text_answer(name_code("STYP"), kind);
        choose("kind '" + std::string(kind) + "'", "/EL8", false);
        // The refusal's inserts, as the caller reports it.
        if (kind == "XX") MSSAGE(61, 173, true);
    }
    // No member has the bore.
    type_command_line("/B9");
    type_command_line("HBOR 65");
    SPINI();
    text_answer(name_code("STYP"), "LR");
    choose("bore 65", "/EL8", false);
    type_command_line("HBOR 50");
    SPINI();
    text_answer(name_code("TYPE"), "FLAN");
    choose("type FLAN", "/EL8", false);
    MSSAGE(61, 162, true);

    // Through the form: the kind taken is shown beside the bore.
    static_cast<void>(start_graphics());
    type_command_line("/EL8");
    SPINI();
    text_answer(name_code("STYP"), "LR");
    int32_t status = -1;
    choose_on_form(9, 0.0F, status);
    report_errors();
    print("form: status " + std::to_string(status));
    for (const ShownForm& shown : form_answers().shown) {
        print("  BORE '" + shown.paragraphs.at("BORE") + "'");
        print("  HEADER '" + shown.paragraphs.at("HEADER") + "'");
        for (const std::string& row : shown.rows.at("LIST")) print("  LIST '" + row + "'");
    }
    show_element("/EL8");
    print("--- end");
    return 0;
}

class ChoiceOnAbc : public ProjectCommands {};

TEST_F(ChoiceOnAbc, NewComponentsOfB1AreChosenForAndApplied) {
    const Outcome outcome = check_on_design(choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/B1\n"
              "/EL8\n"
              // The bore of the branch head; with defaults only the default angle.
              "elbow at the head: 0 2 /A1-ELBO-50-LR /A1-ELBO-50-SR\n"
              "elbow at the head, defaults: 0 1 /A1-ELBO-50-LR\n"
              "/R1\n"
              "/EL9\n"
              // The leave bore of the reducer before it.
              "elbow after /R1: 0 2 /A1-ELBO-80-LR /A1-ELBO-80-SR\n"
              "/EL2\n"
              "/T8\n"
              // The tee walk and the reducing walk.
              "tee after /EL2: 0 1 /A1-TEE-50\n"
              "/EL2\n"
              "/R8\n"
              "reducer after /EL2: 0 3 /A1-REDU-50X25 /A1-REDU-80X50 /A1-REDU-100X50\n"
              "pipe: 161 0\n"
              "unused answer: 164 0\n"
              "no such specification: 52 0\n"
              "/EL9\n"
              "/EL3\n"
              "after a new elbow: 165 0\n"
              "--- application\n"
              // Connected to the head of /B1, which is not connectable.
              "/EL8\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "/EL8\n"
              // The member's maximum angle, the tube that follows; the answer
              // table as it was.
              "/EL8: SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ANGL 90 STYP SR ARRI 1 LEAV 2\n"
              "action DONE answers 0\n"
              "/EL2\n"
              "/R91\n"
              // Flipped, turned half round, and the tube after its large end.
              "/R91: SPRE /A1-REDU-80X50 LSTU /A1-TUBE-80 ANGL 0 STYP 0 ARRI 2 LEAV 1\n"
              "  ORI 90 -> -90\n"
              "/EL2\n"
              "/R92\n"
              "/R92: SPRE /A1-REDU-80X50 LSTU /A1-TUBE-80 ANGL 0 STYP 0 ARRI 2 LEAV 1\n"
              "  ORI -90 -> 90\n"
              "/EL2\n"
              "/R93\n"
              "/R93: SPRE /A1-REDU-80X50 LSTU /A1-TUBE-80 ANGL 0 STYP 0 ARRI 2 LEAV 1\n"
              "  ORI 0 -> 180\n"
              "/EL2\n"
              "/R94\n"
              "/R94: SPRE /A1-REDU-80X50 LSTU /A1-TUBE-80 ANGL 0 STYP 0 ARRI 2 LEAV 1\n"
              "  ORI 180 -> 0\n"
              "/R1\n"
              "/R95\n"
              "/R95: SPRE /A1-REDU-80X50 LSTU /A1-TUBE-50 ANGL 0 STYP 0 ARRI 1 LEAV 2\n"
              "  ORI 90 -> 90\n"
              "--- form\n"
              "forms store 0\n"
              // Each choice connects to the head of /B1, which refuses.
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "/EL7\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "mode 9: status 0 form 0\n"
              "  shown VOSKCHOOSE\n"
              "  BORE 'Setting SPRE . Current bore 50.00 mm'\n"
              "  CONNBORE 'Connect and position ON'\n"
              // Answers only: no description title.
              "  HEADER 'STYP ANGL              '\n"
              "  LIST 'LR    90.00          '\n"
              "  LIST 'SR     0.00    90.00 '\n"
              // The form's first row taken.
              "/EL7: SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ANGL 90 STYP LR ARRI 1 LEAV 2\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "/EL7\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "mode 1: status 0 form 0\n"
              "  shown VOSKCHOOSE\n"
              "  BORE 'Setting SPRE . Current bore 50.00 mm'\n"
              "  CONNBORE 'Connect and position ON'\n"
              "  HEADER 'STYP ANGL              Component Description'\n"
              "  LIST 'LR    90.00          Unset Unset'\n"
              "  LIST 'SR     0.00    90.00 Unset Unset'\n"
              "/EL7: SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ANGL 90 STYP LR ARRI 1 LEAV 2\n"
              "cancelled: status 1\n"
              "/EL6: SPRE null LSTU null ANGL 0 STYP 0 ARRI 1 LEAV 2\n"
              "unanswered: status 1 form 0\n"
              "/EL6: SPRE null LSTU null ANGL 0 STYP 0 ARRI 1 LEAV 2\n"
              // Applied without a form.
              "one fits: status 0 shown 0\n"
              "/T7: SPRE /A1-TEE-50 LSTU /A1-TUBE-50 ANGL 0 STYP 0 ARRI 1 LEAV 2\n"
              "(61,161)  PIPE /P1 is not a piping or hanger component: nothing can be chosen for it\n"
              "/P1\n"
              "(61,161)  PIPE /P1 is not a piping or hanger component: nothing can be chosen for it\n"
              "pipe: status 2\n"
              "(61,164)  Nothing fits, or not every answer given was used by the choice\n"
              "/EL6\n"
              "(61,164)  Nothing fits, or not every answer given was used by the choice\n"
              "unused answer: status 2\n"
              "The bore asked for (80) is not the bore the element connects at (50)\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "/EL6\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "other bore: status 0\n"
              "/EL6: SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ANGL 90 STYP LR ARRI 1 LEAV 2\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "NEW ELBO /EL5\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "bore answer: status 0 'Setting SPRE . Current bore 80.00 mm'\n"
              "/EL5: SPRE /A1-ELBO-80-LR LSTU /A1-TUBE-80 ANGL 90 STYP LR ARRI 1 LEAV 2\n"
              // The command refused by the gate in terminal mode.
              "(61,115)  This command needs graphics and the module is in terminal mode\n"
              "CHOOSE DEFAULTS\n"
              "/EL4: SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ANGL 90 STYP LR ARRI 1 LEAV 2\n"
              "connect mode 0 display mode 9 defaults\n"
              "\n"
              "Connect OFF \n"
              "\n"
              "Connect and position OFF \n"
              "\n"
              "Connect and position ON \n"
              "scope 2\n"
              "scope 1\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "NEW ELBO /EL11\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "row 2 picked: status 0\n"
              "/EL11: SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ANGL 90 STYP SR ARRI 1 LEAV 2\n"
              "--- end\n")
        << outcome.err;
}

class ChoiceOfTextAnswers : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue_ending("    SPWL /CHOICES\n"
                                     "        SPEC /C1  QUES \"TYPE\"\n"
                                     "            SELE /C1-ELBO  TANS \"ELBO\"  QUES \"STYP\"\n"
                                     "                SELE /C1-ELBO-LR  TANS \"LR\"  QUES \"PBOR\"\n"
                                     "                    SELE /C1-ELBO-LR-50  ANSW 50  MAXA 50  QUES \"ANGL\"\n"
                                     "                        SPCO /C1-ELBO-LR-50-45  CATR /C-ELBO-50-LR  ANSW 45  MAXA 45\n"
                                     "                        SPCO /C1-ELBO-LR-50-90  CATR /C-ELBO-50-LR  ANSW 90  MAXA 90\n"
                                     "                    SPCO /C1-ELBO-LR-80  CATR /C-ELBO-80-LR  ANSW 80  MAXA 80\n"
                                     "                SELE /C1-ELBO-SR  TANS \"SR\"  QUES \"ANGL\"\n"
                                     "                    SPCO /C1-ELBO-SR-90  CATR /C-ELBO-50-SR  ANSW 0  MAXA 90\n");
    }
};

// The module's plugs: a selection's FROM list is the choice's scope.
int plug_checks() {
    print("--- checks");
    DEMPGI();
    bool found = false;
    PlugValue value{};
    GTPLUG(kSpecialListCompilePlug, found, value);
    print(std::string("special list compiler: ") +
          (found && plug_routine<SpecialListCompiler>(value) == &SELMSP ? "the selection scope" : "other"));
    print("--- end");
    return 0;
}

TEST_F(ChoiceOnAbc, TheModuleCompilesASelectionsSpecialListByTheScope) {
    const Outcome outcome = check_on_design(plug_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nspecial list compiler: the selection scope\n--- end\n") << outcome.err;
}

TEST_F(ChoiceOfTextAnswers, AKindAnsweredBeforeTheBoreLeadsToItsMembers) {
    const Outcome outcome = check_on_design(text_answer_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PZ\n"
              "/P9\n"
              "/B9\n"
              "/EL8\n"
              // No answer, one no member holds, one with no bore after it.
              "kind '': 163 0\n"
              "kind 'XX': 173 0\n"
              "STYP is not answered as the specification asks: it holds LR or SR\n"
              "kind 'SR': 174 0\n"
              "kind 'LR': 0 2 /C1-ELBO-LR-50-45 /C1-ELBO-LR-50-90\n"
              // The forward walk says when no member has the bore.
              "/B9\n"
              "Nothing in the specification is selected by PBOR 0 of 65\n"
              "bore 65: 0 0\n"
              "type FLAN: 162 0\n"
              "The specification has no selector for the type FLAN\n"
              // The choice connects the component to the one before it, whose facing
              // p-point cannot be read.
              "(7,40)    The facing p-point of the target cannot be read\n"
              // The first row picked; /C1 has no tube, so the choice starts
              // again with the answers given gone.
              "(42,501)  Nothing in the specification is selected by TYPE TUBE\n"
              "(42,64)   No component of LSTU fits the answers given\n"
              "(61,163)  STYP must be answered before the bore can be chosen\n"
              "/EL8\n"
              "(61,163)  STYP must be answered before the bore can be chosen\n"
              "form: status 2\n"
              "  BORE 'Setting SPRE . Current bore 50.00 mm   with STYP LR'\n"
              "  HEADER 'ANGL              '\n"
              "  LIST '   45.00          '\n"
              "  LIST '   90.00          '\n"
              "/EL8: SPRE /C1-ELBO-LR-50-45 LSTU null ANGL 45 STYP LR ARRI 1 LEAV 2\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
