// 100,000 reads and 100,000 assignments of a text field's VAL through the
// FMPROP methods the engine calls, against the same number of reads and
// writes of a plain global STRING variable, each read making its result
// variable as an assignment in a macro does (goal: within 3 times; a
// property read is one dictionary look-up and one string read more).
// Beside them the same work done plainly: the object's ELT and NAME read,
// the name found in a std::unordered_map of the entries' five fields, and
// the typed field's value converted by its type's method, as a text
// field's VAL must be; the plain variable read and write do none of it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ui/forms/headless_forms.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/forms_methods.h"

namespace {

constexpr int32_t kOperations = 100'000;

struct PropertyFixture {
    PropertyFixture() {
        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        int32_t form = 0;
        krv::FDFFRM("PROPBENCH", form);
        int32_t field = 0;
        krv::FDFTXT(form, "G", field);
        int32_t result = 0;
        krv::FFIFRM(form, result);
        property = krv::FZCUNO(field, 0, krv::dictionary_entry::MEMBER, "VAL");
        if (field == 0 || krv::type_name_of(property) != "FMPROP") krv::bench::fail("no property object");
        krv::ZEKHLD(property);
        value = krv::new_local_string("a value of some length");
        krv::ZEKHLD(value);
        element = field;
        // The text field's entries as a plain map holds them.
        const int32_t dictionary = krv::HGETI1(field, 1);
        for (int32_t p = 1; p <= krv::HQLNSA(dictionary); ++p) {
            std::array<int32_t, 5> fields{};
            std::string name(static_cast<std::size_t>(krv::HQNCS1(dictionary, p)), ' ');
            int32_t copied = 0;
            krv::HGETS1(dictionary, p, name, copied);
            if (krv::FZGDYB(dictionary, p, fields) == krv::dictionary_entry::MEMBER) entries.emplace(name, fields);
        }
        const auto val = entries.find("VAL");
        // The plain cases skip a field the property path would take elsewhere.
        if (val == entries.end() || val->second[0] != 0) krv::bench::fail("no writable VAL entry");
        if (krv::HGETI1(field, krv::text_word::TYPE) != krv::text_code::TYPED) krv::bench::fail("not a typed field");
        plain = krv::ZEKCV("PLAINBENCH", 10, "STRING", 6, true);
        const std::vector<int32_t> words{'a', ' ', 'v', 'a', 'l', 'u', 'e'};
        krv::ZEKSSV(plain, words, static_cast<int32_t>(words.size()));
    }
    int32_t property = 0;
    int32_t value = 0;
    int32_t plain = 0;
    int32_t element = 0;
    std::unordered_map<std::string, std::array<int32_t, 5>> entries;
};

// What every property method does first, plainly: the element from ELT,
// the name from NAME, its entry from the map.
const std::array<int32_t, 5>* plain_entry(PropertyFixture& f, int32_t& element) {
    double elt = 0.0;
    krv::ZEKGOR(f.property, "ELT", elt);
    element = static_cast<int32_t>(elt);
    std::array<int32_t, 64> words{};
    int32_t count = 0;
    krv::ZEKGOS(f.property, "NAME", words, 64, count);
    std::string name;
    for (int32_t i = 0; i < count; ++i) name += static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF);
    const auto found = f.entries.find(name);
    return found == f.entries.end() ? nullptr : &found->second;
}

// The field's stored string (its value, or its type's name).
std::string field_string(int32_t element, int32_t index) {
    std::string text(static_cast<std::size_t>(krv::HQNCS1(element, index)), ' ');
    int32_t copied = 0;
    krv::HGETS1(element, index, text, copied);
    return text;
}

std::string plain_text(int32_t token, std::vector<int32_t>& words) {
    int32_t length = 0;
    krv::ZEKGSV(token, words, static_cast<int32_t>(words.size()), length);
    std::string text;
    for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF);
    return text;
}

PropertyFixture& fixture() {
    static PropertyFixture f;
    return f;
}

void BM_PropertyReads(benchmark::State& state) {
    PropertyFixture& f = fixture();
    int32_t count = 1;
    int32_t error = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            const int32_t result = krv::FGTPRV(std::array{f.property}, count, error);
            benchmark::DoNotOptimize(result);
            krv::ZEKDVT(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PropertyReads)->Unit(benchmark::kMillisecond);

void BM_PlainVariableReads(benchmark::State& state) {
    PropertyFixture& f = fixture();
    std::vector<int32_t> words(256);
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t length = 0;
            krv::ZEKGSV(f.plain, words, 256, length);
            const int32_t result = krv::ZEKCV(" ", 1, "STRING", 6, false);
            krv::ZEKSSV(result, words, length);
            benchmark::DoNotOptimize(result);
            krv::ZEKDVT(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainVariableReads)->Unit(benchmark::kMillisecond);

// The read done plainly: the entry found, the stored text made a STRING
// and converted by the field's type's method into the new variable.
void BM_PlainPropertyReads(benchmark::State& state) {
    PropertyFixture& f = fixture();
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t element = 0;
            const std::array<int32_t, 5>* entry = plain_entry(f, element);
            if (krv::HGETI1(element, krv::text_word::TYPE) != krv::text_code::TYPED) continue;
            const std::string type = field_string(element, krv::text_string::DATATYPE);
            const int32_t string = krv::new_local_string(field_string(element, (*entry)[3]));
            int32_t result = 0;
            krv::ZEKMIN(type, std::array{string}, 1, result);
            benchmark::DoNotOptimize(result);
            // A STRING's own STRING method answers the STRING itself.
            krv::ZEKDVT(result);
            if (result != string) krv::ZEKDVT(string);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainPropertyReads)->Unit(benchmark::kMillisecond);

void BM_PropertyAssignments(benchmark::State& state) {
    PropertyFixture& f = fixture();
    int32_t count = 2;
    int32_t error = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            const int32_t result = krv::FSTPST(std::array{f.property, f.value}, count, error);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PropertyAssignments)->Unit(benchmark::kMillisecond);

void BM_PlainVariableAssignments(benchmark::State& state) {
    PropertyFixture& f = fixture();
    std::vector<int32_t> words(256);
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t length = 0;
            krv::ZEKGSV(f.value, words, 256, length);
            krv::ZEKSSV(f.plain, words, length);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainVariableAssignments)->Unit(benchmark::kMillisecond);

// The assignment done plainly: the entry found and checked writable, the
// argument read, its type checked, converted to its text by its STRING
// method and stored as the field's value.
void BM_PlainPropertyAssignments(benchmark::State& state) {
    PropertyFixture& f = fixture();
    std::vector<int32_t> words(256);
    std::vector<int32_t> converted(4096);
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t element = 0;
            const std::array<int32_t, 5>* entry = plain_entry(f, element);
            if ((*entry)[0] != 0) continue;
            const std::string given = plain_text(f.value, words);
            if (krv::HGETI1(element, krv::text_word::TYPE) != krv::text_code::TYPED) continue;
            const std::string wanted = field_string(element, krv::text_string::DATATYPE);
            std::array<char, 120> type{};
            krv::ZEKGTY(f.value, type);
            if (std::string_view(type.data(), wanted.size()) != wanted) continue;
            int32_t string = 0;
            krv::ZEKMIN("STRING", std::array{f.value}, 1, string);
            const std::string text = plain_text(string, converted);
            krv::HPUTS1(element, (*entry)[3], text, static_cast<int32_t>(text.size()));
            benchmark::DoNotOptimize(given);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainPropertyAssignments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
