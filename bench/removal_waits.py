#!/usr/bin/env python3
"""What the clock costs one small application's removal and plan, as whole processes.

    bench/removal_waits.py [build folder=build-rel] [rounds=7] [--daemon]

For example, after a release build (cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release;
cmake --build build-rel --target Vendrel com.Vendrel.Ostrand.DaemonServer vendrel-launchd):

    python3 bench/removal_waits.py build-rel 7
    python3 bench/removal_waits.py build-rel 7 --daemon     # as root, with the daemon
    python3 bench/removal_waits.py build-rel 7 --daemon --as=vendrel-admin
                                   # the removals as an administrator who is not root (the
                                   # account scripts/install-deps.sh makes for the tests), so
                                   # that the daemon takes the system items and answers

(a) remove: `Vendrel remove /Applications/Tiny.app --yes` at real time, and the same with
    VENDREL_TIME_SCALE=0 (every wait that goes through the platform clock scaled to nothing),
    in turn, each run on a volume made afresh before the clock starts. Goal: the median at
    real time at most 1.5 times the scaled median plus 0.5 s, that is, what is left of the
    waits ends when what it waits for has happened.
(b) plan: `Vendrel plan /Applications/Tiny.app` at real time. Goal: a median under 0.5 s;
    the command line never waits on the clock.

The volume is made here, in a temporary folder that is removed at the end: one small
application (Info.plist, an executable, a resource) and its leftovers in the user's Caches,
Application Support and Preferences. The maker's server is a local one that answers 404 at
once, so no removal command list applies and no network time-out is waited for; the
uninstall report is not sent (the user has not allowed it).

Without --daemon no daemon runs: the request to it finds no service. With --daemon (run it
as root) the launchd stand-in (tools/launchd) runs on the volume, the application installed
at /Applications/Vendrel.app on it (hard links to the build's bundle) installs the daemon
once, and the removals run from there, so the daemon takes its share (a folder in
/Library/Application Support is added for it). The stand-in and the daemon it starts run at
real time in both halves of (a): only the application's own waits are scaled. As long as the
application gives the daemon a fixed wait instead of waiting for its answer, the scaled half
does not wait for the daemon's work at all. The removals run as root unless --as says otherwise: an application running as root asks
the daemon first and takes what it left, so
--daemon times the application's and the daemon's parts together; --as=USER runs the removals
and the plan as that user (an administrator who is not root), so that the daemon takes the
system items and the application waits for its answer.

Prints the median, minimum and maximum of each, the goals and whether they are met; exits 1
when one is not.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
DAEMON = "--daemon" in sys.argv[1:]
AS_USER = next((a[len("--as="):] for a in sys.argv[1:] if a.startswith("--as=")), None)
BUILD = ARGS[0] if len(ARGS) > 0 else "build-rel"
ROUNDS = int(ARGS[1]) if len(ARGS) > 1 else 7
HOME = "/Users/" + AS_USER if AS_USER else "/Users/bench"
APP = "/Applications/Tiny.app"
IDENTIFIER = "com.example.tiny"


class NotFound(BaseHTTPRequestHandler):
    def _answer(self):
        self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_POST = _answer

    def log_message(self, *args):
        pass


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def empty(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def make_app(vol):
    """The small application and its leftovers, made afresh; what else the volume holds (the
    installed Vendrel and its daemon) stays."""
    home = vol + HOME
    for path in (vol + APP, home + "/Library/Caches/" + IDENTIFIER,
                 home + "/Library/Application Support/" + IDENTIFIER,
                 vol + "/Library/Application Support/" + IDENTIFIER):
        shutil.rmtree(path, ignore_errors=True)
    empty(home + "/.Trash")
    empty(vol + "/private/var/root/.Trash")
    contents = vol + APP + "/Contents"
    write(contents + "/Info.plist",
          '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
          "<key>CFBundleName</key><string>Tiny</string>"
          "<key>CFBundleIdentifier</key><string>" + IDENTIFIER + "</string>"
          "<key>CFBundleExecutable</key><string>Tiny</string>"
          "<key>CFBundleShortVersionString</key><string>1.0</string>"
          "</dict></plist>\n")
    write(contents + "/MacOS/Tiny", "#!/bin/sh\n")
    write(contents + "/Resources/strings.txt", "tiny\n" * 100)
    write(home + "/Library/Caches/" + IDENTIFIER + "/cache.db", "c" * 4096)
    write(home + "/Library/Application Support/" + IDENTIFIER + "/state.json", "{}")
    write(home + "/Library/Preferences/" + IDENTIFIER + ".plist", "x")
    if DAEMON:
        write(vol + "/Library/Application Support/" + IDENTIFIER + "/shared.db", "s")
    if AS_USER:
        # What the user installed and keeps is the user's; the system's folder stays root's.
        import pwd
        user = pwd.getpwnam(AS_USER)
        for top in (home, vol + APP):
            for folder, folders, files in os.walk(top):
                for name in [folder] + [os.path.join(folder, f) for f in folders + files]:
                    os.lchown(name, user.pw_uid, user.pw_gid)


def run(argv, env, prepare=None):
    """Seconds from start to exit of one whole process; `prepare` runs before the clock."""
    if prepare:
        prepare()
    start = time.perf_counter()
    done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, preexec_fn=become_user if AS_USER else None)
    elapsed = time.perf_counter() - start
    if done.returncode not in (0, 1):
        sys.exit("%s failed (%d): %s" % (argv, done.returncode, done.stderr.decode()[-600:]))
    return elapsed


def become_user():
    import pwd
    user = pwd.getpwnam(AS_USER)
    os.setgroups(os.getgrouplist(user.pw_name, user.pw_gid))
    os.setgid(user.pw_gid)
    os.setuid(user.pw_uid)


def open_to_user(vol):
    """The volume's folders reachable by the user, /Applications writable by it as an
    administrator's is on a Mac, and the shared request folder in place."""
    folder = vol
    while folder != "/":
        os.chmod(folder, os.stat(folder).st_mode | 0o755)
        folder = os.path.dirname(folder)
    os.chmod(vol + "/Applications", 0o1777)
    requests = vol + "/Applications/Vendrel.app/Contents/Requests"
    os.makedirs(requests, exist_ok=True)
    os.chmod(requests, 0o1777)


