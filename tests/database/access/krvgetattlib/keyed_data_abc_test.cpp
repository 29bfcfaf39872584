// Keyed properties and line sets on ABC: sets (TMPL) of property groups and
// lines made below /E1 by command, their tables written with the kernel's
// puts; catalogue properties below a component added to ABC's catalogue.
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/keyed_properties.h"
#include "database/access/xrules/rule_checks_support.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_start.h"
#include "module/library_start.h"
#include "model/catalogue/catalogue_context.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

using namespace rule_checks;
using Ref = std::array<int32_t, 2>;

constexpr int32_t kLength = name_code("LEN");
constexpr int32_t kWidth = name_code("WID");

std::string name_of(const Ref& reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    std::string name;
    MDDECO(reference, name);
    db_clear_error();
    return name;
}

void make(std::string_view owner, std::string_view type, std::string_view name) {
    type_command_line(std::string(owner));
    type_command_line("NEW " + std::string(type) + " " + std::string(name));
}

void put_words(std::string_view element, int32_t attribute, const std::vector<int32_t>& words) {
    go(element);
    if (!db_put_int_array(attribute, words, static_cast<int32_t>(words.size()))) {
        print("put refused " + std::to_string(db_last_error()));
        db_clear_error();
    }
}

// The expression compiled at the current element, stored with the element.
void put_code(std::string_view element, int32_t attribute, std::string_view expression) {
    const std::vector<int32_t> code = compiled(expression);
    put_words(element, attribute, code);
}

void put_reals(std::string_view element, int32_t attribute, const std::vector<float>& values) {
    go(element);
    db_put_real_array(attribute, values, static_cast<int32_t>(values.size()));
    db_clear_error();
}

void put_references(std::string_view element, int32_t attribute, const std::vector<std::string_view>& names) {
    std::vector<int32_t> words;
    for (const std::string_view name : names) {
        const Ref r = named(name);
        words.insert(words.end(), r.begin(), r.end());
    }
    go(element);
    if (!db_put_ref_array(attribute, words, static_cast<int32_t>(names.size()))) {
        print("put refused " + std::to_string(db_last_error()));
        db_clear_error();
    }
}

void put_key(std::string_view element, int32_t key) {
    go(element);
    db_put_integer(name_code("DKEY"), key);
    db_clear_error();
}

// A line table of the set: members and their names, and the sequence
// numbers when given.
void put_lines(std::string_view set, const std::vector<std::string_view>& members,
               const std::vector<std::string_view>& names, const std::vector<int32_t>& numbers) {
    std::vector<int32_t> packed;
    std::vector<int32_t> lengths;
    for (const std::string_view name : names) {
        std::array<int32_t, 5> words{};
        const int32_t count = PACKTX(name, words);
        packed.insert(packed.end(), words.begin(), words.begin() + count);
        lengths.push_back(count);
    }
    put_references(set, kLineMembers, members);
    put_words(set, kLineNames, packed);
    put_words(set, kLineNameLengths, lengths);
    if (!numbers.empty()) put_words(set, kLineValues, numbers);
}

std::string value_of(std::string_view element, int32_t key) {
    Ref context{};
    Ref property{};
    int32_t status = -1;
    GATDDT(3, key, named(element), context, property, status);
    if (status != 0) return "find " + std::to_string(status);
    float value = 0.0F;
    GATDPR(context, property, value, status);
    return std::to_string(status) + " " + std::to_string(static_cast<int>(value));
}

