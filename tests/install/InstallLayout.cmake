# Installs the build into a fresh prefix and checks the layout, the icons and both validators.
# Run with -DBUILD_DIR=<build> -DWORK=<scratch folder> -DAPP_ID=<application id>.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# Files that must be there, each a path under the prefix.
set(game share/games/kessa2)
set(required_files
    "games/kessa2"
    "${game}/Text Files/PlayerMessages.TXT"
    "${game}/Text Files/Buttons.TXT"
    "${game}/Text Files/HelpMessages.TXT"
    "${game}/Text Files/SceneList.TXT"
    "${game}/Fonts/TitleFont.fmf"
    "${game}/Fonts/KessaFont.fmf"
    "${game}/Fonts/GameFont.fmf"
    "${game}/Fonts/HelpFont.fmf"
    "${game}/Fonts/ListFont.fmf"
    "share/applications/${APP_ID}.desktop"
    "share/metainfo/${APP_ID}.metainfo.xml"
    "share/man/man6/kessa2.6.gz"
    "share/doc/kessa2/README.md"
    "share/doc/kessa2/CREDITS.md"
    "share/doc/kessa2/copyright"
    "share/doc/kessa2/changelog.gz")
foreach(f IN LISTS required_files)
  if(NOT EXISTS "${prefix}/${f}" OR IS_DIRECTORY "${prefix}/${f}")
    fail("missing file ${f}")
  endif()
endforeach()
# Folders the game reads, each with files in it.
foreach(d media Logos "media/Menus")
  file(GLOB entries "${prefix}/${game}/${d}/*")
  if(NOT entries)
    fail("empty or missing folder ${game}/${d}")
  endif()
endforeach()
# What a developer or a player leaves in the build's game folder is never shipped.
foreach(d Docs "Kessa Drevlin 2")
  if(EXISTS "${prefix}/${game}/${d}")
    fail("${game}/${d} was installed")
  endif()
endforeach()

execute_process(COMMAND test -x ${prefix}/games/kessa2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("games/kessa2 is not executable")
endif()

# Every icon size, a PNG of exactly that many pixels across and down.
foreach(size 16 22 24 32 48 64 128 256 512)
  set(icon "${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS ${icon})
    fail("missing icon ${size}x${size}")
    continue()
  endif()
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("icon ${size}x${size} is not a PNG")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("icon ${size}x${size} is ${width}x${height} pixels")
  endif()
endforeach()

# The manual page documents the command line and the data folders, and man can format it.
execute_process(COMMAND gzip -dc ${prefix}/share/man/man6/kessa2.6.gz
                OUTPUT_VARIABLE man RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("kessa2.6.gz is not a gzip file")
endif()
foreach(word "\\-\\-help" "\\-\\-version" "/var/games/Kessa Drevlin 2/" "XDG_DATA_HOME"
             ".local/share/kessa2/")
  string(FIND "${man}" "${word}" at)
  if(at EQUAL -1)
    fail("the manual page does not mention ${word}")
  endif()
endforeach()
execute_process(COMMAND sh -c "gzip -dc \"$1\" | groff -man -Tutf8 -ww -z" sh
                        ${prefix}/share/man/man6/kessa2.6.gz
                RESULT_VARIABLE rc ERROR_VARIABLE groff_err)
if(NOT rc EQUAL 0 OR groff_err)
  fail("groff finds faults in the manual page: ${groff_err}")
endif()

# The desktop entry starts the installed executable and names an installed icon.
file(STRINGS "${prefix}/share/applications/${APP_ID}.desktop" desktop)
foreach(line "Exec=kessa2" "Icon=${APP_ID}")
  list(FIND desktop "${line}" at)
  if(at EQUAL -1)
    fail("the desktop entry lacks ${line}")
  endif()
endforeach()

# Both validators must pass without errors or warnings.
foreach(check
        "desktop-file-validate;${prefix}/share/applications/${APP_ID}.desktop"
        "appstreamcli;validate;--no-net;--explain;${prefix}/share/metainfo/${APP_ID}.metainfo.xml"
        "appstreamcli;validate-tree;--no-net;${prefix}")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  list(GET check 0 tool)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: " OR err MATCHES "error|warning")
    fail("${tool} rejects the install (${rc}):\n${out}${err}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "The installed layout is wrong:\n${failures}")
endif()
