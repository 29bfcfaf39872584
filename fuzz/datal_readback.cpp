// The data listing read back: a small hierarchy built from the input (a
// site of equipment with descriptions of any printable characters, quotes
// among them, positions, orientations and purposes, boxes with sizes and
// static and dynamic rules, a pipe whose branches name each other or the
// equipment, a group of some of them) is listed by DATAL into a report file, deleted,
// and the file run as a macro on the design without it. Every element must
// come back with every attribute and rule as it was; a description that
// command text cannot carry (a control character) is left out, never
// written as something else.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "query/attribute_queries.h"
#include "query/datal/datal_listing.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

constexpr int32_t kDbno = 1;
constexpr std::size_t kMostAttributes = 1000;
constexpr std::size_t kValueRoom = 6000;
constexpr std::array<std::string_view, 4> kOrientations{"Y IS N AND Z IS U", "Y IS E AND Z IS U",
                                                        "Y IS U AND Z IS S", "Y IS N45E AND Z IS U"};
constexpr std::array<std::string_view, 4> kPurposes{"PIPE", "EQUI", "STRU", "A1"};
constexpr std::array<std::string_view, 4> kDirections{"E", "N", "U", "S"};

struct Model {
    int32_t master = 0;
    std::array<int32_t, 2> world{};
    std::string listing;
};

Model& model() {
    static Model record;
    return record;
}

bool set_up() {
    krv::fuzzing::discard_stream_output_once();
    if (!krv::fuzzing::new_small_model(kDbno, model().master, model().world)) return false;
    krv::CISCIN();
    // The library's services, the plant value types among them, so that the
    // macro engine's CE follows the element the commands move to.
    krv::LIBINI();
    krv::CISMOD(krv::KRVSYN, krv::KRVACT);
    krv::KRVPPG();
    krv::CATPPG();
    model().listing = krv::fuzzing::scratch_directory().file("listing.txt");
    krv::db_clear_error();
    return true;
}

void run(std::string_view text) {
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
    require(result == 0 || result == 1, "the runner answers 0 or 1");
    krv::db_clear_error();
}

template <std::size_t N>
std::string_view pick(FuzzInput& input, const std::array<std::string_view, N>& words) {
    return words[static_cast<std::size_t>(input.small(0, static_cast<int32_t>(N) - 1))];
}

std::string number(FuzzInput& input) {
    // Halves and a negative sign, so that the listing's number forms are tried.
    const int32_t n = input.small(-20, 100);
    return std::to_string(n * 25 / 2) + (n % 2 != 0 ? ".5" : "");
}

// A description of up to 40 characters from the input: printable ones as
// they are, any other byte a tab (which command text cannot carry). Its
// quotes are doubled in the command that sets it.
std::string description(FuzzInput& input, bool& carried) {
    std::string text;
    const int32_t length = input.small(0, 40);
    for (int32_t i = 0; i < length && !input.empty(); ++i) {
        const uint8_t c = input.byte();
        text.push_back(c >= 32 && c < 127 ? static_cast<char>(c) : '\t');
    }
    carried = text.find('\t') == std::string::npos;
    std::string quoted;
    for (const char c : text) {
        quoted.push_back(c);
        if (c == '\'') quoted.push_back('\'');
    }
    return quoted;
}

struct Built {
    std::string text;
    std::string group;  // made at the world
    int32_t equipment = 0;
    std::vector<int32_t> refused;  // equipment whose description the listing leaves out
};

Built model_text(FuzzInput& input) {
    Built built;
    std::string& text = built.text;
    text = "NEW SITE /DS\nNEW ZONE /DZ\n";
    built.equipment = input.small(1, 3);
    for (int32_t e = 1; e <= built.equipment; ++e) {
        const std::string name = "/DE" + std::to_string(e);
        text += "/DZ\nNEW EQUI " + name + "\n";
        const uint8_t choice = input.byte();
        if (choice & 1) {
            bool carried = true;
            text += "DESC '" + description(input, carried) + "'\n";
            if (!carried) built.refused.push_back(e);
        }
        if (choice & 2) text += "POS E " + number(input) + " N " + number(input) + " U " + number(input) + "\n";
        if (choice & 4) text += "ORI " + std::string(pick(input, kOrientations)) + "\n";
        if (choice & 8) text += "PURP " + std::string(pick(input, kPurposes)) + "\n";
        const int32_t boxes = input.small(0, 2);
        for (int32_t b = 1; b <= boxes; ++b) {
            text += name + "\nNEW BOX " + name + "B" + std::to_string(b) + "\n";
            text += "XLEN " + number(input) + "\nYLEN " + number(input) + "\nZLEN " + number(input) + "\n";
            const uint8_t extra = input.byte();
            if (extra & 1) text += "RULE SET ZLEN (XLEN * 2 + " + std::to_string(input.small(0, 9)) + ")\n";
            if (extra & 2) text += "RULE SET YLEN DYNAMIC (ZLEN - XLEN)\n";
        }
    }
    // Branches that name each other, forward and back, or the equipment.
    const std::array<std::string, 5> targets{"/DB1", "/DB2", "/DE1", "/DE" + std::to_string(built.equipment), ""};
    text += "/DZ\nNEW PIPE /DP\n";
    for (int32_t b = 1; b <= 2; ++b) {
        text += "/DP\nNEW BRAN /DB" + std::to_string(b) + "\n";
        text += "HPOS E " + number(input) + " N 0 U 0\nHDIR " + std::string(pick(input, kDirections)) + "\n";
        text += "TPOS E " + number(input) + " N 1000 U 0\n";
        for (const char* end : {"HREF", "TREF"}) {
            const std::string& target = targets[static_cast<std::size_t>(input.small(0, 4))];
            if (!target.empty()) text += std::string(end) + " " + target + "\n";
        }
    }
    if (input.byte() % 2 == 0) {
        built.group = "NEW GPWL /DGW\nNEW GROU /DGR\n";
        for (int32_t e = 1; e <= built.equipment; ++e) {
            if (input.byte() % 2 == 0) built.group += "GADD /DE" + std::to_string(e) + "\n";
        }
    }
    return built;
}

