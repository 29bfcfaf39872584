#pragma once
// What the modelling family's text rows share: one request with the text
// room, and the rows kept in files of their own (the keyed-property
// expressions printed as text).
#include <cstdint>
#include <span>
#include <string>

#include "database/access/getattlib/getter_checks.h"

namespace krv::modelling_texts {

struct TextRequest {
    GetterElement element;
    int32_t type = 0;
    int32_t attribute = 0;
    int32_t qualifier = 0;
    std::span<int32_t> text;
    int32_t length = 0;
    bool found = true;
    int32_t status = 0;
};

// A byte text into the request's text; 154 when it does not fit.
void answer_text(TextRequest& request, std::string_view text);

// The keyed-property expressions: false when the code is not one of theirs.
bool expression_rows(TextRequest& request);

}  // namespace krv::modelling_texts
