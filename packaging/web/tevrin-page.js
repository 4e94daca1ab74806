// The page around Tevrin in the browser: it brings the player's saves into the program's
// folder (SAVES), keeps that folder in the browser's storage, offers each file the program
// writes for download (and, when it is a file of a folder opened with the File System Access
// API or a new one, writes it there after asking), and scales the 640 x 400 picture by whole
// numbers.
// Nothing leaves the player's machine: the page loads only its own files.
"use strict";

const SAVES = "/saves";             // the program's game folder in the page's file system
const MAX_FILE = 16 << 20;          // the largest file the program reads (MAIN.EXE)
const MAX_FOLDER_FILE = 1 << 20;    // from a game folder: MAIN.EXE and the small files (saves)
const TEMPORARY = ".tevrin-tmp-";   // the program's half-written files

const canvas = document.getElementById("canvas");
const storageNote = document.getElementById("storage");
const message = document.getElementById("message");
const changed = document.getElementById("changed");

let folderHandle = null;            // the folder opened with the File System Access API
const notWrittenBack = new Map();   // a file of the program's the folder lacks -> why it could not be written
const fromElsewhere = new Set();    // files of the page's copy that are not the folder's own
let stored = false;                 // SAVES is kept in the browser's storage
let running = false;
let written = Promise.resolve();    // the files the program wrote, taken one after another

// ---- The first frame: when the program first puts its picture on the canvas ----
window.tevrinFirstFrameMs = null;
const getContext = canvas.getContext.bind(canvas);
canvas.getContext = (...args) => {
    const context = getContext(...args);
    if (context && context.putImageData && !context.tevrinWatched) {
        const put = context.putImageData.bind(context);
        context.putImageData = (...putArgs) => {
            if (window.tevrinFirstFrameMs === null) {
                window.tevrinFirstFrameMs = performance.now();
                console.info("Tevrin: first frame after " + Math.round(window.tevrinFirstFrameMs) + " ms");
            }
            put(...putArgs);
        };
        context.tevrinWatched = true;
    }
    return context;
};

// ---- Whole-number scale, in device pixels ----
function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const stage = document.getElementById("stage").getBoundingClientRect();
    const scale = Math.max(1, Math.floor(Math.min(stage.width * ratio / 640, stage.height * ratio / 400)));
    canvas.style.setProperty("width", (640 * scale / ratio) + "px", "important");
    canvas.style.setProperty("height", (400 * scale / ratio) + "px", "important");
}
window.addEventListener("resize", fitCanvas);

// The right button belongs to the program, not to the browser's menu.
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

function say(text) {
    message.textContent = text;
}

// Says `text` about the file `name` the program wrote, then why the folder lacks each other
// file it could not take: a failed write-back stays in sight until that file is written there.
function sayAboutWritten(text, name) {
    const failures = [...notWrittenBack].filter(([other]) => other !== name).map(([, why]) => why);
    say([text, ...failures].join(" \u00b7 "));
}

// The folder the page's files now come from, with the names of its own files: the page's
// other files are never written "back" there.
function openedFolder(handle, own = []) {
    folderHandle = handle;
    notWrittenBack.clear();
    fromElsewhere.clear();
    if (!handle) return;
    for (const name of FS.readdir(SAVES))
        if (plainName(name) !== null && !own.includes(name)) fromElsewhere.add(name);
}

// A plain file name of the folder, or null (no path, no "..", no half-written file).
function plainName(name) {
    if (!name || name === "." || name === ".." || /[\/\\\0]/.test(name) || name.includes(TEMPORARY)) return null;
    return name;
}

function isBackup(name) {
    return /\.bak$/i.test(name);
}

// The one-time backup's name beside `name`, in its letter case: SAVE1.DAT gives SAVE1.BAK.
function backupName(name) {
    const dot = name.lastIndexOf(".");
    const stem = dot > 0 ? name.slice(0, dot) : name;
    const ext = dot > 0 ? name.slice(dot + 1) : "";
    return stem + (ext && ext === ext.toLowerCase() && ext !== ext.toUpperCase() ? ".bak" : ".BAK");
}

function exists(path) {
    try {
        return FS.isFile(FS.stat(path).mode);
    } catch (e) {
        return false;
    }
}

