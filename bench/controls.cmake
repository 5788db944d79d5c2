# CPU cost of a picture button at rest and while its hover poll runs.
add_executable(bench_picturebutton_cpu ${CMAKE_CURRENT_LIST_DIR}/bench_picturebutton_cpu.cpp)
target_link_libraries(bench_picturebutton_cpu PRIVATE quorvane_controls)
