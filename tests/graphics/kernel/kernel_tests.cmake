# krv_kernel_test(<name>): a test program of the graphics kernel (krv_test),
# which reads the build's stroke font from KRV_FONT_DIR.
function(krv_kernel_test name)
  krv_test(${name})
  if(TARGET ${name})
    get_property(font_dir GLOBAL PROPERTY KRV_FONT_DIR)
    add_dependencies(${name} krv_font_files)
    target_compile_definitions(${name} PRIVATE KRV_FONT_DIR="${font_dir}")
  endif()
endfunction()
