# Run at install time: writes the desktop entry with the installed game's full path, so that the menu entry starts it
# even where the prefix's bin folder is not on the PATH. Expects `template` and `output`.
set(path "${CMAKE_INSTALL_PREFIX}/bin/talvessa")
string(REPLACE "\\" "\\\\" tryExec "${path}")
# Inside the quotes of Exec these four take a backslash; the value's own escaping then doubles every backslash, and a
# per cent sign is doubled because it begins a field code.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${path}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(exec "\"${exec}\"")
configure_file("${template}" "${output}" @ONLY)
