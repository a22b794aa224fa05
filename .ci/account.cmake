# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Holds a workflow that has run in SOURCE_DIR to one rule: every test that
# CTest registers in each of its builds ran, and none was skipped or
# disabled. Each build the workflow makes (a configure preset in one
# configuration) must have a test step, each test step must have written its
# JUnit file, and each registered test must be in one of them with the
# status "run": a test filtered out, missing from a JUnit file, disabled or
# skipped (a missing tool, or a case of a GoogleTest program that skipped
# itself, under an emulator too) fails the workflow.
#
#   cmake -D SOURCE_DIR=src -D WORKFLOW=dev -P account.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
set(problems "")

# preset(VARIABLE KIND NAME): the JSON of the preset NAME among KIND.
function(preset variable kind name)
  string(JSON count LENGTH "${presets}" ${kind})
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON object GET "${presets}" ${kind} ${index})
    string(JSON object_name GET "${object}" name)
    if(object_name STREQUAL name)
      set(${variable} "${object}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json has no ${kind} entry named ${name}")
endfunction()

# field(VARIABLE KIND NAME KEY...): the value at KEY... of the preset NAME
# or of the first preset it inherits that has one; empty if none has.
function(field variable kind name)
  preset(object ${kind} ${name})
  string(JSON value ERROR_VARIABLE missing GET "${object}" ${ARGN})
  if(missing)
    set(value "")
    string(JSON parents ERROR_VARIABLE none GET "${object}" inherits)
    if(NOT none)
      if(NOT parents MATCHES "^\\[")
        set(parents "[\"${parents}\"]")
      endif()
      string(JSON count LENGTH "${parents}")
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        string(JSON parent GET "${parents}" ${index})
        field(value ${kind} ${parent} ${ARGN})
        if(NOT value STREQUAL "")
          break()
        endif()
      endforeach()
    endif()
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# protect(VARIABLE): the text of VARIABLE with the characters that CMake's
# lists treat apart (; [ ]) replaced; unescape() puts them back.
function(protect variable)
  string(REPLACE ";" "@SEMICOLON@" text "${${variable}}")
  string(REPLACE "[" "@OPEN@" text "${text}")
  string(REPLACE "]" "@CLOSE@" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# unescape(VARIABLE): the text of VARIABLE with XML's entities replaced.
function(unescape variable)
  string(REPLACE "@SEMICOLON@" ";" text "${${variable}}")
  string(REPLACE "@OPEN@" "[" text "${text}")
  string(REPLACE "@CLOSE@" "]" text "${text}")
  foreach(entity IN ITEMS "&lt;/<" "&gt;/>" "&quot;/\"" "&apos;/'" "&#x0A;/\n" "&amp;/&")
    string(REGEX REPLACE "/.*" "" escaped "${entity}")
    string(REGEX REPLACE "^[^/]*/" "" plain "${entity}")
    string(REPLACE "${escaped}" "${plain}" text "${text}")
  endforeach()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The workflow's builds and the test steps of each.
preset(workflow workflowPresets ${WORKFLOW})
string(JSON count LENGTH "${workflow}" steps)
math(EXPR last "${count} - 1")
set(builds "")
foreach(index RANGE ${last})
  string(JSON type GET "${workflow}" steps ${index} type)
  string(JSON name GET "${workflow}" steps ${index} name)
  if(type STREQUAL "build")
    field(configure buildPresets ${name} configurePreset)
    field(configuration buildPresets ${name} configuration)
    list(APPEND builds "${configure}/${configuration}")
  elseif(type STREQUAL "test")
    field(configure testPresets ${name} configurePreset)
    field(configuration testPresets ${name} configuration)
    list(APPEND "steps_${configure}/${configuration}" ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES builds)

foreach(build IN LISTS builds)
  string(REGEX REPLACE "/.*" "" configure "${build}")
  string(REGEX REPLACE ".*/" "" configuration "${build}")
  field(binary_dir configurePresets ${configure} binaryDir)
  string(REPLACE "\${sourceDir}" "${SOURCE_DIR}" binary_dir "${binary_dir}")
  string(REPLACE "\${presetName}" "${configure}" binary_dir "${binary_dir}")
  if(NOT DEFINED "steps_${build}")
    list(APPEND problems "the workflow ${WORKFLOW} builds ${configure} in ${configuration} but tests it in no step")
    continue()
  endif()

  # What each test step ran, from its JUnit file.
  set(ran "")
  foreach(step IN LISTS "steps_${build}")
    field(junit testPresets ${step} output outputJUnitFile)
    string(REPLACE "\${presetName}" "${step}" junit "${junit}")
    if(junit STREQUAL "")
      list(APPEND problems "the test step ${step} writes no JUnit file (output.outputJUnitFile)")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${junit}")
      set(junit "${binary_dir}/${junit}")
    endif()
    if(NOT EXISTS "${junit}")
      list(APPEND problems "the test step ${step} wrote no ${junit}")
      continue()
    endif()
    file(READ "${junit}" text)
    # One case a line: CTest writes each <testcase> on lines of its own. The
    # semicolons of XML's entities, and brackets, are kept apart from CMake's
    # lists.
    protect(text)
    string(REPLACE "\n" ";" lines "${text}")
    foreach(line IN LISTS lines)
      if(line MATCHES "<testcase name=\"([^\"]*)\"[^>]* status=\"([a-z]*)\"")
        set(name "${CMAKE_MATCH_1}")
        unescape(name)
        list(APPEND ran "${name}")
        set("status_${name}" "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()

  # What CTest registers for this build, filters or not.
  execute_process(
    COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${binary_dir}" -C ${configuration}
            --show-only=json-v1
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE failed)
  if(failed)
    list(APPEND problems "ctest cannot list the tests of ${binary_dir}")
    continue()
  endif()
  string(JSON count LENGTH "${listing}" tests)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    if(NOT name IN_LIST ran)
      list(APPEND problems "${configure} (${configuration}): ${name} is registered but ran in no test step: filtered out, or missing from its JUnit file")
    elseif("${status_${name}}" STREQUAL "disabled")
      list(APPEND problems "${configure} (${configuration}): ${name} is disabled")
    elseif(NOT "${status_${name}}" STREQUAL "run")
      list(APPEND problems "${configure} (${configuration}): ${name} did not run (${status_${name}}): CI skips nothing")
    endif()
  endforeach()
  message("${configure} (${configuration}): all ${count} tests ran")
endforeach()

if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "The tests of the workflow ${WORKFLOW} in ${SOURCE_DIR} did not all run:\n  ${problems}")
endif()
