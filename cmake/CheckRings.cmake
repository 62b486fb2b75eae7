# Checks that includes point one way: apps -> src -> platform, and inside src from the outer rings
# to the inner ones only. Run as a script:
#   cmake -DROOT=<source tree> -P CheckRings.cmake
# Fails (and names every offending line) when a file includes a ring it may not see. The build
# runs it on every build, so a wrong-way include breaks the build, not only a test.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckRings: give the source tree as -DROOT=<folder>")
endif()

set(rings Shared SystemUtilities Entities Domain App InterfacesAdapters View Root Installers)

# What each ring may include (itself included). Shared and SystemUtilities form the centre.
set(centre Shared SystemUtilities)
set(allowed_Shared ${centre})
set(allowed_SystemUtilities ${centre})
set(allowed_Entities ${centre} Entities)
set(allowed_Domain ${centre} Entities Domain)
# The reward-screen data access hands the finished level to the reward screen's presenter interface.
set(allowed_App ${centre} Entities Domain InterfacesAdapters App)
set(allowed_InterfacesAdapters ${centre} Entities Domain InterfacesAdapters)
set(allowed_View ${centre} Entities Domain InterfacesAdapters View)
set(allowed_Root ${centre} Entities Domain App InterfacesAdapters View Root)
set(allowed_Installers ${rings})

string(JOIN "|" ring_alternatives ${rings})
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](${ring_alternatives})/")

set(violations "")

function(check_file file allowed_list where)
  file(STRINGS "${file}" lines REGEX "${include_pattern}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_pattern}" _ "${line}")
    set(target_ring "${CMAKE_MATCH_1}")
    if(NOT target_ring IN_LIST allowed_list)
      file(RELATIVE_PATH relative "${ROOT}" "${file}")
      string(STRIP "${line}" shown)
      set(violations "${violations}\n  ${relative}: ${where} may not include ${target_ring}: ${shown}"
          PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

foreach(ring IN LISTS rings)
  if(NOT IS_DIRECTORY "${ROOT}/src/${ring}")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/src/${ring}/*.h" "${ROOT}/src/${ring}/*.hpp" "${ROOT}/src/${ring}/*.cpp")
  foreach(file IN LISTS files)
    check_file("${file}" "${allowed_${ring}}" "the ${ring} ring")
  endforeach()
endforeach()

# The platform layer stands below the game: it includes none of it.
file(GLOB_RECURSE platform_files "${ROOT}/platform/*.h" "${ROOT}/platform/*.hpp" "${ROOT}/platform/*.cpp")
foreach(file IN LISTS platform_files)
  check_file("${file}" "" "the platform layer")
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that cross the rings the wrong way:${violations}")
endif()

# ---- The rooms of the gameplay folder ----------------------------------------------------------
# src/Root/Player is split into rooms by concept. Core (the interfaces, the damage and hit rules,
# the shared records and the pool kit) includes no other room. Every room may include itself and
# Core; beyond those, a room may include only the rooms its entry names. A folder of
# src/Root/Player without an entry is a room that may include only itself and Core. Entries name
# what the rooms use today: a new edge between rooms is a choice to make here, not by the way.

set(room_Core "")
set(room_Effects "")
set(room_Enemies Weapons)
set(room_Spawning Level Missions)
set(room_Movement Character Hud Weapons)
set(room_Camera Character Hud Level Weapons)
set(room_Hud Character Level Movement Weapons)
set(room_Missions Character Hud Level Spawning)
set(room_Character Camera Hud Level Movement Weapons)
set(room_Projectiles Character Effects Missions Pickups Weapons)
set(room_Weapons Camera Character Effects Level Pickups Projectiles)
set(room_Level Camera Character Hud Missions Pickups Weapons)
set(room_Pickups Character Hud Level Missions Projectiles Weapons)

set(room_include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]Root/Player/([A-Za-z0-9_]+)/")
set(room_violations "")

file(GLOB room_folders LIST_DIRECTORIES true "${ROOT}/src/Root/Player/*")
foreach(room_folder IN LISTS room_folders)
  if(NOT IS_DIRECTORY "${room_folder}")
    continue()
  endif()
  get_filename_component(room "${room_folder}" NAME)
  set(room_allowed ${room} Core ${room_${room}})
  file(GLOB_RECURSE room_files "${room_folder}/*.h" "${room_folder}/*.hpp" "${room_folder}/*.cpp")
  foreach(file IN LISTS room_files)
    file(STRINGS "${file}" lines REGEX "${room_include_pattern}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${room_include_pattern}" _ "${line}")
      if(NOT CMAKE_MATCH_1 IN_LIST room_allowed)
        file(RELATIVE_PATH relative "${ROOT}" "${file}")
        string(STRIP "${line}" shown)
        string(APPEND room_violations "\n  ${relative}: the ${room} room may not include ${CMAKE_MATCH_1}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(room_violations)
  message(FATAL_ERROR "Includes between the rooms of src/Root/Player that their table does not allow:"
                      "${room_violations}")
endif()
