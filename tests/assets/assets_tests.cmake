# Pictures are embedded from src/assets/assets.qrc; this test reads them back from the resources.
quorvane_add_test(test_assets SOURCES assets/test_assets.cpp ${PROJECT_SOURCE_DIR}/src/assets/assets.qrc
                  LIBS Qt6::Gui GUI)
set_target_properties(test_assets PROPERTIES AUTORCC ON)
