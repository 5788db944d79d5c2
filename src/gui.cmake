include(controls/controls.cmake)

# Windows, platform services and the widget side of the lookups.
add_library(quorvane_gui STATIC
  app/Application.cpp
  app/BigSizeDesign.cpp
  app/CommandLine.cpp
  app/DesignCanvas.cpp
  app/DesignTable.cpp
  app/PictureImage.cpp
  app/frmBigSize.cpp
  app/frmLauncher.cpp
  app/frmSplash.cpp
  armenian/KeyboardKeys.cpp
  auxiliary/Errors.cpp
  auxiliary/WebSite.cpp
  data/LoadAllTables.cpp
  lookup/DirectionLookup.cpp
  lookup/KeyboardSlide.cpp
  lookup/WordListModel.cpp
  lookup/WordListView.cpp
  platform/Services.cpp
  settings/PlaySound.cpp)
target_link_libraries(quorvane_gui PUBLIC quorvane_core quorvane_controls Qt6::Widgets)
target_compile_definitions(quorvane_gui PRIVATE
  QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}"
  QUORVANE_DONATE_PAGE="${QUORVANE_DONATE_PAGE}"
  QUORVANE_PRODUCT_PAGE="${QUORVANE_PRODUCT_PAGE}")

# Pictures as resources :/images/... (an object library, so the linker keeps them).
add_library(quorvane_assets OBJECT assets/assets.qrc)
set_target_properties(quorvane_assets PROPERTIES AUTORCC ON)
target_link_libraries(quorvane_assets PRIVATE Qt6::Core)

add_executable(quorvane app/main.cpp)
target_link_libraries(quorvane PRIVATE quorvane_gui quorvane_tables quorvane_assets)
