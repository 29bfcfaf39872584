// Saving and restoring 200 forms of 30 gadgets each through the binary save
// file (FSVBIN; FRTBIN with FRECFM's window rebuild on the headless
// toolkit), against writing and reading the same forms area with the plain
// memory-area dump (goal: within 1.3 times; the save adds the header area,
// the restore the header check, the kill of the running forms, the move of
// the fresh area and the forgetting of every widget link).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "bench/ui/forms/headless_forms.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/forms_save_file.h"

namespace {

constexpr int32_t kForms = 200;
constexpr int32_t kGadgetsPerForm = 30;

class SavedForms {
public:
    SavedForms() {
        directory_ = std::filesystem::temp_directory_path() / ("krv_forms_save_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        saved_ = (directory_ / "forms.bin").string();
        plain_ = (directory_ / "plain.bin").string();
        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        for (int32_t f = 0; f < kForms; ++f) make_form("SAVEBENCH" + std::to_string(f));
        krv::HCRTAR("TREE", plain_area_);
        int32_t token = open(saved_, "NEW,WRITE");
        krv::FSVBIN(token);
        krv::FHLOSE(token, "KEEP");
        token = open(plain_, "NEW,WRITE");
        krv::HDMPAR(krv::FZMAIN(), token);
        krv::FHLOSE(token, "KEEP");
    }
    ~SavedForms() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    SavedForms(const SavedForms&) = delete;
    SavedForms& operator=(const SavedForms&) = delete;

    // A file to write is made anew, as a save after deleting it is.
    static int32_t open(const std::string& file, std::string_view access) {
        if (access.starts_with("NEW")) std::filesystem::remove(file);
        int32_t token = 0;
        if (!krv::FHFIND(file, access, "SB", token)) std::abort();
        return token;
    }
    const std::string& saved() const { return saved_; }
    const std::string& plain() const { return plain_; }
    int32_t plain_area() const { return plain_area_; }

private:
    // A defined form without its macro-language object: the restore kills
    // the running forms, whose objects the caller's read of the global
    // variables would bring back, and a benchmark has no such read.
    static void make_form(const std::string& name) {
        int32_t form = 0;
        krv::FDFFRM(name, form);
        if (form == 0) krv::bench::fail("a form is not defined");
        static constexpr std::array<int32_t, 5> kKinds{krv::forms_kind::TEXT, krv::forms_kind::BUTTON,
                                                       krv::forms_kind::TOGGLE, krv::forms_kind::LIST,
                                                       krv::forms_kind::PARAGRAPH};
        for (int32_t g = 0; g < kGadgetsPerForm; ++g) {
            const int32_t gadget = krv::FDFGAD(form, "G" + std::to_string(g), kKinds[g % kKinds.size()]);
            if (gadget != 0) krv::FFIGDT(gadget);
        }
        int32_t result = 0;
        krv::FFIFRM(form, result);
        krv::HPUTI1(form, krv::form_word::TOKEN, 0);
    }

    std::filesystem::path directory_;
    std::string saved_;
    std::string plain_;
    int32_t plain_area_ = 0;
};

const SavedForms& saved_forms() {
    static const SavedForms forms;
    return forms;
}

void BM_SaveFile(benchmark::State& state) {
    const SavedForms& forms = saved_forms();
    for (auto _ : state) {
        int32_t token = SavedForms::open(forms.saved(), "NEW,WRITE");
        krv::FSVBIN(token);
        krv::FHLOSE(token, "KEEP");
    }
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_PlainDump(benchmark::State& state) {
    const SavedForms& forms = saved_forms();
    for (auto _ : state) {
        int32_t token = SavedForms::open(forms.plain(), "NEW,WRITE");
        krv::HDMPAR(krv::FZMAIN(), token);
        krv::FHLOSE(token, "KEEP");
    }
}
BENCHMARK(BM_PlainDump)->Unit(benchmark::kMillisecond);

void BM_RestoreFile(benchmark::State& state) {
    const SavedForms& forms = saved_forms();
    for (auto _ : state) {
        int32_t token = SavedForms::open(forms.saved(), "OLD,READ");
        bool build_window = false;
        int32_t status = -1;
        krv::FRTBIN(token, build_window, status);
        krv::FHLOSE(token, "KEEP");
        if (status != 0) {
            state.SkipWithError("the save file did not restore");
            break;
        }
        int32_t error = 0;
        krv::FRECFM(build_window, error);
    }
}
BENCHMARK(BM_RestoreFile)->Unit(benchmark::kMillisecond);

void BM_PlainRestore(benchmark::State& state) {
    const SavedForms& forms = saved_forms();
    for (auto _ : state) {
        int32_t token = SavedForms::open(forms.plain(), "OLD,READ");
        krv::HRTVAR(forms.plain_area(), token);
        krv::FHLOSE(token, "KEEP");
    }
}
BENCHMARK(BM_PlainRestore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
