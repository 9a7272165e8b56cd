#!/usr/bin/env python3
"""The loopback game server: a stand-in for the game's web server, for tests and development.

It serves a folder over HTTP on 127.0.0.1 and answers the scripts the client calls:

  <folder>/_Create_File.php   POST multipart: stores the "mobileFile" part under its file name in
                              <folder>, overwriting; answers "OK".
  <folder>/_Delete_File.php   POST multipart (or ?file=NAME): removes that file from <folder>;
                              "OK" when it was there, an empty body when it was not.
  <folder>/_Read_File.php     the names of the files in <folder>, one a line, then "#".
  <folder>/_Read_GamePVP.php  in pvp01/ and stage01/ ranking lines (below); elsewhere a name list.
  <folder>/_Read_GameStage.php ranking lines.
  <folder>/_Date_File.php     "daily weekly fourweekly seasonend now extra", then "#".
  <folder>/_GetTimer.php      "YYYYMMDD HHMMSS" (UTC).
Any other GET serves the file (404 when missing). Names that would leave their folder (separators,
"." or "..", NUL) are refused with 400, and so is a path that a symbolic link inside the root resolves
to somewhere outside it (links that stay inside are followed; lists leave the others out). A request
the file system cannot serve (a name too long, an upload named like a folder) gets 400, any other
failure 500, and the server goes on. Script names are never listed.

Ranking lines. Uploaded ranking files are named "%09d_%d_%s.txt" (score, epoch milliseconds, user id)
and hold "v1|v2|nation|nickname|wins|losses|tier|rating|ratingmax|0|". Each user's best file counts
(highest score, then the latest). Rows are sorted by score, highest first (ties: earlier upload
first, then the user id), and written with 13 "|"-separated fields:
  0 rank from 1, 1 v1 (best hero), 2 v2 (hero level), 3 nation, 4 nickname, 5 score, 6 score,
  7 wins, 8 tier, 9 rating, 10 losses, 11 ratingmax, 12 user id.
The reply is "TOP" and the first 100 rows; when the asked uuid has a row, "MYRANK" and that row, then
"AROUND" and the rows from five above it to five below it.

Control (never logged): /_control/fault?path=P&mode=M[&delay_ms=D][&times=N][&size=B][&text=T] makes
requests whose path starts with P answer M: a status number (404, 500, ...), "empty" (200, no body),
"slow" (the normal answer after D ms), "cut" (a body shorter than its Content-Length, then the
connection closes), "endless" (200 and a body without a length that never ends), "big" (200 and a
body of B bytes with its length), "html" (200 and a web server's error page), "random" (200 and
printable random text), "binary" (200 and random bytes), "status:S" (the normal answer with status S,
such as 302 or 429), "text" (200 and the text T), "until" (the normal answer once B requests are logged,
or after D ms); N answers (default: all). /_control/clear drops
faults and the log. /_control/clock?now=S fixes the clock at S seconds (0: the real clock).
/_control/log gives every request so far as "METHOD TARGET BODYLENGTH\\n" + body + "\\n"; a body
past LOGGED_BODY bytes is logged by its length only (an empty body), and the log keeps the last
LOG_ENTRIES requests. /_control/wait?count=N&timeout_ms=T answers "OK n" once n >= N requests were
logged since the start or the last clear, or "TIMEOUT n" after T ms. /_control/ping answers "pong".

Bounds: a connection idle for IDLE_SECONDS is closed, a request body past MAX_UPLOAD bytes is refused
with 413 unread, one that would take the bodies being read at once past IN_FLIGHT bytes with 503
unread, the log keeps LOG_BYTES of bodies at most (the oldest entries go first), an upload only ever
writes a regular file (never a FIFO or a device), and a name that is not UTF-8 is neither stored
(400) nor listed.

Usage: gameserver.py --root DIR [--port N] [--clock S] [--verbose]; prints "PORT n" on its first
line once it listens, on 127.0.0.1 only.
"""

import argparse
import errno
import os
import random
import re
import stat
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SCRIPTS = {"_Create_File.php", "_Delete_File.php", "_Read_File.php", "_Read_GamePVP.php",
           "_Read_GameStage.php", "_Date_File.php", "_GetTimer.php"}