def figures(name, times):
    print("%-38s median %7.3f s   min %7.3f   max %7.3f   (%d runs)" %
          (name, statistics.median(times), min(times), max(times), len(times)), flush=True)
    return statistics.median(times)


def start_daemon(vol, env):
    """The launchd stand-in on the volume, and the daemon installed through the application
    installed there. Returns the stand-in's process and the installed application."""
    if os.geteuid() != 0:
        sys.exit("--daemon needs root: the daemon removes as root")
    installed = vol + "/Applications/Vendrel.app"
    shutil.copytree(os.path.join(BUILD, "Vendrel.app"), installed,
                    copy_function=os.link)
    launchd_env = dict(env, VENDREL_LOG_FILE=vol + "/daemon.log")
    launchd_env.pop("VENDREL_TIME_SCALE", None)
    log = open(vol + "/launchd.log", "w")
    launchd = subprocess.Popen([os.path.join(BUILD, "tools/launchd/vendrel-launchd")],
                               env=launchd_env, stdout=log, stderr=log,
                               stdin=subprocess.DEVNULL)
    app = installed + "/Contents/MacOS/Vendrel"
    deadline = time.monotonic() + 30
    while True:
        done = subprocess.run([app, "install-helper"], env=dict(env, VENDREL_AUTH="allow"),
                              capture_output=True, text=True)
        if done.returncode == 0:
            break
        if time.monotonic() > deadline:
            launchd.terminate()
            sys.exit("the daemon could not be installed: " + done.stdout + done.stderr)
        time.sleep(0.2)
    def daemon_log():
        try:
            with open(vol + "/daemon.log", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    while "NSXPC is running..." not in daemon_log():
        if time.monotonic() > deadline:
            launchd.terminate()
            sys.exit("the daemon did not start; see " + vol + "/daemon.log")
        time.sleep(0.1)
    return launchd, app


def main():
    work = tempfile.mkdtemp(prefix="vendrel-waits-")
    launchd = None
    server = ThreadingHTTPServer(("127.0.0.1", 0), NotFound)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        vol = os.path.join(work, "vol")
        os.makedirs(vol + "/Applications")
        env = dict(os.environ, VENDREL_ROOT=vol, VENDREL_HOME=HOME, VENDREL_AUTH="deny",
                   VENDREL_SERVER_URL="http://127.0.0.1:%d" % server.server_address[1])
        env.pop("VENDREL_TIME_SCALE", None)
        vendrel = os.path.join(BUILD, "Vendrel")
        if DAEMON:
            launchd, vendrel = start_daemon(vol, env)
        if AS_USER:
            if not DAEMON:
                sys.exit("--as needs --daemon")
            open_to_user(vol)
            env.pop("VENDREL_AUTH", None)
        scaled = dict(env, VENDREL_TIME_SCALE="0")
        prepare = lambda: make_app(vol)  # noqa: E731
        remove = [vendrel, "remove", APP, "--yes"]
        plan = [vendrel, "plan", APP]

        print("load average before: %.2f %.2f %.2f; %d processors; %s daemon; as %s" %
              (*os.getloadavg(), os.cpu_count(), "with the" if DAEMON else "no",
               AS_USER or "root"), flush=True)
        run(remove, env, prepare)  # warm-up: the program's pages, the volume's folders
        # A removal that did not do its work would time nothing worth knowing.
        left = [p for p in (APP, HOME + "/Library/Caches/" + IDENTIFIER,
                            "/Library/Application Support/" + IDENTIFIER)
                if os.path.lexists(vol + p)]
        if left:
            sys.exit("the removal left " + ", ".join(left))
        real, zero = [], []
        for r in range(ROUNDS):
            halves = [(env, real), (scaled, zero)]
            for run_env, out in (halves if r % 2 == 0 else halves[::-1]):
                out.append(run(remove, run_env, prepare))
        real_median = figures("remove, real time", real)
        zero_median = figures("remove, VENDREL_TIME_SCALE=0", zero)

        make_app(vol)
        run(plan, env)  # warm-up
        plan_median = figures("plan, real time", [run(plan, env) for _ in range(ROUNDS)])
        print("load average after:  %.2f %.2f %.2f" % os.getloadavg())

        bound = 1.5 * zero_median + 0.5
        goals = [
            ("(a) remove at real time <= 1.5 x scaled + 0.5 s = %.3f s" % bound,
             real_median <= bound),
            ("(b) plan at real time < 0.5 s", plan_median < 0.5),
        ]
        for text, met in goals:
            print("%-60s %s" % (text, "met" if met else "MISSED"))
        return 0 if all(met for _, met in goals) else 1
    finally:
        server.shutdown()
        if launchd:
            launchd.terminate()
            launchd.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
