// The specification search on ABC's /A1 for an elbow of each of its six
// bores at 45 degrees (the type, the bore at any connection, a member search
// that backtracks past the long-radius selector to the short one), and the
// insulation selection answering again from its kept answer; beside a
// std::map from (type, bore, angle) to the component, filled with the same
// answers. Goals: a search under 20 us and within 400 times the map; a kept
// insulation answer within 5 times the map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <span>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "bench/module/sample_session.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/specification_search.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-search-7";
constexpr std::array<float, 6> kBores{25, 50, 80, 100, 150, 200};
constexpr std::array<int32_t, 4> kElbow{'E', 'L', 'B', 'O'};
constexpr int32_t kType = krv::name_code("TYPE");
constexpr int32_t kBore = krv::name_code("PBOR");
constexpr int32_t kAngle = krv::name_code("ANGL");
using ElementWords = std::array<int32_t, 2>;

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-spec-search-bench-", kPassword, true);
    return made;
}

ElementWords specification() {
    static const ElementWords a1 = [] {
        ElementWords words{};
        krv::MDENCO("/A1", words);
        krv::db_clear_error();
        return words;
    }();
    return a1;
}

// One selection as a caller makes it: the answers, the search, the current
// element put back.
int32_t select_elbow(float bore, ElementWords& result) {
    krv::SPINI();
    int32_t status = 0;
    krv::SPATX(kType, kElbow, 4, 0, status);
    krv::SPATT(kBore, bore, 1, status);
    float angle = 45.0F;
    krv::SPATT(kAngle, angle, 0, status);
    int32_t saved = 0;
    krv::DSAVE(saved);
    krv::SPSEAR(specification(), false, krv::kQuietSearch, result, status);
    krv::DRESTO(saved);
    return status;
}

