// A branch's route constraints come from a database file: the input makes
// its list, either damaged words of the stored shapes, constraints of the
// shapes RCONSTRAINT writes whose components name the branch's elbows, or
// the words as given (the seeds' exact lists), and
// puts it into the branch of a scratch design database. Every constraint
// is then evaluated in the branch's frame, queried part by part through
// Q RCONSTRAINT's steps, and deleted and moved through RCONSTRAINT's
// steps. Nothing may crash, hang or read outside the words; an edit keeps
// the stored list's used length within the 2,000 words; the current
// element is kept.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/access/intersection_lists.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/intersection_list_words.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/route_constraints.h"
#include "runtime/output/query_routines.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 15;
using Ref = std::array<int32_t, 2>;
using Words = std::vector<int32_t>;

struct Fixture {
    Ref branch{};
    bool ready = false;
};

// /P1/B1 with the elbows /E1 to /E3, and a group of routing planes /G1.
const Fixture& fixture() {
    static const Fixture made = [] {
        Fixture f;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return f;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return f;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        krv::fuzzing::make_named(krv::name_code("EQUI"), "/R1");
        krv::fuzzing::make_named(krv::name_code("RPLG"), "/G1");
        krv::db_return();
        krv::db_return();
        krv::fuzzing::make_named(krv::name_code("PIPE"), "/P1");
        krv::fuzzing::make_named(krv::name_code("BRAN"), "/P1/B1");
        f.branch = current_element();
        for (const char* elbow : {"/E1", "/E2", "/E3"}) {
            krv::fuzzing::make_named(krv::name_code("ELBO"), elbow);
            krv::db_return();
        }
        krv::fuzzing::forget_error();
        f.ready = true;
        return f;
    }();
    return made;
}

// An identifier by name, as the command compiler writes one.
Words named(const std::string& name) {
    Words words{static_cast<int32_t>(name.size()) + 4, 2};
    words.insert(words.end(), name.begin(), name.end());
    words.insert(words.end(), {static_cast<int32_t>(name.size()), 4});
    return words;
}

Words component(FuzzInput& input) {
    switch (input.small(0, 4)) {
        case 0: return {3, 2, 13};
        case 1: return named("/P1/B1");
        case 2: return named("/NOSUCH");
        default: return named("/E" + std::to_string(input.small(1, 3)));
    }
}

// A counted code of a few words of any value.
Words code(FuzzInput& input) {
    Words words{input.small(1, 9)};
    for (int32_t i = 1; i < words[0]; ++i) words.push_back(input.small(0, 3) == 0 ? input.word() : input.small(0, 120));
    return words;
}

void append(Words& to, const Words& words) { to.insert(to.end(), words.begin(), words.end()); }

// Constraints of the shapes the command writes, with a bent word now and then.
Words written_shapes(FuzzInput& input) {
    Words list{0, 0};
    int32_t count = 0;
    while (!input.empty() && list.size() < 1900) {
        Words entry{0};
        if (input.small(0, 1) == 0) {
            entry.push_back(krv::intersection::kPoint);
            append(entry, code(input));
            for (int32_t d = input.small(0, 2); d > 0; --d) {
                entry.push_back(krv::intersection::kDirection);
                append(entry, code(input));
            }
            if (input.small(0, 1) == 0) entry.push_back(krv::intersection::kEndOfDirections);
        } else {
            entry.push_back(krv::intersection::kPlane);
            entry.push_back(krv::intersection::kOfElement);
            append(entry, named(input.small(0, 1) == 0 ? "/G1" : "/E1"));
            if (input.small(0, 1) == 0) entry.push_back(krv::intersection::kInfinite);
        }
        entry.push_back(krv::intersection::kAfter);
        append(entry, component(input));
        if (entry[1] == krv::intersection::kPlane && input.small(0, 1) == 0) {
            entry.push_back(krv::intersection::kLast);
            append(entry, component(input));
        }
        if (input.small(0, 1) == 0) entry.push_back(krv::intersection::kFixed);
        entry[0] = static_cast<int32_t>(entry.size()) - 1;
        if (input.small(0, 15) == 0) entry[static_cast<std::size_t>(input.small(0, entry[0]))] = input.word();
        append(list, entry);
        ++count;
    }
    list[0] = static_cast<int32_t>(list.size());
    list[1] = input.small(0, 15) == 0 ? input.word() : count;
    return list;
}

