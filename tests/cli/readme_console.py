#!/usr/bin/python3
"""Runs the README's ```console examples of the datelib tool and compares their output.

    readme_console.py README.md TOOL_DIRECTORY

In a ```console block, each "$ " line is a command, run by bash with the built tool first on the
PATH; the lines after it, up to the next command or the end of the block, are its standard
output. Trailing spaces are not compared (the grids end their lines with spaces that a README
does not keep); everything else is, line for line.
"""
import os
import re
import subprocess
import sys


def examples(readme):
    for block in re.findall(r"^```console\n(.*?)^```$", open(readme).read(), flags=re.S | re.M):
        command, output = None, []
        for line in block.splitlines():
            if line.startswith("$ "):
                if command:
                    yield command, output
                command, output = line[2:], []
            else:
                output.append(line)
        if command:
            yield command, output


def main():
    readme, tool_dir = sys.argv[1], sys.argv[2]
    env = dict(os.environ, PATH=tool_dir + os.pathsep + os.environ["PATH"], TZ="UTC")
    count = failed = 0
    for command, expected in examples(readme):
        count += 1
        done = subprocess.run(["bash", "-c", command], capture_output=True, text=True, env=env, timeout=60)
        actual = [line.rstrip() for line in done.stdout.splitlines()]
        while actual and not actual[-1]:
            actual.pop()
        if actual != [line.rstrip() for line in expected]:
            failed += 1
            print(f"FAIL: $ {command}\n--- the README shows\n" + "\n".join(expected) +
                  "\n--- the tool writes\n" + "\n".join(actual) + "\n---")
    if count == 0:
        sys.exit(f"{readme} has no ```console example")
    print(f"{count} README commands, {failed} differ")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
