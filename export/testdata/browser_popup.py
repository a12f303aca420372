#!/usr/bin/env python3
"""Exports the demo map as a page with the shipped template, opens it in headless Chromium,
moves the mouse over a legend square and reads the pop-up.

usage: browser_popup.py QALCLI DATA_FOLDER WORK_FOLDER
Exit 0 when every picture of the page loaded and the pop-up shows a legend of the map,
77 when Chromium is not installed."""

import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import time
import urllib.request


def fail(text):
    print("browser test: " + text, file=sys.stderr)
    sys.exit(1)


class DevTools:
    """Just enough of a WebSocket client to speak the DevTools protocol."""

    def __init__(self, url):
        m = re.match(r"ws://([^:/]+):(\d+)(/.*)", url)
        self.sock = socket.create_connection((m.group(1), int(m.group(2))), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(
            ("GET %s HTTP/1.1\r\nHost: %s:%s\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n"
             % (m.group(3), m.group(1), m.group(2), key)).encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                fail("DevTools closed the connection")
            reply += chunk
        if b" 101 " not in reply.split(b"\r\n")[0]:
            fail("DevTools refused the WebSocket: " + reply.split(b"\r\n")[0].decode())
        self.buffer = reply.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(65536)
            if not chunk:
                fail("DevTools closed the connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def _frame(self):
        head = self._read(2)
        length = head[1] & 0x7F
        if length == 126:
            length = struct.unpack(">H", self._read(2))[0]
        elif length == 127:
            length = struct.unpack(">Q", self._read(8))[0]
        return head[0] & 0x0F, self._read(length)

    def call(self, method, **params):
        self.next_id += 1
        payload = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        mask = os.urandom(4)
        header = bytes([0x81])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        else:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)
        text = b""
        while True:
            opcode, data = self._frame()
            text += data
            if opcode == 0x8:
                fail("DevTools closed the connection")
            if opcode in (0x1, 0x0):
                try:
                    message = json.loads(text)
                except ValueError:
                    continue  # a fragmented message goes on
                text = b""
                if message.get("id") == self.next_id:
                    if "error" in message:
                        fail(method + ": " + str(message["error"]))
                    return message["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result["result"].get("value")


def main():
    qalcli, data, work = sys.argv[1:4]
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        print("browser test: chromium is not installed", file=sys.stderr)
        return 77
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shutil.copytree(os.path.join(data, "Export"), os.path.join(work, "Export"))
    shutil.copytree(os.path.join(data, "Tiles"), os.path.join(work, "Tiles"))
    shutil.copy(os.path.join(data, "export.cfg"), work)
    # One legend holds what would break out of the script string if it were not escaped, and
    # markup meant for the pop-up.
    with open(os.path.join(data, "Maps", "demo.arm"), "rb") as f:
        content = f.read()
    tricky = b'Pozor: "a\'b" \\ <b>x</b> &amp;\r\n'
    content, n = re.subn(rb"(\r\n8 )[^\r]*\r\n", lambda m: m.group(1) + tricky, content, count=1)
    if n != 1:
        fail("the demo map has no legend 8 to change")
    demo = os.path.join(work, "demo.arm")
    with open(demo, "wb") as f:
        f.write(content)
    page = os.path.join(work, "Export", "demo.htm")
    subprocess.run([qalcli, "--home", work, "html", demo, page, "--scope", "whole"], check=True)
    dump = json.loads(subprocess.run([qalcli, "--home", work, "dump", demo], check=True,
                                     capture_output=True).stdout)
    legends = {re.sub(r"\s+", " ", l["Text"]).strip() for l in dump["Legends"]}

    args = [browser, "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + os.path.join(work, "profile"), "--remote-debugging-port=0",
            "--window-size=1200,900", "about:blank"]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
    proc = subprocess.Popen(args, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    try:
        port = None
        deadline = time.time() + 20
        while time.time() < deadline and port is None:
            line = proc.stderr.readline()
            if not line and proc.poll() is not None:
                fail("chromium ended before it listened")
            m = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if m:
                port = m.group(1)
        if port is None:
            fail("chromium did not start its DevTools")
        with urllib.request.urlopen("http://127.0.0.1:%s/json" % port, timeout=10) as r:
            targets = [t for t in json.load(r) if t.get("type") == "page"]
        tools = DevTools(targets[0]["webSocketDebuggerUrl"])
        tools.call("Page.enable")
        tools.call("Page.navigate", url="file://" + page)
        deadline = time.time() + 15
        while time.time() < deadline:
            if tools.evaluate("document.readyState") == "complete":
                break
            time.sleep(0.1)
        else:
            fail("the page did not finish loading")

        broken = tools.evaluate(
            "Array.from(document.images).filter(i => !i.complete || i.naturalWidth == 0)"
            ".map(i => i.getAttribute('src')).slice(0, 5)")
        count = tools.evaluate("document.images.length")
        if count < 100 or broken:
            fail("%d pictures, not shown: %s" % (count, broken))

        def hover(selector):
            where = tools.evaluate(
                "(() => { const a = Array.from(document.querySelectorAll('a[onmouseover]'))"
                ".find(e => e.getAttribute('onmouseover').includes(%s)); if (!a) return null;"
                " a.scrollIntoView({block: 'center'}); const r = a.getBoundingClientRect();"
                " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % json.dumps(selector))
            if not where:
                fail("no legend square with %r on the page" % selector)
            for x, y in ((2, 2), tuple(where)):
                tools.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            shown = tools.evaluate(
                "window.qalPopup ? [qalPopup.style.visibility, qalPopup.innerText,"
                " qalPopup.getElementsByTagName('b').length] : null")
            if not shown or shown[0] != "visible":
                fail("no pop-up after the mouse went over the legend: %s" % shown)
            tools.call("Input.dispatchMouseEvent", type="mouseMoved", x=2, y=2)
            if tools.evaluate("qalPopup.style.visibility") != "hidden":
                fail("the pop-up stays after the mouse left the square")
            return re.sub(r"\s+", " ", shown[1]).strip(), shown[2]

        text, _ = hover("overlib('")
        if text not in legends:
            fail("the pop-up shows %r, which is no legend of the map" % text)
        print("pop-up: " + text)
        text, bold = hover("Pozor")
        if text != 'Pozor: "a\'b" \\ x &' or bold < 1:
            fail("the escaped legend shows as %r with %d bold parts" % (text, bold))
        print("pop-up: " + text)
        return 0
    finally:
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    sys.exit(main())
