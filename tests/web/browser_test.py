"""Tevrin's page in headless Chromium, served on 127.0.0.1.

    /usr/bin/python3 tests/web/browser_test.py PAGE_DIR LINUX_TEVRIN [SHOTS_DIR]

Opens two DOS saves, a ScummVM save (made by the tests' save maker beside LINUX_TEVRIN, or
$TEVRIN_SCUMMVM_MAKER) and a MAIN.EXE through the page's "Open saves" control. On the first
DOS save: adds the compass, drags the purse to its right end, turns on the invincibility
cheat, saves with "Yes" and downloads the changed save and MAIN.EXE through the page's
buttons; then the dump chord (Escape held, right button) downloads the text dump. After a
reload, the ScummVM save gets the purse edit and is downloaded. Then "Open the game's folder"
opens a folder of the browser's private file system (standing in for the player's pick) that
holds another _SAVE001.DAT and a MAIN.EXE; the program shows the chooser, the save is opened:
the purse edit, then the compass and the invincibility cheat, then both switched off again
while the folder refuses to have its save written; each saved with "Yes", each changed file
written back into the folder after the page asked. Then the compass is added to a save brought
in through "Open saves" under the folder's save's name, and to _SAVE002.DAT, which the page held
before the folder was opened: neither is written into the folder. "Cancel" on the chooser then
ends the program (a program handed files while it runs ends as any).
Each download and each file written into the folder must equal, byte for byte, what the Linux
build writes for the same edit (`tevrin import`, `tevrin dump`); the page's copies must hold
the one-time backups of the originals, and the folder, from its first write on, the one-time
backups of its own originals; a file the folder refused must be left as it was there, the page
must say so (also when another file was written back after it) and still offer the changed
file for download; the page must not ask to write "back" a file that is not the folder's own
(nor still name a refused save it no longer has); the saves must still be there after the
reload (the browser's storage); the page must say that the program has ended; and every request
the page made must be to its own origin. The first frame's time is printed. With SHOTS_DIR, the
page with the chooser and with the board is saved there as web_chooser.png and web_board.png.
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
from selenium.webdriver.common.keys import Keys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from places import places  # noqa: E402

# Hang limits only: each step takes a second or two, and these are far above what even a
# loaded 2-core machine needs (a cold page compiles 8 MB of WebAssembly first), so they fire
# only when the page is stuck.
LOAD_LIMIT = 180
STEP_LIMIT = 60

# The board's edits below: on the ScummVM save (which has the compass) the purse dragged
# full; on the DOS save also the compass and the invincibility cheat, which patches MAIN.EXE.
PURSE_EDIT = {"format": "tevrin-save 1", "money": {"value": 32767}}
DOS_EDIT = {**PURSE_EDIT, "specialItems": {"compass": True}, "cheats": {"invincible": True}}
SWITCHED_OFF = {"format": "tevrin-save 1", "specialItems": {"compass": False}, "cheats": {"invincible": False}}
CHOOSER_BACKGROUND = [166, 89, 77]  # the chooser's backdrop at (55, 300)
ENDED = "Tevrin has ended: reload the page to start it again."


def executable_with_cheat_sites():
    """A MAIN.EXE with the three places the cheats patch, apart from each other."""
    def filler(n):
        return b"A" * n
    return (filler(100) + bytes.fromhex("5EFC26897F392683") + filler(60) + bytes.fromhex("5EFC26897F3DEB12")
            + filler(60) + bytes.fromhex("5EFC2601473D2683") + filler(100))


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


def read(path):
    with open(path, "rb") as f:
        return f.read()


def linux_result(tevrin, files, edit, work, name):
    """The Linux build's files after `tevrin import` of the edit into the first of `files`
    (copied into a folder of their own): {file name: bytes}, with the text dump as DUMP."""
    folder = os.path.join(work, name)
    os.mkdir(folder)
    for path in files:
        shutil.copyfile(path, os.path.join(folder, os.path.basename(path)))
    target = os.path.join(folder, os.path.basename(files[0]))
    subprocess.run([tevrin, "import", "-", target], input=json.dumps(edit).encode(), check=True,
                   stdout=subprocess.DEVNULL)
    result = {n: read(os.path.join(folder, n)) for n in os.listdir(folder)}
    result["DUMP"] = subprocess.run([tevrin, "dump", target], check=True, stdout=subprocess.PIPE).stdout
    return result


def folder_of(result):
    """The folder's files of linux_result's result."""
    return {name: data for name, data in result.items() if name != "DUMP"}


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
        self.wait_settled(what)

    def wait_settled(self, what):
        """Two looks a moment apart agree."""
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


def scummvm_maker(tevrin):
    maker = os.environ.get("TEVRIN_SCUMMVM_MAKER") or os.path.join(os.path.dirname(tevrin), "tests",
                                                                   "scummvm_save_maker")
    if not os.access(maker, os.X_OK):
        fail("no ScummVM save maker at " + maker)
    return maker


def click_each(page, *places):
    """Clicks each (what, x, y) in turn, each time until the board shows the change."""
    for what, x, y in places:
        before = page.frame()
        page.click(x, y)
        page.wait_changed(what, before)


def named(name):
    return (name.lower(), *centre(name))


HEALTH_PANEL = ("the health panel", 195, 330)
INVINCIBILITY = ("the invincibility box", 230, 205)


def open_row(page, y):
    """Opens the chooser's row at height y on the board."""
    before = page.frame()
    page.click(320, y)
    wait_until("the board", lambda: page.pixel(55, 300) not in (CHOOSER_BACKGROUND, [0, 0, 0]))
    page.wait_changed("the board", before)


