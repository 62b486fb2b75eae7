# Checks that includes point one way: apps -> src -> platform, and inside src from the outer rings
# to the inner ones only. Run as a script:
#   cmake -DROOT=<source tree> -P CheckRings.cmake
# Fails (and names every offending line) when a file includes a ring it may not see, or a module of
# the platform layer its ring may not use. The build runs it on every build, so a wrong-way include
# breaks the build, not only a test.
#
# With -DPLATFORM_RULES=report the platform rules only list what breaks them and do not fail (for
# finding out what a change of the table would cost); the rings between src/ folders still fail.
# The default, enforce, fails on them as on the rings.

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

# The platform modules each ring may include ("platform/<module>/..."). An entry is a module, or one
# header of a module ("loop/CalendarClock.h"), or ALL. A module not named is refused, so a new
# module is kept out of the inner rings until a table lets it in. glm and the standard library are
# no platform modules and are not checked.
#
# The centre and Entities are the game's vocabulary: plain values and records, so the core
# facilities and the record descriptions only (json). None of the value-like modules (format,
# reactive) is listed: nothing there uses them, and both are built on the loop.
set(platform_Shared core json)
set(platform_SystemUtilities core json)
set(platform_Entities core json)
# Domain: its use cases are tasks built by the container, so async and di beside the centre's. The
# calendar clock is the injectable date source (an interface and a date value, no frame in it); the
# rest of the loop, the engine and the devices reach Domain through the interfaces it declares in
# Domain/Services/Host, implemented in App.
set(platform_Domain core json async di loop/CalendarClock.h)
# The services over the platform: the engine's assets and objects, the backend and the outside SDKs,
# the devices they read, the web client.
set(platform_App core json async di reactive format tween loop engine ui render input audio backend sdk web)
# Controllers, presenters and view models: observable values and formatting for the views, the
# objects the views hand them, the outside SDK calls and the connection probes (web) that are
# theirs; no frame loop (time scale and errors come through Domain's interfaces), no widgets, no
# devices.
set(platform_InterfacesAdapters core json async di reactive format sdk web engine loop/CalendarClock.h)
# The screens and their widgets.
set(platform_View core json async di reactive format tween engine ui render)
# The scene's gameplay: the engine and every simulation module, no backend, SDK, web or window.
set(platform_Root core json async di reactive format tween loop engine ui render input audio animation
    particles physics nav npcai localization)
# The composition root binds everything.
set(platform_Installers ALL)

set(platform_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]platform/([A-Za-z0-9_]+)/([^>\"]*)[>\"]")
if(NOT DEFINED PLATFORM_RULES)
  set(PLATFORM_RULES enforce)
endif()
if(NOT PLATFORM_RULES MATCHES "^(report|enforce)$")
  message(FATAL_ERROR "CheckRings: PLATFORM_RULES is report or enforce, not '${PLATFORM_RULES}'")
endif()

set(violations "")
set(platform_violations "")

function(check_platform_includes file allowed_list where)
  if("ALL" IN_LIST allowed_list)
    return()
  endif()
  file(STRINGS "${file}" lines REGEX "${platform_pattern}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${platform_pattern}" _ "${line}")
    set(module "${CMAKE_MATCH_1}")
    if(module IN_LIST allowed_list OR "${module}/${CMAKE_MATCH_2}" IN_LIST allowed_list)
      continue()
    endif()
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    string(STRIP "${line}" shown)
    string(APPEND platform_violations "\n  ${relative}: ${where} may not include platform/${module}: ${shown}")
  endforeach()
  set(platform_violations "${platform_violations}" PARENT_SCOPE)
endfunction()

function(check_file file allowed_list where)
  file(STRINGS "${file}" lines REGEX "${include_pattern}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_pattern}" _ "${line}")
    set(target_ring "${CMAKE_MATCH_1}")
    if(NOT target_ring IN_LIST allowed_list)
      file(RELATIVE_PATH relative "${ROOT}" "${file}")
      string(STRIP "${line}" shown)
      string(APPEND violations "\n  ${relative}: ${where} may not include ${target_ring}: ${shown}")
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(ring IN LISTS rings)
  if(NOT IS_DIRECTORY "${ROOT}/src/${ring}")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/src/${ring}/*.h" "${ROOT}/src/${ring}/*.hpp" "${ROOT}/src/${ring}/*.cpp")
  foreach(file IN LISTS files)
    check_file("${file}" "${allowed_${ring}}" "the ${ring} ring")
    check_platform_includes("${file}" "${platform_${ring}}" "the ${ring} ring")
  endforeach()
endforeach()

if(platform_violations)
  string(REGEX MATCHALL "\n" platform_lines "${platform_violations}")
  list(LENGTH platform_lines platform_count)
  if(PLATFORM_RULES STREQUAL "report")
    message(STATUS "Platform includes outside their ring's table (${platform_count}):${platform_violations}")
  else()
    set(violations "${violations}${platform_violations}")
  endif()
endif()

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
