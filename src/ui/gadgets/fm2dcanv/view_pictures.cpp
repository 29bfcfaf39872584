// The picture a 2D view shows: plot files and kernel picture files read into
// new pictures, pictures attached and detached, the limits and the plot
// file's name.
#include <algorithm>
#include <array>
#include <string>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm2dcanv/view_2d_element.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

namespace message {
inline constexpr int32_t kModule = 61;
inline constexpr int32_t kNotRead = 230;
inline constexpr int32_t kNoDrawing = 231;
inline constexpr int32_t kNotOpened = 251;
}  // namespace message

int32_t open_for_reading(std::string_view file, std::string_view format) {
    // At least two characters are required, so that a name is left once a leading slash is
    // dropped: "/plot" is opened as "plot", and "/" answers 0.
    if (file.size() <= 1) return 0;
    if (file.front() == '/') file.remove_prefix(1);
    int32_t token = 0;
    if (!FHFNDC(file, "OLD,RE", format, token)) return 0;
    return token;
}

// Looks up the form that holds the view. Until that form has a window there is nothing to build
// the view in, and the picture and limits just wait in its words.
bool form_window_exists(int32_t view) {
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(view, form, owner);
    return form != 0 && HGETI1(form, form_word::WINDOW) != 0;
}

// A picture just read becomes the view's, its extent the limits.
void show_new_picture(int32_t view, int32_t picture, const KernelWindow& extent) {
    // The picture goes in first, which ends the kernel view of the former one. FDF2VW comes last,
    // so that it finds both the new picture and its limits.
    FSG2PC(view, picture);
    FSG2LM(view, extent);
    if (form_window_exists(view)) FDF2VW(view);
}

// Reads the plot file into a new picture: 0 and the picture, or the
// reader's status with nothing left behind.
int32_t read_plot(int32_t file, int32_t pen_offset, int32_t& picture, KernelWindow& extent) {
    picture = IFREPC();
    if (picture <= 0) return plot_status::kKernelRefused;
    int32_t status = 0;
    PLDRAW(picture, file, pen_offset, extent, status);
    // The number is cleared on failure, so a caller cannot attach or delete a picture that was not
    // read.
    if (status != 0) picture = 0;
    return status;
}

}  // namespace

// Result 1 means only that the file did not open. A file that opens but gives no picture is
// reported by message, with result 0 and the view unchanged.
void FADVPL(int32_t view, std::string_view file, int32_t pen_offset, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FADVPL");
    result = 0;
    int32_t token = FOPPLF(file);
    if (token == 0) {
        ERROR(message::kModule, message::kNotOpened, true);
        result = 1;
        return;
    }
    // The old picture goes only once the new one has been read, so that a
    // file that cannot be read leaves the view as it was.
    int32_t picture = 0;
    KernelWindow extent{};
    const int32_t status = read_plot(token, pen_offset, picture, extent);
    // The sign of the status picks the message: below 0 there was no drawing, above 0 the reading
    // failed.
    if (status < 0) {
        ERROR(message::kModule, message::kNoDrawing, true);
    } else if (status > 0) {
        ERROR(message::kModule, message::kNotRead, true);
    } else if (is_2d_view(view)) {
        // V2PCLE also blanks the plot file's name, so the new name must be stored after it.
        V2PCLE(view);
        FSG2PF(view, file);
        show_new_picture(view, picture, extent);
    } else {
        // With no 2D view to take it, the picture would have no owner, so it is deleted again.
        GDLPIC(picture);
    }
    // Reached by each outcome once the file is open, so the token is closed after a failed read
    // too.
    FHLOSE(token, "KEEP");
}

// The file belongs to the caller and is not closed here. A non-zero status leaves the view as it
// was.
void FADPLF(int32_t view, int32_t file, int32_t pen_offset, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FADPLF");
    int32_t picture = 0;
    KernelWindow extent{};
    status = read_plot(file, pen_offset, picture, extent);
    if (status == 0) show_new_picture(view, picture, extent);
}

int32_t FOPPLF(std::string_view file) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FOPPLF");
    return open_for_reading(file, "SB");
}

int32_t FOPPIF(std::string_view file) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FOPPIF");
    return open_for_reading(file, "DB,BL 32");
}

void FADPIC(int32_t view, std::string_view file) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FADPIC");
    if (!is_2d_view(view)) return;
    int32_t token = FOPPIF(file);
    if (token == 0) return;
    // The file's first picture becomes the view's, under a number of its own.
    std::array<int32_t, 1> first{};
    int32_t total = 0;
    const int32_t picture = IFREPC();
    // Each test guards the next: first[0] is used only when the file lists at least one picture. A
    // failure leaves the view unchanged and gives no message.
    if (picture > 0 && GRTPC0(token, 1, 1, first, total) && total > 0 && GRTPI0(token, first[0], picture)) {
        KernelWindow extent{};
        GQUPIB(picture, extent);
        show_new_picture(view, picture, extent);
    }
    FHLOSE(token, "KEEP");
}