def edit_on_board(page, dos):
    """PURSE_EDIT, or with `dos` DOS_EDIT, on the board, saved with "Yes"."""
    click_each(page, *map(named, ("COMPASS", "MONEY") if dos else ("MONEY",)))
    before = page.frame()
    page.drag(300, 226, 571, 226)  # the purse bar to its right end
    page.wait_changed("the purse", before)
    if dos:
        click_each(page, HEALTH_PANEL, INVINCIBILITY)
    save_with_yes(page)


def switch_compass_and_invincibility(page):
    click_each(page, named("COMPASS"), HEALTH_PANEL, INVINCIBILITY)
    save_with_yes(page)


def save_with_yes(page):
    before = page.frame()
    page.click(*centre("SAVE"))
    page.wait_changed("the save question", before)
    page.click(235, 245)  # "Yes"


FOLDER = "LOL"
REFUSAL = "this file is read-only"
# The page's folder picker and its question, replaced: the picker gives a folder of the
# browser's private file system (a real directory handle) filled with the given files, and
# each question is answered "yes" and kept in window.tevrinAsked. Each message the page shows
# is kept in window.tevrinSaid, and from then on a file named window.tevrinRefused cannot be
# opened for writing.
PICK_FOLDER = """
const [name, files, refusal, done] = arguments;
(async () => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry(name, {recursive: true}).catch(() => {});
    const folder = await root.getDirectoryHandle(name, {create: true});
    for (const [file, bytes] of Object.entries(files)) {
        const writable = await (await folder.getFileHandle(file, {create: true})).createWritable();
        await writable.write(new Uint8Array(bytes));
        await writable.close();
    }
    window.showDirectoryPicker = async () => folder;
    window.tevrinAsked = [];
    window.confirm = (question) => window.tevrinAsked.push(question) > 0;
    window.tevrinSaid = [];
    new MutationObserver((changes) => changes.forEach((change) => change.addedNodes.forEach(
        (node) => window.tevrinSaid.push(node.textContent)))).observe(document.getElementById("message"),
                                                                       {childList: true});
    const createWritable = FileSystemFileHandle.prototype.createWritable;
    FileSystemFileHandle.prototype.createWritable = function (...args) {
        if (this.name === window.tevrinRefused)
            return Promise.reject(new DOMException(refusal, "NoModificationAllowedError"));
        return createWritable.apply(this, args);
    };
})().then(() => done(null), (e) => done(String(e)));
"""
READ_FOLDER = """
const [name, done] = arguments;
(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle(name);
    const files = {};
    for await (const entry of folder.values())
        files[entry.name] = Array.from(new Uint8Array(await (await entry.getFile()).arrayBuffer()));
    return files;
})().then(done, (e) => done(String(e)));
"""


def folder_files(page):
    files = page.driver.execute_async_script(READ_FOLDER, FOLDER)
    if not isinstance(files, dict):
        fail("the private folder could not be read: %s" % files)
    return {name: bytes(data) for name, data in files.items()}


def written_back(page, edit, names, wanted, expected):
    """Makes the board's edit (saved with "Yes") and checks that the page asked once before
    writing back each of the files `names` (in the order the program writes them), said `wanted`
    when done, and left the folder holding `expected`."""
    page.js("window.tevrinSaid = []; window.tevrinAsked = [];")
    edit()

    def told(name):
        return ("Wrote %s into " % name, "Could not write %s into " % name)
    wait_until("the write-back", lambda: (lambda said: all(any(t in s for s in said for t in told(n))
                                                           for n in names))(page.js("return window.tevrinSaid;")))
    said = page.driver.find_element(By.ID, "message").text
    if said != wanted:
        fail("the page said \"%s\" instead of \"%s\"" % (said, wanted))
    asked = page.js("return window.tevrinAsked;")
    if asked != ["Write %s back into the folder \u201c%s\u201d?" % (n, FOLDER) for n in names]:
        fail("the page did not ask once before each write into the folder: %s" % asked)
    files = folder_files(page)
    for name in sorted(set(files) | set(expected)):
        expect_equal("the folder's " + name, files.get(name, b""), expected.get(name, b""))


