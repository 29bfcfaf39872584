#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {

void FSCRAR() {
    FormsRecord& record = forms_record();
    HCRTAR("TREE", record.scratch_area);
    if (record.scratch_area != 0) HTAGAR(record.scratch_area, kScratchAreaTag);
}

void FDLSCR() {
    FormsRecord& record = forms_record();
    if (record.scratch_area != 0) HDLTAR(record.scratch_area);
    record.scratch_area = 0;
}

void FCRTMP(int32_t words, int32_t strings, int32_t& element) {
    element = 0;
    const int32_t area = forms_record().scratch_area;
    if (area != 0) HCRTEL(area, words, strings, element);
}

void FZDLEL(int32_t element) { HDLTEL(element); }

bool FMXIST() { return forms_record().main_area != 0; }

int32_t FZMAIN() { return forms_record().main_area; }

void forms_store_end() {
    FormsRecord& record = forms_record();
    if (record.main_area != 0) HDLTAR(record.main_area);
    FDLSCR();
    record = FormsRecord{};
}

// Each reader looks the element up once: these are asked for on every
// property read and assignment, and four look-ups of one element were most
// of their cost.
bool forms_has_word(int32_t element, int32_t word) {
    const KestroElementView view = kestro_view(element);
    return word >= 1 && view.live() && static_cast<std::size_t>(word) <= view.words().size();
}

int32_t forms_word_position(int32_t element, int32_t value, int32_t first) {
    const KestroElementView view = kestro_view(element);
    const std::span<const int32_t> words = view.words();
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 1)); i <= words.size(); ++i) {
        if (words[i - 1] == value) return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t forms_word(int32_t element, int32_t word) {
    const KestroElementView view = kestro_view(element);
    if (word < 1 || !view.live() || static_cast<std::size_t>(word) > view.words().size()) return 0;
    return view.words()[static_cast<std::size_t>(word) - 1];
}

std::string forms_string(int32_t element, int32_t index) {
    const std::optional<std::string_view> text = kestro_view(element).string(index);
    return text ? std::string(*text) : std::string();
}

}  // namespace krv
