// Rule records and dependency lists come from database files, so their
// words are whatever a damaged file holds: the input writes a record under
// a negated attribute code of one box of a scratch design database and the
// three dependency lists of another (counts, references and codes as given),
// then every reader of them runs: the keyed walk, adding a sub-rule, the
// evaluation for every kind, the masters, the verification, both checks
// and the propagation. The rest of the input is the line table of a set
// element (members, packed names, name lengths and sequence numbers),
// read for the names, the sequence number and the sequence order of a
// line. Nothing may crash, hang or read outside the words, and the
// caller's current element is kept.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/keyed_properties.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/kernel/interface/current_element_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 13;
constexpr int32_t kMostWords = 520;
using Ref = std::array<int32_t, 2>;

struct Boxes {
    Ref first{};
    Ref second{};
    Ref set{};   // a set element below the equipment
    Ref line{};  // a box below the set
    bool ready = false;
};

const Boxes& boxes() {
    static const Boxes made = [] {
        Boxes b;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return b;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return b;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        krv::fuzzing::make_named(krv::name_code("EQUI"), "/E1");
        const Ref equipment = current_element();
        krv::fuzzing::make_named(krv::name_code("BOX"), "/B1");
        b.first = current_element();
        krv::DGOTO(equipment);
        krv::fuzzing::make_named(krv::name_code("BOX"), "/B2");
        b.second = current_element();
        krv::DGOTO(equipment);
        krv::fuzzing::make_named(krv::name_code("TMPL"), "/T1");
        b.set = current_element();
        krv::fuzzing::make_named(krv::name_code("BOX"), "/L1");
        b.line = current_element();
        krv::fuzzing::forget_error();
        b.ready = true;
        return b;
    }();
    return made;
}

// The attributes a record is put under: a real, a real array, an integer
// held in hundredths, a position and a reference.
constexpr std::array<int32_t, 5> kAttributes{krv::name_code("ZLEN"), krv::name_code("DESP"),
                                             krv::name_code("BANG"), krv::name_code("POS"),
                                             krv::name_code("OWNER")};

std::vector<int32_t> words(FuzzInput& input, int32_t most) {
    std::vector<int32_t> taken;
    const int32_t count = std::min(most, input.small(0, 255) * 3);
    for (int32_t i = 0; i < count && !input.empty(); ++i) {
        // Small words are lengths, counts and keys; others anything.
        taken.push_back(input.small(0, 3) == 0 ? input.word() : input.small(-2, 12));
    }
    return taken;
}

// The set's line table: members that are the line, the set or a box
// outside it, and words of the names, lengths and numbers.
void put_line_table(FuzzInput& input, const Boxes& b) {
    std::vector<int32_t> members;
    const int32_t lines = input.small(0, 8);
    for (int32_t i = 0; i < lines; ++i) {
        const int32_t pick = input.small(0, 3);
        const Ref& to = pick == 0 ? b.set : pick == 1 ? b.first : b.line;
        members.insert(members.end(), {to[0], to[1]});
    }
    krv::DGOTO(b.set);
    krv::DPUTFA(krv::kLineMembers, members, lines);
    for (const int32_t attribute : {krv::kLineNames, krv::kLineNameLengths, krv::kLineValues}) {
        const std::vector<int32_t> table = words(input, 60);
        krv::DPUTIA(attribute, table, static_cast<int32_t>(table.size()));
    }
    krv::fuzzing::forget_error();
}

