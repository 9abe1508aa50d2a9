#!/usr/bin/env python3
"""The published evaluation method for uninstallers, scored: builds its nine classes of
applications and five traps on a temporary volume, runs the removals a user runs (through the
real command line, the real daemon and the launchd stand-in), and prints per class and per
criterion whether it passed and why.

The volume and the judging are the tests FieldMethod.* (tests/daemon/method_test.cpp); this runs
the one that removes every class one after another with VENDREL_METHOD_SCORECARD and prints what
it wrote. Run as root (the daemon is), from
the repository, after building tests_daemon:

    bench/method_scorecard.py [build folder]        # default: build-dev, then build
    bench/method_scorecard.py build-dev --markdown  # a table for the README
    bench/method_scorecard.py build-dev --runs      # every command's output first

Exit status: 0 when every criterion passed, 1 when one failed, 2 when the run itself failed.
"""
import json
import os
import subprocess
import sys
import tempfile

LEVEL_ONE = ("1.",)


def find_build(arg):
    for folder in ([arg] if arg else ["build-dev", "build"]):
        program = os.path.join(folder, "tests", "tests_daemon")
        if os.access(program, os.X_OK):
            return program
    sys.exit("method_scorecard: no tests/tests_daemon in %s; build it first"
             % (arg or "build-dev or build"))


def run(program):
    with tempfile.TemporaryDirectory() as folder:
        card = os.path.join(folder, "scorecard.json")
        env = dict(os.environ, VENDREL_METHOD_SCORECARD=card,
                   VENDREL_SERVER_URL="http://127.0.0.1:9")
        env.setdefault("VENDREL_TIME_SCALE", "0.01")
        done = subprocess.run([program, "--gtest_filter=FieldMethod.EveryClassOneAfterAnother", "--gtest_brief=1"],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
        if not os.path.exists(card):
            sys.stdout.write(done.stdout[-4000:])
            sys.exit(2)
        with open(card) as f:
            return json.load(f)


def class_order(name):
    return (0, int(name)) if name.isdigit() else (1, name)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    markdown = "--markdown" in sys.argv
    card = run(find_build(args[0] if args else None))
    verdicts = card["verdicts"]
    if "--runs" in sys.argv:
        for r in card["runs"]:
            print("$ Vendrel %s  (exit %d)\n%s" % (r["command"], r["exitCode"], r["output"]))
    by_class = {}
    for v in verdicts:
        by_class.setdefault(v["class"], []).append(v)
    failed_l1 = [v for v in verdicts if not v["pass"] and v["criterion"].startswith(LEVEL_ONE)]
    failed = [v for v in verdicts if not v["pass"]]
    if markdown:
        print("| Class | Criterion | Result | What happened |")
        print("|---|---|---|---|")
    for cls in sorted(by_class, key=class_order):
        if not markdown:
            print("Class %s" % cls)
        for v in sorted(by_class[cls], key=lambda v: v["criterion"]):
            mark = "pass" if v["pass"] else "FAIL"
            detail = v["detail"].split("\n")[0]
            if markdown:
                print("| %s | %s | %s | %s |" % (cls, v["criterion"], mark,
                                                 detail.replace("|", "\\|")))
            else:
                print("  %-4s %-62s %s" % (mark, v["criterion"], detail))
    print()
    print("%d criteria judged, %d passed, %d failed; Level 1 failures: %d%s"
          % (len(verdicts), len(verdicts) - len(failed), len(failed), len(failed_l1),
             " (disqualifying)" if failed_l1 else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
