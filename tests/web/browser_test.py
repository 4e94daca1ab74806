"""Tevrin's page in headless Chromium, served on 127.0.0.1.

    /usr/bin/python3 tests/web/browser_test.py PAGE_DIR LINUX_TEVRIN [SHOTS_DIR]

Opens two DOS saves through the page's "Open saves" control, opens the first on the board,
adds the compass and drags the purse to its right end, saves with "Yes" and downloads the
changed save through the page's button. The downloaded bytes must equal those the Linux
build's `tevrin import` writes for the same edit, the page's copy must hold the one-time
backup of the original, the saves must still be there after a reload (the browser's
storage), and every request the page made must be to its own origin. The first frame's
time is printed. With SHOTS_DIR, the page with the chooser and with the board is saved
there as web_chooser.png and web_board.png.
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from places import places  # noqa: E402

# Hang limits only: each step takes a second or two, and these are far above what even a
# loaded 2-core machine needs (a cold page compiles 8 MB of WebAssembly first), so they fire
# only when the page is stuck.
LOAD_LIMIT = 180
STEP_LIMIT = 60

EDIT = {"format": "tevrin-save 1", "specialItems": {"compass": True}, "money": {"value": 32767}}
CHOOSER_BACKGROUND = [166, 89, 77]  # the chooser's backdrop at (55, 300)


def fail(message):
    raise SystemExit("browser test: " + message)


def wait_until(what, check, limit=STEP_LIMIT):
    end = time.monotonic() + limit
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            fail("gave up waiting for " + what)
        time.sleep(0.1)


def put_save(folder, slot, description):
    """The template save as _SAVE<slot>.DAT with its description (as the end-to-end tests do)."""
    path = os.path.join(folder, "_SAVE%s.DAT" % slot)
    shutil.copyfile(os.path.join(ROOT, "resources", "NEWSAVDI.DAT"), path)
    with open(path, "r+b") as f:
        f.write(description.encode("ascii") + b"\0")
    return path


def expected_after_edit(tevrin, save, work):
    """The save as the Linux build writes it after the same edit."""
    folder = os.path.join(work, "linux")
    os.mkdir(folder)
    target = os.path.join(folder, os.path.basename(save))
    shutil.copyfile(save, target)
    subprocess.run([tevrin, "import", "-", target], input=json.dumps(EDIT).encode(), check=True,
                   stdout=subprocess.DEVNULL)
    with open(target, "rb") as f:
        return f.read()


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def browser(downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=1400,1000",
                     "--no-first-run", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    return driver


class Page:
    def __init__(self, driver):
        self.driver = driver
        self.canvas = driver.find_element(By.ID, "canvas")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def pixel(self, x, y):
        return self.js("return Array.from(arguments[0].getContext('2d').getImageData(arguments[1], arguments[2], 1, 1)"
                       ".data.slice(0, 3));", self.canvas, x, y)

    def offset(self, x, y):
        """The program's pixel (x, y) as an offset from the canvas's centre, in CSS pixels."""
        width, height = self.js("const r = arguments[0].getBoundingClientRect(); return [r.width, r.height];",
                                self.canvas)
        return ((x + 0.5) * width / 640 - width / 2, (y + 0.5) * height / 400 - height / 2)

    def click(self, x, y):
        ActionChains(self.driver).move_to_element_with_offset(self.canvas, *self.offset(x, y)).click().perform()

    def drag(self, x1, y1, x2, y2):
        chain = ActionChains(self.driver).move_to_element_with_offset(self.canvas, *self.offset(x1, y1))
        chain.click_and_hold().pause(0.2)
        for step in range(1, 9):
            chain.move_to_element_with_offset(self.canvas, *self.offset(x1 + (x2 - x1) * step // 8, y1)).pause(0.05)
        chain.release().perform()

    def frame(self):
        return self.js("return arguments[0].toDataURL();", self.canvas)

    def wait_changed(self, what, before):
        wait_until(what, lambda: self.frame() != before)
        # Settled: two looks a moment apart agree.
        wait_until(what + " to settle", lambda: self.frame() == self.frame_after(0.3))

    def frame_after(self, seconds):
        time.sleep(seconds)
        return self.frame()

    def file(self, path):
        """A file of the page's file system, or None."""
        data = self.js("try { return Array.from(FS.readFile(arguments[0])); } catch (e) { return null; }", path)
        return None if data is None else bytes(data)


def start(driver, url):
    driver.get(url)
    page = Page(driver)
    wait_until("the first frame", lambda: page.js("return window.tevrinFirstFrameMs;") is not None, LOAD_LIMIT)
    return page


