# The layer table: every library and program built from src/ and resources/,
# one layer per entry, bottom first. A target may link only targets of a
# lower layer; targets of one layer stay independent of each other. Since
# every link must go strictly down, no cycle can form either.
# The README's ARCHITECTURE section shows this same table.
set(VM_LAYER_TABLE
  "vm_resources"
  "vm_freqscale"
  "vm_data"
  "vm_connect vm_widgets vm_chartmath"
  "vm_chart"
  "vm_dialogs"
  "vm_pages"
  "vm_equaliser"
  "vm_shell"
  "velmora-panel"
)

# Collects the targets defined in a directory and below it.
function(_vm_layer_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _vm_layer_targets("${sub}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A linked item as a plain target name: drops the wrappers and directory
# markers that target_link_libraries() records next to the names.
function(_vm_layer_link_name item out)
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
  if(item MATCHES "^::@")
    set(item "")
  endif()
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# vm_check_layers(<directory>...)
# Stops the configuration when a library or program defined in one of the
# directories is missing from the table or links a target of its own or a
# higher layer.
function(vm_check_layers)
  set(level 0)
  foreach(row IN LISTS VM_LAYER_TABLE)
    string(REPLACE " " ";" names "${row}")
    foreach(name IN LISTS names)
      set(_vm_level_${name} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()

  set(errors "")
  foreach(dir IN LISTS ARGN)
    _vm_layer_targets("${dir}" targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "LIBRARY$|^EXECUTABLE$")
        continue()
      endif()
      if(NOT DEFINED _vm_level_${target})
        string(APPEND errors "  ${target} is not in the layer table (cmake/Layers.cmake)\n")
        continue()
      endif()
      set(links "")
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(items ${target} ${property})
        if(items)
          list(APPEND links ${items})
        endif()
      endforeach()
      list(REMOVE_DUPLICATES links)
      foreach(item IN LISTS links)
        _vm_layer_link_name("${item}" linked)
        if(linked STREQUAL "" OR NOT DEFINED _vm_level_${linked})
          continue()
        endif()
        if(NOT _vm_level_${linked} LESS _vm_level_${target})
          string(APPEND errors "  ${target} (layer ${_vm_level_${target}}) links ${linked} "
                               "(layer ${_vm_level_${linked}}), which is not below it\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "Layer check failed:\n${errors}"
                        "A target may link only targets of a lower layer.")
  endif()
endfunction()
