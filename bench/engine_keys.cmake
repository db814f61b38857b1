# Per-key cost of the engine on long display texts; run by hand, not by ctest.
add_executable(engine_keys_bench ${CMAKE_CURRENT_LIST_DIR}/engine_keys.cpp)
target_link_libraries(engine_keys_bench PRIVATE quillix_engine)
