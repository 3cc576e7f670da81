#!/usr/bin/env python3
"""Measures the browser edition in Debian's headless chromium: the bytes fetched before the
first frame and in all (as the server sent them, and as a gzip-compressing server would), the time
from navigation to the first frame with a cold and a warm cache, the processor time of the page
while the menu waits, and the module's size.

    web_bench.py DIST
"""
import gzip
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
from cdp import Browser, Server  # noqa: E402


def gzipped(dist, paths):
    total = 0
    for path in paths:
        name = path.rsplit("/", 1)[-1] or "index.html"
        f = dist / name
        if f.is_file():
            total += len(gzip.compress(f.read_bytes(), 9))
    return total


def cpu_seconds(pids):
    tick = os.sysconf("SC_CLK_TCK")
    total = 0
    for pid in pids:
        try:
            fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / tick
        except OSError:
            pass
    return total


def chromium_pids(root):
    pids = [root]
    for p in Path("/proc").iterdir():
        if p.name.isdigit():
            try:
                if int(p.joinpath("stat").read_text().rsplit(")", 1)[1].split()[1]) == root:
                    pids.append(int(p.name))
            except (OSError, ValueError, IndexError):
                pass
    return pids


def first_frame(b, url):
    b.navigate(url)
    # The page's performance.now() counts from the navigation.
    return b.wait_for("window.Module && Module.kidsumsFirstFrame", 60)


def mb(n):
    return f"{n / 1e6:.2f} MB"


def main():
    dist = Path(sys.argv[1])
    server = Server(str(dist))
    b = Browser(width=1024, height=640, scale=1)
    try:
        url = server.url("?lang=en&seed=1")
        cold = first_frame(b, url)
        before = dict(server.sent)
        time.sleep(5)  # the rest of the data, the manifest, the icons, the service worker's copies
        everything = dict(server.sent)
        for name, files in (("before the first frame", before), ("in all", everything)):
            print(f"bytes {name + ':':<24}{mb(sum(files.values()))} as served, "
                  f"{mb(gzipped(dist, files))} gzip-compressed ({len(files)} files, "
                  f"{', '.join(sorted(f.lstrip('/') or 'index.html' for f in files))})")
        warm = [first_frame(b, url) for _ in range(5)]
        print(f"navigation to first frame:    cold {cold:.0f} ms, warm {min(warm):.0f} ms best, "
              f"{sorted(warm)[2]:.0f} ms median of 5")
        time.sleep(2)
        pids = chromium_pids(b.proc.pid)
        b.call("Performance.enable")
        metrics = lambda: {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}
        m0, c0, t0 = metrics(), cpu_seconds(pids), time.time()
        time.sleep(10)
        m1, c1, t1 = metrics(), cpu_seconds(pids), time.time()
        page = (m1["TaskDuration"] - m0["TaskDuration"]) / (t1 - t0)
        print(f"idle menu, 10 s:              page's main thread {100 * page:.2f} % of a core, "
              f"all of chromium {100 * (c1 - c0) / (t1 - t0):.2f} %")
        wasm = dist / "kidsums.wasm"
        print(f"module:                       {mb(wasm.stat().st_size)} wasm, "
              f"{mb(len(gzip.compress(wasm.read_bytes(), 9)))} gzip-compressed; loader "
              f"{mb((dist / 'kidsums.js').stat().st_size)}, data "
              f"{mb((dist / 'kidsums.data').stat().st_size)}")
    finally:
        b.close()
        server.stop()


if __name__ == "__main__":
    main()