void V2PCLE(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2PCLE");
    if (!is_2d_view(view)) return;
    if (const int32_t picture = HGETI1(view, view2d_word::PICTURE); picture > 0) {
        // Detached before it is deleted, so that the kernel view showing the picture is ended
        // while the picture still exists.
        FSG2PC(view, 0);
        if (kernel_is_open()) GDLPIC(picture);
    }
    // Done even when there was no picture, so a name never outlasts the call.
    FSG2PF(view, "");
}

int32_t FQG2PC(int32_t view) { return view_2d_word(view, view2d_word::PICTURE); }

void FSG2PC(int32_t view, int32_t picture) {
    // Setting the picture the view already has does nothing: its kernel view is kept and FV2CLS is
    // not called.
    if (!is_2d_view(view) || HGETI1(view, view2d_word::PICTURE) == picture) return;
    // The kernel view was made for the former picture. Its word is cleared even when the kernel is
    // closed, so no stale number is left for FQG2VW to answer.
    if (const int32_t workstation = HGETI1(view, view2d_word::WORKSTATION); workstation != 0) {
        if (kernel_is_open()) GFIVEW(workstation);
        HPUTI1(view, view2d_word::WORKSTATION, 0);
    }
    HPUTI1(view, view2d_word::PICTURE, picture);
    // Only the removal of a picture updates a built widget here. After attaching a new one the
    // caller runs FDF2VW itself, as show_new_picture does once the limits are stored.
    if (picture == 0 && HGETI1(view, gadget_word::WIDGET) != 0) FDF2VW(view);
    FV2CLS(view);
}

// Takes the picture off each 2D view that shows it; GDLPIC is not called, so deleting the kernel's
// picture is left to the caller.
void FDL2PC(int32_t picture) {
    if (picture == 0) return;
    bool flag = false;
    int32_t view = 0;
    int32_t index = 0;
    int32_t form = 0;
    // The walk starts from a false flag and a zero view, and ends when FZNXVW answers with the
    // flag false.
    for (FZNXVW(forms_kind::G2D, flag, view, index, form); flag; FZNXVW(forms_kind::G2D, flag, view, index, form)) {
        if (FQG2PC(view) == picture) FSG2PC(view, 0);
    }
}

int32_t FQG2VW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FQG2VW");
    // The workstation counts only while a picture is attached; without one the answer is 0,
    // whatever the word holds.
    return view_2d_word(view, view2d_word::PICTURE) > 0 ? HGETI1(view, view2d_word::WORKSTATION) : 0;
}

void FSG2VW(int32_t view, int32_t workstation) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FSG2VW");
    if (is_2d_view(view)) HPUTI1(view, view2d_word::WORKSTATION, workstation);
}

void FQG2LM(int32_t view, KernelWindow& limits) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FQG2LM");
    limits = {};
    if (is_2d_view(view)) HGETRA(view, view2d_word::LIMITS, limits, 4);
}

void FSG2LM(int32_t view, const KernelWindow& limits) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FSG2LM");
    if (!is_2d_view(view)) return;
    // Stored as low corner, then high corner, whatever order they come in: (10, 5, 2, 8) is kept
    // as (2, 5, 10, 8).
    const KernelWindow normal{std::min(limits[0], limits[2]), std::min(limits[1], limits[3]),
                              std::max(limits[0], limits[2]), std::max(limits[1], limits[3])};
    HPUTRA(view, view2d_word::LIMITS, normal, 4);
}

void V2LIMT(int32_t view, const KernelWindow& limits, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2LIMT");
    result = 0;
    FSG2LM(view, limits);
    // The limits are already stored, so a view with no picture or widget yet keeps them for when
    // it is built.
    if (!is_2d_view(view) || HGETI1(view, view2d_word::PICTURE) == 0 || HGETI1(view, gadget_word::WIDGET) == 0) {
        return;
    }
    KernelWindow window{};
    // Read back rather than taken from the argument, because FSG2LM has put the corners in order.
    FQG2LM(view, window);
    if (const int32_t workstation = HGETI1(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GCHVEW(workstation, window_mode::NEW_WINDOW, window);
    }
    // The window now equals the limits, so the whole extent is in view and both bars show a full
    // visible part.
    set_scroll_bars_visible(view, 1.0F);
}

void FQG2PF(int32_t view, std::span<char> text, int32_t& length) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FQG2PF");
    const std::string name = is_2d_view(view) ? std::string(trim_right(forms_string(view, view2d_string::PLOT_FILE)))
                                              : std::string();
    put_padded(text, name);
    // The length of what fits, not of the whole name: 12 characters in a field of 8 give 8.
    length = narrow<int32_t>(std::min(name.size(), text.size()));
}

void FSG2PF(int32_t view, std::string_view text) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FSG2PF");
    if (!is_2d_view(view)) return;
    // An empty name is stored as one blank, which FQG2PF trims away again and answers as length 0.
    if (text.empty()) text = " ";
    HPUTS1(view, view2d_string::PLOT_FILE, text, narrow<int32_t>(text.size()));
}

int32_t FQG2BD(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FQG2BD");
    return view_2d_word(view, view2d_word::BORDERS);
}

}  // namespace krv