RANKING_FOLDERS = {"pvp01", "stage01"}
RANKING_FILE = re.compile(r"^(\d+)_(\d+)_(.*)\.txt$")
TOP_ROWS = 100
AROUND_ROWS = 5
IDLE_SECONDS = 10
MAX_UPLOAD = 16 << 20
IN_FLIGHT = 64 << 20  # request bodies of every connection being read at once
LOGGED_BODY = 1 << 20
LOG_ENTRIES = 10000
LOG_BYTES = 64 << 20  # bodies the log keeps, all entries together
ERROR_PAGE = ("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><head><title>503 Service Unavailable"
              "</title></head><body><h1>Service Unavailable</h1><p>2 3 4, 12345</p></body></html>\n")


class State:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.log = []
        self.log_bytes = 0
        self.reading = 0  # body bytes being read now, over every connection
        self.logged = 0  # requests since the start or the last clear; the log keeps only the last ones
        self.changed = threading.Condition(self.lock)
        self.faults = []  # dicts: path, mode, delay, times (-1 = always)
        self.clock = 0

    def now(self):
        with self.lock:
            return self.clock if self.clock > 0 else int(time.time())

    def take_fault(self, path):
        with self.lock:
            for fault in self.faults:
                if path.startswith(fault["path"]) and fault["times"] != 0:
                    if fault["times"] > 0:
                        fault["times"] -= 1
                    return dict(fault)
        return None


# File-system refusals that come from the name asked for rather than from the server.
NAME_ERRORS = {errno.ENAMETOOLONG, errno.EISDIR, errno.ENOTDIR, errno.EEXIST, errno.ELOOP, errno.ENXIO}


def inside(root, path):
    """True when path, with every symbolic link resolved, stays in root."""
    resolved = os.path.realpath(path)
    return resolved == root or resolved.startswith(root + os.sep)


def utf8_name(name):
    """A name whose bytes are UTF-8: only such a name can be written in a reply."""
    try:
        name.encode("utf-8")
        return True
    except UnicodeEncodeError:
        return False


def safe_name(name):
    """A file name that stays inside its folder, and that a listing can show."""
    return (bool(name) and name not in (".", "..") and "/" not in name and "\\" not in name
            and "\0" not in name and utf8_name(name))


def to_int(text):
    try:
        return int(float(text))
    except (ValueError, OverflowError):
        return 0


def parse_multipart(content_type, body):
    """Returns {name: (filename or None, bytes)} of a multipart/form-data body."""
    match = re.search(r'boundary="?([^";]+)"?', content_type or "")
    if not match:
        return {}
    delimiter = b"--" + match.group(1).encode("latin-1")
    parts = {}
    for chunk in body.split(delimiter)[1:]:
        if chunk.startswith(b"--"):
            break
        if chunk.startswith(b"\r\n"):
            chunk = chunk[2:]
        head, sep, data = chunk.partition(b"\r\n\r\n")
        if not sep:
            continue
        if data.endswith(b"\r\n"):
            data = data[:-2]
        disposition = head.decode("latin-1")
        name = re.search(r'name="([^"]*)"', disposition)
        filename = re.search(r'filename="([^"]*)"', disposition)
        if name:
            # File names are the client's UTF-8 bytes, as the paths of GET requests are.
            fname = (filename.group(1).encode("latin-1").decode("utf-8", "surrogateescape")
                     if filename else None)
            parts[name.group(1)] = (fname, data)
    return parts


def list_names(root, folder):
    if not os.path.isdir(folder):
        return []
    return sorted(n for n in os.listdir(folder)
                  if utf8_name(n) and os.path.isfile(os.path.join(folder, n)) and n not in SCRIPTS
                  and not n.endswith(".php") and inside(root, os.path.join(folder, n)))


def ranking_rows(root, folder):
    best = {}
    for name in list_names(root, folder):
        match = RANKING_FILE.match(name)
        if not match:
            continue
        score, millis, uid = int(match.group(1)), int(match.group(2)), match.group(3)
        if uid not in best or (score, millis) > best[uid][:2]:
            best[uid] = (score, millis, name)
    ordered = sorted(best.items(), key=lambda kv: (-kv[1][0], kv[1][1], kv[0]))
    rows = []
    for rank, (uid, (score, _millis, name)) in enumerate(ordered, start=1):
        with open(os.path.join(folder, name), "rb") as f:
            text = f.read().decode("utf-8", "replace")
        v = (text.split("|") + [""] * 10)[:10]
        nickname = v[3].replace("\r", "").replace("\n", "_").replace("|", "_")
        fields = [rank, to_int(v[0]), to_int(v[1]), to_int(v[2]), nickname, score, score,
                  to_int(v[4]), to_int(v[6]), to_int(v[7]), to_int(v[5]), to_int(v[8]), uid]
        rows.append((uid, "|".join(str(x) for x in fields)))
    return rows