function keep() {
    if (!stored) return Promise.resolve();
    return new Promise((resolve) => FS.syncfs(false, (error) => {
        if (error) storageNote.textContent = "Could not store the saves in this browser: download what you change.";
        resolve();
    }));
}

// ---- Bringing files in ----
// files: [{name, bytes}] written into SAVES, then shown to the program like a drop onto
// its window: one file opens that save, several show the folder's saves. Unless they are the
// opened folder's own, they are never written "back" into that folder, and a failed write-back
// of a file they replace is no longer the page's to offer.
async function bringIn(files, folderOwn = false) {
    const taken = [];
    for (const file of files) {
        const name = plainName(file.name);
        if (name === null || file.bytes.length > MAX_FILE) continue;
        FS.writeFile(SAVES + "/" + name, file.bytes);
        taken.push(name);
        if (!folderOwn) {
            fromElsewhere.add(name);
            notWrittenBack.delete(name);
        }
    }
    if (taken.length === 0) {
        say("No file to open.");
        return;
    }
    say(taken.length === 1 ? "Opened " + taken[0] : "Opened " + taken.length + " files");
    await keep();
    if (running) dropIntoProgram(taken.length === 1 ? SAVES + "/" + taken[0] : SAVES);
}

// Hands the path to the program as if dropped onto its window. Called straight, not through
// ccall: a ccall made while the program waits for its next event keeps the runtime alive
// until the program returns, and its end would then go unannounced.
function dropIntoProgram(path) {
    const bytes = new TextEncoder().encode(path + "\0");
    const at = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, at);
    Module._tevrin_drop(at);
    Module._free(at);
}

async function read(file) {
    return {name: file.name, bytes: new Uint8Array(await file.arrayBuffer())};
}

// The files at the top of a folder the program can use: MAIN.EXE and the small ones.
function fromFolder(file, name) {
    return /^main\.exe$/i.test(name) || file.size <= MAX_FOLDER_FILE;
}

document.getElementById("open-files").addEventListener("click", () => document.getElementById("files").click());
document.getElementById("files").addEventListener("change", async (event) => {
    const files = [...event.target.files];
    event.target.value = "";
    await bringIn(await Promise.all(files.map(read)));
});

document.getElementById("open-folder").addEventListener("click", async () => {
    if (!window.showDirectoryPicker) {
        document.getElementById("folder").click();
        return;
    }
    let handle;
    try {
        handle = await window.showDirectoryPicker({mode: "readwrite"});
    } catch (e) {
        return; // the player cancelled
    }
    const files = [];
    for await (const entry of handle.values()) {
        if (entry.kind !== "file") continue;
        const file = await entry.getFile();
        if (fromFolder(file, entry.name)) files.push(await read(file));
    }
    openedFolder(handle, files.map((file) => file.name));
    await bringIn(files, true);
});
document.getElementById("folder").addEventListener("change", async (event) => {
    // Only the folder's own files, not those of its subfolders.
    const files = [...event.target.files].filter((f) => f.webkitRelativePath.split("/").length === 2 &&
                                                        fromFolder(f, f.name));
    event.target.value = "";
    openedFolder(null);
    await bringIn(await Promise.all(files.map(read)));
});

// Drag and drop: files, or a folder's own files.
let dragDepth = 0;
document.addEventListener("dragenter", (event) => {
    event.preventDefault();
    if (++dragDepth === 1) document.body.classList.add("dragging");
});
document.addEventListener("dragleave", () => {
    if (--dragDepth === 0) document.body.classList.remove("dragging");
});
document.addEventListener("dragover", (event) => event.preventDefault());
document.addEventListener("drop", async (event) => {
    event.preventDefault();
    dragDepth = 0;
    document.body.classList.remove("dragging");
    const entries = [...event.dataTransfer.items].map((item) => item.webkitGetAsEntry && item.webkitGetAsEntry());
    const files = [];
    for (const [i, entry] of entries.entries()) {
        if (entry && entry.isDirectory) {
            const children = await new Promise((resolve) => entry.createReader().readEntries(resolve, () => resolve([])));
            for (const child of children) {
                if (!child.isFile) continue;
                const file = await new Promise((resolve, reject) => child.file(resolve, reject));
                if (fromFolder(file, child.name)) files.push(await read(file));
            }
        } else {
            const file = event.dataTransfer.files[i];
            if (file) files.push(await read(file));
        }
    }
    await bringIn(files);
});

