#!/usr/bin/env python3
"""Runs the includes check on one of its own small trees (includes_cases/)
and compares what it reports with the tree's expected.txt, line for line.

Each tree holds a few files that the check must refuse, because the file
named in expected.txt doesn't compile alone; the check passing such a tree
is the fault the case keeps from coming back.

Run as: python3 includes_case.py <case dir>
"""

import contextlib
import io
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import includes  # noqa: E402


def main(case):
    with open(os.path.join(case, "expected.txt"), encoding="utf-8") as f:
        expected = [line for line in f.read().splitlines() if line]
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = includes.main(case)
    said = out.getvalue().splitlines()
    reported = said[1:] if code else []
    if reported == expected:
        print("\n".join(reported))
        return 0
    print(f"expected the check to report:\n  " + "\n  ".join(expected))
    print("it said:\n  " + "\n  ".join(said))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
