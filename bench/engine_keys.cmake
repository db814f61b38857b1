# Per-key cost of the engine on long display texts; built on request and run by hand.
add_executable(engine_keys_bench EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/engine_keys.cpp)
target_link_libraries(engine_keys_bench PRIVATE quillix_engine)