// ---- Files the program wrote ----
function download(name, bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The changed file's button: downloads what the folder holds under that name now.
function listChanged(name) {
    let button = [...changed.children].find((b) => b.dataset.name === name);
    if (!button) {
        if (changed.children.length === 0) changed.append("Changed:");
        button = document.createElement("button");
        button.className = "download";
        button.dataset.name = name;
        button.textContent = "\u2193 " + name;
        button.title = "Download " + name;
        button.addEventListener("click", () => {
            if (exists(SAVES + "/" + name)) download(name, FS.readFile(SAVES + "/" + name));
        });
        changed.append(button);
    }
}

// Writes the changed file back into the folder the player opened, after asking. When the
// folder has no backup of it yet, its file as it is there now becomes that one-time backup
// (not the page's own, which may be of another file once held under the same name).
async function writeBack(name) {
    if (!folderHandle || isBackup(name) || fromElsewhere.has(name)) return;
    if (!window.confirm("Write " + name + " back into the folder \u201c" + folderHandle.name + "\u201d?")) return;
    try {
        const backup = backupName(name);
        const hasBackup = await folderHandle.getFileHandle(backup).then(() => true, () => false);
        const current = hasBackup ? null : await folderHandle.getFileHandle(name).then((h) => h.getFile(), () => null);
        if (current) await writeInto(folderHandle, backup, new Uint8Array(await current.arrayBuffer()));
        await writeInto(folderHandle, name, FS.readFile(SAVES + "/" + name));
        notWrittenBack.delete(name);
        sayAboutWritten("Wrote " + name + " into " + folderHandle.name, name);
    } catch (e) {
        notWrittenBack.set(name, "Could not write " + name + " into " + folderHandle.name + ": " + e.message);
        sayAboutWritten(notWrittenBack.get(name), name);
    }
}

async function writeInto(folder, name, bytes) {
    const handle = await folder.getFileHandle(name, {create: true});
    const writable = await handle.createWritable();
    await writable.write(bytes);
    await writable.close();
}

async function takeWritten(name) {
    await keep();
    if (isBackup(name)) return;
    listChanged(name);
    sayAboutWritten("Changed " + name + ": download it with its button", name);
    await writeBack(name);
}

// ---- The program ----
// Its code is fetched and compiled from here on, while tevrin.js still loads.
const compiled = WebAssembly.compileStreaming(fetch("tevrin.wasm", {credentials: "same-origin"}));

var Module = {
    canvas: canvas,
    instantiateWasm: (imports, receive) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((error) => say("Tevrin could not start: " + error));
        return {};
    },
    arguments: [SAVES],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // Each file the program wrote in full (the program's SAVE, its cheats, its dumps), taken
    // after those before it: written back in the order the program wrote them.
    fileWritten: (path) => {
        if (!path.startsWith(SAVES + "/")) return;
        const name = path.slice(SAVES.length + 1);
        if (plainName(name) === null || !exists(path)) return; // a temporary file, since renamed
        written = written.then(() => takeWritten(name)).catch((error) => console.error(error));
    },
    // A file the program opens for the player (a text dump, About's DUMP): downloaded.
    offerFile: (path) => {
        const name = path.slice(path.lastIndexOf("/") + 1);
        if (exists(path)) download(name, FS.readFile(path));
    },
    onExit: () => say("Tevrin has ended: reload the page to start it again."),
    onRuntimeInitialized: () => {
        FS.mkdir(SAVES);
        const start = () => {
            window.tevrinMainMs = performance.now(); // the program starts: the page's part is done
            running = true;
            fitCanvas();
            Module.callMain(Module.arguments);
        };
        const lost = "This browser keeps nothing for this page: download your changed saves, " +
                     "they are lost when the page is closed or reloaded.";
        if (typeof indexedDB === "undefined") {
            storageNote.textContent = lost;
            start();
            return;
        }
        FS.mount(IDBFS, {}, SAVES);
        FS.syncfs(true, (error) => {
            stored = !error;
            storageNote.textContent = stored ? "Saves are kept in this browser until you remove them." : lost;
            start();
        });
    },
};
fitCanvas();
