# The layer check of scripts/check-layers.sh, in POSIX awk (Debian's mawk).
#
#   awk -v table=DOC -f check-layers.awk DOC SOURCE...
#   awk -v table=DOC -f check-layers.awk DOC CMAKE_LINKS
#
# Reads the layer tables of DOC: every Markdown table with the columns
# "Folder" and "Links", a row a folder (`runtime/io/`). Its Links cell names
# the folders it links, those it passes on first and, after the word
# "privately", those only its own files use; other words there (ncursesw)
# are external libraries, not checked. Each table lists its folders from the
# top down: a folder links only folders below it in its table or in a table
# before it, so the links have no cycle and none reaches up.
#
# A file may include from its own folder and from each folder it links, with
# what that folder passes on, as CMake's PUBLIC links carry. A file in
# tests/X/ may also include what X/ may (X/ itself and its private links
# among it), every testkit/ folder and tests/support/; its row, where it has
# one, names what else. An include counts where its path begins with a top
# folder of the tables ("cli/...", <cli/...> alike); the others are the
# system's and the libraries'.
#
# CMAKE_LINKS (its name ends in .links) holds what the build's targets link,
# "FOLDER<tab>public|private<tab>FOLDER" a line: each folder outside tests/
# that has targets must have exactly those links in its row.
#
# Prints one line a finding; prints nothing when everything agrees.

function trim(text) {
  gsub(/^[ \t]+|[ \t]+$/, "", text)
  return text
}

