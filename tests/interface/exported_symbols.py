"""Checks that each shared library exports only its interface.

The interface is what the installed headers (include/wellport) declare with
an export marker, and, for the stand-in layers, what their own headers
declare with one. Every symbol in a library's dynamic symbol table must be
one of those names (a member, a vtable or typeinfo of an interface class, an
interface function), a standard-library instantiation, or one the linker
defines.
"""

import argparse
import pathlib
import re
import subprocess
import sys

MARKER = r"\b(?:PLATFORM|PETRIX|QUILLAN|TEXTRANE|WELLPORT)_API\b"
CLASS = re.compile(r"\b(?:class|struct)\s+" + MARKER + r"\s+(\w+)")
DECLARATION = re.compile(MARKER + r"([^;{}]*?)(?:\(|;|=)")
NAME_AT_END = re.compile(r"(operator\s*[^\s\w]+|\w+)\s*$")
STAND_IN_LAYERS = ("platform", "petrix", "quillan", "textrane")
LINKER_DEFINED = {"_init", "_fini", "_edata", "_end", "__bss_start"}
STANDARD_LIBRARY = ("std", "__gnu_cxx")
# The typeinfo of a function or pointer type that a handler's std::function
# holds is emitted, weak, wherever one is made.
BUILTIN_TYPES = {"void", "int", "unsigned", "char", "bool", "double", "float", "long", "short", "signed"}
SPECIAL_PREFIXES = ("typeinfo name for ", "typeinfo for ", "construction vtable for ", "vtable for ",
                    "VTT for ", "non-virtual thunk to ", "virtual thunk to ", "guard variable for ")


def interface_names(source: pathlib.Path) -> set[str]:
    headers = list((source / "include" / "wellport").rglob("*.h"))
    for layer in STAND_IN_LAYERS:
        headers += (source / layer).glob("*.h")
    names = set()
    for header in headers:
        text = re.sub(r"//[^\n]*", "", header.read_text())
        names.update(CLASS.findall(text))
        for match in DECLARATION.finditer(text):
            head = match.group(1)
            if re.match(r"\s*\w+\s*:", head) or head.strip().startswith(("class", "struct")):
                continue
            name = NAME_AT_END.search(head)
            if name:
                names.add(re.sub(r"\s+", "", name.group(1)))
    return names


def outermost_name(symbol: str) -> str:
    for prefix in SPECIAL_PREFIXES:
        if symbol.startswith(prefix):
            symbol = symbol[len(prefix):]
            break
    return re.split(r"::|\(|<|\s|\[", symbol, maxsplit=1)[0]


def exported_symbols(nm: str, library: str) -> list[str]:
    listing = subprocess.run([nm, "-D", "--defined-only", "--demangle", library],
                             check=True, capture_output=True, text=True).stdout
    symbols = []
    for line in listing.splitlines():
        parts = line.split(maxsplit=2)
        if len(parts) == 3:
            symbols.append(parts[2])
    return symbols


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("libraries", nargs="+")
    args = parser.parse_args()

    allowed = interface_names(args.source)
    stray = []
    for library in args.libraries:
        for symbol in exported_symbols(args.nm, library):
            name = outermost_name(symbol)
            if name in allowed or name in LINKER_DEFINED or name in STANDARD_LIBRARY or \
                    (symbol.startswith("typeinfo") and name in BUILTIN_TYPES):
                continue
            stray.append(f"{pathlib.Path(library).name}: {symbol}")
    for line in stray:
        print("exported outside the interface:", line)
    return 1 if stray else 0


if __name__ == "__main__":
    sys.exit(main())
