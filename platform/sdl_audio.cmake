# Audio over FluidSynth and SDL2, which the audio thread loads at run time: only their headers
# are used here, so the program does not link their chain of libraries.
target_sources(zimbalu_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/synth_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_font_choice.cpp)
target_include_directories(zimbalu_platform SYSTEM PRIVATE ${AUDIO_INCLUDE_DIRS})
target_compile_options(zimbalu_platform PRIVATE ${AUDIO_CFLAGS_OTHER})
find_package(Threads REQUIRED)
target_link_libraries(zimbalu_platform PUBLIC Threads::Threads ${CMAKE_DL_LIBS})
