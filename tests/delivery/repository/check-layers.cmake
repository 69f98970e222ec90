# cmake -DROOT=<source tree> -P check-layers.cmake: fails, listing them, when an
# #include of our own crosses a layer that docs/ARCHITECTURE.md forbids.
#
# An include names its header from its tree's root (src/, testing/, tests/,
# programs/); it is found in the including file's own tree first, then in
# the others. Installed headers with bare names belong to no folder here.

# Each rule: "<folder> <folder it never includes>", both from the source
# tree's root; a folder holds its subfolders. From ARCHITECTURE's sentences:
set(rules
  # "Nothing under src/ includes testing/, programs/ or tests/."
  "src testing"
  "src programs"
  "src tests"
  # "The adapters know interfaces/, win/, protocol/ and sessions/ but neither
  # each other nor the guard", and arrows point down only.
  "src/adapters/wmp src/adapters/sessions"
  "src/adapters/sessions src/adapters/wmp"
  "src/adapters src/callguard"
  "src/adapters src/manager"
  # The sessions engine sits below the adapter and the guard that link it.
  "src/sessions src/adapters"
  "src/sessions src/callguard"
  "src/sessions src/manager"
  # The Core Audio engine sits below the adapter and the guard that link it.
  "src/coreaudio src/adapters"
  "src/coreaudio src/callguard"
  "src/coreaudio src/manager"
  # The record knows the sessions engine's paused session and the Core Audio
  # engine's change, no adapter.
  "src/callguard/record src/adapters"
  "src/callguard/record src/manager"
  # The guard program links "the sessions engine, the Core Audio engine,
  # the record and the decision log's writer (...), never an adapter or the
  # manager".
  "src/callguard/program src/adapters"
  "src/callguard/program src/manager"
  "src/callguard/program src/callguard/library"
  # "The remoting program and the library meet only in protocol/, win/ and
  # resume/."
  "src/remoting src/manager"
  "src/remoting src/adapters"
  "src/remoting src/callguard"
  "src/remoting src/interfaces"
  "src/remoting src/sessions"
  "src/manager src/remoting"
  "src/adapters src/remoting"
  "src/callguard src/remoting"
  # A stand-in is "a program or DLL of its own that tests drive and that
  # never links the harness".
  "testing/standins testing/harness"
)

if(NOT ROOT)
  message(FATAL_ERROR "check-layers: give -DROOT=<source tree>")
endif()
set(trees src testing tests programs)

# Whether `path` is `folder` or lies under it.
function(within path folder out)
  string(LENGTH "${folder}/" length)
  string(SUBSTRING "${path}/" 0 ${length} head)
  if(head STREQUAL "${folder}/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(broken)
set(files 0)
foreach(tree IN LISTS trees)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${tree}/*.cpp ${ROOT}/${tree}/*.h)
  foreach(source IN LISTS sources)
    math(EXPR files "${files} + 1")
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      # Found in the file's own tree first.
      set(found)
      foreach(candidate IN ITEMS ${tree} ${trees})
        if(NOT found AND EXISTS ${ROOT}/${candidate}/${header})
          set(found ${candidate}/${header})
        endif()
      endforeach()
      if(NOT found)
        continue()
      endif()
      foreach(rule IN LISTS rules)
        string(REPLACE " " ";" rule "${rule}")
        list(GET rule 0 from)
        list(GET rule 1 to)
        within(${source} ${from} inFrom)
        within(${found} ${to} inTo)
        if(inFrom AND inTo)
          list(APPEND broken "${source} includes \"${header}\" (${found}): ${from} never includes ${to}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(files EQUAL 0)
  message(FATAL_ERROR "check-layers: no source found under ${ROOT}")
endif()
if(broken)
  list(JOIN broken "\n  " lines)
  message(FATAL_ERROR "check-layers: includes that cross a layer:\n  ${lines}")
endif()
message(STATUS "check-layers: ${files} sources keep every layer rule")
