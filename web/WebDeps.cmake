# The libraries of the browser build, under the target names the desktop build
# finds on the system. scripts/web builds SDL2, Bullet and SQLite from Debian's
# source packages into SHADOWSHOT_WEB_DEPS and copies the header-only libraries
# there, so no system header is on the include path.
if(NOT SHADOWSHOT_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DSHADOWSHOT_WEB_DEPS=<prefix>; run scripts/web build")
endif()
set(web_deps ${SHADOWSHOT_WEB_DEPS})

# C++ exceptions are part of the engine's error policy; they are off by default in emscripten.
# Coroutines hand over with tail calls (symmetric transfer), which browsers run.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
# Standard headers that this emscripten's libc++ lacks (web/include/std).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include/std)

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  endif()
  if(ARG_LIBS)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
  if(ARG_DEFINES)
    target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  endif()
endfunction()

web_library(Threads::Threads)
web_library(glm::glm INCLUDE ${web_deps}/include)
web_library(nlohmann_json::nlohmann_json INCLUDE ${web_deps}/include)
web_library(fmt::fmt INCLUDE ${web_deps}/include DEFINES FMT_HEADER_ONLY=1)
web_library(SDL2::SDL2 INCLUDE ${web_deps}/include/SDL2 LIBS ${web_deps}/lib/libSDL2.a)
web_library(SQLite::SQLite3 INCLUDE ${web_deps}/include LIBS ${web_deps}/lib/libsqlite3.a)
web_library(PkgConfig::BULLET INCLUDE ${web_deps}/include/bullet
  LIBS ${web_deps}/lib/libBulletDynamics.a ${web_deps}/lib/libBulletCollision.a ${web_deps}/lib/libLinearMath.a)
# WebGL 2 through emscripten's OpenGL ES 3.0 headers, behind libepoxy's header.
web_library(PkgConfig::EPOXY INCLUDE ${CMAKE_SOURCE_DIR}/web/include)

# Debian's libstb holds the implementations of the stb headers; here they are compiled from them.
add_library(web_stb STATIC ${CMAKE_SOURCE_DIR}/web/StbImplementations.c)
target_include_directories(web_stb SYSTEM PUBLIC ${web_deps}/include/stb ${web_deps}/include)
web_library(PkgConfig::STB LIBS web_stb)
