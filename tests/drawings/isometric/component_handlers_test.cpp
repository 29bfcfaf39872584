// The classification of walked components and the records their handlers
// write: the class tables of bends and instruments, and the handlers run on
// components of a catalogue variant of the sample whose symbol keys and
// bores choose each rule, and on the sample's own isometric pipe.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/access/family_registration.h"
#include "model/catalogue/catalogue_context.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "database/kernel/interface/attribute_calls.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::array<int32_t, 4> handler_test_key(std::string_view text) {
    std::array<int32_t, 4> key{' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) key[i] = static_cast<unsigned char>(text[i]);
    return key;
}

TEST(ComponentClasses, KeysChooseTheBendAndInstrumentClasses) {
    const int32_t bend = iso_names::kBend;
    const int32_t elbow = iso_names::kElbow;
    struct BendCase {
        std::string_view key;
        int32_t type, bend_class;
    };
    for (const BendCase& c : {BendCase{"XXXX", bend, 0}, BendCase{"XXXX", elbow, 2}, BendCase{"ELBW", bend, 2},
                              BendCase{"BEFL", elbow, 0}, BendCase{"L5BW", elbow, 0}, BendCase{"L0BW", elbow, 2},
                              BendCase{"BUXY", elbow, 1}, BendCase{"PB5D", bend, 1}, BendCase{"TB12", elbow, 1},
                              BendCase{"T3PL", elbow, 1}, BendCase{"MIPL", bend, 1}, BendCase{"BUFL", elbow, 0}}) {
        EXPECT_EQ(bend_class_of_key(handler_test_key(c.key), c.type), c.bend_class) << c.key;
    }
    struct InstrumentCase {
        std::string_view key;
        int32_t instrument_class;
    };
    for (const InstrumentCase& c : {InstrumentCase{"IDFL", 1}, InstrumentCase{"IDBW", 2}, InstrumentCase{"IIAB", 2},
                                    InstrumentCase{"OPFL", 2}, InstrumentCase{"XAFL", 3}, InstrumentCase{"IRFL", 4},
                                    InstrumentCase{"DRFL", 3}, InstrumentCase{"M3FL", 5}, InstrumentCase{"S4FL", 6},
                                    InstrumentCase{"ZZZZ", 2}}) {
        EXPECT_EQ(INSTTY(handler_test_key(c.key)), c.instrument_class) << c.key;
    }
}

// ---- handlers on components of the catalogue variant, in a child process

// The records of section 2 since the last reset: fixed records as
// "kind:bore:item" (bore changes as "0:bore:bore"), texts as their kind.
std::string section_summary() {
    std::string line;
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::size_t at = 0;
    while (at < words.size()) {
        if (!line.empty()) line += " ";
        if (words[at] < 0) {
            line += std::to_string(words[at]);
            const auto count = static_cast<std::size_t>(words[at + 1]);
            // The radius text of a bend is shown with its characters.
            if (words[at] == -24) {
                line += "'";
                for (std::size_t k = 0; k < count; ++k) line.push_back(static_cast<char>(words[at + 2 + k]));
                line += "'";
            }
            at += 2 + count;
            continue;
        }
        line += std::to_string(words[at]) + ":" + std::to_string(words[at + 7]) + ":" + std::to_string(words[at + 8]);
        at += kIsoRecordWords;
    }
    return line;
}

void start_component(std::string_view name) {
    for (int32_t section = 1; section <= kTransferSections; ++section) reset_transfer_section(section);
    iso_walk() = {};
    start_pipe_items();
    for (int32_t k = kFirstWalkListIndex; k <= kLastWalkListIndex; ++k) recreate_detail_list(k);
    iso_walk().compTransform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    iso_shared().pipeFailed = 0;
    iso_walk().endTubeSpec = sample_element("/A1-TUBE-100");
    go_to_reference(sample_element(name));
}

// The legs the component saved, last saved first, as "code@p-point" with a
// "+" for a leg that names an element.
std::string saved_legs() {
    std::string line;
    const int32_t list = iso_shared().detailList[kPendingLegsIndex];
    for (int32_t frame = 0; frame < 8 && list != 0 && HQLNIR(list) > 0; ++frame) {
        bool more = true;
        while (more) {
            int32_t code = 0;
            int32_t ppoint = 0;
            IsoReference reference{};
            RESTST(code, ppoint, reference, more);
            line += " " + std::to_string(code) + "@" + std::to_string(ppoint) + (reference == IsoReference{} ? "" : "+");
        }
    }
    return line;
}

void show_component(std::string_view name, bool multi_way) {
    check_output_line(std::string(name) + (multi_way ? " multi-way: " : ": ") + section_summary() +
                      (multi_way ? " legs" + saved_legs() : ""));
}

