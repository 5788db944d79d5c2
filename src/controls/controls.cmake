# The picture button control.
add_library(quorvane_controls STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CursorProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/CursorProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCursorProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCursorProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PollTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/PollTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPollTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/QtPollTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureButton.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureButtonAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureButtonAccessible.cpp)
target_link_libraries(quorvane_controls PUBLIC Qt6::Widgets)
target_include_directories(quorvane_controls PUBLIC ${PROJECT_SOURCE_DIR}/src)
