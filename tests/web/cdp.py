"""Debian's chromium, headless, driven through the DevTools protocol; and a static file server
that can be stopped. Nothing here downloads a browser."""
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class Server:
    """Serves a folder on a free local port in a thread of its own."""

    def __init__(self, folder):
        handler = lambda *a, **k: Quiet(*a, directory=folder, **k)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.sent = {}  # path -> bytes of the bodies sent
        self.httpd.owner = self
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass

    def copyfile(self, source, outputfile):
        data = source.read()
        outputfile.write(data)
        sent = self.server.owner.sent
        path = self.path.split("?")[0]
        sent[path] = sent.get(path, 0) + len(data)


class Browser:
    """One headless chromium with one page, on a profile of its own that lives as long as it."""

    def __init__(self, width=1024, height=640, scale=1):
        self.profile = tempfile.mkdtemp(prefix="kidsums-chromium-")
        args = ["chromium", "--headless=new", "--no-sandbox", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu-sandbox", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
                f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
                "about:blank"]
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True)
        ws_url = None
        deadline = time.time() + 30
        while time.time() < deadline and not ws_url:
            line = self.proc.stderr.readline()
            m = re.search(r"DevTools listening on (ws://\S+)", line)
            if m:
                ws_url = m.group(1)
        if not ws_url:
            self.close()
            raise RuntimeError("chromium did not start its DevTools server")
        # Drain the rest of its log so that it never blocks on a full pipe.
        threading.Thread(target=lambda: self.proc.stderr.read(), daemon=True).start()
        port = re.search(r":(\d+)/", ws_url).group(1)
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
            page = next(t for t in json.load(r) if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []  # every console message of every page, in order
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        self.screen(width, height, scale)

    def screen(self, width, height, scale):
        """The viewport's size in CSS pixels and the device pixel ratio, as a turned phone's."""
        portrait = height > width
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False,
                  screenOrientation={"type": "portraitPrimary" if portrait else
                                     "landscapePrimary", "angle": 0 if portrait else 90})

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = self.receive()
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg["result"]
            self.events.append(msg)

    def receive(self):
        msg = json.loads(self.ws.recv())
        if msg.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                         for a in msg["params"]["args"]))
        elif msg.get("method") == "Runtime.exceptionThrown":
            d = msg["params"]["exceptionDetails"]
            self.console.append("exception: " + d.get("exception", {}).get("description",
                                                                            d.get("text", "")))
        return msg

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                      awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=30):
        """Polls until the expression is true; its last value."""
        deadline = time.time() + timeout
        while True:
            value = self.evaluate(expression)
            if value or time.time() > deadline:
                return value
            time.sleep(0.1)

    def navigate(self, url):
        """Loads the page and returns once its document is parsed, so that what is asked next
        is asked of the new page, not of the one before."""
        self.events.clear()
        self.call("Page.navigate", url=url)
        while not any(e.get("method") == "Page.domContentEventFired" for e in self.events):
            self.events.append(self.receive())

    def crash(self):
        """Kills the page's renderer, as a phone does with a tab in the background."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": "Page.crash", "params": {}}))
        time.sleep(0.5)

    def tap(self, x, y):
        """A finger's touch at CSS pixel (x, y) of the page, down then up."""
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            time.sleep(0.1)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)
            time.sleep(0.1)

    def screenshot(self, path):
        import base64
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