void read_line_table(const Boxes& b) {
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    int32_t status = 0;
    for (const Ref& element : {b.line, b.set}) {
        krv::GATLNM(element, krv::name_code("BOX"), text, length, status);
        require(length >= 0 && length <= 21, "a line name is a slash and at most 20 characters");
        krv::GATLNS(element, krv::name_code("BOX"), text, length, status);
        require(length >= 0 && length <= 1000, "the line names fit their text");
        std::array<int32_t, 2000> lines{};
        int32_t count = 0;
        krv::GATRSQ(element, krv::name_code("BOX"), lines, count, status);
        require(count >= 0 && count <= 8, "no more lines in order than lines held");
        int32_t number = 0;
        krv::GATRSN(element, number, count, status);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Boxes& b = boxes();
    if (!b.ready) return 0;
    FuzzInput input(data, size);
    const int32_t attribute = kAttributes[static_cast<std::size_t>(input.small(0, kAttributes.size() - 1))];
    std::vector<int32_t> record = words(input, kMostWords);
    if (record.size() >= 2 && input.small(0, 1) == 0) record[1] = 10;  // mostly keyed
    krv::DGOTO(b.first);
    krv::DPUTIA(-attribute, record, static_cast<int32_t>(record.size()));
    krv::fuzzing::forget_error();
    // The second box's lists, of unequal lengths as often as not; their
    // references name the first box, the second or nothing.
    const int32_t entries = input.small(0, 12);
    std::vector<int32_t> dependants;
    std::vector<int32_t> masters;
    std::vector<int32_t> rules;
    for (int32_t i = 0; i < entries; ++i) {
        const Ref& to = input.small(0, 2) == 0 ? b.second : b.first;
        dependants.insert(dependants.end(), {to[0], to[1]});
        masters.push_back(input.small(0, 1) == 0 ? krv::name_code("XLEN") : input.word());
        rules.push_back(kAttributes[static_cast<std::size_t>(input.small(0, kAttributes.size() - 1))]);
    }
    krv::DGOTO(b.second);
    krv::DPUTFA(krv::name_code("RULDEP"), dependants, entries);
    krv::DPUTIA(krv::name_code("RULMAS"), masters, std::max(0, entries - input.small(0, 1)));
    krv::DPUTIA(krv::name_code("RULATT"), rules, entries);
    krv::fuzzing::forget_error();

    krv::DGOTO(b.first);
    krv::fuzzing::forget_error();
    std::array<int32_t, 600> starts{};
    std::array<int32_t, 600> keys{};
    std::array<int32_t, 600> order{};
    int32_t count = 0;
    krv::QPTSRD(record, static_cast<int32_t>(record.size()), count, starts, keys, order);
    require(count >= 0 && count <= static_cast<int32_t>(record.size()), "QPTSRD decodes within the record");
    int32_t status = 0;
    const std::vector<int32_t> stream{3, 1, 0};
    krv::SARSET(attribute, 2, input.small(-1, 12), stream, 2, input.small(0, 1) == 1, 0, status);
    krv::DGOTO(b.first);
    krv::DPUTIA(-attribute, record, static_cast<int32_t>(record.size()));
    krv::fuzzing::forget_error();
    for (int32_t kind = 0; kind <= 9; ++kind) {
        krv::RuleValue value;
        krv::SARGRL(attribute, kind, value, status);
    }
    std::array<int32_t, 200> elements{};
    std::array<int32_t, 100> attributes{};
    bool exists = false;
    bool dynamic = false;
    krv::SARDPS(attribute, count, elements, attributes, exists, dynamic, status);
    bool consistent = true;
    krv::SARVER(b.first, krv::name_code("BOX"), attribute, false, consistent, status);
    int32_t errors = 0;
    krv::SARCKM(b.first, false, false, false, false, errors, 0, status);
    krv::SARCKS(b.second, false, false, false, errors, 0, status);
    krv::DGOTO(b.second);
    krv::fuzzing::forget_error();
    krv::SARDEP(b.second, krv::name_code("BOX"), krv::name_code("XLEN"), status);
    require(current_element() == b.second, "the rule routines keep the current element");
    put_line_table(input, b);
    krv::DGOTO(b.second);
    krv::fuzzing::forget_error();
    read_line_table(b);
    require(current_element() == b.second, "the line routines keep the current element");
    return 0;
}