# folders(text): the `folder/` names in a cell, without the slash, one blank between.
function folders(text, found, name) {
  found = ""
  while (match(text, /`[^`]+\/`/)) {
    name = substr(text, RSTART + 1, RLENGTH - 3)
    found = found (found == "" ? "" : " ") name
    text = substr(text, RSTART + RLENGTH)
  }
  return found
}

function readTableLine(cell_count, cells, i, links, cut) {
  if ($0 !~ /^\|/) {
    in_table = 0
    header_seen = 0
    return
  }
  cell_count = split($0, cells, "|")
  if (!header_seen) {
    header_seen = 1
    folder_column = links_column = 0
    for (i = 2; i < cell_count; i++) {
      if (trim(cells[i]) == "Folder") folder_column = i
      if (trim(cells[i]) == "Links") links_column = i
    }
    in_table = folder_column && links_column
    if (in_table) table_count++
    return
  }
  if (!in_table || $0 ~ /^\|[-| :]+$/) return
  row = folders(cells[folder_column])
  if (row == "" || row ~ / /) {
    print table ":" FNR ": a row of a layer table names no single `folder/`"
    return
  }
  if (row in table_of) print table ":" FNR ": `" row "/` has a second row in the layer tables"
  links = cells[links_column]
  cut = index(links, "privately")
  if (cut) {
    public_links[row] = folders(substr(links, 1, cut - 1))
    private_links[row] = folders(substr(links, cut))
  } else {
    public_links[row] = folders(links)
    private_links[row] = ""
  }
  table_of[row] = table_count
  rank[row] = ++row_count
  row_line[row] = FNR
  row_folder[row_count] = row
  split(row, parts, "/")
  project_top[parts[1]] = 1
}

function readCmakeLine(fields) {
  split($0, fields, "\t")
  cmake_folder[fields[1]] = 1
  if (fields[2] == "public") cmake_public[fields[1]] = cmake_public[fields[1]] " " fields[3]
  if (fields[2] == "private") cmake_private[fields[1]] = cmake_private[fields[1]] " " fields[3]
}

# sorted(list): the names of a blank-separated list, sorted, each once.
function sorted(list, names, count, i, j, name, result) {
  count = split(list, names, " ")
  for (i = 2; i <= count; i++) {
    name = names[i]
    for (j = i - 1; j >= 1 && names[j] > name; j--) names[j + 1] = names[j]
    names[j + 1] = name
  }
  result = ""
  for (i = 1; i <= count; i++)
    if (i == 1 || names[i] != names[i - 1]) result = result (result == "" ? "" : " ") names[i]
  return result
}

# checkRowLinks(): every link names a folder below its row, in its table or an earlier one.
function checkRowLinks(i, row, names, count, j, linked) {
  for (i = 1; i <= row_count; i++) {
    row = row_folder[i]
    count = split(public_links[row] " " private_links[row], names, " ")
    for (j = 1; j <= count; j++) {
      linked = names[j]
      if (!(linked in table_of))
        print table ":" row_line[row] ": `" row "/` links `" linked "/`, which has no row in the layer tables"
      else if (table_of[linked] > table_of[row] || (table_of[linked] == table_of[row] && rank[linked] < rank[row]))
        print table ":" row_line[row] ": `" row "/` links `" linked "/`, which stands above it"
    }
  }
}

# carry(folder, linked): folder may use linked and what linked passes on.
function carry(folder, linked, names, count, i) {
  if ((folder, linked) in may) return
  may[folder, linked] = 1
  count = split(public_links[linked], names, " ")
  for (i = 1; i <= count; i++) carry(folder, names[i])
}

# grant(folder): works out once what the files of folder may include;
# false for a folder that no row names nor a tests/ folder stands for.
function grant(folder, names, count, i, tested, other) {
  if (folder in granted) return granted[folder]
  tested = folder ~ /^tests\// ? substr(folder, 7) : ""
  granted[folder] = (folder in table_of) || (tested in table_of)
  if (!granted[folder]) return 0
  may[folder, folder] = 1
  count = split(public_links[folder] " " private_links[folder], names, " ")
  for (i = 1; i <= count; i++) carry(folder, names[i])
  if (tested == "") return 1
  if (grant(tested))
    for (other in table_of)
      if ((tested, other) in may) may[folder, other] = 1
  for (other in table_of)
    if (other ~ /^testkit\//) may[folder, other] = 1
  may[folder, "tests/support"] = 1
  return 1
}

function checkRowsOnce() {
  if (rows_checked) return
  rows_checked = 1
  if (row_count == 0) print table ": no layer table (a table with the columns Folder and Links)"
  checkRowLinks()
}

function reportUnplaced(folder) {
  if (folder in unplaced) return
  unplaced[folder] = 1
  print FILENAME ": `" folder "/` has no row in the layer tables of " table
}

function checkInclude(path, folder, included, parts) {
  split(path, parts, "/")
  if (!(parts[1] in project_top) && parts[1] != "tests") return
  included = path
  sub(/\/[^\/]*$/, "", included)
  if (included == path) return
  if (!grant(folder)) return
  if (!((folder, included) in may))
    print FILENAME ":" FNR ": includes \"" path "\", but `" folder "/` does not link `" included "/` (" table ")"
}

function listed(list) {
  return list == "" ? "nothing" : "\"" list "\""
}

function compareWithCmake(folder, table_public, table_private, built_public, built_private) {
  for (folder in cmake_folder) {
    if (folder ~ /^tests\//) continue
    if (!(folder in table_of)) {
      print "CMake builds targets in `" folder "/`, which has no row in the layer tables of " table
      continue
    }
    table_public = sorted(public_links[folder])
    built_public = sorted(cmake_public[folder])
    table_private = sorted(private_links[folder])
    built_private = sorted(cmake_private[folder])
    if (table_public != built_public)
      print table ":" row_line[folder] ": `" folder "/` passes on " listed(table_public) " by the table, " listed(built_public) " in CMake"
    if (table_private != built_private)
      print table ":" row_line[folder] ": `" folder "/` links privately " listed(table_private) " by the table, " listed(built_private) " in CMake"
  }
}

FILENAME == table {
  readTableLine()
  next
}

FILENAME ~ /\.links$/ {
  readCmakeLine()
  next
}

FNR == 1 {
  checkRowsOnce()
  file_folder = FILENAME
  sub(/\/[^\/]*$/, "", file_folder)
  has_files[file_folder] = 1
  files_read++
  if (!grant(file_folder)) reportUnplaced(file_folder)
}

/^[ \t]*#[ \t]*include[ \t]*["<]/ {
  path = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", path)
  sub(/[">].*$/, "", path)
  checkInclude(path, file_folder)
}

END {
  checkRowsOnce()
  if (files_read)
    for (i = 1; i <= row_count; i++)
      if (!(row_folder[i] in has_files))
        print table ":" row_line[row_folder[i]] ": `" row_folder[i] "/` holds no C++ file"
  compareWithCmake()
}
