#!/usr/bin/env python3
"""The browser edition in Debian's headless chromium: the first frame shows the menu, a child
plays a right answer and the next exercise comes, the store is kept over a reload and over a
tab killed during a save, a broken one is set aside, Arabic and Japanese menus are drawn, and the game starts with the server
stopped.

    browser_test.py DIST [SHOTS]

DIST is build-web/dist/; the screenshots go to SHOTS (default: a temporary folder). Exit
status 0 when every check passed.
"""
import io
import json
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).parent))
from cdp import Browser, Server  # noqa: E402

STORE = "/libsdl/brambleworks/kidsums"
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)
    return ok


def probe(b):
    return b.evaluate("window.kidsumsProbe && JSON.stringify(window.kidsumsProbe())")


def state(b):
    text = probe(b)
    return json.loads(text) if text else None


def wait_state(b, test, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        s = state(b)
        if s and test(s):
            return s
        time.sleep(0.1)
    return None


def shot(b, shots, name):
    path = shots / f"{name}.png"
    b.screenshot(path)
    return Image.open(path).convert("RGB")


def colours(image):
    return len(image.getcolors(maxcolors=1 << 20) or [])


def differing(a, b):
    """The share of pixels that differ between two pictures of one size."""
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 24 else 0)
    return diff.histogram()[255] / (a.width * a.height)


def open_menu(b, server, query):
    b.navigate(server.url(query))
    s = wait_state(b, lambda s: s["scene"] == "main")
    time.sleep(1.0)  # the menu's pictures and the banner come in over the first frames
    return s


def main():
    dist = Path(sys.argv[1])
    shots = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(tempfile.mkdtemp())
    shots.mkdir(parents=True, exist_ok=True)
    server = Server(str(dist))
    # A phone's screen: every CSS pixel is two of the canvas's.
    b = Browser(width=900, height=540, scale=2)
    try:
        s = open_menu(b, server, "?seed=7&lang=en")
        menu = shot(b, shots, "menu-en")
        check(s is not None and colours(menu) > 200, "the first frame shows the menu")
        size = b.evaluate("[canvas.width, canvas.height, innerWidth, innerHeight]")
        check(size == [1800, 1080, 900, 540] and s["screen"] == [1800, 1080],
              f"the canvas fills the viewport at the device pixel ratio ({size})")

        b.screen(540, 900, 2)  # turned upright
        turned = wait_state(b, lambda s: s["screen"] == [1080, 1800], 5)
        size = b.evaluate("[canvas.width, canvas.height]")
        b.screen(900, 540, 2)
        back = wait_state(b, lambda s: s["screen"] == [1800, 1080], 5)
        check(turned is not None and size == [1080, 1800] and back is not None,
              f"the canvas follows the phone turned upright and back ({size})")
        s = back or s

        # A class and Play with a finger, the right card with the mouse.
        b.tap(*[v / 2 for v in s["objects"]["Button1"]])
        s = wait_state(b, lambda s: s["objects"].get("Play"), 5)
        b.tap(*[v / 2 for v in s["objects"]["Play"]])
        s = wait_state(b, lambda s: s["scene"] == "1r" and s["lesson"]
                       and f"Ka{s['lesson']['ot']}" in s["objects"])
        if check(s is not None, "Play opens the lesson"):
            first = s["lesson"]["prim"]
            card = f"Ka{s['lesson']['ot']}"
            shot(b, shots, "lesson")
            b.click(*[v / 2 for v in s["objects"][card]])
            nxt = wait_state(b, lambda s: s["lesson"] and s["lesson"]["prim"] != first, 20)
            check(nxt is not None and "Home" in nxt["objects"],
                  f"the right card ({card} for \"{first}\") brings the next exercise "
                  f"({nxt and nxt['lesson']['prim']!r})")
            # Leaving the lesson stores its mark, which the menu shows.
            saves = b.evaluate("Module.kidsumsSaves || 0")
            b.tap(*[v / 2 for v in nxt["objects"]["Home"]])
            home = wait_state(b, lambda s: s["scene"] == "main" and s["prefs"].get("highscore"))
            mark = home and home["prefs"]["highscore"]
            b.wait_for(f"Module.kidsumsSaves > {saves}", 5)
            s = open_menu(b, server, "?seed=7&lang=en")
            again = shot(b, shots, "menu-after-lesson")
            check(s is not None and s["prefs"].get("highscore") == mark and
                  differing(menu, again) > 0.001,
                  f"a reload keeps the store (mark {mark}) and the menu shows it")

        # A tab killed while a save is copied to IndexedDB keeps the old or the new store.
        kept = s and s["prefs"].get("highscore")
        outcomes = []
        for n, delay_ms in enumerate((0, 2, 5, 10, 20)):
            b.evaluate(f"FS.writeFile('{STORE}/store.json', '{{\"highscore\": {n + 1}}}'); "
                       f"Module.kidsumsPersist(); new Promise(r => setTimeout(r, {delay_ms}))")
            b.crash()
            s = open_menu(b, server, "?seed=7&lang=en")
            got = s and s["prefs"].get("highscore")
            outcomes.append(got)
            broken = [f for f in b.evaluate(f"FS.readdir('{STORE}')") if "broken" in f]
            if got not in (kept, n + 1) or broken:
                break
            kept = got
        check(len(outcomes) == 5 and not broken,
              f"a tab killed during a save keeps the old or the new store ({outcomes})")

        for lang in ("ar", "ja"):
            s = open_menu(b, server, f"?seed=7&lang={lang}")
            picture = shot(b, shots, f"menu-{lang}")
            check(s is not None and colours(picture) > 200 and differing(menu, picture) > 0.01,
                  f"?lang={lang} draws a menu of its own")

        # A store that cannot be read is set aside and the game starts from an empty one.
        b.evaluate(f"FS.writeFile('{STORE}/store.json', '{{\"highscore\": '); "
                   "Module.kidsumsPersist()")
        b.wait_for("new Promise(r => setTimeout(() => r(true), 500))")
        s = open_menu(b, server, "?seed=7&lang=en")
        files = b.evaluate(f"FS.readdir('{STORE}')")
        check(s is not None and "highscore" not in s["prefs"] and "store.json.broken" in files,
              f"a broken store is kept aside and the game starts ({files})")

        # The game's notices (a picture or voice it could not find, no sound) and exceptions.
        troubles = [m for m in b.console if m.startswith(("kidsums:", "exception:"))
                    and "store file store.json is broken" not in m]  # the one made above
        check(not troubles, f"no notice or exception on the console ({troubles[:3]})")

        cached = b.wait_for(
            "caches.keys().then(k => k.length == 1 && caches.open(k[0]))"
            ".then(c => c && c.keys()).then(r => r && r.length >= 10)", 20)
        server.stop()
        s = open_menu(b, server, "?lang=en")
        offline = shot(b, shots, "menu-offline")
        check(bool(cached) and s is not None and colours(offline) > 200,
              "with the server stopped the game still starts")
    finally:
        b.close()
    print(f"screenshots in {shots}")
    if failures:
        print(f"{len(failures)} of the browser checks failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
