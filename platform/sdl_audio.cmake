# Audio over SDL2_mixer, which the audio thread loads at run time: only its headers are used
# here, so the program does not link its chain of libraries.
target_sources(zimbalu_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mixer_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_font_choice.cpp)
target_include_directories(zimbalu_platform SYSTEM PRIVATE ${SDL2MIXER_INCLUDE_DIRS})
target_compile_options(zimbalu_platform PRIVATE ${SDL2MIXER_CFLAGS_OTHER})
find_package(Threads REQUIRED)
target_link_libraries(zimbalu_platform PUBLIC Threads::Threads ${CMAKE_DL_LIBS})