def centre(name):
    x1, y1, x2, y2 = places()[name]
    return (x1 + x2) // 2, (y1 + y2) // 2


def main():
    if len(sys.argv) not in (3, 4):
        fail("usage: browser_test.py PAGE_DIR LINUX_TEVRIN [SHOTS_DIR]")
    page_dir, tevrin = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) == 4 else None
    work = tempfile.mkdtemp(prefix="tevrin-web-")
    server = serve(page_dir)
    driver = None
    try:
        uploads = os.path.join(work, "uploads")
        downloads = os.path.join(work, "downloads")
        os.mkdir(uploads)
        os.mkdir(downloads)
        first = put_save(uploads, "001", "Browser test party")
        second = put_save(uploads, "002", "Second party")
        with open(first, "rb") as f:
            original = f.read()
        expected = expected_after_edit(tevrin, first, work)
        if expected == original:
            fail("the Linux build's edit changed nothing")

        origin = "http://127.0.0.1:%d" % server.server_address[1]
        driver = browser(downloads)
        page = start(driver, origin + "/")
        print("first frame after %d ms" % page.js("return window.tevrinFirstFrameMs;"))

        # Both saves through "Open saves": the chooser lists them.
        before = page.frame()
        driver.find_element(By.ID, "files").send_keys(first + "\n" + second)
        wait_until("the chooser", lambda: page.pixel(55, 300) == CHOOSER_BACKGROUND)
        page.wait_changed("the chooser's list", before)
        if shots:
            driver.save_screenshot(os.path.join(shots, "web_chooser.png"))

        before = page.frame()
        page.click(320, 158)  # the first row
        wait_until("the board", lambda: page.pixel(55, 300) not in (CHOOSER_BACKGROUND, [0, 0, 0]))
        page.wait_changed("the board", before)
        if shots:
            driver.save_screenshot(os.path.join(shots, "web_board.png"))

        print("idle on the board: %.1f %% of one core" % idle_load(driver))

        for name in ("COMPASS", "MONEY"):
            before = page.frame()
            page.click(*centre(name))
            page.wait_changed(name.lower(), before)
        before = page.frame()
        page.drag(300, 226, 571, 226)  # the purse bar to its right end
        page.wait_changed("the purse", before)
        before = page.frame()
        page.click(*centre("SAVE"))
        page.wait_changed("the save question", before)
        page.click(235, 245)  # "Yes"

        button = wait_until("the changed save's button", lambda: driver.find_elements(
            By.CSS_SELECTOR, "#changed button[data-name='_SAVE001.DAT']"))
        button[0].click()
        target = os.path.join(downloads, "_SAVE001.DAT")
        wait_until("the download", lambda: os.path.exists(target) and not any(
            n.endswith(".crdownload") for n in os.listdir(downloads)))
        with open(target, "rb") as f:
            downloaded = f.read()
        if downloaded != expected:
            fail("the downloaded save differs from the Linux build's (%d bytes, %d expected)"
                 % (len(downloaded), len(expected)))
        if page.file("/saves/_SAVE001.BAK") != original:
            fail("the page's copy has no one-time backup of the original save")

        # A reload keeps the saves: the browser's storage.
        requests = requests_made(driver)
        page = start(driver, origin + "/")
        if page.file("/saves/_SAVE001.DAT") != expected:
            fail("after a reload the page's copy of the save is not the saved one")
        if page.file("/saves/_SAVE002.DAT") is None:
            fail("after a reload the second save is gone")

        requests += requests_made(driver)
        if not any(url.endswith("/tevrin.wasm") for url in requests):
            fail("the browser's log shows no request for tevrin.wasm: the log is not read right")
        outside = [url for url in requests
                   if not url.startswith(origin + "/") and not url.startswith(("blob:", "data:"))]
        if outside:
            fail("requests outside the page's origin: " + ", ".join(sorted(set(outside))))
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            fail("the page reported errors: " + "; ".join(errors))
        print("browser test: ok")
    finally:
        if driver is not None:
            driver.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def idle_load(driver, seconds=5):
    """The page's main-thread work while nothing happens, in per cent of one core (a figure
    printed, never a pass/fail condition)."""
    def busy():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return {m["name"]: m["value"] for m in metrics}["TaskDuration"]
    driver.execute_cdp_cmd("Performance.enable", {})
    start, started = busy(), time.monotonic()
    time.sleep(seconds)
    return 100 * (busy() - start) / (time.monotonic() - started)


def requests_made(driver):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


if __name__ == "__main__":
    main()
