// Instances of a five-member type made and destroyed, a member found by name,
// and a method chosen among eight overloads and called; beside each the same
// with maps of members and of functions.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/varstore/local_variable_store.h"

namespace {

using krv::ZEKLocalVariableStore;
using krv::ZEKVariable;

// Shared by the store's overloads and the baseline's table. It touches none of its arguments, so
// the timings show the choice of the overload and the call, not the work of a body.
int32_t answer_nothing(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }

// The type FIVE (members M1 to M5) and the method OVER in eight forms.
ZEKLocalVariableStore& defined_store() {
    // The static defines the type and its overloads once, however many benchmarks ask for the
    // store. The lambda returns std::ref because a plain return of s would deduce a value type and
    // not refer to the current store.
    static ZEKLocalVariableStore& store = [] {
        ZEKLocalVariableStore& s = krv::zek_current_store();
        s.beginDefinition("FIVE", krv::kZekProgramKind);
        for (const char* member : {"M1", "M2", "M3", "M4", "M5"}) s.defineMember(member, "REAL");
        s.endDefinition();
        // The forms leave out the leading FIVE argument, which is added to each below: {"STRING",
        // "REAL"} is defined as FIVE, STRING, REAL.
        const std::vector<std::vector<const char*>> forms = {
            {"REAL"}, {"STRING"}, {"BOOLEAN"}, {"ARRAY"},
            {"REAL", "REAL"}, {"REAL", "STRING"}, {"STRING", "REAL"}, {"ANY", "ANY"}};
        for (const auto& form : forms) {
            s.defineFunction("OVER", answer_nothing);
            s.addArgumentType("FIVE");
            for (const char* type : form) s.addArgumentType(type);
            s.endFunction();
        }
        return std::ref(s);
    }();
    return store;
}

void InstanceMakeAndDestroy(benchmark::State& state) {
    ZEKLocalVariableStore& store = defined_store();
    for (auto _ : state) {
        ZEKVariable* instance = store.CreateVariable("", "FIVE", false);
        benchmark::DoNotOptimize(instance);
        // Released within the pass, so that destruction is timed too and instances do not pile up
        // in the store.
        store.releaseToken(instance->token());
    }
}

void FindMember(benchmark::State& state) {
    ZEKVariable* instance = defined_store().CreateVariable("", "FIVE", false);
    for (auto _ : state) benchmark::DoNotOptimize(instance->findMember("M3"));
    defined_store().releaseToken(instance->token());
}

void InvokeAmongEight(benchmark::State& state) {
    ZEKLocalVariableStore& store = defined_store();
    ZEKVariable* instance = store.CreateVariable("", "FIVE", false);
    ZEKVariable* text = store.CreateVariable("", "STRING", false);
    ZEKVariable* real = store.CreateVariable("", "REAL", false);
    // The instance goes first, to meet the leading FIVE. STRING and REAL then fit the seventh form
    // exactly, and the eighth through ANY.
    const std::array<int32_t, 3> arguments = {instance->token(), text->token(), real->token()};
    int32_t result = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.invokeMethod("OVER", arguments, result));
    // The tokens are used in every pass, so the variables are released only after the loop.
    for (ZEKVariable* variable : {instance, text, real}) store.releaseToken(variable->token());
}

struct Record {
    int32_t type = 1;
    double value = 0;
};

// Owns its records through unique_ptr, so destroying an instance frees its members as well.
struct Instance {
    std::unordered_map<std::string, std::unique_ptr<Record>> members;
};

void InstanceMakeAndDestroyBaseline(benchmark::State& state) {
    for (auto _ : state) {
        auto instance = std::make_unique<Instance>();
        for (const char* member : {"M1", "M2", "M3", "M4", "M5"}) {
            instance->members.emplace(member, std::make_unique<Record>());
        }
        // The instance goes out of scope right after this, so each pass also pays for freeing the
        // map and its five records.
        benchmark::DoNotOptimize(instance.get());
    }
}

void FindMemberBaseline(benchmark::State& state) {
    Instance instance;
    for (const char* member : {"M1", "M2", "M3", "M4", "M5"}) instance.members.emplace(member, std::make_unique<Record>());
    // Built once outside the loop, so that the lookup alone is timed and not the making of a key
    // string.
    const std::string name = "M3";
    for (auto _ : state) benchmark::DoNotOptimize(instance.members.find(name));
}

struct Overload {
    std::vector<int32_t> types;
    int32_t (*call)(std::span<const int32_t>, int32_t&, int32_t&);
};

void InvokeAmongEightBaseline(benchmark::State& state) {
    constexpr int32_t kFive = 6, kAny = 2147483647;
    std::unordered_map<std::string, std::vector<Overload>> functions;
    std::vector<Overload>& over = functions["OVER"];
    // The same eight forms in the same order as in defined_store, with 1 to 4 for REAL, STRING,
    // BOOLEAN and ARRAY. The order matters: the search below takes the first fit, so the ANY form
    // must stay last or it would hide the exact three-argument ones.
    for (const std::vector<int32_t>& types :
         std::vector<std::vector<int32_t>>{{kFive, 1}, {kFive, 2}, {kFive, 3}, {kFive, 4}, {kFive, 1, 1},
                                           {kFive, 1, 2}, {kFive, 2, 1}, {kFive, kAny, kAny}}) {
        over.push_back({types, answer_nothing});
    }
    // Stands for the store's token table: token 1 is the FIVE instance, 2 the STRING and 3 the
    // REAL.
    std::unordered_map<int32_t, Record> variables = {{1, {kFive, 0}}, {2, {2, 0}}, {3, {1, 0}}};
    const std::array<int32_t, 3> arguments = {1, 2, 3};
    const std::string name = "OVER";
    for (auto _ : state) {
        const std::vector<Overload>& list = functions.find(name)->second;
        // A fixed array avoids a heap allocation in each pass; it has room for 16 arguments, and
        // three are used.
        std::array<int32_t, 16> codes{};
        for (std::size_t i = 0; i < arguments.size(); ++i) codes[i] = variables.find(arguments[i])->second.type;
        for (const Overload& overload : list) {
            // Checked before the types are compared, as the loop below indexes types by argument
            // position. It drops the four two-type forms here.
            if (overload.types.size() != arguments.size()) continue;
            bool fits = true;
            for (std::size_t i = 0; i < arguments.size() && fits; ++i) {
                // With codes {6, 2, 1}, the forms {6, 1, 1} and {6, 1, 2} fail at i = 1, and {6,
                // 2, 1} fits before the ANY form is reached.
                fits = overload.types[i] == codes[i] || overload.types[i] == kAny;
            }
            if (!fits) continue;
            int32_t count = 3, error = 0;
            benchmark::DoNotOptimize(overload.call(arguments, count, error));
            break;
        }
    }
}

BENCHMARK(InstanceMakeAndDestroy);
BENCHMARK(InstanceMakeAndDestroyBaseline);
BENCHMARK(FindMember);
BENCHMARK(FindMemberBaseline);
BENCHMARK(InvokeAmongEight);
BENCHMARK(InvokeAmongEightBaseline);

}  // namespace

BENCHMARK_MAIN();
