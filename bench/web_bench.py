#!/usr/bin/env python3
"""Measures the browser edition in Debian's headless chromium: the bytes fetched before the
first frame and in all (as served, and as a gzip-compressing server would send them), the time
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


def fetched(b):
    """The files fetched so far: url -> bytes, from the DevTools network events."""
    urls, sizes = {}, {}
    for e in b.events:
        m, p = e.get("method"), e.get("params", {})
        if m == "Network.responseReceived":
            urls[p["requestId"]] = p["response"]["url"]
        elif m == "Network.loadingFinished":
            sizes[p["requestId"]] = p["encodedDataLength"]
    return {urls[r]: n for r, n in sizes.items() if r in urls}


def gzipped(dist, urls):
    total = 0
    for url in urls:
        name = url.split("?")[0].rsplit("/", 1)[-1] or "index.html"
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
        before = fetched(b)
        time.sleep(3)  # the service worker caches everything
        everything = fetched(b)
        everything.update(before)
        print(f"bytes before the first frame: {mb(sum(before.values()))} as served, "
              f"{mb(gzipped(dist, before))} gzip-compressed ({len(before)} files)")
        print(f"bytes in all:                 {mb(sum(everything.values()))} as served, "
              f"{mb(gzipped(dist, everything))} gzip-compressed ({len(everything)} files)")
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
