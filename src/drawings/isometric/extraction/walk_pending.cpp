// ---- Branch walk, leg ends, tube state and saved walk states ---------------------------
// Not built yet: the component loop walks nothing and asks to stop, no
// connected element is followed, no leg is saved or taken, no end or tube
// record is written, no specification changes and every key is "ERRO".
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"

namespace krv {

void BRAINI(bool /*backward*/) {}
void PBRAN2(IsoReference& /*connected*/, IsoReference& /*own*/, bool& /*new_chain*/, bool& next_branch, bool& stop,
            int32_t& interrupt) {
    next_branch = false;
    stop = true;
    interrupt = 0;
}
void TUBIMP(IsoVector& /*arrive_position*/, IsoVector& /*arrive_direction*/, int32_t& /*arrive_connection*/,
            bool& /*new_chain*/, IsoReference& /*connected*/, IsoReference& /*own*/, bool& tube_wanted,
            bool& set_on) {
    tube_wanted = true;
    set_on = false;
}
void GETBRA(IsoReference& /*connected*/, IsoReference& /*own*/, int32_t& /*leg_ppoint*/, bool& next_branch,
            bool& continue_walk) {
    next_branch = false;
    continue_walk = false;
}
bool NEXBRA(const IsoReference& /*walked_from*/, const IsoReference& /*branch*/) { return false; }
bool NEXCOM(const IsoReference& /*walked_from*/, const IsoReference& /*component*/, int32_t /*leg_ppoint*/) {
    return false;
}
void MARKB(const IsoReference& /*branch*/, const IsoReference& /*walked_from*/, bool /*mode*/, int32_t& reply) {
    reply = 1;
}

bool OFFLEG(IsoReference& connected, int32_t& leg_ppoint, IsoVector& /*leg_end*/) {
    connected = {};
    leg_ppoint = 0;
    return false;
}
void CONNNE(bool /*start_end*/, const IsoReference& /*connected*/, const IsoReference& /*own*/) {}
void CNTWLD(const IsoReference& /*own*/) {}
void CNTJNT(const IsoReference& /*own*/) {}
void CNTTUP(std::string_view /*end_word*/, int32_t /*material_class*/, IsoReference& tube_specification,
            int32_t& count) {
    tube_specification = {};
    count = 0;
}
void DEFPSK(const IsoVector& /*position*/, float /*bore*/, int32_t /*key*/, int32_t /*level*/,
            std::string_view /*text*/) {}
void OUTPSK(int32_t /*level*/) {}

void NEWTUB() {}
void REVERS() {}
void TUBSEL(const IsoReference& tube_specification, float /*bore*/, IsoReference& selected, int32_t& index_word) {
    selected = tube_specification;
    index_word = 0;
}
void BORTRM(float /*bore*/, int32_t /*ppoint*/, float /*third_bore*/, float /*fourth_bore*/) {}
void SAVEST() {}
void SAVLEG(int32_t /*leg_code*/, int32_t /*ppoint*/) {}
void SAVERF(const IsoReference& /*reference*/) {}
void RESTST(int32_t& leg_code, int32_t& ppoint, IsoReference& reference, bool& more_legs) {
    leg_code = 0;
    ppoint = 0;
    reference = {};
    more_legs = false;
}
void SPECHB() {}
void SPECHC(std::string_view /*text*/, const IsoReference& /*element*/, int32_t /*element_type*/) {}
void GETSPE(const IsoReference& /*specification*/, int32_t /*answer_code*/, float /*bore*/, IsoReference& component,
            int32_t& error) {
    component = {};
    error = 1;
}
bool CHKCRF(std::span<const IsoReference> /*connections*/, int32_t /*arrive_ppoint*/, int32_t /*leave_ppoint*/) {
    return true;
}
int32_t GENTYP(int32_t element_type) { return element_type; }
void GTSKEY(std::array<int32_t, 4>& key) { key = {'E', 'R', 'R', 'O'}; }
void GCSKEY(int32_t& key) { key = pack_key(std::string_view("ERRO")); }
void GETYKY(const IsoReference& /*element*/, int32_t /*ppoint*/, std::array<int32_t, 4>& /*key*/) {}
void CMPDSC(std::string& text) { text.assign(56, ' '); }

}  // namespace krv
