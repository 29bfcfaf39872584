// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR"; there is no status line.
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

// No status line exists until the alerts are built: its texts are kept for
// the callers' tests.
void FHDPRM() {}

std::vector<std::string>& status_line_texts() {
    static std::vector<std::string> texts;
    return texts;
}

void FSTSTL(std::string_view text) { status_line_texts().emplace_back(text); }

}  // namespace krv

// ---- Alpha windows ---------------------------------------------------------------
// No window exists before the forms layer starts graphics.
#include "ui/forms/alpha_windows.h"

namespace krv {

void mf_clear_alpha(std::string_view /*name*/) {}

}  // namespace krv

// ---- Request drivers and the forms library's version -----------------------------
// Until the output drivers and the help texts are built there are no drivers
// to install and no version text.
#include "system/text/fixed_text.h"
#include "ui/forms/interaction_manager.h"

namespace krv {

void mf_install_request_drivers() {}

void forms_library_version(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv

// ---- On-line help ----------------------------------------------------------------------
// Until the help entries are built, asking for help does nothing.
#include "ui/forms/forms_help.h"

namespace krv {

void FMHHLP(int32_t /*gadget*/, int32_t /*code*/) {}

}  // namespace krv

// ---- Information texts -----------------------------------------------------------
// Until the help requests read them, the information texts are only kept in
// the forms record.
#include <algorithm>
#include <array>
#include <string>

#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/forms_information.h"

namespace krv {

void FSTINF(int32_t number, int32_t length, std::string_view text) {
    std::array<std::string, kInformationTextCount>& texts = forms_record().information;
    if (number < 1 || number > static_cast<int32_t>(texts.size())) return;
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(length, 0)), text.size(), kInformationTextLength});
    texts[static_cast<std::size_t>(number - 1)] = std::string(text.substr(0, count));
}

}  // namespace krv

// ---- Containers ---------------------------------------------------------------------
// Until containers are built, members are only appended, written and read.
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/forms_containers.h"

namespace krv {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kOutsideShape = 1;
constexpr int32_t kNoSuchMember = 2;

bool is_container(int32_t container) {
    return HQEXST(container) && HQTYPE(container) == forms_kind::CONTAINER;
}

// The place of integer i or text j of member k, or the result code that
// refuses it.
int32_t place(int32_t container, int32_t k, int32_t n, int32_t shape_word, int32_t& at) {
    if (!is_container(container)) return kNoSuchMember;
    const int32_t per_member = HGETI1(container, shape_word);
    if (n < 1 || n > per_member) return kOutsideShape;
    if (k < 1 || k > HGETI1(container, container_word::COUNT)) return kNoSuchMember;
    at = per_member * (k - 1) + n;
    return kDone;
}

}  // namespace

int32_t FZCRCN(int32_t owner, int32_t kind, int32_t integers, int32_t texts) {
    if (!HQEXST(owner)) return 0;
    int32_t container = 0;
    HCRTEL(forms_record().main_area, container_word::COUNT, 0, container);
    if (container == 0) return 0;
    HTYPEL(container, forms_kind::CONTAINER);
    HINSEL(container, owner, forms_tree::kLastChild);
    HPUTI1(container, container_word::INTEGERS, std::max(integers, 0));
    HPUTI1(container, container_word::TEXTS, std::max(texts, 0));
    HPUTI1(container, container_word::KIND, kind);
    HPUTI1(container, container_word::COUNT, 0);
    return container;
}

int32_t FZCNAD(int32_t container, int32_t k) {
    if (!is_container(container) || k > 0) return 0;
    const int32_t integers = HGETI1(container, container_word::INTEGERS);
    const int32_t texts = HGETI1(container, container_word::TEXTS);
    const int32_t count = HGETI1(container, container_word::COUNT) + 1;
    HLENIR(container, container_word::COUNT + integers * count);
    for (int32_t i = 1; i <= integers; ++i) HPUTI1(container, container_word::COUNT + integers * (count - 1) + i, 0);
    HLENSA(container, texts * count);
    HPUTI1(container, container_word::COUNT, count);
    return count;
}

int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text) {
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) HPUTS1(container, at, text, narrow<int32_t>(text.size()));
    return code;
}

int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text) {
    text.clear();
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) text = forms_string(container, at);
    return code;
}

int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value) {
    int32_t at = 0;
    const int32_t code = place(container, k, i, container_word::INTEGERS, at);
    if (code == kDone) HPUTI1(container, container_word::COUNT + at, value);
    return code;
}

}  // namespace krv
