# Audio over SDL2_mixer; zimbalu_platform already links SDL2_mixer and SDL2.
target_sources(zimbalu_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp)
