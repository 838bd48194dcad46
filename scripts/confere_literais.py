#!/usr/bin/env python3
"""Lists the string literals of the library's sources that hold characters beyond ASCII
without the _cp1252 suffix: such a literal would reach the files as UTF-8.

    confere_literais.py DIR...   exit 1, naming each literal, when there is one
"""
import re
import sys
from pathlib import Path

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"(_cp1252)?')


def main():
    achados = []
    for pasta in sys.argv[1:]:
        for fonte in sorted(Path(pasta).rglob("*.[ch]pp")):
            for n, linha in enumerate(fonte.read_text(encoding="utf-8").splitlines(), start=1):
                if linha.lstrip().startswith("//"):
                    continue
                for m in LITERAL.finditer(linha):
                    if not m.group(2) and any(ord(ch) > 127 for ch in m.group(1)):
                        achados.append(f"{fonte}:{n}: \"{m.group(1)}\" without _cp1252")
    print("\n".join(achados))
    sys.exit(1 if achados else 0)


if __name__ == "__main__":
    main()
