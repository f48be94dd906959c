#!/usr/bin/env python3
"""Runs vrk-probe and vrk-report --dump on position fixtures once under the
C locale and once under a German desktop's (decimal comma), and compares:

    check_locale_outputs.py PROBE REPORT OUT_DIR FIXTURE...

The probe's output must be equal line for line. The report dumps (full form,
both languages) must be equal once a decimal comma between digits is read as
a point and the date, which follows the desktop's short date format, is left
out. Skips (exit 77) when the German locale is not generated.
"""

import os
import pathlib
import re
import subprocess
import sys

SKIP = 77
GERMAN = "de_DE.UTF-8"
DATE = "2026-03-05"
# The date as the page heads show it in each locale's short format.
SHOWN_DATES = ("5 Mar 2026", "05.03.26")


def german_available():
    try:
        names = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return False
    return any(n.lower().replace("-", "") == "de_de.utf8" for n in names.split())


def env_for(locale_name, home):
    env = dict(os.environ)
    for key in [k for k in env if k.startswith("LC_")] + ["LANGUAGE"]:
        env.pop(key, None)
    env["LANG"] = locale_name
    env["LC_ALL"] = locale_name
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["NORVICK_HOME"] = str(home)
    return env


def run(args, env):
    done = subprocess.run(args, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, args))} failed ({done.returncode}) under {env['LC_ALL']}:\n{done.stderr}")
    return done.stdout


def normalised(dump):
    for shown in SHOWN_DATES:
        dump = dump.replace(shown, "<date>")
    return re.sub(r"(?<=\d),(?=\d)", ".", dump)


def first_difference(a, b):
    for number, (x, y) in enumerate(zip(a.splitlines(), b.splitlines()), 1):
        if x != y:
            return f"line {number}:\n  C:      {x}\n  German: {y}"
    return f"lengths differ ({len(a.splitlines())} and {len(b.splitlines())} lines)"


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    probe, report, out = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    fixtures = [pathlib.Path(f) for f in sys.argv[4:]]
    if not german_available():
        print(f"the locale {GERMAN} is not generated (scripts/install-deps)")
        return SKIP
    out.mkdir(parents=True, exist_ok=True)
    envs = {name: env_for(loc, out / f"home-{name}") for name, loc in (("c", "C.UTF-8"), ("de", GERMAN))}
    failures = []
    for fixture in fixtures:
        probed = {name: run([probe, fixture], env) for name, env in envs.items()}
        if probed["c"] != probed["de"]:
            c_lines, de_lines = set(probed["c"].splitlines()), set(probed["de"].splitlines())
            failures.append(f"vrk-probe {fixture.name}: C gives {sorted(c_lines - de_lines)[:8]}, "
                            f"German {sorted(de_lines - c_lines)[:8]}")
        for language in ("de", "en"):
            dumps = {}
            for name, env in envs.items():
                path = out / f"{fixture.stem}_{language}_{name}.txt"
                run([report, fixture, "--form", "full", "--language", language, "--date", DATE, "--dump", path], env)
                dumps[name] = path.read_text(encoding="utf-8")
            if not any(shown in dumps["de"] for shown in SHOWN_DATES):
                failures.append(f"vrk-report {fixture.name} ({language}): the German dump shows no date "
                                f"{SHOWN_DATES[1]}; the comparison would not leave it out")
            if normalised(dumps["c"]) != normalised(dumps["de"]):
                failures.append(f"vrk-report {fixture.name} ({language}): "
                                + first_difference(normalised(dumps["c"]), normalised(dumps["de"])))
    for failure in failures:
        print(failure)
    print(f"{len(fixtures)} fixtures compared, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