int keyed_handler_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    ISSARE();
    check_output_line("--- checks");
    constexpr std::array<float, 3> arrive{0.0F, 0.0F, 0.0F};
    constexpr std::array<float, 3> origin{0.0F, 50.0F, 0.0F};
    constexpr std::array<float, 3> leave{0.0F, 100.0F, 0.0F};
    for (std::string_view name : {"/K-FLRG", "/K-FLBL", "/K-FLWN", "/K-FLRD", "/K-AXFL", "/K-QAXV", "/K-PVCL",
                                  "/K-CRSO", "/ISO-G1", "/ISO-R1", "/ISO-EL1", "/ISO-T1", "/K-UNIV", "/K-PCFE"}) {
        start_component(name);
        show_component(name, OBJECT(current_element_type(), 1, 2, arrive, origin, leave, 0));
    }
    // A pulled bend PB5D with no radius of its own and arrive bore 100 shows
    // five bores, or 5 with the third bend-radius flag; its item is the
    // tube's, on both records.
    for (int32_t by_bore : {0, 1}) {
        start_component("/K-PB5D");
        ISOOPT().bendRadiusFlags = {1, 0, by_bore};
        show_component(by_bore != 0 ? "/K-PB5D by bore" : "/K-PB5D", OBJECT(current_element_type(), 1, 2, arrive, origin, leave, 0));
    }
    ISOOPT().bendRadiusFlags = {};
    // An elbow whose p-point 3 has a bore of 0.01 is a plain elbow; with a
    // real branch bore it is a branch elbow with two legs.
    for (std::string_view name : {"/K-ELB3", "/K-ELBB"}) {
        start_component(name);
        show_component(name, OBJECT(current_element_type(), 1, 2, arrive, origin, leave, 0));
    }
    // An implied tube between two open ends flags both in word 11.
    for (int32_t start_type : {iso_names::kOpenEndConnection, name_code("BWD")}) {
        start_component("/KEY-P/B1");
        const std::array<int32_t, 2> tube = sample_element("/A1-TUBE-100");
        IMPTUB(arrive, leave, start_type, iso_names::kOpenEndConnection, tube, 100.0F, 0);
        const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
        std::size_t at = 0;
        while (at < words.size() && words[at] < 0) at += 2 + static_cast<std::size_t>(words[at + 1]);
        check_output_line("/KEY-P/B1 tube flag word: " +
                          (at < words.size() ? std::to_string(words[at + 10] % 10) : std::string("none")));
    }
    // A part component with three further connections.
    start_component("/K-PCOM");
    const std::array<int32_t, 2> b1 = sample_element("/ISO-P1/B1");
    const std::array<int32_t, 2> b2 = sample_element("/ISO-P1/B2");
    const std::array<int32_t, 10> connections{0, 0, 0, 0, b1[0], b1[1], b2[0], b2[1], b1[0], b1[1]};
    const bool put = db_put_ref_array(iso_names::kConnectionArray, connections, 5) != 0;
    db_clear_error();
    show_component(put ? "/K-PCOM" : "/K-PCOM (refused)", OBJECT(current_element_type(), 1, 2, arrive, origin,
                                                                  leave, 0));
    // An olet entered at p-point 3 carries its own item; set on the tube it
    // carries the tube's, plus the leg counter in millions.
    for (int32_t entered : {3, 1}) {
        start_component("/K-OLET");
        iso_walk().legCounter = 2;
        OLET(entered, 2, arrive, origin, leave, 0, iso_names::kOlet);
        show_component("/K-OLET at " + std::to_string(entered), true);
    }
    // No level opens beyond the twentieth: the pipe fails and nothing is
    // written for the component.
    start_component("/K-PCOM");
    iso_walk().offlegDepth = kOfflegLevels;
    const bool multi_way = OBJECT(current_element_type(), 1, 2, arrive, origin, leave, 0);
    db_clear_error();
    check_output_line(std::string("/K-PCOM at 20 levels: ") + (multi_way ? "multi-way " : "") + "failed " +
                      std::to_string(iso_shared().pipeFailed) + " [" + section_summary() + "]");
    // The attachment handler refuses any other element type.
    start_component("/K-FLWN");
    ATTAC(origin, iso_names::kFlange);
    check_output_line("/K-FLWN as an attachment: failed " + std::to_string(iso_shared().pipeFailed) + " [" +
                      section_summary() + "]");
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

