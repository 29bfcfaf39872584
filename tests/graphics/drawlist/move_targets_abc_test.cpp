// The change a move records on ABC: the element itself, its shape owner
// rebuilt, its structure's relations recorded, the same whether the nearest
// structure and shape owner are found in one climb (no trace on) or each in
// its own (a trace on, which shows every step), and whether the moved
// element's type decides the targets or the climbs run.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "draw_list_fixture.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/change/type_decided_moves.h"
#include "database/kernel/interface/current_element_calls.h"
#include "module/module_mode.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr std::array<const char*, 22> kKnown = {"/DECK-H", "/DECK",  "/PORTAL", "/PN2",    "/PJ2",   "/BEAM1",
                                                "/BEAM3",  "/FRAME1", "/NODE2", "/J2",     "/FRAME", "/PUMP",
                                                "/PANP1",  "/STRP",  "/ZONEG", "/SITEG",  "/CASING", "/SHELL",
                                                "/BORE",   "/P100/B1", "/LINES1", "/RAIL"};

std::string known_name_of(const std::array<int32_t, 2>& reference) {
    for (const char* name : kKnown) {
        if (sample_element(name) == reference) return name;
    }
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

// The change list a POS put on the element records, as names and kinds;
// the element current first when asked, as after its put.
std::string recorded_move(const char* name, int32_t type, bool current = false) {
    CHAINI();
    if (current) DGOTO(sample_element(name));
    EVALAT(sample_element(name), type, name_code("POS"));
    const int32_t list = change_list_record().change_list;
    std::string text;
    for (int32_t word = 1; word + 2 <= HQLNIR(list); word += 3) {
        text += (text.empty() ? "" : ", ") + known_name_of({HGETI1(list, word), HGETI1(list, word + 1)}) + " " +
                std::to_string(HGETI1(list, word + 2));
    }
    CHAINI();
    return text.empty() ? "nothing" : text;
}

std::string traced_move(const char* name, int32_t type, bool current = false) {
    MTRSEN(true);
    MTRSCP(false);
    MTRSTB(false);
    MTRSOU(false);
    MTRSSV(true);
    MTRSFL(kGeneralCommandsFlag, 1);
    const std::string recorded = recorded_move(name, type, current);
    MTRSFL(kGeneralCommandsFlag, 0);
    return recorded;
}

int move_target_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    drawlist_add_element(sample_element("/ZONEG"));
    check_output_line("--- checks");
    struct Move {
        const char* name;
        int32_t type;
    };
    const std::array<Move, 9> moves = {{{"/J2", name_code("PJOI")},
                                        {"/NODE2", name_code("PNOD")},
                                        {"/BEAM1", name_code("SCTN")},{"/DECK-H", name_code("NCYL")},
                                        {"/DECK", name_code("PANE")},
                                        {"/PN2", name_code("PNOD")},
                                        {"/PJ2", name_code("PJOI")},
                                        {"/PUMP", name_code("EQUI")},
                                        {"/PANP1", name_code("PANE")}}};
    for (const auto& [name, type] : moves) {
        const std::string plain = recorded_move(name, type);
        const std::string traced = traced_move(name, type);
        check_output_line(std::string(name) + ": " + plain + (plain == traced ? "" : "; traced " + traced));
    }
    return 0;
}

std::string decision_of(int32_t type) {
    const TypeDecidedMove move = type_decided_move(type);
    if (!move.decided) return "climbs";
    return std::string(move.list_top ? "list top" : "not a top") + (move.holes_walked ? ", holes walked" : "");
}

// Moves of the current element: what its type decides, then the change
// recorded with the type's decision taken, with it switched off, and
// traced; a caller's type that is not the element's own takes the climbs.
int type_decided_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    drawlist_add_element(sample_element("/ZONEG"));
    check_output_line("--- checks");
    struct NamedMove {
        const char* name;
        const char* type_name;
        int32_t type;
    };
    static constexpr std::array<NamedMove, 14> kMoves = {{{"/PUMP", "EQUI", name_code("EQUI")},
                                                     {"/ZONEG", "ZONE", name_code("ZONE")},
                                                     {"/SITEG", "SITE", name_code("SITE")},
                                                     {"/CASING", "CYLI", name_code("CYLI")},
                                                     {"/BORE", "NCYL", name_code("NCYL")},
                                                     {"/P100/B1", "BRAN", name_code("BRAN")},
                                                     {"/BEAM1", "SCTN", name_code("SCTN")},
                                                     {"/J2", "PJOI", name_code("PJOI")},
                                                     {"/RAIL", "GENSEC", name_code("GENSEC")},
                                                     {"/LINES1", "TMPL", name_code("TMPL")},
                                                     {"/DECK", "PANE", name_code("PANE")},
                                                     {"/DECK-H", "NCYL", name_code("NCYL")},
                                                     {"/CASING", "EQUI", name_code("EQUI")},
                                                     {"/PUMP", "ZONE", name_code("ZONE")}}};
    for (const auto& [name, type_name, type] : kMoves) {
        DGOTO(sample_element(name));
        const std::string decision = decision_of(type);
        const std::string decided = recorded_move(name, type, true);
        set_type_decided_moves(false);
        const std::string climbed = recorded_move(name, type, true);
        set_type_decided_moves(true);
        const std::string traced = traced_move(name, type, true);
        check_output_line(std::string(name) + " " + type_name + " (" + decision + "): " + decided +
                          (decided == climbed ? "" : "; climbed " + climbed) +
                          (decided == traced ? "" : "; traced " + traced));
    }
    return 0;
}

class MoveTargetsOnAbc : public ProjectCommands {};

TEST_F(MoveTargetsOnAbc, TypeDecidedMovesRecordWhatTheClimbsRecord) {
    const Outcome outcome = check_on_design(type_decided_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Templates lie below structures, and primitives below templates: their
    // moves climb.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PUMP EQUI (list top): /PUMP 3\n"
              "/ZONEG ZONE (not a top): /ZONEG 3\n"
              "/SITEG SITE (not a top): /SITEG 3\n"
              "/CASING CYLI (climbs): /CASING 3\n"
              "/BORE NCYL (climbs): /BORE 4, /SHELL 4\n"
              "/P100/B1 BRAN (list top): /P100/B1 3\n"
              "/BEAM1 SCTN (climbs): /BEAM1 3\n"
              "/J2 PJOI (climbs): /J2 3\n"
              "/RAIL GENSEC (climbs): /RAIL 3\n"
              "/LINES1 TMPL (climbs): /LINES1 3\n"
              "/DECK PANE (climbs): /DECK 4\n"
              "/DECK-H NCYL (climbs): /DECK-H 4, /DECK 4\n"
              "/CASING EQUI (list top): /CASING 3\n"
              "/PUMP ZONE (not a top): /PUMP 3\n");
}

TEST_F(MoveTargetsOnAbc, OneClimbRecordsWhatTheTracedClimbsRecord) {
    const Outcome outcome = check_on_design(move_target_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A negative primitive rebuilds itself and its panel; a panel is its
    // own shape owner; the rest are moved alone.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/J2: /J2 3\n"
              "/NODE2: /NODE2 3\n"
              "/BEAM1: /BEAM1 3\n"
              "/DECK-H: /DECK-H 4, /DECK 4\n"
              "/DECK: /DECK 4\n"
              "/PN2: /PN2 3\n"
              "/PJ2: /PJ2 3\n"
              "/PUMP: /PUMP 3\n"
              "/PANP1: /PANP1 4\n");
}

}  // namespace
}  // namespace krv::testing
