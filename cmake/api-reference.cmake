# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# The API reference: Doxygen on the installed headers, every public name
# documented (an undocumented one is a warning, and a warning an error),
# the C++20 parts included. The target data_api_reference writes it to
# api/html in the build folder.
set(data_api_dir "${PROJECT_BINARY_DIR}/api")
set(data_doxyfile "${PROJECT_BINARY_DIR}/Doxyfile")
list(TRANSFORM data_headers PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE data_api_inputs)
list(JOIN data_api_inputs " " data_api_inputs)
file(
  CONFIGURE
  OUTPUT "${data_doxyfile}"
  CONTENT
    "PROJECT_NAME = data
PROJECT_NUMBER = ${PROJECT_VERSION}
PROJECT_BRIEF = \"${PROJECT_DESCRIPTION}\"
OUTPUT_DIRECTORY = ${data_api_dir}
INPUT = ${data_api_inputs}
INPUT_ENCODING = UTF-8
STRIP_FROM_PATH = ${PROJECT_SOURCE_DIR}
FULL_PATH_NAMES = NO
QUIET = YES
WARN_IF_UNDOCUMENTED = YES
WARN_IF_DOC_ERROR = YES
WARN_NO_PARAMDOC = NO
WARN_AS_ERROR = FAIL_ON_WARNINGS
EXTRACT_ALL = NO
EXTRACT_PRIVATE = NO
EXTRACT_STATIC = NO
HIDE_UNDOC_CLASSES = NO
EXCLUDE_SYMBOLS = data_detail data_detail::*
ENABLE_PREPROCESSING = YES
MACRO_EXPANSION = YES
PREDEFINED = __cplusplus=202002L __cpp_lib_format=202110L __cpp_lib_chrono=201907L \\
             __cpp_lib_three_way_comparison=201907L
JAVADOC_AUTOBRIEF = YES
SOURCE_BROWSER = NO
VERBATIM_HEADERS = NO
GENERATE_HTML = YES
GENERATE_LATEX = NO
GENERATE_XML = NO
HAVE_DOT = NO
HTML_TIMESTAMP = NO
")
find_program(DATA_DOXYGEN doxygen)
if(DATA_DOXYGEN)
  add_custom_target(
    data_api_reference
    COMMAND "${DATA_DOXYGEN}" "${data_doxyfile}"
    COMMENT "The API reference, in ${data_api_dir}/html"
    VERBATIM)
endif()