def not_written_back(page, name, expected):
    """Adds the compass to the save `name` on the board, saves with "Yes" and checks that the
    page, without asking, said only that it changed and left the folder holding `expected`."""
    page.js("window.tevrinSaid = []; window.tevrinAsked = [];")
    click_each(page, named("COMPASS"))
    save_with_yes(page)
    changed = "Changed %s: download it with its button" % name
    wait_until("the page's message about " + name,
               lambda: any(s.startswith(changed) for s in page.js("return window.tevrinSaid;")))
    said = page.driver.find_element(By.ID, "message").text
    if said != changed:
        fail("the page said \"%s\" instead of \"%s\"" % (said, changed))
    if page.js("return window.tevrinAsked;"):
        fail("the page asked to write %s, not the folder's own, into the folder" % name)
    if folder_files(page) != expected:
        fail("the folder changed when %s, not the folder's own, was saved" % name)


def downloaded(driver, downloads, name):
    """Clicks the page's button for the changed file and returns the downloaded bytes."""
    button = wait_until(name + "'s button", lambda: driver.find_elements(
        By.CSS_SELECTOR, "#changed button[data-name='%s']" % name))
    button[0].click()
    return download_of(downloads, name)


def download_of(downloads, name):
    target = os.path.join(downloads, name)
    wait_until("the download of " + name, lambda: os.path.exists(target) and not any(
        n.endswith(".crdownload") for n in os.listdir(downloads)))
    data = read(target)
    os.remove(target)
    return data


