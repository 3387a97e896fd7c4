# A folder with a CMakeLists.txt is one target. It takes every file below it, except those of
# sub-folders that have a CMakeLists.txt of their own:
#
#   pitchhaven_library(ph_config [NO_QT] [LIBRARIES ...])           a lower layer
#   pitchhaven_module(ph_shop URI Pitchhaven.Shop [LIBRARIES ...])  a feature of the client and its QML module
#   pitchhaven_tests(shop_tests [LIBRARIES ...])                    a test program; links the whole client
#                                                                   unless LIBRARIES names something else
#
# QML_DEPENDS names the modules whose C++ types a module's Q_PROPERTYs use, so that the QML tools resolve them.
# A module's QML and art lie under qrc:/qml/<URI as a path>/, as they do in the folder.

add_library(ph_options INTERFACE)
target_include_directories(ph_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(ph_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers
    $<$<BOOL:${PITCHHAVEN_WERROR}>:-Werror>)

add_library(ph_qt INTERFACE)
target_link_libraries(ph_qt INTERFACE ph_options Qt6::Quick Qt6::Network Qt6::Svg fmt::fmt)

# Every feature, linked whole: nothing but a QML import refers to most of them.
add_library(ph_client INTERFACE)

function(pitchhaven_add_folders)
    foreach(top IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(pitchhaven_own_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(pitchhaven_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(PITCHHAVEN_QT_HEADERS <algorithm> <chrono> <coroutine> <functional> <map> <memory> <mutex> <optional> <vector>
    <fmt/format.h> <QDateTime> <QImage> <QLocale> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem>
    <QQuickPaintedItem> <QRegularExpression> <QtQml/qqml.h>)
pitchhaven_precompile(ph_pch_qt HEADERS ${PITCHHAVEN_QT_HEADERS} LIBRARIES ph_qt)

# Called once the lower layers exist: what every feature may use.
function(pitchhaven_define_client)
    add_library(ph_foundation INTERFACE)
    target_link_libraries(ph_foundation INTERFACE ph_qt PkgConfig::Gmp ph_engine ph_platform ph_config ph_proto)
    target_link_libraries(ph_client INTERFACE ph_foundation)
    set(headers ${PITCHHAVEN_QT_HEADERS} <gmpxx.h> <proto/Messages.h>)
    pitchhaven_precompile(ph_pch_client HEADERS ${headers} LIBRARIES ph_foundation)
    pitchhaven_precompile(ph_pch_tests HEADERS ${headers} <gmock/gmock.h> LIBRARIES ph_foundation GTest::gmock)
endfunction()

function(pitchhaven_automoc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # The moc step knows only the files of its last run, so it would overlook a header that has just been added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

function(pitchhaven_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT" "PCH" "LIBRARIES")
    pitchhaven_own_files(sources *.h *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ph_options ${arg_LIBRARIES})
    if(NOT arg_NO_QT)
        if(NOT arg_PCH)
            set(arg_PCH ph_pch_qt)
        endif()
        target_link_libraries(${name} PUBLIC ph_qt)
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
        pitchhaven_automoc(${name})
    endif()
endfunction()

# Makes a library's QML_ELEMENT classes, QML files and art importable as the module `uri`.
function(pitchhaven_qml name uri)
    pitchhaven_own_files(headers *.h)
    pitchhaven_own_files(qml *.qml)
    pitchhaven_own_files(art *.svg)

    # The generated registration includes headers by their bare names.
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    foreach(file IN LISTS qml)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set(dependencies QtQuick Pitchhaven.Engine ${ARGN})
    list(REMOVE_ITEM dependencies ${uri})
    if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
        set(cache NO_CACHEGEN)
    endif()
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    string(REPLACE . / path ${uri})
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT ${cache}
        RESOURCE_PREFIX /qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path}
        DEPENDENCIES ${dependencies} QML_FILES ${qml} RESOURCES ${art})
endfunction()

function(pitchhaven_link_whole consumer scope library)
    target_link_libraries(${consumer} ${scope}
        "-Wl,--whole-archive,$<TARGET_FILE:${library}>,--no-whole-archive" ${library})
endfunction()

function(pitchhaven_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LIBRARIES;QML_DEPENDS")
    pitchhaven_library(${name} PCH ph_pch_client LIBRARIES ph_foundation ${arg_LIBRARIES})
    pitchhaven_qml(${name} ${arg_URI} ${arg_QML_DEPENDS})
    pitchhaven_link_whole(ph_client INTERFACE ${name})
endfunction()

function(pitchhaven_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES")
    if(NOT arg_LIBRARIES)
        set(arg_LIBRARIES ph_game_test)
    endif()
    pitchhaven_own_files(sources *.h *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} ph_foundation GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM ph_pch_tests)
    pitchhaven_automoc(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 900)
endfunction()
