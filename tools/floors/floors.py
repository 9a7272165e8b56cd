#!/usr/bin/env python3
"""The include floors: a folder of src/ may include only what lies on its floor or below.

Render and state sit below the battle stage and the UI scene that use them; what they need of those goes
through the host (shell/CXRenderBattleUI), the world record or a value passed in. Prints each include that
reaches up, as file:line, and exits 1 when there is one.
"""
import pathlib
import re
import sys

# Folder of src/ -> folders of src/ it must not include.
FORBIDDEN = {
    "render": ("ui", "stage"),
    "state": ("ui", "stage"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def check(src: pathlib.Path) -> list[str]:
    found = []
    for floor, above in FORBIDDEN.items():
        for path in sorted((src / floor).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if m and m.group(1).split("/", 1)[0] in above:
                    found.append(f"{path.relative_to(src.parent)}:{number} includes {m.group(1)}, a floor above {floor}/")
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    found = check(root / "src")
    for line in found:
        print(line)
    print(f"include floors: {len(found)} includes reach up")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