std::string query(int32_t attribute, bool& shown) {
    std::vector<int32_t> words(kValueRoom);
    int32_t length = 0, status = 0;
    const std::array<int32_t, 3> operand{0, 1, 0};
    krv::QATTTX(attribute, operand, false, 0, words, length, status);
    krv::db_clear_error();
    shown = status == 0;
    return krv::listing_characters(words, length);
}

// Attributes that are the element's own and not its data: where and when
// it was made, which the read-back makes anew.
constexpr std::array<int32_t, 11> kOwnAttributes{
    krv::name_code("REF"),   krv::name_code("SESSM"), krv::name_code("SESSC"), krv::name_code("LASTM"),
    krv::name_code("USERM"), krv::name_code("USERC"), krv::name_code("DATEM"), krv::name_code("DATEC"),
    krv::name_code("CRINFO"), krv::name_code("SEQU"), krv::name_code("PRIMTY")};

bool own_attribute(int32_t attribute) {
    return std::find(kOwnAttributes.begin(), kOwnAttributes.end(), attribute) != kOwnAttributes.end();
}

// Every element of the hierarchy with every attribute and rule as the
// queries show them, one line each.
void describe(std::vector<std::string>& lines) {
    const int32_t type = krv::current_element_type();
    const std::string element = krv::type_name(type) + " " + krv::listing_own_name(krv::current_reference());
    std::vector<int32_t> list(kMostAttributes);
    int32_t count = 0, status = 0;
    krv::QATTLS(type, false, list, count, status);
    krv::db_clear_error();
    require(status == 0, "the type's attributes are known");
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(kMostAttributes); ++i) {
        const int32_t a = list[static_cast<std::size_t>(i)];
        if (own_attribute(a)) continue;
        bool shown = false;
        const std::string value = query(a, shown);
        if (shown) lines.push_back(element + " " + krv::attribute_name_text(a) + " " + value);
        const std::string rule = query(-a, shown);
        if (shown) lines.push_back(element + " rule " + krv::attribute_name_text(a) + " " + rule);
    }
}

std::vector<std::string> hierarchy(std::string_view name) {
    std::vector<std::string> lines;
    run(std::string(name) + "\n");
    if (krv::listing_own_name(krv::current_reference()) != name) return lines;
    describe(lines);
    krv::visit_tree_below([&](int32_t) { describe(lines); });
    return lines;
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void remove_hierarchies() {
    run("/DS\nUNLOCK ALL\nDELETE SITE\n");
    run("/DGW\nDELETE GPWL\n");
    require(hierarchy("/DS").empty() && hierarchy("/DGW").empty(), "the listed hierarchies are deleted");
}

void report_difference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::fprintf(stderr, "listing:\n%s\n", file_text(model().listing).c_str());
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const std::string was = i < before.size() ? before[i] : "(none)";
        const std::string is = i < after.size() ? after[i] : "(none)";
        if (was != is) std::fprintf(stderr, "was: %s\nis:  %s\n", was.c_str(), is.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the design database is made");
    FuzzInput input(data, size);
    const Built built = model_text(input);
    run(built.text);
    if (!built.group.empty()) run(built.group);
    std::vector<std::string> before = hierarchy("/DS");
    for (std::string& line : hierarchy("/DGW")) before.push_back(std::move(line));
    require(!before.empty(), "the site is made");

    run("ALPHA REPORT /" + model().listing + " OVERWRITE\nDATAL /DS\n" + (built.group.empty() ? "" : "DATAL /DGW\n") +
        "ALPHA REPORT END\n");
    remove_hierarchies();
    run("$M /" + model().listing + "\n");
    std::vector<std::string> after = hierarchy("/DS");
    for (std::string& line : hierarchy("/DGW")) after.push_back(std::move(line));

    // A description the listing cannot carry is left out; the rest is equal.
    for (const int32_t e : built.refused) {
        const std::string prefix = "EQUI /DE" + std::to_string(e) + " DESC ";
        for (std::string& line : before) {
            if (line.starts_with(prefix)) line = prefix;
        }
    }
    if (before != after) report_difference(before, after);
    require(before == after, "the listing reads back to the same hierarchy");
    remove_hierarchies();
    return 0;
}
