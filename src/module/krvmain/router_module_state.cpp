// The router's part of the module state, over the router settings record.
#include "model/catalogue/choose_record.h"
#include "module/krvmain/router_state.h"
#include "piping/router/router/router_module_state.h"

namespace krv {

void RTSWRD(int32_t key, int32_t value) { router_set_word(key, value); }
int32_t RTGWRD(int32_t key) { return router_word(key, 0); }
void RTSREA(int32_t key, float value) { router_set_real(key, value); }
void RTGREA(int32_t key, float& value) { value = router_real(key); }
int32_t QROMWD(int32_t key, int32_t fallback) { return router_word(key, fallback); }
void QROMRL(int32_t key, float& value) { value = router_real(key); }
void RTSINT(int32_t value) { router_set_count(value); }
int32_t RTGINT() { return router_count(); }
void RTSHIE(int32_t flag) { router_set_logical(flag); }
int32_t RTGHIE() { return router_logical(); }
int32_t RTRLST() { return router_first_work_element(); }
int32_t RTRSET() { return router_second_work_element(); }

void RTCHOS(int32_t attribute) {
    ChooseRecord& record = choose_record();
    // The second word goes with the target, so that a tube choice answers
    // the type as a tube rather than as the element it is made for.
    record.target = attribute;
    record.second_target = attribute;
    record.action = kChoiceApplied;
    record.router_choice = true;
}

bool RTCHOK() { return choose_record().action != kChoiceFailed; }

}  // namespace krv
