# Runs qmllint's unqualified-access check (-U) over the gallery's pages, reading the module
# through its plugins.qmltypes as any tool would, and fails on every finding that is not one of
# Qt 5.15's own false positives below. Each exception names the case it lets through and checks
# that it is that case, so a real fault of the module's description (a missing type, an unlinked
# attached type, a dependency not named) still fails.
#
#   cmake -DQMLLINT=<tool> -DQML_DIR=<build>/qml -DQT_QML_DIR=<Qt's QML dir>
#         -DQMLTYPES=<plugins.qmltypes> -DCOMPONENTS_DIR=<components> -P qmllint-gallery.cmake <pages...>

cmake_minimum_required(VERSION 3.16)

file(READ "${QMLTYPES}" qmltypes)

# The type names of QML's basic types, which qmllint 5.15 does not know as the type of a member.
set(basicTypes var variant color string url real double int bool date point size rect font
    vector2d vector3d vector4d quaternion matrix4x4 "QList<QObject*>")

# allowed(FINDING CODE IDENTIFIER NOTE FILE RESULT): sets RESULT to the reason when the finding is
# one of Qt 5.15's false positives, to "" otherwise.
function(allowed finding code identifier note file result)
    set(reason "")
    if(finding MATCHES "^Warning: unqualified access")
        if(identifier MATCHES "^(index|modelData|model)$")
            # Roles that a view gives its delegate at run time; qmllint cannot see them.
            set(reason "delegate role")
        elseif(note MATCHES "is accessible in this scope because you are handling a signal")
            # A handler's signal parameter: valid QML, qmllint only suggests the arrow form.
            set(reason "signal parameter")
        elseif(code MATCHES "(^|[^A-Za-z0-9_.])${identifier}[.]")
            # An id of the page used inside a delegate or inline Component: qmllint 5.15 does not
            # look across a Component's boundary, where the engine does. Only ids of the same
            # file count.
            file(READ "${file}" text)
            if(text MATCHES "id: ${identifier}[\n; ]")
                set(reason "id across a Component boundary")
            elseif(text MATCHES "property [a-z]+ ${identifier}:")
                set(reason "property of a delegate's root across a Component boundary")
            endif()
        endif()
    elseif(finding MATCHES "^Warning: Type \"([^\"]+)\" of member \"[^\"]+\" not found")
        set(type "${CMAKE_MATCH_1}")
        list(FIND basicTypes "${type}" basic)
        if(basic GREATER -1)
            set(reason "member of a basic type")
        elseif(type STREQUAL "QQmlPropertyMap")
            # Qt's own description of QtQml leaves the class out.
            set(reason "QQmlPropertyMap is not in Qt's description")
        elseif(qmltypes MATCHES "\n        name: \"${type}\"\n")
            # Described in our file, but qmllint 5.15 looks up a type without a QML name under
            # the import's qualifier ("Q.Units.iconSizes") and misses it.
            set(reason "unnamed type under a qualified import")
        endif()
    elseif(finding MATCHES "^Warning: Type of property \"[^\"]+\" not found")
        # Reading a member of a basic-typed property (text.length); Qt's own Text fails too.
        set(reason "member of a basic-typed property")
    elseif(finding MATCHES "^Warning: Property \"([^\"]+)\" not found on type \"([^\"]+)\"")
        set(member "${CMAKE_MATCH_1}")
        set(type "${CMAKE_MATCH_2}")
        if(type MATCHES "^(QQuick|QtQuick)")
            # Enumerations and attached properties of Qt's own types (ListView.view,
            # AbstractButton.IconOnly, Dialog.Save).
            set(reason "Qt's own type")
        elseif(type MATCHES "^org\\.vesk\\.quillora/([A-Za-z]+) ")
            # An enumeration declared in a component file: qmlplugindump does not dump those.
            file(GLOB_RECURSE componentFile "${COMPONENTS_DIR}/${CMAKE_MATCH_1}.qml")
            if(componentFile)
                file(READ "${componentFile}" text)
                if(text MATCHES "enum ${member} {")
                    set(reason "enumeration of a component file")
                endif()
            endif()
        else()
            # Type.member read in an expression is looked up in the type, not in its attached
            # type: allowed only when the attached type of our description has the member.
            string(REGEX MATCH "\n        name: \"${type}\"\n[^}]*attachedType: \"([^\"]+)\"" entry "${qmltypes}")
            if(entry)
                set(attached "${CMAKE_MATCH_1}")
                string(FIND "${qmltypes}" "\n        name: \"${attached}\"\n" start)
                string(SUBSTRING "${qmltypes}" ${start} -1 rest)
                string(FIND "${rest}" "\n    Component {" end)
                string(SUBSTRING "${rest}" 0 ${end} attachedEntry)
                if(attachedEntry MATCHES "name: \"${member}\"")
                    set(reason "attached property read as Type.member")
                endif()
            endif()
        endif()
    elseif(finding MATCHES "^warning: (Component|QtObject) was not found")
        # QtQml's own types, which qmllint 5.15 does not load through QtQuick.
        set(reason "QtQml built-in")
    elseif(finding MATCHES "^warning: ([A-Za-z]+) was not found")
        # Inline components (Qt 5.15) are unknown to qmllint 5.15.
        file(READ "${file}" text)
        if(text MATCHES "component ${CMAKE_MATCH_1}:")
            set(reason "inline component")
        endif()
    endif()
    set(${result} "${reason}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(allowedCount 0)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(argument RANGE 0 ${last})
    set(page "${CMAKE_ARGV${argument}}")
    if(NOT page MATCHES "\\.qml$")
        continue()
    endif()
    execute_process(
        COMMAND "${QMLLINT}" -U -I "${QML_DIR}" -I "${QT_QML_DIR}" "${page}"
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    string(APPEND output "${errors}")
    # One element per line; ";" in code would split a line, so stand it in.
    string(REPLACE ";" "@SEMICOLON@" output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    list(LENGTH lines count)
    set(index 0)
    set(found 0)
    while(index LESS count)
        list(GET lines ${index} line)
        math(EXPR index "${index} + 1")
        if(NOT line MATCHES "^([Ww]arning|[Ee]rror)")
            continue()
        endif()
        set(found 1)
        set(code "")
        set(identifier "")
        set(note "")
        if(index LESS count)
            list(GET lines ${index} code)
            string(REPLACE "@SEMICOLON@" ";" code "${code}")
        endif()
        if(line MATCHES " at [0-9]+:([0-9]+)\\.?$")
            math(EXPR column "${CMAKE_MATCH_1} - 1")
            string(SUBSTRING "${code}" ${column} -1 identifier)
            string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" identifier "${identifier}")
        endif()
        math(EXPR noteIndex "${index} + 2")
        if(noteIndex LESS count)
            list(GET lines ${noteIndex} note)
        endif()
        allowed("${line}" "${code}" "${identifier}" "${note}" "${page}" reason)
        if(reason)
            math(EXPR allowedCount "${allowedCount} + 1")
        else()
            message("${page}: ${line}\n    ${code}")
            math(EXPR failures "${failures} + 1")
        endif()
    endwhile()
    if(NOT status EQUAL 0 AND NOT found)
        message("${page}: qmllint failed (${status}) without a finding:\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

message(STATUS "${allowedCount} findings of Qt 5.15's own false positives let through")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} qmllint findings in the gallery's pages (above)")
endif()