def expect_equal(what, got, expected):
    if got != expected:
        fail("%s differs from the Linux build's (%d bytes, %d expected)" % (what, len(got), len(expected)))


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
        scummvm = os.path.join(uploads, "lol-cd.003")
        subprocess.run([scummvm_maker(tevrin), scummvm, "21", "gzip", "4", "Browser ScummVM party"], check=True)
        exe = os.path.join(uploads, "MAIN.EXE")
        with open(exe, "wb") as f:
            f.write(executable_with_cheat_sites())
        originals = {path: read(path) for path in (first, scummvm, exe)}
        dos = linux_result(tevrin, [first, exe], DOS_EDIT, work, "linux-dos")
        scummvm_expected = linux_result(tevrin, [scummvm], PURSE_EDIT, work, "linux-scummvm")["lol-cd.003"]
        # The game's folder after each SAVE there, as the Linux build leaves it: the purse edit,
        # then also the compass and the invincibility cheat, then those two switched off again.
        folder_save = put_save(work, "001", "Folder party")
        in_folder = {"_SAVE001.DAT": read(folder_save), "MAIN.EXE": originals[exe]}
        purse, cheat = (linux_result(tevrin, [folder_save, exe], edit, work, name)
                        for edit, name in ((PURSE_EDIT, "linux-folder1"), (DOS_EDIT, "linux-folder2")))
        switched_off = linux_result(tevrin, [os.path.join(work, "linux-folder2", name) for name in
                                             ("_SAVE001.DAT", "_SAVE001.BAK", "MAIN.EXE", "MAIN.BAK")],
                                    SWITCHED_OFF, work, "linux-folder3")
        if dos["_SAVE001.DAT"] == originals[first] or dos["MAIN.EXE"] == originals[exe] \
                or scummvm_expected == originals[scummvm] or switched_off["_SAVE001.DAT"] == cheat["_SAVE001.DAT"]:
            fail("the Linux build's edit changed nothing")

        origin = "http://127.0.0.1:%d" % server.server_address[1]
        driver = browser(downloads)
        # The first frame as a player sees it: the page opened in a browser that is already running.
        driver.get("about:blank")
        page = start(driver, origin + "/")
        print("first frame after %d ms (the program started after %d ms)"
              % tuple(page.js("return [window.tevrinFirstFrameMs, window.tevrinMainMs];")))

        # All four files through "Open saves" as soon as the first frame is up (at low load, during
        # the welcome picture's opening pause): the chooser lists the three saves.
        before = page.frame()
        driver.find_element(By.ID, "files").send_keys("\n".join((first, second, scummvm, exe)))
        wait_until("the chooser", lambda: page.pixel(55, 300) == CHOOSER_BACKGROUND)
        page.wait_changed("the chooser's list", before)
        if shots:
            driver.save_screenshot(os.path.join(shots, "web_chooser.png"))

        open_row(page, 158)  # the first row
        if shots:
            driver.save_screenshot(os.path.join(shots, "web_board.png"))

        print("idle on the board: %.1f %% of one core" % idle_load(driver))

        edit_on_board(page, dos=True)
        expect_equal("the downloaded save", downloaded(driver, downloads, "_SAVE001.DAT"), dos["_SAVE001.DAT"])
        expect_equal("the downloaded MAIN.EXE", downloaded(driver, downloads, "MAIN.EXE"), dos["MAIN.EXE"])
        if page.file("/saves/_SAVE001.BAK") != originals[first]:
            fail("the page's copy has no one-time backup of the original save")
        if page.file("/saves/MAIN.BAK") != originals[exe]:
            fail("the page's copy has no one-time backup of the original MAIN.EXE")

        # The dump chord: its text is downloaded at once.
        ActionChains(driver).key_down(Keys.ESCAPE).move_to_element_with_offset(page.canvas, *page.offset(320, 100)) \
            .context_click().key_up(Keys.ESCAPE).perform()
        expect_equal("the downloaded text dump", download_of(downloads, "_SAVE001.TXT"), dos["DUMP"])

        # A reload keeps the saves: the browser's storage.
        requests = requests_made(driver)
        page = start(driver, origin + "/")
        if page.file("/saves/_SAVE001.DAT") != dos["_SAVE001.DAT"]:
            fail("after a reload the page's copy of the save is not the saved one")
        if page.file("/saves/_SAVE002.DAT") is None:
            fail("after a reload the second save is gone")

        # The ScummVM save: the third row of the chooser the page starts with.
        wait_until("the chooser", lambda: page.pixel(55, 300) == CHOOSER_BACKGROUND)
        page.wait_settled("the chooser's list")
        open_row(page, 221)
        edit_on_board(page, dos=False)
        expect_equal("the downloaded ScummVM save", downloaded(driver, downloads, "lol-cd.003"), scummvm_expected)
        if page.file("/saves/lol-cd.003.bak") != originals[scummvm]:
            fail("the page's copy has no one-time backup of the original ScummVM save")

        # The game's folder through the page's own control: its save, opened from the chooser,
        # and MAIN.EXE are written back after asking at each SAVE that changes them, each
        # backed up once, from its original there. A save the folder refuses stays as it was
        # there; the page says so, also after MAIN.EXE is written back, and still offers the
        # changed save.
        error = driver.execute_async_script(PICK_FOLDER, FOLDER, {n: list(b) for n, b in in_folder.items()}, REFUSAL)
        if error:
            fail("the private folder could not be filled: " + error)
        driver.find_element(By.ID, "open-folder").click()
        wait_until("the chooser", lambda: page.pixel(55, 300) == CHOOSER_BACKGROUND)
        page.wait_settled("the chooser's list")
        open_row(page, 158)
        both = list(in_folder)  # the save, then MAIN.EXE: the order the program writes them
        wrote = "Wrote %s into " + FOLDER
        written_back(page, lambda: edit_on_board(page, dos=False), both[:1], wrote % both[0], folder_of(purse))
        written_back(page, lambda: switch_compass_and_invincibility(page), both, wrote % both[1], folder_of(cheat))
        page.js("window.tevrinRefused = '_SAVE001.DAT';")
        last = {**folder_of(switched_off), "_SAVE001.DAT": cheat["_SAVE001.DAT"]}
        written_back(page, lambda: switch_compass_and_invincibility(page), both,
                     wrote % "MAIN.EXE" + " \u00b7 Could not write _SAVE001.DAT into %s: %s" % (FOLDER, REFUSAL),
                     last)
        if page.file("/saves/_SAVE001.DAT") != switched_off["_SAVE001.DAT"]:
            fail("the page's copy of the save the folder refused is not the changed one")
        expect_equal("the downloaded save the folder refused", downloaded(driver, downloads, "_SAVE001.DAT"),
                     switched_off["_SAVE001.DAT"])

        # The page's other files are not written "back" into the folder: a save brought in under
        # the name of the folder's save (the page then no longer has the save the folder refused,
        # and stops naming it), and one it held before the folder was opened.
        before = page.frame()
        driver.find_element(By.ID, "files").send_keys(first)
        page.wait_changed("the save brought in on the board", before)
        not_written_back(page, "_SAVE001.DAT", last)
        before = page.frame()
        page.click(*centre("OTHER SAVE"))
        page.wait_changed("the chooser", before)
        open_row(page, 190)  # the second row: _SAVE002.DAT
        not_written_back(page, "_SAVE002.DAT", last)

        # "Cancel" on the chooser the program started with ends it: the page says so.
        before = page.frame()
        page.click(*centre("OTHER SAVE"))
        page.wait_changed("the chooser", before)
        page.click(480, 311)  # "Cancel"
        wait_until("the page's end message", lambda: driver.find_element(By.ID, "message").text == ENDED)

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
