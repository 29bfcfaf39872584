// The attribute texts of the sheet: compiled text expressions, each with the
// selection of elements it applies to.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_evaluation.h"
#include "query/selection_results.h"
#include "query/selection_text.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;

namespace {

constexpr int32_t kCodeRoom = 1000;
constexpr int32_t kSourceRoom = 1000;
constexpr int32_t kSelectionRoom = 2000;

}  // namespace

// The one list that ATTEXT changes and QATTEX prints, made on first use and kept for the whole
// run.
std::vector<IsoAttributeText>& iso_attribute_texts() {
    static std::vector<IsoAttributeText> texts;
    return texts;
}

// Step 1 adds an expression, step 2 gives the newest one its selection and step 3 drops them all.
// Step 2 must therefore follow its step 1; repeated, it replaces the selection.
void ATTEXT(int32_t& step) {
    std::vector<IsoAttributeText>& texts = iso_attribute_texts();
    if (step == 1) {
        std::vector<int32_t> code(kCodeRoom, 0);
        int32_t type = 0;
        int32_t status = 0;
        EXGTST(code, type, status);
        // A failed fetch returns before the list is touched, so the count in the shared record
        // still holds.
        if (status != 0) {
            MOLMES(status);
            return;
        }
        // The selection starts empty, which QATTEX takes as none given.
        texts.push_back({std::move(code), {}});
    } else if (step == 2) {
        if (texts.empty()) return;
        std::vector<int32_t> selection(kSelectionRoom, 0);
        int32_t status = 0;
        ATGTST(selection, status);
        if (status != 0) {
            MOLMES(status);
            return;
        }
        texts.back().selection = std::move(selection);
    } else if (step == 3) {
        texts.clear();
    }
    // The shared record carries the number of texts, so it is renewed after each change to the
    // list.
    iso_shared().userTextRules = static_cast<int32_t>(texts.size());
}

// Prints each text as source again, followed by its selection if it has one, or a single line when
// there are none.
void QATTEX(int32_t& /*step*/) {
    const int32_t mode = buffer_mode();
    const std::vector<IsoAttributeText>& texts = iso_attribute_texts();
    if (texts.empty()) {
        label(766);
        line_end();
        return;
    }
    for (const IsoAttributeText& t : texts) {
        heading(mode, 767);
        std::array<char, kSourceRoom> source{};
        int32_t used = 0;
        int32_t status = 0;
        EXRTXT(t.expression, source, used, status);
        // An expression that cannot be turned back into text leaves its heading alone on the line.
        // The clamp keeps the view inside the buffer.
        if (status == 0) text(std::string_view(source.data(), static_cast<std::size_t>(std::clamp(used, 0, kSourceRoom))));
        if (!t.selection.empty()) {
            heading(mode, kOnWord);
            std::array<char, kSelectionRoom> selection{};
            int32_t length = 0;
            ATTRTX(t.selection, selection, length, status);
            if (status == 0) text(std::string_view(selection.data(), static_cast<std::size_t>(std::clamp(length, 0, kSelectionRoom))));
        }
        line_end();
    }
}

}  // namespace krv
