#pragma once
// The numbered table of kernel operations. Every operation has two names: the
// routine layer's (odd index, such as "DAFTER") and the object layer's (the even
// index after it, such as "db_set_end_of_list"). A call is recorded under the
// index of the name it was made by, so reports name the family the caller used.
// Operations without an object-layer form hold a "db_dummy_n" name there.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kDbOperationCount = 457;

inline constexpr std::array<std::string_view, kDbOperationCount> db_operation_names{
    " ",
    "DAFTER", "db_set_end_of_list",  // 1, 2
    "DBEFOR", "db_set_start_of_list",  // 3, 4
    "DXSCLC", "dbx_set_claim_checking",  // 5, 6
    "DCLERR", "db_clear_error",  // 7, 8
    "DCLOSE", "db_close_db",  // 9, 10
    "DCLOST", "db_close_template_db",  // 11, 12
    "DCMATS", "db_comp_att_through_sesns",  // 13, 14
    "DCHELE", "db_element_changed_between_sesns",  // 15, 16
    "DCMELS", "db_comp_element_through_sesns",  // 17, 18
    "DCMINX", "db_get_next_int_table_diff",  // 19, 20
    "DCMTBS", "db_start_table_sesn_comp",  // 21, 22
    "DCMNNS", "db_get_next_name_table_diff",  // 23, 24
    "DCMTBM", "db_start_table_mark_comp",  // 25, 26
    "DCMPCT", "db_compact",  // 27, 28
    "DCONFG", "db_dummy_11",  // 29, 30
    "DCREAT", "db_create_element",  // 31, 32
    "DDBNEW", "db_create_master_db",  // 33, 34
    "DDELET", "db_delete_element",  // 35, 36
    "DDEST", "db_destroy_stack",  // 37, 38
    "DEXCFD", "db_checks_for_extract_deletion",  // 39, 40
    "DEXNEW", "db_create_extract_db",  // 41, 42
    "DFIND", "db_move_down",  // 43, 44
    "DFINDF", "db_find_reference",  // 45, 46
    "DFINDI", "db_find_integer",  // 47, 48
    "DFINDL", "db_find_logical",  // 49, 50
    "DFINDR", "db_find_real",  // 51, 52
    "DFINIS", "db_finish",  // 53, 54
    "DFINDS", "db_find_string",  // 55, 56
    "DFTONO", "db_get_dbno_from_reference",  // 57, 58
    "DGETAL", "db_get_attribute_list",  // 59, 60
    "DGETAT", "db_get_attribute_info",  // 61, 62
    "DGETDI", "db_get_default_integer",  // 63, 64
    "DGETDL", "db_get_default_logical",  // 65, 66
    "DGETDR", "db_get_default_real",  // 67, 68
    "DGETEL", "db_get_element_info",  // 69, 70
    "DGETF", "db_get_reference",  // 71, 72
    "DGETFA", "db_get_ref_array",  // 73, 74
    "DGETHA", "db_get_header_int_array",  // 75, 76
    "DGETHI", "db_get_header_integer",  // 77, 78
    "DGETI", "db_get_integer",  // 79, 80
    "DGETIA", "db_get_int_array",  // 81, 82
    "DGETIT", "db_get_int_table",  // 83, 84
    "DGETL", "db_get_logical",  // 85, 86
    "DGETLA", "db_get_log_array",  // 87, 88
    "DGETNO", "db_get_current_dbno",  // 89, 90
    "DGTNTS", "db_get_name_table",  // 91, 92
    "DGETR", "db_get_real",  // 93, 94
    "DGETRA", "db_get_real_array",  // 95, 96
    "DGETRT", "db_get_element_list",  // 97, 98
    "DGETSA", "db_get_session_int_array",  // 99, 100
    "DGETSI", "db_get_session_integer",  // 101, 102
    "DGETSS", "db_get_session_string",  // 103, 104
    "DGETS", "db_get_string",  // 105, 106
    "DGOTO", "db_go_to_element",  // 107, 108
    "DGTDIA", "db_get_default_int_array",  // 109, 110
    "DGTDLA", "db_get_default_log_array",  // 111, 112
    "DGTDRA", "db_get_default_real_array",  // 113, 114
    "DGETDS", "db_get_default_string",  // 115, 116
    "DINSER", "db_insert_element",  // 117, 118
    "DITNXT", "db_get_next_int_table_entry",  // 119, 120
    "DITSRC", "db_start_int_table_search",  // 121, 122
    "DLOCN", "db_get_locn_in_list",  // 123, 124
    "DMKSES", "db_mark_session",  // 125, 126
    "DNTGTS", "db_get_name_table_entry",  // 127, 128
    "DNTNXS", "db_get_next_name_table_entry",  // 129, 130
    "DNTSRS", "db_start_name_table_search",  // 131, 132
    "DOPENR", "db_open_read_db",  // 133, 134
    "DOPENT", "db_open_template_db",  // 135, 136
    "DOPENW", "db_open_write_db",  // 137, 138
    "DPUTF", "db_put_reference",  // 139, 140
    "DPUTFA", "db_put_ref_array",  // 141, 142
    "DPUTI", "db_put_integer",  // 143, 144
    "DPUTIA", "db_put_int_array",  // 145, 146
    "DPUTIT", "db_put_int_table",  // 147, 148
    "DPUTL", "db_put_logical",  // 149, 150
    "DPUTLA", "db_put_log_array",  // 151, 152
    "DPTNTS", "db_put_name_table",  // 153, 154
    "DPUTR", "db_put_real",  // 155, 156
    "DPUTRA", "db_put_real_array",  // 157, 158
    "DPUTS", "db_put_string",  // 159, 160
    "DPUTX", "db_put_reference_no_check",  // 161, 162
    "DPUTXA", "db_put_ref_array_no_check",  // 163, 164
    "DQFILE", "db_get_file_info",  // 165, 166
    "DQLEFT", "db_get_incore_pages_left",  // 167, 168
    "DQMOD", "db_db_modified",  // 169, 170
    "DQUIT", "db_quit",  // 171, 172
    "DQWRIT", "db_get_write_mode",  // 173, 174
    "DREMIT", "db_remove_int_table",  // 175, 176
    "DREMNT", "db_remove_name_table",  // 177, 178
    "DREMOV", "db_detach_element",  // 179, 180
    "DRESTO", "db_restore_stack",  // 181, 182
    "DRETUR", "db_return",  // 183, 184
    "DRMUDA", "db_remove_dyn_att",  // 185, 186
    "DRSERR", "db_restore_error",  // 187, 188
    "DSAVE", "db_save_stack",  // 189, 190
    "DSREND", "db_finish_table_search",  // 191, 192
    "DSTTRC", "db_set_tracing",  // 193, 194
    "DSVERR", "db_save_error",  // 195, 196
    "DSVWRK", "db_save_work",  // 197, 198
    "DSWBCK", "db_switch_to_current_session",  // 199, 200
    "DSWIT", "db_switch_db",  // 201, 202
    "DSWOLD", "db_switch_to_old_session",  // 203, 204
    "DSTOUT", "db_output_stats",  // 205, 206
    "DGETUL", "db_get_uda_list",  // 207, 208
    "DSTMRK", "db_set_mark",  // 209, 210
    "DUNDO", "db_undo",  // 211, 212
    "DREDO", "db_redo",  // 213, 214
    "DCLMEL", "db_claim_element",  // 215, 216
    "DRLSEL", "db_release_element",  // 217, 218
    "DRLSAL", "db_release_all",  // 219, 220
    "DNTGTA", "db_dummy_1",  // 221, 222
    "DGTNTA", "db_dummy_2",  // 223, 224
    "DPTNTA", "db_dummy_3",  // 225, 226
    "DGETA", "db_dummy_4",  // 227, 228
    "DPUTA", "db_dummy_5",  // 229, 230
    "DGETDA", "db_dummy_6",  // 231, 232
    "DNTSRA", "db_dummy_7",  // 233, 234
    "DCMNNA", "db_dummy_8",  // 235, 236
    "DNTNXA", "db_dummy_9",  // 237, 238
    "DFINDA", "db_dummy_10",  // 239, 240
    "DCMEND", "db_finish_table_compare",  // 241, 242
    "DCHACM", "db_change_access_mode",  // 243, 244
    "DRFWRK", "db_refresh_work",  // 245, 246
    "DDBSUS", "db_suspend_db",  // 247, 248
    "DDBRES", "db_restore_db",  // 249, 250
    "DGTITE", "db_db_get_int_table_att_entries",  // 251, 252
    "DOPENS", "db_open_shared_db",  // 253, 254
    "DGTLTS", "db_get_latest_sesno",  // 255, 256
    "DQNSTK", "db_get_nstacks_in_use",  // 257, 258
    "DSTSRC", "db_start_sys_table_search",  // 259, 260
    "DSTNXT", "db_get_next_sys_table_entry",  // 261, 262
    "DCRTRF", "db_create_given_element",  // 263, 264
    "DCMSTS", "db_start_sys_table_sesn_comp",  // 265, 266
    "DCMSTM", "db_start_sys_table_mark_comp",  // 267, 268
    "DCMSNX", "db_get_next_sys_table_diff",  // 269, 270
    "DSTGET", "db_get_sys_table_entry",  // 271, 272
    "DEXPUS", "db_expunge_user",  // 273, 274
    "DGTERS", "db_get_error_string",  // 275, 276
    "DRWIND", "db_rewind_db",  // 277, 278
    "DQNSRT", "db_get_nsearch_toks_in_use",  // 279, 280
    "DRFCL", "db_refresh_claim_list",  // 281, 282
    "DGETCS", "db_get_current_session_num",  // 283, 284
    "DQCHNG", "db_has_db_been_changed",  // 285, 286
    "DRDPG", "db_read_page",  // 287, 288
    "DWRTPG", "db_write_page",  // 289, 290
    "DUPSES", "db_check_and_update_session",  // 291, 292
    "DADJBE", "db_adjust_bucket_entry",  // 293, 294
    "DFLSH", "db_flush",  // 295, 296
    "DFLDB", "db_flush_db",  // 297, 298
    "DRFDB", "db_refresh_db",  // 299, 300
    "DABAND", "db_abandon",  // 301, 302
    "DABDB", "db_abandon_db",  // 303, 304
    "DCHKCL", "db_check_claim_lists",  // 305, 306
    "DEXREM", "db_remove_extract",  // 307, 308
    "DCMPEX", "db_compact_extracts",  // 309, 310
    "DEXREL", "db_release_element_in_local_extract",  // 311, 312
    "DEXRAL", "db_release_all_in_local_extract",  // 313, 314
    "DMSNEW", "db_create_new_master",  // 315, 316
    "DPUTFT", "db_put_ref_table",  // 317, 318
    "DGETFT", "db_get_ref_table",  // 319, 320
    "DPUTXT", "db_put_ref_table_no_check",  // 321, 322
    "DREMFT", "db_remove_ref_table",  // 323, 324
    "DFTSRC", "db_start_ref_table_search",  // 325, 326
    "DFTNXT", "db_get_next_ref_table_entry",  // 327, 328
    "DSTNAC", "db_set_nac_count",  // 329, 330
    "DCHKSP", "db_check_session_pages",  // 331, 332
    "DADSP0", "db_add_session_to_page0",  // 333, 334
    "DINCIP", "db_increase_incore_pages",  // 335, 336
    "DGETTI", "db_get_template_header_info",  // 337, 338
    "DINIT", "db_dummy_13",  // 339, 340
    "DEXINS", "db_insert_extract",  // 341, 342
    "DEOCLM", "db_claim_element_in_owning_extract",  // 343, 344
    "DEOREL", "db_release_element_in_owning_extract",  // 345, 346
    "DEORAL", "db_release_all_in_owning_extract",  // 347, 348
    "DEXCLM", "db_claim_element_in_local_extract",  // 349, 350
    "DFNDUB", "db_find_unused_bucket",  // 351, 352
    "DGETBL", "db_get_bucket_list",  // 353, 354
    "DGTHFA", "db_get_header_ref_array",  // 355, 356
    "DADBKT", "db_add_bucket",  // 357, 358
    "DGTBKT", "db_get_bucket",  // 359, 360
    "DQFHI", "db_get_file_header_integer",  // 361, 362
    "DQFHA", "db_get_file_header_int_array",  // 363, 364
    "DQFHFA", "db_get_file_header_ref_array",  // 365, 366
    "DQFSI", "db_get_file_session_integer",  // 367, 368
    "DQFSA", "db_get_file_session_int_array",  // 369, 370
    "DQFSS", "db_get_file_session_string",  // 371, 372
    "DSTUSR", "db_set_user",  // 373, 374
    "DCLNOS", "db_clone_old_session",  // 375, 376
    "DGTETM", "db_get_el_info_for_given_template",  // 377, 378
    "DFLAB", "db_flush_all_but",  // 379, 380
    "DUPDBL", "db_update_bucket_list",  // 381, 382
    "DEORAB", "db_release_all_but_in_owning_extract",  // 383, 384
    "DQEMOD", "db_ext_modified",  // 385, 386
    "DREMBE", "db_remove_bucket_entry",  // 387, 388
    "DGTTTM", "db_get_tab_info_for_given_template",  // 389, 390
    "DEXFL", "db_flush_from_local_ext",  // 391, 392
    "DEXFDB", "db_flush_db_from_local_ext",  // 393, 394
    "DEOFL", "db_flush_to_owning_ext",  // 395, 396
    "DEOFDB", "db_flush_db_to_owning_ext",  // 397, 398
    "DEXFAB", "db_flush_all_but_from_local_ext",  // 399, 400
    "DEOFAB", "db_flush_all_but_to_owning_ext",  // 401, 402
    "DQCACH", "db_claimable_att_changed",  // 403, 404
    "DWRTP0", "db_write_page0",  // 405, 406
    "DUNDFF", "db_undo_failed_flush",  // 407, 408
    "DUDFUP", "db_undo_flush_using_parent",  // 409, 410
    "DQNERS", "db_get_number_of_errors",  // 411, 412
    "DQNXER", "db_get_next_error",  // 413, 414
    "DQNCER", "db_get_next_claim_error",  // 415, 416
    "DXSWRK", "dbx_save_work_extra",  // 417, 418
    "DXPTSA", "dbx_put_session_int_array",  // 419, 420
    "DXPTSI", "dbx_put_session_int",  // 421, 422
    "DXUPCL", "dbx_update_claim_list_entry",  // 423, 424
    "DXRMCL", "dbx_remove_claim_list_entry",  // 425, 426
    "DXRWOE", "dbx_rewind_owning_ext",  // 427, 428
    "DXFND", "dbx_move_down",  // 429, 430
    "DXPTHI", "dbx_put_header_integer",  // 431, 432
    "DXPTHA", "dbx_put_header_int_array",  // 433, 434
    "DXPFHI", "dbx_put_file_header_integer",  // 435, 436
    "DXPFHA", "dbx_put_file_header_int_array",  // 437, 438
    "DCLMRK", "db_clear_mark",  // 439, 440
    "DQCHSM", "db_has_db_been_changed_since_mark",  // 441, 442
    "DQNMRK", "db_get_nmarks_in_use",  // 443, 444
    "DCRELS", "db_element_created_session",  // 445, 446
    "DXREMO", "dbx_detach_element",  // 447, 448
    "DXINSE", "dbx_insert_element",  // 449, 450
    "DXRNTS", "dbx_remove_name_table",  // 451, 452
    "DXPNTS", "dbx_put_name_table",  // 453, 454
    "DMARKS", "db_mark_ses",  // 455, 456
};

// The table's text at an index; empty for an index outside the table.
constexpr std::string_view db_operation_name(int32_t operation) {
    return operation >= 0 && operation < kDbOperationCount
               ? db_operation_names[static_cast<std::size_t>(operation)]
               : std::string_view{};
}

// The index of an operation by either of its names. Wrappers take their index
// from their name, so a misspelt name fails to compile rather than being
// reported under another operation.
consteval int32_t db_operation_index(std::string_view name) {
    for (int32_t i = 1; i < kDbOperationCount; ++i) {
        if (db_operation_names[static_cast<std::size_t>(i)] == name) return i;
    }
    throw "not a kernel operation name";
}

}  // namespace krv
