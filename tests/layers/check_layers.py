#!/usr/bin/env python3
"""Keeps the layers of src/ depending downward only, by reading every #include line.

core    includes only core and the standard library;
art, host and screen never include game/ or a handler room (play, gamble, lines, shell, history, speech);
host    includes no other room of ours (it stands on Qt alone);
game    (the Game context) includes the rooms below it, never a handler room;
a handler room includes only itself, game/ and the rooms below, never another handler room
        (they meet through the doors on the Game context; app/ puts them together);
handler rooms never reach QApplication or QScreen directly (they go through the host);
handler rooms never wait: no sleep, waitUntil, yield, processEvents or QEventLoop (a pause is
        a coroutine's co_await on the host's timers, and the event loop runs on meanwhile);
nothing outside app/main.cpp runs a nested event loop: no exec() (but a database query's) and
        none of Qt's static dialogs (QMessageBox::information, QFileDialog::getSaveFileName, ...):
        a box or a dialog opens with open() and the game goes on when it is answered.
The build keeps the same layers by linking (each room's headers are reachable only by linking
its library); this check says which line broke them in plain words.
"""
import pathlib
import re
import sys

HANDLER_ROOMS = {"play", "gamble", "lines", "shell", "history", "speech"}
ROOMS = {"core", "art", "host", "screen", "game", "app"} | HANDLER_ROOMS
# What each lower room may include of ours.
BELOW_THE_ROOMS = {"game", "screen", "art", "host", "core"}
ALLOWED = {
    "core": {"core"},
    "art": {"art", "core"},
    "host": {"host"},
    "screen": {"screen", "art", "core"},
    "game": BELOW_THE_ROOMS,
    **{room: BELOW_THE_ROOMS | {room} for room in HANDLER_ROOMS},
}
QT_FORBIDDEN_IN_HANDLERS = re.compile(r"^(QApplication|QGuiApplication|QScreen|QtWidgets/QApplication|QtGui/QScreen)$")
WAITING = re.compile(r"\b(sleep|msleep|usleep|waitUntil|yield|processEvents|QEventLoop)\b\s*[(<:]?")
# exec( on anything but a database query: a dialog's, a menu's or an application's own loop.
EXEC = re.compile(r"(?:\b(\w+)\s*(?:\.|->)|::|\)\s*(?:\.|->))\s*exec\s*\(")
QUERY = re.compile(r"\bQSqlQuery\s*[&*]?\s*(\w+)")
STATIC_DIALOG = re.compile(
    r"\b(QMessageBox::(information|warning|critical|question|about|aboutQt)|QFileDialog::get\w+"
    r"|QInputDialog::get\w+|QColorDialog::getColor|QFontDialog::getFont)\s*\(")
ALLOWED_LOOP = pathlib.PurePosixPath("app/main.cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def faults(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        room = path.relative_to(src).parts[0]
        text = path.read_text(encoding="utf-8")
        queries = set(QUERY.findall(text))
        may_loop = path.relative_to(src).as_posix() == str(ALLOWED_LOOP)
        for number, line in enumerate(text.splitlines(), 1):
            code = line.split("//", 1)[0]
            if not may_loop:
                loop = any(m.group(1) not in queries for m in EXEC.finditer(code))
                if loop or STATIC_DIALOG.search(code):
                    yield (f"{path.relative_to(src.parent)}:{number}: {line.strip()}  "
                           "(no nested event loop: open the box or dialog with open() and go on in its answer)")
                    continue
            if room in HANDLER_ROOMS and WAITING.search(code):
                yield f"{path.relative_to(src.parent)}:{number}: {line.strip()}  (handlers never wait: pause with co_await)"
                continue
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, target = match.groups()
            where = f"{path.relative_to(src.parent)}:{number}: {line.strip()}"
            target_room = target.split("/")[0] if "/" in target else None
            if room == "app" and target_room == "seam":
                continue  # the test build's outcome seam, compiled into murko-test alone
            if quote == '"' and target_room not in ROOMS and not target.endswith(".moc"):
                yield f"{where}  (includes must name their room)"
                continue
            if room == "core" and quote == "<" and (target.startswith("Q") or "/" in target):
                yield f"{where}  (core is free of Qt and other libraries)"
            if room in ALLOWED and quote == '"' and target_room not in ALLOWED[room]:
                yield f"{where}  ({room} may include only {', '.join(sorted(ALLOWED[room]))})"
            if room in HANDLER_ROOMS and quote == "<" and QT_FORBIDDEN_IN_HANDLERS.match(target):
                yield f"{where}  (handlers reach the application and the screen through the host)"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
    found = list(faults(src))
    for fault in found:
        print(fault)
    print(f"{len(found)} line(s) break the layers" if found else "layers kept")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