// Keyed components: p-point 1 of bore PARA 1 at the origin, p-point 2 of
// bore PARA 2 at PARA 3 along X, each with its own symbol key.
std::string keyed_catalogue() {
    std::string text =
        "    CATA /CAT-KEYS  DESC \"Keyed components\"\n"
        "        SECT /CAT-KEYS-A\n"
        "            CATE /C-KEYS\n"
        "                PTSE /C-KEY-PTS\n"
        "                    PTAX  NUMB 1  PAXI (2 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  PCON (40 7 534 417)\n"
        "                    PTAX  NUMB 2  PAXI (1 1)  PDIS (40 1 3 0)  PBOR (40 1 2 0)  PCON (40 7 534 417)\n";
    struct Keyed {
        const char* name;
        const char* type;
        const char* bores;
        const char* key;
    };
    const std::vector<Keyed> components{
        {"FLRG", "FLAN", "80 100", "FLRG"}, {"FLBL", "FLAN", "0 100", "FLBL"},  {"FLWN", "FLAN", "100 100.9", "FLWN"},
        {"FLRD", "FLAN", "100 101.5", "FLWN"}, {"AXFL", "VALV", "100 100", "AXFL"}, {"QAXV", "VALV", "100 100", "?AX?"},
        {"PVCL", "CLOS", "100 100", "PVAB"}, {"CRSO", "CROS", "100 100", "CRSO"}, {"PCOM", "PCOM", "100 100", "PCFL"},
        {"OLET", "OLET", "100 100", "OLFL"},   {"PB5D", "BEND", "100 100", "PB5D"}};
    for (const Keyed& k : components) {
        text += std::string("                SCOM /C-KEY-") + k.name + "  GTYP \"" + k.type + "\"  PARA (" + k.bores +
                " 50)  PTRE /C-KEY-PTS  SKEY \"" + k.key + "\"\n";
    }
    // Elbows with a third p-point of bore PARA 4.
    text +=
        "                PTSE /C-KEY-PTS3\n"
        "                    PTAX  NUMB 1  PAXI (2 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  PCON (40 7 534 980)\n"
        "                    PTAX  NUMB 2  PAXI (1 1)  PDIS (40 1 3 0)  PBOR (40 1 2 0)  PCON (40 7 534 980)\n"
        "                    PTAX  NUMB 3  PAXI (3 1)  PDIS (40 1 3 0)  PBOR (40 1 4 0)  PCON (40 7 534 980)\n"
        "                SCOM /C-KEY-ELB3  GTYP \"ELBO\"  PARA (100 100 50 0.01)  PTRE /C-KEY-PTS3  SKEY \"ELBW\"\n"
        "                SCOM /C-KEY-ELBB  GTYP \"ELBO\"  PARA (100 100 50 50)  PTRE /C-KEY-PTS3  SKEY \"ELBW\"\n";
    // Part components whose arrive end is flanged ("FL") and whose leave
    // end says nothing usable ("NUL"), universal and not.
    text +=
        "                PTSE /C-KEY-PTSU\n"
        "                    PTAX  NUMB 1  PAXI (2 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  PCON (40 7 531 771)\n"
        "                    PTAX  NUMB 2  PAXI (1 1)  PDIS (40 1 3 0)  PBOR (40 1 2 0)  PCON (40 7 540 770)\n"
        "                SCOM /C-KEY-UNIV  GTYP \"PCOM\"  PARA (100 100 50)  PTRE /C-KEY-PTSU  SKEY \"UNIV\"\n"
        "                SCOM /C-KEY-PCFE  GTYP \"PCOM\"  PARA (100 100 50)  PTRE /C-KEY-PTSU  SKEY \"PCFL\"\n";
    text += "    SPWL /KEYSPECS\n        SPEC /KEYS\n";
    for (const char* name : {"ELB3", "ELBB", "UNIV", "PCFE"}) {
        text += std::string("            SPCO /KEYS/") + name + "  CATR /C-KEY-" + name + "  DETA /C-KEY-" + name + "\n";
    }
    for (const Keyed& k : components) {
        text += std::string("            SPCO /KEYS/") + k.name + "  CATR /C-KEY-" + k.name + "  DETA /C-KEY-" + k.name +
                "\n";
    }
    return text;
}

std::string keyed_model(const std::string& model) {
    const std::string anchor = "                    ELBO /ISO-EL2";
    const std::size_t line_end = model.find('\n', model.find(anchor)) + 1;
    std::string pipe =
        "            PIPE /KEY-P  PSPE /A1\n"
        "                BRAN /KEY-P/B1  PSPE /A1  HPOS (0 0 0)  HDIR (-1 0 0)  TPOS (1000 0 0)  TDIR (1 0 0)\n";
    for (const char* name :
         {"FLRG", "FLBL", "FLWN", "FLRD", "AXFL", "QAXV", "PVCL", "CRSO", "PCOM", "OLET", "PB5D", "ELB3", "ELBB",
          "UNIV", "PCFE"}) {
        const std::string n(name);
        const std::string type = n.rfind("FL", 0) == 0   ? "FLAN"
                                 : n == "PVCL"          ? "CLOS"
                                 : n == "CRSO"          ? "CROS"
                                 : n == "PCOM" || n == "UNIV" || n == "PCFE" ? "PCOM"
                                 : n == "OLET"          ? "OLET"
                                 : n == "PB5D"          ? "BEND"
                                 : n.rfind("ELB", 0) == 0 ? "ELBO"
                                                        : "VALV";
        pipe += "                    " + type + " /K-" + n + "  SPRE /KEYS/" + n + "\n";
    }
    std::string edited = model;
    edited.insert(line_end, pipe);
    return edited;
}