int model_data_checks() {
    make("/E1", "TMPL", "/KT1");
    make("/KT1", "DDSE", "/KG1");
    make("/KG1", "DATA", "/KD1");
    make("/Z1", "DDSE", "/KH1");
    make("/KH1", "DATA", "/KHD1");
    make("/KH1", "DATA", "/KHD2");
    make("/KT1", "BOX", "/KTB1");
    make("/E1", "SUBE", "/KSB1");
    make("/KSB1", "BOX", "/KSBX");
    make("/KG1", "DATA", "/KD2");
    type_command_line("/KT1");
    const std::vector<int32_t> owner_code = compiled("(OWNER)");
    const std::vector<int32_t> self_code = compiled("(REF)");
    type_command_line("/KTB1");
    const std::vector<int32_t> real_code = compiled("(XLEN * 1)");
    print("--- checks");
    put_key("/KD1", kLength);
    put_key("/KHD1", kLength);
    put_key("/KHD2", kWidth);
    put_references("/KT1", name_code("DHLD"), {"/KH1"});
    put_code("/KD1", name_code("DPRO"), "(500)");
    put_code("/KD1", name_code("DDEF"), "(200)");
    put_code("/KHD1", name_code("DPRO"), "(1)");
    put_code("/KHD2", name_code("DPRO"), "(7)");
    go("/KD1");
    db_put_integer(name_code("PTYP"), name_code("DIST"));
    // A primary value beyond the limits falls back; one limit is a maximum
    // only; a fallback out of range too still gives its value.
    struct Case {
        const char* label;
        std::vector<float> limits;
        const char* primary;
    };
    for (const Case& c : {Case{"max 300 min 100", {300, 100}, "(500)"}, Case{"max 300", {300}, "(50)"},
                          Case{"max 300 min 100, low", {300, 100}, "(50)"},
                          Case{"max 100 min 50", {100, 50}, "(500)"}}) {
        put_reals("/KD1", name_code("DLIM"), c.limits);
        put_code("/KD1", name_code("DPRO"), c.primary);
        print(std::string(c.label) + ": " + value_of("/KT1", kLength));
    }
    int32_t kind = 0;
    GATPGT(kind);
    print(std::string("kind word ") + (kind == name_code("DIST") ? "DIST" : std::to_string(kind)));
    // Own groups first, then the holders; each key listed once.
    print("width: " + value_of("/KT1", kWidth) + ", none: " + value_of("/KT1", name_code("NONE")));
    std::array<int32_t, 1000> keys{};
    int32_t count = -1;
    GATDPL(named("/KT1"), keys, count);
    std::string listed = "keys";
    for (int32_t i = 0; i < count; ++i) {
        listed += keys[static_cast<std::size_t>(i)] == kLength  ? " LEN"
                  : keys[static_cast<std::size_t>(i)] == kWidth ? " WID"
                                                                 : " other";
    }
    print(listed);
    // A reference property, in the context of the set's owner; its
    // fallback in place of a primary that gives no reference.
    put_key("/KD2", kWidth);
    put_words("/KD2", name_code("DPRO"), owner_code);
    put_words("/KD2", name_code("DDEF"), self_code);
    const auto reference_of = [](int32_t key) {
        Ref context{};
        Ref property{};
        Ref found{};
        int32_t status = -1;
        GATDDT(3, key, named("/KT1"), context, property, status);
        if (status == 0) GATDPF(context, property, found, status);
        return std::to_string(status) + " " + name_of(found);
    };
    print("reference: " + reference_of(kWidth));
    put_words("/KD2", name_code("DPRO"), real_code);
    print("reference by its fallback: " + reference_of(kWidth));
    // The data owner and the search by data kinds.
    for (const std::string_view element : {"/KTB1", "/KSBX", "/E1"}) {
        go(element);
        Ref owner{};
        int32_t status = -1;
        GATDDO(owner, status);
        print("owner of " + std::string(element) + ": " + std::to_string(status) + " " + name_of(owner));
    }
    struct Kind {
        int32_t kind;
        const char* element;
    };
    for (const Kind k : {Kind{1, "/KTB1"}, Kind{3, "/KT1"}, Kind{4, "/E1"}, Kind{4, "/Z1"}, Kind{2, "/KT1"}}) {
        Ref context{};
        Ref property{};
        int32_t status = -1;
        GATDDT(k.kind, kLength, named(k.element), context, property, status);
        Ref remembered{-1, -1};
        EXPFGT(remembered);
        print("kind " + std::to_string(k.kind) + " at " + k.element + ": " + std::to_string(status) + " " +
              name_of(context) + " " + name_of(property) + ", remembered " + name_of(remembered));
    }
    return 0;
}

std::string text_of(const std::array<int32_t, 1000>& text, int32_t length) {
    std::string answer;
    for (int32_t i = 0; i < length; ++i) {
        const auto c = static_cast<char>(text[static_cast<std::size_t>(i)]);
        answer += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return answer;
}

using LineText = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);

