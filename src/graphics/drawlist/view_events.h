#pragma once
// The events of the module's views: every event the forms layer passes on
// for a 3D view (forms plug 2) goes to the waiting cursor command's handler,
// to the view's input mode or to the plain pick; those of a comparison view
// go to its drag and pick. A change of a view's input mode (forms plug 7),
// and the comparison views cleared and their sheets shown.
// KRVEVG to GETNOP are implemented in view_events/, CMPDRG and CMP2PK in
// cmp_feedback/, V2PUTP and VCCALL in korvalfm/, KRVINM in pick_modes/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Every routine takes the notification (0 a real event; 1, 2 and 3 notices
// of the forms layer), the view element and the toolkit event code.
void KRVEVG(int32_t notification, int32_t view, int32_t event);
void KRVDRG(int32_t notification, int32_t view, int32_t event);
void KRV3DP(int32_t notification, int32_t view, int32_t event);
void KRVCAN(int32_t notification, int32_t view, int32_t event);
void KRV3PK(int32_t notification, int32_t view, int32_t event);
// Flashes a pick candidate: its body and, apart, its p-point markers, each
// at most once per place; or its p-lines under a p-line pick.
void FLASHI(std::span<const int32_t, 2> segment);
void SAVNOP(int32_t number);
void GETNOP(int32_t& number);
// The candidate KRV3PK holds between events (first word 0: none).
std::array<int32_t, 2>& held_pick_candidate();

// refusal: 0 accepts the new input mode.
void KRVINM(int32_t view, int32_t input_mode, int32_t& refusal);

void CMPDRG(int32_t notification, int32_t view, int32_t event);
void CMP2PK(int32_t notification, int32_t view, int32_t event);
// Shows the sheet's picture in the view; status 0, else CVGTPC's.
void V2PUTP(int32_t view, std::span<const int32_t, 2> sheet, bool flag, int32_t& status);
// Clears every comparison view and starts the comparison view data again.
void VCCALL();

// The toolkit's event codes and buttons the handlers test.
namespace view_event {
inline constexpr int32_t kEnter = 6;
inline constexpr int32_t kLeave = 7;
inline constexpr int32_t kStartMouse = 22;
inline constexpr int32_t kMoveMouse = 23;
inline constexpr int32_t kStopMouse = 24;
inline constexpr int32_t kClickMouse = 25;
inline constexpr int32_t kSelectButton = 0x100000;
inline constexpr int32_t kPopupButton = 0x200000;
}  // namespace view_event

}  // namespace krv
