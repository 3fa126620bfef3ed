# orv_bundle(<target> [NAME <Name>] SOURCES <files>... [LIBRARIES <libs>...]
#            [RESOURCES <folders or files>...])
#
# Builds a plug-in bundle as the host loads it: a loadable module at
# <build>/bundles/<Name>.aip/Contents/MacOS/<Name> (Name defaults to the target's name) that
# exports only PluginMain, orvcoreDylibLoaded and orvcoreDylibUnloading; everything else in
# it, the libraries linked in included, stays hidden, so that two bundles in one host never
# share a symbol. The contents of each RESOURCES folder (or each file) are copied into
# Contents/Resources/ after every build. The bundle folder is kept in the target property
# ORV_BUNDLE_DIR.
#
# The module is linked in the target's own build folder and the bundle folder is made when it
# has been, with the module linked into it (a hard link, not a copy): a build folder's bundles/
# holds only whole bundles, never one that a configure made and no build has filled.

set(ORV_BUNDLE_EXPORTS "${CMAKE_BINARY_DIR}/cmake/orv_bundle_exports.map")
file(WRITE "${ORV_BUNDLE_EXPORTS}"
     "{\n  global:\n    PluginMain;\n    orvcoreDylibLoaded;\n    orvcoreDylibUnloading;\n  local:\n    *;\n};\n")

function(orv_bundle target)
  cmake_parse_arguments(BUNDLE "" "NAME" "SOURCES;LIBRARIES;RESOURCES" ${ARGN})
  if(NOT BUNDLE_NAME)
    set(BUNDLE_NAME "${target}")
  endif()
  if(NOT BUNDLE_SOURCES)
    message(FATAL_ERROR "orv_bundle(${target}): no SOURCES")
  endif()
  set(bundle_dir "${CMAKE_BINARY_DIR}/bundles/${BUNDLE_NAME}.aip")
  set(bundle_program "${bundle_dir}/Contents/MacOS/${BUNDLE_NAME}")
  # An empty bundle folder that an older configure made goes.
  if(IS_DIRECTORY "${bundle_dir}" AND NOT EXISTS "${bundle_program}")
    file(REMOVE_RECURSE "${bundle_dir}")
  endif()

  add_library(${target} MODULE ${BUNDLE_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ""
    OUTPUT_NAME "${BUNDLE_NAME}"
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    ORV_BUNDLE_DIR "${bundle_dir}")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
  target_link_libraries(${target} PRIVATE ${BUNDLE_LIBRARIES})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${ORV_BUNDLE_EXPORTS}"
                      "LINKER:--no-undefined")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${ORV_BUNDLE_EXPORTS}")

  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${bundle_dir}/Contents/MacOS"
                                               "${bundle_dir}/Contents/Resources"
    COMMAND ${CMAKE_COMMAND} -E create_hardlink "$<TARGET_FILE:${target}>" "${bundle_program}"
    BYPRODUCTS "${bundle_program}")
  foreach(resource IN LISTS BUNDLE_RESOURCES)
    if(NOT IS_ABSOLUTE "${resource}")
      set(resource "${CMAKE_CURRENT_SOURCE_DIR}/${resource}")
    endif()
    if(IS_DIRECTORY "${resource}")
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${resource}" "${bundle_dir}/Contents/Resources")
    else()
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy "${resource}" "${bundle_dir}/Contents/Resources/")
    endif()
  endforeach()
endfunction()
