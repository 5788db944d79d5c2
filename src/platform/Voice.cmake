# Sound and speech without Qt, for quorvane-lookup too, so also in a core-only build. The
# PulseAudio client and espeak-ng are loaded when first used (dlopen), so only their headers
# are needed here; without espeak-ng's headers the programs are built without speech.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PULSE_SIMPLE REQUIRED libpulse-simple)
add_library(quorvane_voice STATIC ${CMAKE_CURRENT_LIST_DIR}/PulseStream.cpp
            ${CMAKE_CURRENT_LIST_DIR}/Espeak.cpp)
set_target_properties(quorvane_voice PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
target_include_directories(quorvane_voice PUBLIC ${PROJECT_SOURCE_DIR}/src
                           PRIVATE ${PULSE_SIMPLE_INCLUDE_DIRS})
target_compile_options(quorvane_voice PRIVATE -ffunction-sections -fdata-sections)
include(CheckIncludeFileCXX)
check_include_file_cxx(espeak-ng/speak_lib.h QUORVANE_HAVE_ESPEAK_HEADERS)
if(QUORVANE_HAVE_ESPEAK_HEADERS)
  target_compile_definitions(quorvane_voice PRIVATE QUORVANE_HAVE_ESPEAK)
else()
  message(STATUS "espeak-ng headers not found (libespeak-ng-dev): building without speech")
endif()
target_link_libraries(quorvane_voice PRIVATE ${CMAKE_DL_LIBS})