class KeyedHandlers : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc002.txt", [](const std::string& text) { return text + keyed_catalogue(); }},
                           {"abc001.txt", keyed_model}});
    }
};

TEST_F(KeyedHandlers, KeysAndBoresChooseKindsBoreChangesAndLegs) {
    const Outcome outcome = check_on_design(keyed_handler_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The lines of the components; item generation's own messages aside.
    std::string lines;
    std::istringstream out(checks_of(outcome.out));
    for (std::string line; std::getline(out, line);) {
        if (line.starts_with("/")) lines += line + "\n";
    }
    // Bores are in sixteenths of an inch (80 mm 48, 100 mm 64); records
    // are kind:bore:item, 0 the bore change, 120 an end weld, 250 the type
    // class, negative kinds texts.
    EXPECT_EQ(lines,
              // A stub end keeps its kind with a bore change; a blind flange
              // writes its leave bore and no bore change; a flange changes
              // kind only beyond 1 mm of bore difference.
              "/K-FLRG: -26 120:48:0 106:48:1 0:64:0 250:0:0 120:64:0 -39\n"
              "/K-FLBL: -26 120:0:0 107:64:1 250:0:0 120:64:0 -39\n"
              "/K-FLWN: -26 120:64:0 105:64:1 120:64:0 -39\n"
              "/K-FLRD: -26 120:64:0 65:64:1 0:64:0 120:64:0 -39\n"
              // An angle valve's second record carries no item.
              "/K-AXFL: -26 120:64:0 75:64:1 -22 -39 76:64:0 120:64:0\n"
              "/K-QAXV: -26 120:64:0 130:64:1 -22 120:64:0 -39\n"
              "/K-PVCL: -26 103:64:1 -39\n"
              // A set-on cross takes the tube's item and saves negative legs.
              "/K-CRSO multi-way: -26 -26 120:64:0 50:64:2 0:0:0 -39 legs -51@4 -52@3 -53@2\n"
              "/ISO-G1: -26 110:64:1 -39\n"
              "/ISO-R1: -26 120:64:0 55:64:1 0:48:0 -39 120:48:0\n"
              "/ISO-EL1: -26 120:64:0 35:64:1 -39 36:64:0 120:64:0\n"
              "/ISO-T1 multi-way: -26 120:64:0 45:64:1 -39 legs 46@3+ 47@2\n"
              // A universal component's flanged end is a slip-on flange and
              // its unusable end an unset one; elsewhere the flanged end is
              // welded and the other has no end record.
              "/K-UNIV: -26 105:64:0 -75 95:64:1 250:0:0 -39 96:64:0 120:64:0 -75\n"
              "/K-PCFE: -26 120:64:0 95:64:1 250:0:0 -39 96:64:0\n"
              // Radius texts in bores (X) or in bores of the arrive bore (D).
              "/K-PB5D: -26 120:64:0 30:64:1 -24'500X' -39 31:64:1 120:64:0\n"
              "/K-PB5D by bore: -26 120:64:0 30:64:1 -24'5D' -39 31:64:1 120:64:0\n"
              "/K-ELB3: -26 120:64:0 35:64:1 -39 36:64:0 120:64:0\n"
              "/K-ELBB multi-way: -26 70:64:1 0:64:0 -39 legs 71@3 72@2\n"
              "/KEY-P/B1 tube flag word: 3\n"
              "/KEY-P/B1 tube flag word: 2\n"
              "/K-PCOM multi-way: -26 120:64:0 95:64:1 250:0:0 -39 96:64:0 legs 200@5+ 200@4+ 200@3+ 96@2\n"
              "/K-OLET at 3 multi-way: -26 40:0:1 0:64:0 -39 legs 41@1 42@2\n"
              "/K-OLET at 1 multi-way: -26 -26 40:64:2000002 -39 legs -41@3 42@2\n"
              "/K-PCOM at 20 levels: failed -1 []\n"
              "/K-FLWN as an attachment: failed -1 []\n");
}

}  // namespace
}  // namespace krv::testing
