// Where the phone keeps the saves, and which tab may play.
//
// The saves live in IndexedDB, one record per file, written in a transaction of its own the moment
// the game writes the file (the records keep the layout earlier versions of the page used, so the
// saves a player already has load as they are). Until IndexedDB says a write is done, a copy of it
// waits in localStorage, which the browser keeps even when the page is ended in the middle of a
// write; the next load takes such copies over the older records. Loading reads every record into
// the game's data folder before the game starts.
//
// One tab plays at a time: the page holds a Web Lock for its whole life. A second tab says the game
// is open in another tab and offers "Play here", which asks the playing tab (BroadcastChannel) to
// save and stop, then takes the lock. A tab without the lock writes nothing.
"use strict";

window.relicStore = (function () {
  const DB = "/data", STORE = "FILE_DATA", DB_VERSION = 21;
  const LOCK = "relic-road", CHANNEL = "relic-road";
  const JOURNAL = "relic-road:unstored:", PLAY_HERE = "relic-road:play-here";
  const FILE_MODE = 0o100644;

  let db = null, fs = null, dir = null;
  let holding = false;      // this tab holds the lock and may write
  let release = null;       // lets go of the lock
  let pending = 0, stored = 0, failed = 0, serial = 0;
  let waiters = [];
  const hooks = { start: null, stop: null };
  const channel = "BroadcastChannel" in window ? new BroadcastChannel(CHANNEL) : null;

  function openDb() {
    return new Promise(function (resolve, reject) {
      const req = indexedDB.open(DB, DB_VERSION);
      req.onupgradeneeded = function () {
        const d = req.result;
        if (!d.objectStoreNames.contains(STORE)) d.createObjectStore(STORE).createIndex("timestamp", "timestamp", { unique: false });
      };
      req.onsuccess = function () { resolve(req.result); };
      req.onerror = function () { reject(req.error); };
      req.onblocked = function () { reject(new Error("the saves are held open by an older page")); };
    });
  }

  const key = function (name) { return dir + "/" + name; };
  const entry = function (bytes) { return { timestamp: new Date(), mode: FILE_MODE, contents: bytes }; };

  function toBase64(bytes) {
    let s = "";
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }
  function fromBase64(text) {
    const s = atob(text), out = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
    return out;
  }

  // The copy of a write waiting for IndexedDB: "<serial> <base64>", or "-" for a removal.
  function journal(name, bytes, id) {
    try {
      localStorage.setItem(JOURNAL + name, id + " " + (bytes ? toBase64(bytes) : "-"));
    } catch (e) { /* no room: IndexedDB alone keeps it */ }
  }
  function settled(name, id) {
    try {
      const v = localStorage.getItem(JOURNAL + name);
      if (v !== null && v.slice(0, v.indexOf(" ")) === String(id)) localStorage.removeItem(JOURNAL + name);
    } catch (e) { /* nothing to clear */ }
  }

  // One transaction for a set of changes ({name: bytes} or {name: null} to remove), started now.
  function write(changes, clearFirst) {
    if (!holding || !db) return false;
    const names = Object.keys(changes);
    const ids = {};
    for (const n of names) journal(n, changes[n], (ids[n] = ++serial));
    ++pending;
    let tx;
    try {
      tx = db.transaction(STORE, "readwrite", { durability: "strict" });
      const s = tx.objectStore(STORE);
      if (clearFirst) s.clear();
      for (const n of names) changes[n] ? s.put(entry(changes[n]), key(n)) : s.delete(key(n));
      // Nothing more comes to this transaction: it goes to the storage at once.
      if (tx.commit) tx.commit();
    } catch (e) {
      done(false, e);
      return false;
    }
    tx.oncomplete = function () {
      for (const n of names) settled(n, ids[n]);
      done(true);
    };
    tx.onabort = tx.onerror = function () { done(false, tx.error); };
    return true;
    function done(ok, err) {
      if (!ok) {
        if (tx) tx.oncomplete = tx.onabort = tx.onerror = null;
        ++failed;
        console.error("The saves could not be stored in the browser: " + (err && err.message ? err.message : err));
      } else {
        ++stored;
      }
      if (--pending === 0) waiters.splice(0).forEach(function (f) { f(); });
    }
  }

  function readAll() {
    return new Promise(function (resolve, reject) {
      const tx = db.transaction(STORE, "readonly");
      const s = tx.objectStore(STORE);
      const keys = s.getAllKeys(), values = s.getAll();
      tx.oncomplete = function () { resolve({ keys: keys.result, values: values.result }); };
      tx.onerror = tx.onabort = function () { reject(tx.error); };
    });
  }

  // Every saved file into the data folder, the writes IndexedDB never confirmed last.
  async function load() {
    try { fs.mkdir(dir); } catch (e) { /* already there */ }
    db = await openDb();
    const all = await readAll();
    const prefix = dir + "/";
    all.keys.forEach(function (k, i) {
      const v = all.values[i];
      k = String(k);
      if (!k.startsWith(prefix) || !v || !(v.contents instanceof Uint8Array) || (v.mode & 0o170000) !== 0o100000) return;
      const name = k.slice(prefix.length);
      if (name && name.indexOf("/") < 0) fs.writeFile(key(name), v.contents);
    });
    const unstored = {};
    for (let i = localStorage.length - 1; i >= 0; --i) {
      const k = localStorage.key(i);
      if (!k || !k.startsWith(JOURNAL)) continue;
      const name = k.slice(JOURNAL.length), v = localStorage.getItem(k);
      if (!name || name.indexOf("/") >= 0 || v === null) continue;
      const body = v.slice(v.indexOf(" ") + 1);
      try {
        if (body === "-") {
          try { fs.unlink(key(name)); } catch (e) { /* already gone */ }
          unstored[name] = null;
        } else {
          const bytes = fromBase64(body);
          fs.writeFile(key(name), bytes);
          unstored[name] = bytes;
        }
      } catch (e) {
        console.error("A save kept for the browser could not be read back: " + name);
      }
      localStorage.removeItem(k);
    }
    if (Object.keys(unstored).length) write(unstored, false);
  }

  // ---- one tab at a time ---------------------------------------------------------------------------
  let screen = null;
  function showElsewhere(on) {
    if (!screen) {
      screen = document.createElement("div");
      screen.id = "elsewhere";
      screen.setAttribute("role", "dialog");
      screen.style.cssText =
        "position:absolute;inset:0;z-index:5;display:flex;flex-direction:column;align-items:center;justify-content:center;" +
        "gap:22px;padding:24px;background:#0b0b10;color:#e8e4d8;text-align:center;font-size:20px;";
      const text = document.createElement("p");
      text.textContent = "Relic Road is open in another tab";
      text.style.cssText = "margin:0;max-width:320px;line-height:1.4;font-weight:bold;text-wrap:balance;";
      const hint = document.createElement("p");
      hint.textContent = "Play here saves the game there and brings it to this tab.";
      hint.style.cssText = "margin:0;max-width:300px;line-height:1.4;font-size:15px;opacity:0.7;text-wrap:balance;";
      const button = document.createElement("button");
      button.id = "play-here";
      button.textContent = "Play here";
      button.style.cssText =
        "min-width:200px;padding:16px 28px;font-size:20px;border:none;border-radius:12px;background:#3c6e47;color:#fff;";
      button.addEventListener("click", playHere);
      screen.append(text, button, hint);
      document.body.appendChild(screen);
    }
    screen.hidden = !on;
    if (on) document.getElementById("play-here").disabled = false;
    const loading = document.getElementById("loading");
    if (loading && on) loading.hidden = true;
  }

  function hold(lock) {
    holding = true;
    return new Promise(function (resolve) { release = resolve; });
  }

  async function begin() {
    if (screen) showElsewhere(false);
    try {
      await load();
    } catch (e) {
      // The game plays all the same; what it saves stays in this page only.
      console.error("The saves could not be read from the browser's storage: " + (e && e.message ? e.message : e));
    }
    hooks.start();
  }

  // Takes the lock when no other tab has it. Otherwise it says where the game is, and waits in line
  // for the lock: it starts once the other tab lets go (Play here, or that tab closed). A reload
  // waits a moment for its own earlier page to let go before it says anything.
  function boot(fileSystem, dataDir) {
    fs = fileSystem;
    dir = dataDir;
    if (!navigator.locks) {
      holding = true; // no way to ask: this tab plays
      begin();
      return;
    }
    if (sessionStorage.getItem(PLAY_HERE) === "1") {
      sessionStorage.removeItem(PLAY_HERE);
      askForTheGame();
    }
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) return playWith(lock);
      const say = setTimeout(function () { showElsewhere(true); }, 400);
      navigator.locks.request(LOCK, function (later) {
        clearTimeout(say);
        return playWith(later);
      });
      return null;
    });
  }

  function playWith(lock) {
    const held = hold(lock);
    begin();
    return held;
  }

  function askForTheGame() {
    if (channel) channel.postMessage({ type: "release" });
  }

  let started = false;
  function playHere() {
    const button = document.getElementById("play-here");
    if (button) button.disabled = true;
    if (started) {
      // This tab played before: its game is stale, so it starts again from the saves.
      sessionStorage.setItem(PLAY_HERE, "1");
      location.reload();
      return;
    }
    askForTheGame();
  }

  // Another tab asks for the game: save, stop writing, let go of the lock.
  if (channel)
    channel.onmessage = function (e) {
      if (!e.data || e.data.type !== "release" || !holding) return;
      if (hooks.stop) hooks.stop();
      idle().then(function () {
        holding = false;
        showElsewhere(true);
        const r = release;
        release = null;
        if (r) r();
      });
    };

  function idle() {
    return pending === 0 ? Promise.resolve() : new Promise(function (r) { waiters.push(r); });
  }

  return {
    // The page's start and stop of the game (page.js).
    onStart: function (f) { hooks.start = function () { started = true; f(); }; },
    onStop: function (f) { hooks.stop = f; },
    boot: boot,
    // The game wrote (or set aside) a file of its data folder.
    put: function (name, bytes) { return write({ [name]: bytes.slice() }, false); },
    move: function (from, to, bytes) { return write(bytes ? { [from]: null, [to]: bytes.slice() } : { [from]: null }, false); },
    // The data folder as it stands now replaces every stored file, in one transaction (an import).
    mirror: function () {
      const files = {};
      for (const name of fs.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const st = fs.stat(key(name));
        if (fs.isFile(st.mode)) files[name] = fs.readFile(key(name));
      }
      return write(files, true);
    },
    idle: idle,
    holding: function () { return holding; },
    stored: function () { return stored; },
    failed: function () { return failed; },
  };
})();
