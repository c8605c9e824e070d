// Brings the game in: fetches its code, its compiled program and its fonts side by side, fills the
// loading bar as the bytes arrive, compiles the program while it streams in, then starts the
// game's script with everything at hand. Once the first frame is up, the service worker (sw.js) is
// registered, so the next visit loads from the phone itself and the game plays offline.
"use strict";

(function () {
  // The game's files under their hashed names, with their sizes (filled in by the build).
  const files = /*GAME_FILES*/null || {
    "relic-road.js": { url: "relic-road.js", size: 0 },
    "relic-road.wasm": { url: "relic-road.wasm", size: 0 },
    "relic-road.data": { url: "relic-road.data", size: 0 },
  };
  const Module = window.Module;
  const fill = document.getElementById("loading-fill");
  const note = document.getElementById("loading-note");
  const total = Object.values(files).reduce(function (n, f) { return n + f.size; }, 0);
  const received = {};

  function show() {
    let got = 0;
    for (const k in received) got += received[k];
    // The bytes arriving are most of the wait; compiling and starting take the last stretch.
    if (fill && total > 0) fill.style.width = Math.min(95, (95 * got) / total).toFixed(1) + "%";
  }

  function failed() {
    if (note) note.textContent = "The game could not be loaded. Check the connection and open the page again.";
  }

  // A fetch whose body is counted into the bar as it streams (decoded bytes, as the sizes are).
  function counted(name) {
    return fetch(files[name].url).then(function (res) {
      if (!res.ok) throw new Error(files[name].url + ": " + res.status);
      if (!res.body || typeof ReadableStream === "undefined") return res;
      const reader = res.body.getReader();
      received[name] = 0;
      const stream = new ReadableStream({
        pull: function (c) {
          return reader.read().then(function (r) {
            if (r.done) return c.close();
            received[name] += r.value.byteLength;
            show();
            c.enqueue(r.value);
          });
        },
      });
      return new Response(stream, { headers: { "Content-Type": res.headers.get("Content-Type") || "" } });
    });
  }

  Module.locateFile = function (name) { return files[name] ? files[name].url : name; };

  if (!window.fetch || !window.WebAssembly) {
    // An old browser: the game's script fetches its own files, without a bar.
    start();
    return;
  }
  const wasm = counted("relic-road.wasm");
  // The graphics chip's set-up would otherwise fall on the first frame; the network wait is idle.
  setTimeout(function () { window.relicScreen.prepare(document.getElementById("game")); }, 0);
  // Compiled while it streams in; instantiated when the game's script asks for it.
  const compiled = wasm.then(function (res) {
    if (WebAssembly.compileStreaming && /application\/wasm/.test(res.headers.get("Content-Type") || ""))
      return WebAssembly.compileStreaming(res);
    return res.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
  });
  Module.instantiateWasm = function (imports, ready) {
    compiled
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { ready(instance, module); });
      })
      .catch(function (e) {
        console.error("The game's program could not be started: " + e);
        failed();
      });
    return {};
  };
  const data = counted("relic-road.data").then(function (res) { return res.arrayBuffer(); });
  const code = counted("relic-road.js").then(function (res) { return res.blob(); });
  Promise.all([data, code])
    .then(function (got) {
      Module.getPreloadedPackage = function (name) { return name === files["relic-road.data"].url ? got[0] : null; };
      start(URL.createObjectURL(got[1]));
    })
    .catch(function (e) {
      console.error("The game could not be loaded: " + e);
      failed();
    });

  function start(src) {
    const s = document.createElement("script");
    s.src = src || files["relic-road.js"].url;
    s.onerror = failed;
    document.body.appendChild(s);
  }

  // The bar's last stretch, then the worker, once the game shows.
  const started = setInterval(function () {
    if (!window.relic || window.relic.firstFrameAt === null) return;
    clearInterval(started);
    if (fill) fill.style.width = "100%";
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("sw.js").catch(function (e) {
        console.error("The game cannot be kept for playing offline: " + e);
      });
    }
  }, 100);
})();
