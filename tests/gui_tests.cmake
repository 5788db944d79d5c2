include(controls/controls_tests.cmake)
quorvane_add_test(test_bigsize SOURCES app/test_bigsize.cpp LIBS quorvane_gui quorvane_tables GUI)
quorvane_add_test(test_startup SOURCES app/test_startup.cpp LIBS quorvane_gui quorvane_tables GUI)
target_compile_definitions(test_startup PRIVATE QUORVANE_BINARY="$<TARGET_FILE:quorvane>"
                           QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}")
add_dependencies(test_startup quorvane)
quorvane_add_test(test_missing_tables SOURCES app/test_missing_tables.cpp LIBS quorvane_gui GUI)
include(assets/assets_tests.cmake)
