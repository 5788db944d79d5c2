# Key to screen through a real X server; needs the X client libraries with XTest and DAMAGE.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(KEYSCREEN_X11 QUIET IMPORTED_TARGET x11 xtst xdamage)
endif()
if(NOT KEYSCREEN_X11_FOUND)
  message(STATUS "bench_keyscreen left out: x11, xtst or xdamage not found by pkg-config")
  return()
endif()
add_executable(bare_lineedit bare_lineedit.cpp)
target_link_libraries(bare_lineedit PRIVATE Qt6::Widgets)
target_compile_definitions(bare_lineedit
                           PRIVATE QUORVANE_HEADWORDS="${PROJECT_SOURCE_DIR}/wordbase/headwords-en.txt")
add_executable(bench_keyscreen bench_keyscreen.cpp)
target_link_libraries(bench_keyscreen PRIVATE PkgConfig::KEYSCREEN_X11)
set_target_properties(bench_keyscreen PROPERTIES AUTOMOC OFF) # plain Xlib, no Qt
# the two programs it starts, wherever the build puts them
target_compile_definitions(bench_keyscreen PRIVATE QUORVANE_EXE="$<TARGET_FILE:quorvane>"
                                                   BARE_LINEEDIT_EXE="$<TARGET_FILE:bare_lineedit>")
add_dependencies(bench_keyscreen bare_lineedit quorvane)

# Pronounce Word: F5 to the sound server, and pings while speaking (plain Xlib and XTest).
add_executable(bench_speech bench_speech.cpp)
target_link_libraries(bench_speech PRIVATE Qt6::Core PkgConfig::KEYSCREEN_X11)
target_include_directories(bench_speech PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(bench_speech PRIVATE QUORVANE_EXE="$<TARGET_FILE:quorvane>"
                                                QUORVANE_X11_SCRIPTS="${PROJECT_SOURCE_DIR}/tests/x11")
add_dependencies(bench_speech quorvane)
