#include <algorithm>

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

bool forms_has_word(int32_t element, int32_t word) {
    return word >= 1 && HQEXST(element) && HQLNIR(element) >= word;
}

int32_t forms_word_position(int32_t element, int32_t value, int32_t first) {
    if (!HQEXST(element)) return 0;
    const int32_t count = HQLNIR(element);
    for (int32_t i = std::max(first, 1); i <= count; ++i) {
        if (HGETI1(element, i) == value) return i;
    }
    return 0;
}

int32_t forms_word(int32_t element, int32_t word) {
    return forms_has_word(element, word) ? HGETI1(element, word) : 0;
}

std::string forms_string(int32_t element, int32_t index) {
    if (index < 1 || !HQEXST(element) || HQLNSA(element) < index) return {};
    std::string text(static_cast<std::size_t>(HQNCS1(element, index)), ' ');
    int32_t copied = 0;
    if (!text.empty()) HGETS1(element, index, text, copied);
    return text;
}

}  // namespace krv