// The list word for word, four bytes a word: the seeds' exact lists.
Words raw_words(FuzzInput& input) {
    Words words;
    while (!input.empty() && words.size() < krv::kIntersectionListWords) words.push_back(input.word());
    return words.size() < 2 ? Words{2, 0} : words;
}

constexpr std::array<int32_t, 27> kQuerySteps{1,  2,  3,  4,  5,  16, 6,  7,  22, 31, 21, 4,  11, 20,
                                              9,  10, 27, 28, 29, 13, 24, 12, 25, 18, 26, 25, 30};

void query(int32_t n) {
    for (const int32_t s : kQuerySteps) {
        int32_t step = s;
        krv::TKSVLI(n);
        krv::QROCO(step);
    }
}

void evaluate(int32_t n, const Ref& frame) {
    std::array<float, 3> position{};
    std::array<float, 3> first{};
    std::array<float, 3> second{};
    std::array<float, 9> vectors{};
    Ref reference{};
    Ref plane{};
    Ref last{};
    bool a = false;
    bool b = false;
    bool c = false;
    int32_t kind = 0;
    float value = 0.0F;
    int32_t status = 0;
    krv::QIPPNX(n, frame, krv::name_code("BRAN"), position, a, first, b, second, kind, reference, c, status);
    krv::QIPLNT(n, plane, frame, krv::name_code("BRAN"), vectors, kind, reference, a, b, last, value, status);
}

void command(std::initializer_list<std::pair<int32_t, int32_t>> steps) {
    for (const auto& [s, number] : steps) {
        int32_t step = s;
        krv::TKSVLI(number);
        krv::ROCON(step);
    }
}

using List = std::array<int32_t, krv::kIntersectionListWords>;

List stored_list(const Ref& branch) {
    krv::DGOTO(branch);
    List list{};
    int32_t status = 0;
    krv::RDINCO(list, status);
    return list;
}

// The command's steps on the stored list: a list it changed has its used
// length within the 2,000 words, whatever the list it started from.
void edit(const Ref& branch, std::initializer_list<std::pair<int32_t, int32_t>> steps) {
    const List before = stored_list(branch);
    command(steps);
    const List after = stored_list(branch);
    require(after == before || (after[0] >= 2 && after[0] <= krv::kIntersectionListWords),
            "an edit keeps the used length within the list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Fixture& f = fixture();
    require(f.ready, "the scratch branch is made");
    FuzzInput input(data, size);
    switch (input.small(0, 2)) {
        case 0: krv::fuzzing::put_list(f.branch, krv::fuzzing::list_words(input)); break;
        case 1: krv::fuzzing::put_list(f.branch, written_shapes(input)); break;
        default: krv::fuzzing::put_list(f.branch, raw_words(input)); break;
    }
    krv::DGOTO(f.branch);
    int32_t count = 0;
    int32_t status = 0;
    krv::QIPNUM(count, status);
    const int32_t last = std::clamp(count, -1, 60) + 1;
    krv::QUSETU();
    krv::QUINI();
    for (int32_t n = -1; n <= last; ++n) {
        krv::DGOTO(f.branch);
        evaluate(n, f.branch);
        query(n);
    }
    krv::QUFIN();
    require(current_element() == f.branch, "the constraint routines keep the current element");
    // Edits of the list as stored: the length words decide what moves.
    const int32_t n = std::clamp(count, 0, 60);
    edit(f.branch, {{1, 0}, {14, n}});
    edit(f.branch, {{1, 0}, {19, 1}, {21, n}});
    edit(f.branch, {{1, 0}, {19, n}, {20, 0}, {21, 1}});
    require(current_element() == f.branch, "the edits keep the current element");
    return 0;
}
