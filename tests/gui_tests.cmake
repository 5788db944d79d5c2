include(controls/controls_tests.cmake)
quorvane_add_test(test_bigsize SOURCES app/test_bigsize.cpp LIBS quorvane_gui quorvane_tables GUI)
quorvane_add_test(test_startup SOURCES app/test_startup.cpp LIBS quorvane_gui quorvane_tables GUI)
target_compile_definitions(test_startup PRIVATE QUORVANE_BINARY="$<TARGET_FILE:quorvane>"
                           QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}")
add_dependencies(test_startup quorvane)
quorvane_add_test(test_missing_tables SOURCES app/test_missing_tables.cpp LIBS quorvane_gui GUI)
include(assets/assets_tests.cmake)
quorvane_add_test(test_bigsize_design SOURCES app/test_bigsize_design.cpp
                  LIBS quorvane_gui quorvane_tables quorvane_assets GUI)
target_compile_definitions(test_bigsize_design PRIVATE SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/screenshots"
  QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}" QUORVANE_PRODUCT_PAGE="${QUORVANE_PRODUCT_PAGE}"
  QUORVANE_DONATE_PAGE="${QUORVANE_DONATE_PAGE}")
