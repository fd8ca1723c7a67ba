# Every dependency is a Debian 12 package; ./play and ./test install the missing ones.
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)

find_package(Bullet REQUIRED)
add_library(marionette_bullet INTERFACE)
target_include_directories(marionette_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(marionette_bullet INTERFACE BulletDynamics BulletCollision LinearMath)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
add_library(marionette_recast INTERFACE)
target_include_directories(marionette_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(marionette_recast INTERFACE ${RECAST_LIB} ${DETOUR_LIB})

if(MARIONETTE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MARIONETTE_BENCH)
  find_package(benchmark REQUIRED)
endif()