void SearchElbows(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    std::size_t i = 0;
    ElementWords result{};
    for (auto _ : state) {
        if (select_elbow(kBores[i++ % kBores.size()], result) != 0) return state.SkipWithError("no elbow found");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

void KeptInsulationAnswer(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    ElementWords result{};
    int32_t status = 0;
    float bore = 50.0F;
    krv::SELIPC(specification(), 120.0F, bore, result, status);
    for (auto _ : state) {
        krv::SELIPC(specification(), 120.0F, bore, result, status);
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations());
}

using Key = std::tuple<int32_t, float, float>;

const std::map<Key, ElementWords>& answers() {
    static const std::map<Key, ElementWords> made = [] {
        std::map<Key, ElementWords> m;
        for (const float bore : kBores) {
            ElementWords result{};
            if (session().ready && select_elbow(bore, result) == 0) m[{krv::name_code("ELBO"), bore, 45.0F}] = result;
        }
        return m;
    }();
    return made;
}

void MapOfAnswers(benchmark::State& state) {
    if (answers().size() != kBores.size()) return state.SkipWithError("the answers could not be found");
    std::size_t i = 0;
    for (auto _ : state) {
        const auto found = answers().find({krv::name_code("ELBO"), kBores[i++ % kBores.size()], 45.0F});
        benchmark::DoNotOptimize(found->second);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same search as plain kernel calls, without the answer table's
// bookkeeping: from /A1 down each selector, its question, qualifier and
// default text read, each member tried read for its type, its text answer
// and (numeric answers) its range, the first matching member gone to, a
// member search trying the selector's members in turn by recursion. These
// are the reads the search must make; the map above makes none of them.
namespace plain {

constexpr int32_t kQuestion = krv::name_code("QUES");
constexpr int32_t kQualifier = krv::name_code("QUAL");
constexpr int32_t kDefaultValue = krv::name_code("DEFA");
constexpr int32_t kDefaultText = krv::name_code("DFLT");
constexpr int32_t kAnswerValue = krv::name_code("ANSW");
constexpr int32_t kMaximumAnswer = krv::name_code("MAXA");
constexpr int32_t kTextAnswer = krv::name_code("TANS");
constexpr int32_t kSkippedType = krv::name_code("TEXT");
constexpr int32_t kHardType = krv::name_code("TYPE");
constexpr int32_t kReference = krv::name_code("REF");
constexpr int32_t kFromStart = krv::name_code("FIRST");
constexpr int32_t kMillimetres = krv::name_code("MM");

using Text = std::array<int32_t, 257>;

struct Given {
    int32_t attribute = 0;
    int32_t qualifier = 0;
    float value = 0.0F;
    std::string_view text;
};

int32_t integer(int32_t attribute) {
    int32_t value = 0;
    krv::DGETI(attribute, value);
    if (krv::db_last_error() != 0) value = 0;
    krv::db_clear_error();
    return value;
}

float real(int32_t attribute) {
    float value = 0.0F;
    krv::DGETR(attribute, value);
    if (krv::db_last_error() != 0) value = 0.0F;
    krv::db_clear_error();
    return value;
}

std::string_view text(int32_t attribute, Text& words, std::string& chars) {
    int32_t used = static_cast<int32_t>(words.size());
    krv::DGETTX(attribute, words, used);
    if (krv::db_last_error() != 0 || used == 0) words[0] = 0;
    krv::db_clear_error();
    chars.clear();
    for (int32_t c = 1; c <= std::clamp(words[0], 0, 256); ++c) chars.push_back(static_cast<char>(words[static_cast<std::size_t>(c)]));
    return chars;
}

bool is_bore(int32_t attribute) { return attribute == kBore; }

float nominal(float bore) {
    float size = bore;
    krv::CNOMBO(bore, size, kMillimetres);
    return size;
}

// The current member takes the answer.
bool takes(int32_t question, float value, std::string_view given) {
    Text words{};
    std::string own;
    const std::string_view answer = text(kTextAnswer, words, own);
    if (answer.substr(0, 3) == "ALL") return true;
    if (!given.empty()) return answer == given;
    float lower = real(kAnswerValue);
    float upper = real(kMaximumAnswer);
    if (is_bore(question)) {
        lower = nominal(lower);
        upper = nominal(upper);
    }
    return lower - 0.001F <= value && value <= upper + 0.001F;
}

// The first member of the current selector that takes the answer becomes
// current; the members are read until a second one takes it.
bool find_member(int32_t question, float value, std::string_view given) {
    int32_t state = 0;
    int32_t members = 0;
    krv::DAFTER();
    krv::DLOCN(state, members);
    krv::db_clear_error();
    int32_t first = 0;
    bool second = false;
    for (int32_t position = 1; position <= members && !second; ++position) {
        krv::DFIND(kFromStart, position);
        if (krv::db_last_error() != 0) {
            krv::db_clear_error();
            continue;
        }
        const bool match = integer(kHardType) != kSkippedType && takes(question, value, given);
        second = match && first != 0;
        if (match && first == 0) first = position;
        krv::DRETUR();
    }
    krv::db_clear_error();
    if (first == 0) return false;
    krv::DFIND(kFromStart, first);
    const bool moved = krv::db_last_error() == 0;
    krv::db_clear_error();
    return moved;
}

bool walk(std::span<const Given> answers, ElementWords& result);

// A member search: each member (notes skipped) tried in turn below the
// selector, which is gone to again after each that fails.
bool each_member(std::span<const Given> answers, ElementWords& result) {
    ElementWords selector{};
    krv::DGETF(kReference, selector);
    int32_t state = 0;
    int32_t members = 0;
    krv::DAFTER();
    krv::DLOCN(state, members);
    krv::db_clear_error();
    for (int32_t position = 1; position <= members; ++position) {
        krv::DFIND(kFromStart, position);
        if (krv::db_last_error() == 0 && integer(kHardType) != kSkippedType) {
            real(kAnswerValue);
            Text words{};
            std::string chars;
            text(kTextAnswer, words, chars);
            if (walk(answers, result)) return true;
        }
        krv::db_clear_error();
        krv::DGOTO(selector);
        krv::db_clear_error();
    }
    return false;
}

bool walk(std::span<const Given> answers, ElementWords& result) {
    for (;;) {
        const int32_t question = integer(kQuestion);
        if (question == 0) {
            krv::DGETF(kReference, result);
            krv::db_clear_error();
            return true;
        }
        const int32_t qualifier = integer(kQualifier);
        const Given* applicable = nullptr;
        for (const Given& given : answers) {
            if (given.attribute == question &&
                ((question == kBore && qualifier == 0) || given.qualifier == qualifier ||
                 (qualifier < 3 && given.qualifier == 0)))
                applicable = &given;
        }
        if (question == kBore && qualifier == 0) {
            if (applicable == nullptr || !find_member(question, applicable->value, applicable->text)) return false;
            continue;
        }
        Text words{};
        std::string chars;
        const std::string_view default_text = text(kDefaultText, words, chars);
        if (applicable != nullptr) {
            if (!find_member(question, applicable->value, applicable->text)) return false;
            continue;
        }
        if (default_text.substr(0, 4) == "SEAR") return each_member(answers, result);
        const float value = real(kDefaultValue);
        const std::string given(default_text);
        if (!find_member(question, is_bore(question) ? nominal(value) : value, given)) return false;
        // The answer the search appends takes the member's.
        real(kAnswerValue);
        Text member{};
        std::string member_chars;
        text(kTextAnswer, member, member_chars);
    }
}

int32_t select_elbow(float bore, ElementWords& result) {
    const std::array<Given, 3> answers{Given{kType, 0, 0.0F, "ELBO"}, Given{kBore, 1, nominal(bore), {}},
                                       Given{kAngle, 0, 45.0F, {}}};
    int32_t saved = 0;
    krv::DSAVE(saved);
    krv::DGOTO(specification());
    krv::db_clear_error();
    const bool found = walk(answers, result);
    krv::DRESTO(saved);
    return found ? 0 : 1;
}

}  // namespace plain

void PlainReadsOfTheSameSearch(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    for (const float bore : kBores) {
        ElementWords plain_result{};
        ElementWords result{};
        if (plain::select_elbow(bore, plain_result) != 0 || select_elbow(bore, result) != 0 || plain_result != result)
            return state.SkipWithError("the plain search does not find the elbow the search finds");
    }
    std::size_t i = 0;
    ElementWords result{};
    for (auto _ : state) {
        if (plain::select_elbow(kBores[i++ % kBores.size()], result) != 0) return state.SkipWithError("no elbow found");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SearchElbows);
BENCHMARK(KeptInsulationAnswer);
BENCHMARK(MapOfAnswers);
BENCHMARK(PlainReadsOfTheSameSearch);

}  // namespace

BENCHMARK_MAIN();