std::string line_text(LineText routine, std::string_view element) {
    std::array<int32_t, 1000> text{};
    int32_t length = -1;
    int32_t status = -1;
    routine(named(element), name_code("BOX"), text, length, status);
    return std::to_string(status) + " \"" + text_of(text, length) + "\" (" + std::to_string(length) + ")";
}

std::string sequence_of(std::string_view element) {
    std::array<int32_t, 2000> lines{};
    int32_t count = -1;
    int32_t status = -1;
    GATRSQ(named(element), name_code("BOX"), lines, count, status);
    std::string answer = std::to_string(status) + ":";
    for (int32_t i = 0; i < count; ++i) {
        answer += " " + name_of({lines[2 * static_cast<std::size_t>(i)], lines[2 * static_cast<std::size_t>(i) + 1]});
    }
    return answer;
}

std::string number_of(std::string_view element) {
    int32_t value = -99;
    int32_t count = -1;
    int32_t status = -1;
    GATRSN(named(element), value, count, status);
    return std::string(element) + " " + std::to_string(status) + " " + std::to_string(value) + " (" +
           std::to_string(count) + ")";
}

int line_checks() {
    make("/E1", "TMPL", "/T2");
    for (const std::string_view box : {"/LB1", "/LB2", "/LB3", "/LB4", "/LB5", "/LB6"}) make("/T2", "BOX", box);
    make("/E1", "TMPL", "/T3");
    for (const std::string_view box : {"/M1", "/M2", "/M3"}) make("/T3", "BOX", box);
    print("--- checks");
    put_lines("/T2", {"/LB1", "/LB2", "/LB3", "/LB4", "/LB5"}, {"A", "B", "C", "D", "E"}, {2, 0, 1, 2, -1});
    put_lines("/T3", {"/M1", "/M2", "/M3"}, {"PUMP", "FEED", "RETURN"}, {});
    print("names: " + line_text(GATLNS, "/LB2"));
    print("name: " + line_text(GATLNM, "/M3"));
    print("order: " + sequence_of("/LB1") + ", unsequenced: " + sequence_of("/T3"));
    for (const std::string_view element : {"/LB3", "/LB5", "/LB6", "/E1", "/T2"}) print(number_of(element));
    Ref set{-1, -1};
    int32_t count = -1;
    int32_t index = -1;
    const bool listed = QLNSET(named("/LB4"), set, count, index);
    print(std::string("QLNSET /LB4: ") + (listed ? "true " : "false ") + name_of(set) + " " +
          std::to_string(count) + " " + std::to_string(index));
    // Damaged tables: lengths below 0 or past the words read end the
    // names; numbers far beyond the lines, or more of them, order as any.
    put_words("/T3", kLineNameLengths, {1, -1, 2});
    print("negative length: " + line_text(GATLNM, "/M3") + " " + line_text(GATLNS, "/M3"));
    put_words("/T3", kLineNameLengths, {1, 1, 9});
    print("past the words: " + line_text(GATLNM, "/M3") + " " + line_text(GATLNS, "/M3"));
    put_words("/T3", kLineValues, {2147483647, 0, 5, 1, 1, 1});
    print("damaged numbers: " + sequence_of("/M1"));
    // The current element stays where it was, whatever the routines read.
    go("/LB2");
    line_text(GATLNM, "/M1");
    line_text(GATLNS, "/LB1");
    sequence_of("/LB1");
    number_of("/LB3");
    QLNSET(named("/LB4"), set, count, index);
    std::array<int32_t, 10> keys{};
    GATDPL(named("/T2"), keys, count);
    Ref here{};
    DGETF(name_code("REF"), here);
    print("current: " + name_of(here));
    return 0;
}

std::string catalogue_value(std::string_view element, std::string_view key) {
    float value = -1.0F;
    int32_t status = -1;
    GATCPR(named(element), name_code("NOZZ"), pack_name(key), value, status);
    int32_t kind = 0;
    GATPGT(kind);
    return std::string(key) + " " + std::to_string(status) + " " + std::to_string(static_cast<int>(value)) +
           (kind == name_code("BORE") ? " BORE" : kind == name_code("NONE") ? " NONE" : "");
}