def ranking_text(root, folder, uuid):
    rows = ranking_rows(root, folder)
    lines = ["TOP"] + [row for _, row in rows[:TOP_ROWS]]
    mine = next((i for i, (uid, _) in enumerate(rows) if uid == uuid), None) if uuid else None
    if mine is not None:
        lines += ["MYRANK", rows[mine][1], "AROUND"]
        lines += [row for _, row in rows[max(0, mine - AROUND_ROWS):mine + AROUND_ROWS + 1]]
    return "\n".join(lines) + "\n"


def date_text(now):
    day = now // 86400
    week = (day + 3) // 7  # weeks from Monday; 1970-01-01 was a Thursday
    four_week = week // 4
    season_end = ((four_week + 1) * 28 - 3) * 86400
    return "%d %d %d %d %d %d\n#\n" % (day, week, four_week, season_end, now, 0)


def make_handler(state, verbose):
    class Handler(BaseHTTPRequestHandler):
        server_version = "LoopbackGameServer/1"
        timeout = IDLE_SECONDS  # an idle connection gives its thread back

        def log_message(self, fmt, *args):
            if verbose:
                sys.stderr.write("gameserver: " + (fmt % args) + "\n")

        def do_GET(self):
            self.handle_any("GET")

        def do_POST(self):
            self.handle_any("POST")

        def reply(self, status, body=b"", cut=False):
            if isinstance(body, str):
                body = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            if cut:
                self.send_header("Content-Length", str(len(body) + 1000))
                self.end_headers()
                self.wfile.write(body[: max(1, len(body) // 2)])
                self.wfile.flush()
                self.close_connection = True
                return
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def stream(self, status, chunks):
            """A body without a length: the chunks, then the connection closes."""
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            try:
                for chunk in chunks:
                    self.wfile.write(chunk)
            except (BrokenPipeError, ConnectionResetError, TimeoutError):
                pass  # the client stopped reading, as it should

        def handle_any(self, method):
            length = max(0, to_int(self.headers.get("Content-Length", "0")))
            if length > MAX_UPLOAD:
                self.close_connection = True
                return self.reply(413, "too large")
            with state.lock:
                busy = state.reading + length > IN_FLIGHT
                if not busy:
                    state.reading += length
            if busy:
                self.close_connection = True
                return self.reply(503, "busy")
            try:
                body = self.rfile.read(length) if length > 0 else b""
            finally:
                with state.lock:
                    state.reading -= length
            url = urllib.parse.urlsplit(self.path)
            path = urllib.parse.unquote(url.path)
            query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
            if path.startswith("/_control/"):
                return self.control(path[len("/_control/"):], query)
            with state.lock:
                kept = body if len(body) <= LOGGED_BODY else b""
                state.log.append((method, self.path, kept))
                state.log_bytes += len(kept)
                while len(state.log) > LOG_ENTRIES or (state.log_bytes > LOG_BYTES and len(state.log) > 1):
                    state.log_bytes -= len(state.log.pop(0)[2])
                state.logged += 1
                state.changed.notify_all()
            fault = state.take_fault(path)
            mode = fault["mode"] if fault else ""
            if mode.isdigit():
                return self.reply(int(mode), "error %s" % mode)
            if mode == "empty":
                return self.reply(200, b"")
            rng = random.Random(fault["size"] if fault else 0)
            if mode == "endless":
                return self.stream(200, iter(lambda: b"1, 2, 3, 4, 5, 6, 7, 8, " * 512, None))
            if mode == "big":
                return self.reply(200, (b"12, " * (fault["size"] // 4 + 1))[:fault["size"]])
            if mode == "html":
                return self.reply(200, ERROR_PAGE)
            if mode == "random":
                return self.reply(200, "".join(chr(rng.randrange(32, 127)) for _ in range(4096)))
            if mode == "binary":
                return self.reply(200, bytes(rng.randrange(256) for _ in range(4096)))
            if mode == "text":
                return self.reply(200, fault["text"])
            if mode == "slow":
                time.sleep(fault["delay"] / 1000.0)
            if mode == "until":
                with state.changed:
                    state.changed.wait_for(lambda: state.logged >= fault["size"], timeout=fault["delay"] / 1000.0)
            try:
                status, answer = self.answer(method, path, query, body)
            except OSError as error:
                status = 400 if error.errno in NAME_ERRORS else 500
                answer = "cannot serve: %s" % (error.strerror or "error")
            except Exception as error:  # a reply, whatever went wrong, and the server goes on
                status, answer = 500, "cannot serve: %s" % type(error).__name__
            if mode.startswith("status:") and status == 200:
                status = to_int(mode[len("status:"):])
            self.reply(status, answer, cut=(mode == "cut"))

        def control(self, command, query):
            arg = lambda key, default="": query.get(key, [default])[0]
            if command == "fault":
                with state.lock:
                    state.faults.append({"path": arg("path", "/"), "mode": arg("mode"),
                                         "delay": to_int(arg("delay_ms", "1000")),
                                         "times": to_int(arg("times", "-1")),
                                         "size": to_int(arg("size", "0")), "text": arg("text")})
                return self.reply(200, "OK")
            if command == "clear":
                with state.lock:
                    state.faults.clear()
                    state.log.clear()
                    state.log_bytes = 0
                    state.logged = 0
                return self.reply(200, "OK")
            if command == "clock":
                with state.lock:
                    state.clock = to_int(arg("now", "0"))
                return self.reply(200, "OK")
            if command == "log":
                with state.lock:
                    entries = list(state.log)
                out = b"".join(b"%s %s %d\n%s\n" % (m.encode(), t.encode("latin-1", "replace"), len(b), b)
                               for m, t, b in entries)
                return self.reply(200, out)
            if command == "wait":
                count = to_int(arg("count", "0"))
                with state.changed:
                    arrived = state.changed.wait_for(lambda: state.logged >= count,
                                                     timeout=max(0, to_int(arg("timeout_ms", "0"))) / 1000.0)
                    logged = state.logged
                return self.reply(200, "%s %d" % ("OK" if arrived else "TIMEOUT", logged))
            if command == "ping":
                return self.reply(200, "pong")
            return self.reply(404, "unknown control")

        def answer(self, method, path, query, body):
            segments = path.split("/")[1:]
            if not segments or any(not safe_name(s) for s in segments):
                return 400, "bad name"
            folder = os.path.realpath(os.path.join(state.root, *segments[:-1]))
            if folder != state.root and not folder.startswith(state.root + os.sep):
                return 400, "bad name"
            script = segments[-1]
            if script not in SCRIPTS:
                target = os.path.join(folder, script)
                if not inside(state.root, target):
                    return 400, "bad name"
                if method != "GET" or not os.path.isfile(target):
                    return 404, "not found"
                with open(target, "rb") as f:
                    return 200, f.read()
            if script == "_Create_File.php":
                filename, data = parse_multipart(self.headers.get("Content-Type"), body).get(
                    "mobileFile", (None, b""))
                target = os.path.join(folder, filename or "")
                if not safe_name(filename) or filename in SCRIPTS or not inside(state.root, target):
                    return 400, "bad name"
                os.makedirs(folder, exist_ok=True)
                if os.path.lexists(target) and not stat.S_ISREG(os.lstat(target).st_mode):
                    return 400, "not a file"
                # Never blocks: a FIFO put there meanwhile fails to open instead of waiting for a reader.
                fd = os.open(target, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_NONBLOCK | os.O_NOFOLLOW, 0o644)
                with os.fdopen(fd, "wb") as f:
                    f.write(data)
                return 200, "OK"
            if script == "_Delete_File.php":
                filename = parse_multipart(self.headers.get("Content-Type"), body).get(
                    "mobileFile", (None, b""))[0] or query.get("file", [""])[0]
                target = os.path.join(folder, filename or "")
                if not safe_name(filename) or filename in SCRIPTS or not inside(state.root, target):
                    return 400, "bad name"
                if os.path.isfile(target):
                    os.remove(target)
                    return 200, "OK"
                return 200, b""
            if script == "_Date_File.php":
                return 200, date_text(state.now())
            if script == "_GetTimer.php":
                return 200, time.strftime("%Y%m%d %H%M%S", time.gmtime(state.now()))
            folder_name = segments[-2] if len(segments) > 1 else ""
            if script == "_Read_GameStage.php" or (script == "_Read_GamePVP.php"
                                                    and folder_name in RANKING_FOLDERS):
                return 200, ranking_text(state.root, folder, query.get("uuid", [""])[0])
            names = list_names(state.root, folder)
            return 200, "".join(n + "\n" for n in names) + "#\n" if names else b""

    return Handler


def main():
    parser = argparse.ArgumentParser(description="Loopback game server")
    parser.add_argument("--root", required=True, help="folder served")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--clock", type=int, default=0, help="fixed clock in seconds (0: the real clock)")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.root, exist_ok=True)
    state = State(args.root)
    state.clock = args.clock
    server = ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(state, args.verbose))
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    main()
