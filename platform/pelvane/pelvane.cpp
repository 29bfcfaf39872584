#include "platform/pelvane/pelvane.h"

// Do-nothing stand-ins until the library is built.
namespace pelvane {

void GLINIT(int32_t /*zero*/, int32_t /*display*/) {}
void GLCHCL(int32_t /*entry*/) {}
void GLSTOP() {}
void GLVRSN(std::string& /*version*/) {}
int32_t GLXIST(const SegmentName& /*name*/) { return 0; }
void GLGOTO(const SegmentName& /*name*/) {}
void GLDFSG(int32_t /*kind*/, const SegmentName& /*name*/) {}
void GLOWNR() {}
void GLDELE(const SegmentName& /*name*/) {}
bool GLGSEG(int32_t /*query*/, SegmentName& /*name*/) { return false; }
void GLSATT(int32_t /*attribute*/, int32_t /*value*/) {}
void GLSMAT(std::span<const float, 16> /*matrix*/) {}
void GLGMAT(const SegmentName& /*name*/, const SegmentName& /*relative*/, std::span<float, 16> /*matrix*/) {}
void GLUNIT(std::span<float, 16> /*matrix*/) {}
void GLHINT(int32_t /*hint*/, int32_t /*value*/) {}
void GLDFPR(int32_t /*kind*/, const SegmentName& /*identifier*/, std::span<const int32_t> /*aux*/,
            std::span<const float> /*data*/, std::span<const float, 16> /*matrix*/) {}
bool GLGPRI(int32_t /*index*/, SegmentName& /*identifier*/, int32_t& /*kind*/) { return false; }
bool GLGPPT(int32_t /*index*/, SegmentName& /*identifier*/, std::span<float, 3> /*point*/) { return false; }
bool GLGPLN(int32_t /*index*/, SegmentName& /*identifier*/, std::span<float, 6> /*ends*/) { return false; }
void GLSPAT(int32_t /*kind*/, const SegmentName& /*identifier*/, int32_t /*attribute*/, int32_t /*on*/) {}
void GLMK(std::span<const float, 3> /*position*/, std::string_view /*text*/, int32_t /*declared_length*/, int32_t /*used_length*/) {}
void GLUNMK() {}
void GLFL(const SegmentName& /*name*/, const SegmentName& /*relative*/) {}
void GLUNFL(const SegmentName& /*name*/, const SegmentName& /*relative*/) {}
void GLVCRE(int32_t& /*handle_and_view*/, int32_t /*second_handle*/) {}
void GLVSIZ(int32_t /*view*/, int32_t /*width*/, int32_t /*height*/) {}
void GLVSEG(int32_t /*view*/, const SegmentName& /*contents*/) {}
void GLVDEL(int32_t /*view*/) {}
void GLVCEN(int32_t /*view*/, std::span<const float, 3> /*centre*/) {}
void GLVCLP(int32_t /*view*/, float /*back*/, float /*front*/) {}
void GLVTWT(int32_t /*view*/, float /*degrees*/) {}
void GLVDIR(int32_t /*view*/, std::span<const float, 3> /*direction*/, float /*distance*/) {}
void GLVANG(int32_t /*view*/, float /*degrees*/) {}
void GLVSCA(int32_t /*view*/, float /*scale*/) {}
void GLVPRJ(int32_t /*view*/, int32_t /*projection*/) {}
void GLVSTY(int32_t /*view*/, int32_t /*style*/) {}
void GLVBKI(int32_t /*view*/, int32_t /*colour*/) {}
void GLSTFI(int32_t /*view*/, int32_t /*colour*/) {}
void GLVMCP(int32_t /*view*/, int32_t /*plane*/, std::span<const float, 3> /*point*/, std::span<const float, 3> /*normal*/) {}
void GLVMCA(int32_t /*view*/, int32_t /*operation*/, int32_t /*value*/) {}
void GLUPDA(int32_t /*view*/) {}
void GLVRPR(int32_t /*view*/, int32_t /*x0*/, int32_t /*y0*/, int32_t /*x1*/, int32_t /*y1*/, int32_t& /*done*/) {}
void GLGTPK(int32_t /*view*/, int32_t& /*count*/, std::span<int32_t> /*buffer*/, int32_t /*x*/, int32_t /*y*/) {}
void GLPKPR(int32_t /*view*/, SegmentName& /*name*/, int32_t& /*pick*/, int32_t /*x*/, int32_t /*y*/) {}
void GLPKDT(int32_t /*view*/, SegmentName& /*name*/, int32_t& /*pick*/, int32_t /*x*/, int32_t /*y*/, std::span<float, 3> /*vertex*/,
            int32_t& /*vertex_count*/, std::span<float, 6> /*edge*/, int32_t& /*edge_count*/, std::span<float> /*face*/,
            int32_t& /*face_count*/, std::span<float, 16> /*matrix*/) {}
void GLGPOS(int32_t /*view*/, int32_t /*x*/, int32_t /*y*/, std::span<float, 3> /*point*/) {}
void VRG_initialise() {}
void VRG_terminate() {}
void VRG_goto(const SegmentName& /*name*/) {}
int32_t VRG_query_exist(const SegmentName& /*name*/) { return 0; }
int32_t VRG_define_segment(int32_t /*code*/, const SegmentName& /*name*/) { return 0; }
void VRG_delete_segment(const SegmentName& /*name*/) {}
int32_t VRG_goto_segment(int32_t /*code*/, SegmentName& /*name*/) { return 0; }
int32_t VRG_get_segment(int32_t /*code*/, SegmentName& /*name*/) { return 0; }
void VRG_goto_owner() {}
void VRG_set_attribute(int32_t /*number*/, int32_t /*value*/) {}
int32_t VRG_get_attribute(int32_t /*number*/) { return 0; }
void VRG_set_prim_attribute(int32_t /*kind*/, const SegmentName& /*key*/, int32_t /*number*/, int32_t /*on*/) {}
int32_t VRG_define_primitive(int32_t /*kind*/, const SegmentName& /*key*/, std::span<const int32_t> /*aux*/,
                             std::span<const float> /*data*/, std::span<const float, 16> /*matrix*/) { return 0; }
int32_t VRG_get_primitive(int32_t /*index*/, SegmentName& /*key*/, int32_t& /*kind*/) { return 0; }
void VRG_segment_text(std::span<const float, 3> /*position*/, std::string_view /*text*/) {}
void VRG_delete_texts() {}
void VRG_identity_matrix(std::span<float, 16> /*matrix*/) {}
void VRG_set_matrix(std::span<const float, 16> /*matrix*/) {}
void VRG_get_matrix(const SegmentName& /*name*/, const SegmentName& /*relative*/, std::span<float, 16> /*matrix*/) {}
void VRG_flash_segment(const SegmentName& /*name*/, bool /*on*/) {}
void VRG_set_hint(int32_t /*hint*/, int32_t /*value*/) {}
int32_t VRG_get_window(int32_t /*canvas_token*/) { return 0; }
void VRG_delete_window(int32_t /*view*/) {}
void VRG_set_view_size(int32_t /*view*/, int32_t /*width*/, int32_t /*height*/) {}
void VRG_set_view_contents(int32_t /*view*/, const SegmentName& /*contents*/) {}
void VRG_set_view_centre(int32_t /*view*/, std::span<const float, 3> /*centre*/) {}
void VRG_set_view_scale(int32_t /*view*/, float /*scale*/) {}
void VRG_set_view_angle(int32_t /*view*/, float /*angle*/) {}
void VRG_set_view_twist(int32_t /*view*/, float /*angle*/) {}
void VRG_set_view_direction(int32_t /*view*/, std::span<const float, 3> /*direction*/, float /*distance*/) {}
void VRG_set_view_projection(int32_t /*view*/, int32_t /*projection*/) {}
void VRG_set_view_style(int32_t /*view*/, int32_t /*style*/) {}
void VRG_set_view_attribute(int32_t /*view*/, int32_t /*number*/, int32_t /*value*/) {}
void VRG_set_clipping_planes(int32_t /*view*/, float /*far_distance*/, float /*near_distance*/) {}
void VRG_define_model_clipplane(int32_t /*view*/, int32_t /*index*/, std::span<const float, 3> /*point*/,
                                std::span<const float, 3> /*normal*/) {}
void VRG_set_clipplane_attribute(int32_t /*view*/, int32_t /*operation*/, int32_t /*value*/) {}
void VRG_update(int32_t /*view*/) {}
int32_t VRG_view_repair(int32_t /*view*/, int32_t /*x0*/, int32_t /*y0*/, int32_t /*x1*/, int32_t /*y1*/) { return 0; }
int32_t VRG_pick(int32_t /*view*/, int32_t /*x*/, int32_t /*y*/, std::span<int32_t> /*path*/) { return 0; }
void VRG_get_pos3(int32_t /*view*/, int32_t /*x*/, int32_t /*y*/, std::span<float, 3> /*point*/) {}
void VRG_set_dump_file(std::string_view /*path*/) {}
std::string pelvane_dump_tree() { return {}; }
bool pelvane_write_png(int32_t /*view*/, const std::string& /*path*/) { return false; }
bool pelvane_write_ids(int32_t /*view*/, const std::string& /*path*/) { return false; }
bool pelvane_view_picture(int32_t /*view*/, ViewPicture& /*picture*/) { return false; }
std::vector<int32_t> pelvane_views() { return {}; }
Counters pelvane_counters() { return {}; }

}  // namespace pelvane