int catalogue_checks() {
    make("/E1", "NOZZ", "/KN1");
    make("/E1", "NOZZ", "/KN2");
    make("/E1", "BOX", "/KB");
    print("--- checks");
    go("/KN1");
    db_put_reference(name_code("CATR"), named("/KCAT-1"));
    print("CATR " + std::to_string(db_last_error()));
    db_clear_error();
    // A box reads XLEN; the nozzles cannot.
    const auto put_code_at_box = [](std::string_view property, int32_t attribute, std::string_view expression) {
        type_command_line("/KB");
        put_code(property, attribute, expression);
    };
    put_code_at_box("/KCAT-LEN", -name_code("DPRO"), "(25 * 2)");
    put_code_at_box("/KCAT-HGT", -name_code("DPRO"), "(XLEN * 1)");
    put_code_at_box("/KCAT-HGT", -name_code("DDEF"), "(7)");
    put_code_at_box("/KCAT-BAD", -name_code("DPRO"), "(XLEN * 1)");
    put_code_at_box("/KCAT-WID", -name_code("DPRO"), "(3)");
    // The preferred expression, the fallback in place of a failing one, a
    // property without the kind flag, one without the key, an element
    // without a catalogue component.
    for (const std::string_view key : {"LEN", "HGT", "BAD", "WID", "NONE"}) print(catalogue_value("/KN1", key));
    print("no component: " + catalogue_value("/KN2", "LEN"));
    // Reported failures are cleared when parameters are reported.
    catalogue_context().catalogue = named("/KCAT-1");
    print("reported: " + catalogue_value("/KN1", "BAD") + ", " + catalogue_value("/KN2", "LEN"));
    catalogue_context().catalogue = {0, 0};
    int32_t status = -1;
    GATDTS(named("/KN1"), name_code("NOZZ"), pack_name("HGT"), status);
    Ref reached{};
    DGETF(name_code("REF"), reached);
    print("made current: " + std::to_string(status) + " " + name_of(reached));
    return 0;
}

// The value of a keyed property printed as text, read through an attribute
// handle: the property's kind is the text's unit, so a bore gives a BORE, a
// distance and a plain number a REAL, and a text stays a STRING.
int typed_text_checks() {
    // The attribute handles of the macro language and the pseudo attributes
    // of the modelling database.
    CXINI();
    install_plant_value_services();
    KRVPPG();
    make("/E1", "TMPL", "/KT5");
    make("/KT5", "DDSE", "/KG5");
    for (const std::string_view data : {"/KD5", "/KD6", "/KD7", "/KD8"}) make("/KG5", "DATA", data);
    print("--- checks");
    put_key("/KD5", kLength);
    put_code("/KD5", name_code("DPRO"), "(100)");
    go("/KD5");
    db_put_integer(name_code("PTYP"), name_code("BORE"));
    put_key("/KD6", kWidth);
    put_code("/KD6", name_code("DPRO"), "(250)");
    go("/KD6");
    db_put_integer(name_code("PTYP"), name_code("DIST"));
    put_key("/KD7", name_code("HGT"));
    put_code("/KD7", name_code("DPRO"), "('AB')");
    put_key("/KD8", name_code("DIA"));
    put_code("/KD8", name_code("DPRO"), "(5)");
    type_command_line("/KT5");
    type_command_line("!r = !!CE");
    int n = 0;
    for (const int32_t key : {kLength, kWidth, name_code("HGT"), name_code("DIA")}) {
        const std::string v = "!v" + std::to_string(++n);
        type_command_line(v + " = !r.ATTRIBUTE('TCDD').GETINDEXED(" + std::to_string(key) + ")");
        type_command_line("Q VAR " + v);
    }
    return 0;
}

class KeyedDataOnAbc : public ProjectCommands {};

