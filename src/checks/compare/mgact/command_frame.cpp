/*
 * Supplies the checks, name conversions and position keeping that the comparison's command steps
 * are built from. Kernel errors are held in two words, which are read and cleared together here so
 * that an old error is not blamed on a later step. A failed check raises its refusal itself and
 * returns false, so the caller has only to stop. Names travel as counted texts, with the count in
 * word 0 and one character in each word after it, from the token reader to the lookup in the
 * reference database.
 */
#include "checks/compare/mgact/command_frame.h"

#include <algorithm>
#include <array>

#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/number_text.h"

namespace krv::comparison_commands {
namespace {

constexpr int32_t kNotEnabled = 19;
constexpr int32_t kNoReferenceSelected = 201;
constexpr int32_t kNoPicture = 160;
// Element names run to at most 120 characters after the "/".
constexpr int32_t kNameRoom = 122;

}  // namespace

int32_t pending_kernel_error() {
    const int32_t code = db_last_error();
    // The database error word takes precedence; KERGET is asked only when that word is 0.
    return code != 0 ? code : KERGET();
}

int32_t take_pending_error() {
    const int32_t code = pending_kernel_error();
    db_clear_error();
    // Both words are cleared, whichever gave the code, or the other one would turn up at the next
    // check.
    KERSET(0);
    return code;
}

bool reference_selected() {
    if (MGCREF()) return true;
    refuse_command(kComparisonModule, kNoReferenceSelected);
    return false;
}

bool reference_checked(int32_t& database) {
    database = 0;
    if (!reference_selected()) return false;
    database = MGOPTS().selected_database;
    // An error that was already pending on entry is caught here too, and is taken by the check.
    // The output already holds the selected database at this point, so only a true result makes it
    // usable.
    if (take_pending_error() != 0) {
        refuse_command(kComparisonModule, kNoSuchReference);
        return false;
    }
    return true;
}

bool comparison_enabled() {
    bool enabled = false;
    CMQENA(enabled);
    if (!enabled) refuse_command(kComparisonModule, kNotEnabled);
    return enabled;
}

std::vector<int32_t> counted_name_token() {
    std::vector<int32_t> counted(kNameRoom + 1, 0);
    // The buffer has one word more than the name room, for the count. The returned length is held
    // to 0 to 122, so the resize below never reaches past what was allocated. A token "/P1" gives
    // 3, '/', 'P', '1'.
    const int32_t length = std::clamp(TKNAMA(std::span<int32_t>(counted).subspan(1)), 0, kNameRoom);
    counted[0] = length;
    counted.resize(static_cast<std::size_t>(length) + 1);
    return counted;
}

std::string name_without_slash() {
    const std::vector<int32_t> counted = counted_name_token();
    std::string name;
    for (std::size_t i = 1; i < counted.size(); ++i) name.push_back(static_cast<char>(counted[i]));
    // Only one leading slash is removed, and a name without one passes unchanged.
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    return name;
}

KeptCurrent::KeptCurrent() {
    DSAVE(number_);
    kept_ = take_pending_error() == 0;
}

KeptCurrent::~KeptCurrent() {
    // When the save failed there is nothing to go back to. An error from the restore is cleared,
    // not reported.
    if (!kept_) return;
    DRESTO(number_);
    take_pending_error();
}

bool resolved_in_reference(const std::vector<int32_t>& counted, std::array<int32_t, 2>& element) {
    element = {0, 0};
    int32_t status = 0;
    MGWORL(status);
    if (status != 0) {
        take_pending_error();
        return false;
    }
    // The length passed leaves out the count word at the front.
    DENCOD(element, counted, static_cast<int32_t>(counted.size()) - 1);
    if (take_pending_error() != 0) {
        // A failed lookup may have written part of a reference, so it is nulled for the caller.
        element = {0, 0};
        return false;
    }
    return true;
}

bool sheet_picture(const std::vector<int32_t>& counted, int32_t& picture) {
    // Starting from a failure value sends a name that does not resolve down the same refusal path
    // as a sheet without a picture.
    int32_t status = 1;
    {
        // The inner block ends this object's life early, so the caller's element is current again
        // before the refusal is raised.
        const KeptCurrent kept;
        std::array<int32_t, 2> sheet{};
        if (resolved_in_reference(counted, sheet)) {
            std::array<float, 4> extent{};
            CVGTPC(sheet, picture, extent, status);
        }
    }
    if (status == 0) return true;
    take_pending_error();
    std::string bare;
    for (std::size_t i = 1; i < counted.size(); ++i) bare.push_back(static_cast<char>(counted[i]));
    if (!bare.empty() && bare.front() == '/') bare.erase(0, 1);
    MRSNCH(1, bare, static_cast<int32_t>(bare.size()));
    refuse_command(kComparisonModule, kNoPicture);
    return false;
}

std::string value_digits() {
    std::array<char, 16> digits{};
    digits.fill(' ');
    const int32_t n = std::clamp(SYFMTI(TKVALI(), " ", digits), 0, static_cast<int32_t>(digits.size()));
    std::string text(digits.data(), static_cast<std::size_t>(n));
    // Blanks are trimmed at both ends. For a text of blanks only, this first erase empties it, and
    // the next one then erases from position 0 of an empty string, which is harmless.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace krv::comparison_commands
