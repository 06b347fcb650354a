# Reads an strace of the savers (strace -f -y, with openat, write, fsync, fdatasync, rename*,
# linkat and close) and checks that every file the savers wrote was synced between its last write
# and the rename or link that gave it its name, and that every rename or link was followed by a
# sync of the folder it named in. A kill leaves the page cache whole, so only a trace sees a
# missing sync. Exits 1 and says what is missing.

# The path strace -y shows for the descriptor argument that starts at `from` in `s`.
function fdpath(s,    m) {
  if (match(s, /<[^>]*>/) == 0) return ""
  return substr(s, RSTART + 1, RLENGTH - 2)
}
function fdnum(s,    m) {
  if (match(s, /[0-9]+</) == 0) return ""
  return substr(s, RSTART, RLENGTH - 1)
}
# The quoted arguments of a line, in order, into q[1..n]; returns n.
function quoted(s, q,    n) {
  n = 0
  while (match(s, /"[^"]*"/)) {
    q[++n] = substr(s, RSTART + 1, RLENGTH - 2)
    s = substr(s, RSTART + RLENGTH)
  }
  return n
}
# The folder descriptors' paths of a *at call, in order, into d[1..n]; AT_FDCWD counts too.
function folders(s, d,    n) {
  n = 0
  while (match(s, /(AT_FDCWD|[0-9]+)<[^>]*>/)) {
    d[++n] = fdpath(substr(s, RSTART, RLENGTH))
    s = substr(s, RSTART + RLENGTH)
  }
  return n
}
function named(folder, name) {
  return substr(name, 1, 1) == "/" ? name : folder "/" name
}
function dirof(path) {
  sub(/\/[^\/]*$/, "", path)
  return path
}
# A name made in a folder is durable once the folder is synced; the save that made it is not done
# before then, so the sync comes before the next name is made. Temporary names need no sync.
function expect_folder_sync(folder, name) {
  if (name ~ /^\.[^\/]*\.[0-9a-f]+\.tmp$/) return
  if (waiting != "") fault("the name made in " waiting " at line " waitingLine " was not made durable by a sync of its folder before the next")
  waiting = folder
  waitingLine = NR
}
function fault(what) {
  faults[++nfaults] = "line " NR ": " what
}

{ pid = $1 }

/ = -1 / { next }

/openat\(/ && / = [0-9]+</ {
  ret = substr($0, index($0, ") = ") + 4)
  key = pid ":" fdnum(ret)
  written[key] = 0
  synced[key] = 0
  nameOf[key] = ""
  isdir[key] = ($0 ~ /O_DIRECTORY/ && $0 !~ /O_TMPFILE/)
  path[key] = fdpath(ret)
  # A named temporary file carries its name from the start.
  if ($0 ~ /O_CREAT/ && $0 ~ /O_EXCL/) nameOf[key] = path[key]
  next
}

/^[0-9]+ +(write|pwrite64)\([0-9]+</ && / = [1-9][0-9]*$/ {
  key = pid ":" fdnum($0)
  written[key] = 1
  synced[key] = 0
  next
}

/^[0-9]+ +f(data)?sync\([0-9]+</ && / = 0$/ {
  key = pid ":" fdnum($0)
  if (isdir[key]) {
    if (path[key] == waiting) waiting = ""
  } else {
    synced[key] = 1
    if (nameOf[key] != "") nameOK[nameOf[key]] = 1
  }
  next
}

/linkat\(/ && / = 0$/ {
  n = quoted($0, q)
  nd = folders($0, d)
  if (q[1] ~ /^\/proc\/self\/fd\/[0-9]+$/) {
    # An unnamed file gets a name: what was written must be on disk already.
    src = pid ":" substr(q[1], 15)
    target = named(d[nd], q[2])
    if (written[src] && !synced[src]) fault("linked " target " before its file was synced")
    nameOf[src] = target
    nameOK[target] = !written[src] || synced[src]
    ++links
  } else {
    source = named(d[1], q[1])
    target = named(d[nd], q[2])
    if (source in nameOK && !nameOK[source]) fault("linked " source " before it was synced")
    ++links
  }
  expect_folder_sync(d[nd], q[2])
  next
}

/rename(at2?)?\(/ && / = 0$/ {
  n = quoted($0, q)
  nd = folders($0, d)
  if ($0 ~ /rename\(/) {
    source = q[1]
    target = q[2]
  } else {
    source = named(d[1], q[1])
    target = named(d[nd], q[2])
  }
  if (source in nameOK) {
    ++writtenRenames
    if (!nameOK[source]) fault("renamed " source " to " target " before it was synced")
  }
  ++renames
  expect_folder_sync(dirof(target), target)
  next
}

/^[0-9]+ +close\([0-9]+</ && / = 0$/ {
  key = pid ":" fdnum($0)
  if (nameOf[key] != "" && !(nameOf[key] in nameOK)) nameOK[nameOf[key]] = !written[key]
  next
}

END {
  if (waiting != "") {
    NR = waitingLine
    fault("the name made in " waiting " was never made durable by a sync of its folder")
  }
  if (writtenRenames < min_renames) {
    printf "only %d renames of written files were seen, %d expected\n", writtenRenames, min_renames
    exit 1
  }
  if (nfaults > 0) {
    for (i = 1; i <= nfaults; i++) print faults[i]
    exit 1
  }
  printf "%d renames and %d links, each of a file synced after its last write and each followed by a sync of its folder\n", renames, links
}