TEST_F(KeyedDataOnAbc, APropertysValuePrintedAsTextIsReadAsTheKindOfValueItIs) {
    const Outcome outcome = check_on_design(typed_text_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nAB\n/KT5\n<BORE> 100mm\n<REAL> 250\n<STRING> 'AB'\n<REAL> 5\n")
        << outcome.out;
}

TEST_F(KeyedDataOnAbc, PropertiesAreFoundByKeyAndFallBackWithinTheirLimits) {
    const Outcome outcome = check_on_design(model_data_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n"
              "max 300 min 100: 0 200\nmax 300: 0 50\nmax 300 min 100, low: 0 200\nmax 100 min 50: 209 200\n"
              "kind word DIST\n"
              "width: 0 7, none: find 207\n"
              "keys LEN WID\n"
              "reference: 0 /Z1\nreference by its fallback: 0 /E1\n"
              "owner of /KTB1: 0 /KT1\nowner of /KSBX: 0 /E1\nowner of /E1: 0 /Z1\n"
              "kind 1 at /KTB1: 0 /E1 /KD1, remembered null\n"
              "kind 3 at /KT1: 0 /E1 /KD1, remembered null\n"
              "kind 4 at /E1: 0 /E1 /KD1, remembered null\n"
              "kind 4 at /Z1: 207 null null, remembered null\n"
              "kind 2 at /KT1: 207 null null, remembered null\n");
}

TEST_F(KeyedDataOnAbc, LineSetsGiveNamesSequenceNumbersAndOrderWithinTheirTables) {
    const Outcome outcome = check_on_design(line_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "names: 0 \"/A /B /C /D\\n/E \" (15)\n"
              "name: 0 \"/RETURN\" (7)\n"
              "order: 0: /LB3 /LB1 /LB4 /LB2, unsequenced: 0: /M1 /M2 /M3\n"
              "/LB3 0 1 (1)\n/LB5 0 -1 (1)\n/LB6 223 -99 (0)\n/E1 201 -99 (0)\n/T2 201 -99 (0)\n"
              "QLNSET /LB4: true /T2 5 4\n"
              "negative length: 223 \"\" (0) 223 \"/PUMP \" (6)\n"
              "past the words: 223 \"\" (0) 223 \"/PUMP /FEED \" (12)\n"
              "damaged numbers: 0: /M3 /M1 /M2\n"
              "current: /LB2\n");
}

// ABC with catalogue properties below a component of its own, and the
// catalogue open for writing in the module, so that the checks can store
// the properties' expressions.
class KeyedCatalogueOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        const std::filesystem::path copy = data_.path() / "ABC";
        std::filesystem::copy(KRV_SAMPLE_DATA_DIR, copy);
        std::string system = read_whole_file(copy / "abcsys.txt");
        const std::string read_only = "CMMO  TYNU 2  MODE \"R\"";
        ASSERT_NE(system.find(read_only), std::string::npos);
        system.replace(system.find(read_only), read_only.size(), "CMMO  TYNU 2  MODE \"Write\"");
        write_whole_file(copy / "abcsys.txt", system);
        write_whole_file(copy / "abc002.txt",
                         read_whole_file(copy / "abc002.txt") +
                             "    CATA /KCAT\n"
                             "        SECT /KCAT-S\n"
                             "            CATE /KCAT-C\n"
                             "                SCOM /KCAT-1  GTYP \"NOZZ\"\n"
                             "                    DATA /KCAT-LEN  DKEY \"LEN\"  PTYP \"BORE\"  DFLG 1\n"
                             "                    DATA /KCAT-HGT  DKEY \"HGT\"  DFLG 1\n"
                             "                    DATA /KCAT-BAD  DKEY \"BAD\"  DFLG 1\n"
                             "                    DATA /KCAT-WID  DKEY \"WID\"  DFLG 0\n");
        sample_data = copy.string();
        ProjectCommands::SetUp();
    }

private:
    TempDir data_;
};

TEST_F(KeyedCatalogueOnAbc, CataloguePropertiesFallBackAndFailuresAreReportedOrCleared) {
    const Outcome outcome = check_on_design(catalogue_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nCATR 0\n"
              "LEN 0 50 BORE\nHGT 0 7 NONE\nBAD 223 0 NONE\nWID 223 0 NONE\nNONE 207 0 NONE\n"
              "no component: LEN 201 0 NONE\n"
              "reported: BAD 0 0 NONE, LEN 0 0 NONE\n"
              "made current: 0 /KCAT-HGT\n");
}

}  // namespace
}  // namespace krv::testing
