# Windows, platform services and the widget side of the lookups.
add_library(quorvane_gui STATIC
  app/Application.cpp
  app/BigSizeDesign.cpp
  app/CommandLine.cpp
  app/DesignTable.cpp
  app/frmBigSize.cpp
  app/frmLauncher.cpp
  app/frmSplash.cpp
  auxiliary/Errors.cpp
  auxiliary/WebSite.cpp
  data/LoadAllTables.cpp
  lookup/DirectionLookup.cpp
  lookup/WordListModel.cpp
  lookup/WordListView.cpp
  platform/Services.cpp)
target_link_libraries(quorvane_gui PUBLIC quorvane_core Qt6::Widgets)
target_compile_definitions(quorvane_gui PRIVATE
  QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}"
  QUORVANE_DONATE_PAGE="${QUORVANE_DONATE_PAGE}"
  QUORVANE_PRODUCT_PAGE="${QUORVANE_PRODUCT_PAGE}")

add_executable(quorvane app/main.cpp)
target_link_libraries(quorvane PRIVATE quorvane_gui quorvane_tables)
