// The command's compiled selection and expression, and the macro-language
// arrays the router's queries fill.
#include "piping/router/router/router_command_values.h"

#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "language/macro/macro_variables.h"
#include "module/sp/token_accessors.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// Fetches the compiled words of a command and fills array variables for the router's commands.
// Fetched words pass through one helper, which trims them by their length word or abandons the
// command. For an array, prepared_array has to run first: it leaves the descriptor naming an
// element, and each store_text call writes there and moves the index in the descriptor's second
// word on by one.
constexpr int32_t kMissingVariable = 2;
constexpr int32_t kWrongTypeModule = 73;
constexpr int32_t kWrongType = 3;
constexpr std::size_t kVariableRecord = 3 + 64;

std::vector<int32_t> counted_words(std::vector<int32_t> words, int32_t status) {
    if (status != 0) {
        abandon_with(status);
        return {};
    }
    // A first word of 12 keeps 12 words, itself included. Zero or less still keeps one, so an
    // empty result can only mean that the command was abandoned.
    words.resize(static_cast<std::size_t>(std::clamp<int32_t>(words[0], 1, static_cast<int32_t>(words.size()))));
    return words;
}

}  // namespace

bool current_element_is(std::span<const int32_t> types) {
    if (std::find(types.begin(), types.end(), current_element_type()) != types.end()) return true;
    ERROR(kWrongTypeModule, kWrongType, true);
    LABORT();
    return false;
}

void abandon_with(int32_t status) {
    MOLMES(status);
    LABORT();
}

std::vector<int32_t> command_selection() {
    std::vector<int32_t> words(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(words, status);
    return counted_words(std::move(words), status);
}

std::vector<int32_t> command_expression() {
    std::vector<int32_t> words(kSelectionBufferWords);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(words, type, status);
    return counted_words(std::move(words), status);
}

bool prepared_array(std::vector<int32_t>& descriptor) {
    descriptor.assign(kVariableRecord, 0);
    // A negative result from TKVARI gives an empty descriptor, which the next test refuses.
    descriptor.resize(static_cast<std::size_t>(std::clamp(TKVARI(descriptor), 0, static_cast<int32_t>(kVariableRecord))));
    if (descriptor.size() < 3) return false;
    int32_t status = 0;
    if (descriptor[0] == 1) {
        ZEKKNV(descriptor, status);
        // A variable that does not exist yet is no failure here, since it is to be made afresh
        // anyway.
        if (status != 0 && status != kMissingVariable) return false;
        descriptor[0] = 2;
        descriptor[1] = 1;
    }
    int32_t slots = 0;
    int32_t highest = 0;
    ZEKANV(descriptor, slots, highest, status);
    if (status == kMissingVariable) {
        const std::array<int32_t, 1> empty{0};
        ZEKSNV(descriptor, empty, status);
        if (status != 0) return false;
        ZEKKNV(descriptor, status);
        return status == 0;
    }
    return status == 0;
}

bool store_text(std::vector<int32_t>& descriptor, const std::string& text) {
    // The count comes first, then one word for each character: "AB" is stored as 2, 65, 66.
    std::vector<int32_t> counted{static_cast<int32_t>(text.size())};
    counted.insert(counted.end(), text.begin(), text.end());
    int32_t status = 0;
    ZEKSNV(descriptor, counted, status);
    ++descriptor[1];
    return status == 0;
}

}  // namespace krv
