// The page around the game: lays the canvas out portrait and sharp at the device's pixel ratio,
// turns touches, clicks and keys into the game's input, pauses the game when the page goes to the
// background, plays its sounds through Web Audio, offers the export and import of the saves, and
// exposes the test hook (window.relic). The saves and the one tab that plays are store.js's.
"use strict";

window.Module = window.Module || {};

(function () {
  const canvas = document.getElementById("game");
  const loading = document.getElementById("loading");
  const CANVAS_W = 720, CANVAS_H = 1280;
  let started = false, running = false, halted = false;
  let last = null;

  // ---- drawing ---------------------------------------------------------------------------------
  // What the phone keeps at its edges (the notch, the rounded corners, the home bar), in CSS pixels.
  const safeProbe = document.createElement("div");
  safeProbe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
    "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
  document.body.appendChild(safeProbe);

  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    // The backing store covers the whole viewport, so the game fills any screen's shape; a device
    // pixel each, unless the screen has more than the painter keeps up with (gl-present.js).
    const dpr = relicScreen.ratio(vw, vh);
    const w = Math.max(1, Math.round(vw * dpr)), h = Math.max(1, Math.round(vh * dpr));
    canvas.style.width = w / dpr + "px";
    canvas.style.height = h / dpr + "px";
    canvas.style.left = "0px";
    canvas.style.top = "0px";
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    if (started) {
      const inset = getComputedStyle(safeProbe);
      const px = (v) => (parseFloat(v) || 0) * dpr;
      Module._relic_resize(w, h);
      Module._relic_safe_area(px(inset.paddingTop), px(inset.paddingRight), px(inset.paddingBottom), px(inset.paddingLeft));
    }
  }

  Module.relicPresent = function (bytes, w, h) {
    relicScreen.present(canvas, bytes, w, h); // gl-present.js
    if (relic.firstFrameAt === null) {
      relic.firstFrameAt = performance.now();
      loading.hidden = true;
    }
  };

  function tick(now) {
    if (!running || halted) return;
    // The real time since the last frame, clamped: a stall never fires a burst of catch-up spawns.
    const dt = last === null ? 1 / 60 : Math.min(Math.max((now - last) / 1000, 0), 1 / 20);
    last = now;
    Module._relic_frame(dt);
    const cursor = Module._relic_hovering() ? "pointer" : "default";
    if (canvas.style.cursor !== cursor) canvas.style.cursor = cursor;
    requestAnimationFrame(tick);
  }

  // ---- input -----------------------------------------------------------------------------------
  function backingPoint(e) {
    const r = canvas.getBoundingClientRect();
    return { x: (e.clientX - r.left) * canvas.width / r.width, y: (e.clientY - r.top) * canvas.height / r.height };
  }
  canvas.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    relicAudio.unlock();
    if (!started) return;
    const p = backingPoint(e);
    // A touch taps once; only a mouse has a pointer that hovers and holds (the button light).
    if (e.pointerType === "mouse") Module._relic_pointer(p.x, p.y, 1, 1);
    Module._relic_tap(p.x, p.y);
  });
  canvas.addEventListener("pointermove", function (e) {
    if (!started || e.pointerType !== "mouse") return;
    const p = backingPoint(e);
    Module._relic_pointer(p.x, p.y, 1, e.buttons & 1);
  });
  canvas.addEventListener("pointerup", function (e) {
    if (!started || e.pointerType !== "mouse") return;
    const p = backingPoint(e);
    Module._relic_pointer(p.x, p.y, 1, 0);
  });
  canvas.addEventListener("pointerleave", function (e) {
    if (started && e.pointerType === "mouse") Module._relic_pointer(-1, -1, 0, 0);
  });
  // No long-press menu, no selection, no pinch or double-tap zoom on the game.
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    document.addEventListener(type, function (e) { e.preventDefault(); });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("keydown", function (e) {
    relicAudio.unlock();
    // The developer keys: letters and digits by their names ("T", "7").
    if (!started || e.repeat || e.ctrlKey || e.metaKey || e.altKey || !/^[a-zA-Z0-9]$/.test(e.key)) return;
    Module.ccall("relic_key", null, ["string"], [e.key.toUpperCase()]);
  });

  // ---- the background ----------------------------------------------------------------------------
  // A hidden tab, a locked phone or a page being closed or reloaded pauses the game, which saves.
  function setBackground(on) {
    if (!started || halted) return;
    Module._relic_background(on ? 1 : 0);
    if (!on) last = null;
  }
  document.addEventListener("visibilitychange", function () { setBackground(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () { setBackground(true); });
  window.addEventListener("pageshow", function (e) { if (e.persisted) setBackground(document.visibilityState === "hidden"); });
  document.addEventListener("freeze", function () { setBackground(true); });
  document.addEventListener("resume", function () { setBackground(document.visibilityState === "hidden"); });
  window.addEventListener("resize", layout);

  // ---- sound -----------------------------------------------------------------------------------
  const relicAudio = (function () {
    let ac = null, unlocked = false, paused = false;
    const clips = {}, buffers = {}, voices = [];
    // The game's two buses and its limiter (the numbers come from the game's mix): every voice goes
    // through them, so a busy fight never reaches full scale.
    let plan = null, buses = null;
    function chain(ctx) {
      const limiter = ctx.createDynamicsCompressor();
      limiter.threshold.value = 20 * Math.log10(plan.limit);
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = plan.lookahead;
      limiter.release.value = plan.release;
      const into = ctx.createGain();
      into.gain.value = 1 / plan.range;
      const curve = ctx.createWaveShaper();
      curve.curve = plan.curve;
      limiter.connect(into).connect(curve).connect(ctx.destination);
      const music = ctx.createGain(), effects = ctx.createGain();
      music.gain.value = plan.musicBus;
      effects.gain.value = plan.effectsBus;
      music.connect(limiter);
      effects.connect(limiter);
      return { music: music, effects: effects };
    }
    function bus(music) {
      if (!plan) return ac.destination;
      if (!buses) buses = chain(ac);
      return music ? buses.music : buses.effects;
    }
    function buffer(id) {
      if (!buffers[id]) {
        const c = clips[id];
        const b = ac.createBuffer(1, c.samples.length, c.rate);
        b.copyToChannel(c.samples, 0);
        buffers[id] = b;
      }
      return buffers[id];
    }
    function begin(i) {
      const v = voices[i];
      if (!v || !clips[v.clip]) return;
      const src = ac.createBufferSource();
      src.buffer = buffer(v.clip);
      src.loop = v.loop;
      const g = ac.createGain();
      g.gain.value = v.gain;
      src.connect(g).connect(bus(v.music));
      src.onended = function () { if (voices[i] === v) v.playing = false; };
      v.node = src;
      v.gainNode = g;
      src.start();
    }
    function end(i) {
      const v = voices[i];
      if (!v) return;
      v.playing = false;
      if (v.node) {
        try { v.node.stop(); } catch (e) { /* already over */ }
        v.node.disconnect();
      }
      voices[i] = null;
    }
    return {
      clip: function (id, samples, rate) { clips[id] = { samples: samples.slice(), rate: rate }; },
      master: function (musicBus, effectsBus, limit, lookahead, release, curve, range) {
        plan = { musicBus: musicBus, effectsBus: effectsBus, limit: limit, lookahead: lookahead, release: release,
                 curve: curve.slice(), range: range };
      },
      play: function (i, id, loop, music, gain) {
        end(i);
        voices[i] = { clip: id, loop: loop, music: music, gain: gain, node: null, gainNode: null, playing: true };
        if (ac && unlocked) begin(i);
        else if (!loop) voices[i].playing = false; // a sound before the first touch is not heard
      },
      stop: end,
      gain: function (i, gain) {
        const v = voices[i];
        if (!v) return;
        v.gain = gain;
        if (v.gainNode) v.gainNode.gain.value = gain;
      },
      busy: function (i) { return !!voices[i] && voices[i].playing; },
      pause: function (on) {
        paused = on;
        if (ac) on ? ac.suspend() : ac.resume();
      },
      // Browsers start sound only from a touch or a key: the tunes already asked for begin now.
      unlock: function () {
        if (unlocked) return;
        const AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return;
        ac = new AC();
        unlocked = true;
        if (paused) ac.suspend();
        for (let i = 0; i < voices.length; ++i)
          if (voices[i] && voices[i].playing && !voices[i].node) begin(i);
      },
      unlocked: function () { return unlocked; },
      // Renders sounds offline through the same buses and limiter: [{clip, at, gain, music}] over
      // `seconds`; resolves to the loudest sample (the browser tests' clipping check).
      renderPeak: function (sounds, seconds) {
        const rate = 44100;
        const ctx = new OfflineAudioContext(1, Math.ceil(seconds * rate), rate);
        const b = chain(ctx);
        for (const s of sounds) {
          const c = clips[s.clip];
          if (!c) continue;
          const buf = ctx.createBuffer(1, c.samples.length, c.rate);
          buf.copyToChannel(c.samples, 0);
          const src = ctx.createBufferSource();
          src.buffer = buf;
          src.loop = !!s.loop;
          const g = ctx.createGain();
          g.gain.value = s.gain;
          src.connect(g).connect(s.music ? b.music : b.effects);
          src.start(s.at);
        }
        return ctx.startRendering().then(function (out) {
          const d = out.getChannelData(0);
          let peak = 0;
          for (let i = 0; i < d.length; ++i) peak = Math.max(peak, Math.abs(d[i]));
          return peak;
        });
      },
      sounding: function () { return voices.filter(function (v) { return v && v.node && v.playing; }).length; },
    };
  })();
  Module.relicAudio = relicAudio;

  // ---- touch you can feel ----------------------------------------------------------------------
  // A short buzz the game asks for (a critical hit, a boss down, a purchase), where the phone has a
  // vibrator; the game asks nothing while the player's Vibration switch is off.
  const buzzes = [];
  Module.relicVibrate = function (ms) {
    buzzes.push(ms);
    if (buzzes.length > 64) buzzes.shift();
    if (typeof navigator.vibrate === "function") navigator.vibrate(ms);
  };

  // ---- saves -----------------------------------------------------------------------------------
  // The store starts the game once this tab holds it and its saves are in; when another tab takes
  // the game, this one saves (the pause sweep) and stops for good.
  relicStore.onStart(start);
  relicStore.onStop(function () {
    setBackground(true);
    Module._relic_halt();
    halted = true;
    panel.hidden = true;
  });

  function start() {
    const m = /[?&]seed=(\d+)/.exec(location.search);
    Module._relic_start(m ? Number(m[1]) : Date.now(), /[?&]developer(=|&|$)/.test(location.search) ? 1 : 0);
    started = true;
    running = true;
    layout();
    requestAnimationFrame(tick);
    // Ask the browser to keep the saves even when it is short of space.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  // ---- export and import -------------------------------------------------------------------------
  const panel = document.getElementById("options");
  const message = document.getElementById("options-message");
  const fileInput = document.getElementById("import-file");
  document.getElementById("options-button").addEventListener("click", function () {
    message.textContent = "";
    panel.hidden = !panel.hidden;
  });
  document.getElementById("options-close").addEventListener("click", function () { panel.hidden = true; });
  document.getElementById("export").addEventListener("click", function () {
    if (!started || halted) return;
    Module._relic_export();
    const blob = new Blob([Module.relicExported], { type: "application/x-tar" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = "relic-road-saves.tar";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
    message.textContent = "Saves exported.";
  });
  document.getElementById("import").addEventListener("click", function () { fileInput.click(); });
  fileInput.addEventListener("change", function () {
    const f = fileInput.files[0];
    fileInput.value = "";
    if (f) importSaves(f);
  });
  // A file (or bytes) of saves: its size is looked at before anything is read, and what is read goes
  // straight into the game's memory piece by piece, never whole into the page first.
  async function importSaves(file) {
    if (!started || halted) return "error: the game is not playing in this tab";
    if (!(file instanceof Blob)) file = new Blob([file]);
    const limit = Module._relic_import_limit();
    if (file.size > limit) {
      const answer = "error: Nothing was imported: the file is " + sizeText(file.size) +
        ", and a set of saves is at most " + sizeText(limit);
      message.textContent = answer.replace(/^error: /, "");
      return answer;
    }
    message.textContent = "Reading the saves\u2026";
    const size = file.size;
    const ptr = Module._malloc(size || 1);
    let at = 0, answer;
    try {
      const reader = file.stream().getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        if (at + value.length > size) throw new Error("the file grew while it was read");
        Module.HEAPU8.set(value, ptr + at);
        at += value.length;
      }
      answer = Module.ccall("relic_import", "string", ["number", "number"], [ptr, at]);
    } catch (e) {
      answer = "error: Nothing was imported: the file could not be read (" + e.message + ")";
    } finally {
      Module._free(ptr);
    }
    message.textContent = answer.replace(/^(ok|error): /, "");
    if (!answer.startsWith("ok")) return answer;
    // The game stopped so its old progress is not saved over the new files; it starts again from them.
    halted = true;
    await relicStore.idle();
    setTimeout(function () { location.reload(); }, 600);
    return answer;
  }
  function sizeText(bytes) {
    return bytes >= 1 << 20 ? (bytes / (1 << 20)).toFixed(1) + " MB" : Math.ceil(bytes / 1024) + " KB";
  }

  // ---- the test hook -------------------------------------------------------------------------------
  // The same operations as an input script, on the running game: press, tap, key, dump-state.
  const relic = {
    firstFrameAt: null,
    started: function () { return started; },
    press: function (handler) { return Module.ccall("relic_press", "string", ["string"], [handler]); },
    tap: function (x, y) { Module._relic_tap_canvas(x, y); },
    key: function (name) { Module.ccall("relic_key", null, ["string"], [name]); },
    // The script's pause and resume: the game goes to the background and comes back.
    pause: function () { setBackground(true); },
    resume: function () { setBackground(false); },
    // The canvas rectangle {x, y, w, h} of the shown button bound to a game operation, or null.
    buttonRect: function (handler) {
      const t = Module.ccall("relic_button_rect", "string", ["string"], [handler]);
      if (!t) return null;
      const [x, y, w, h] = t.split(" ").map(Number);
      return { x: x, y: y, w: w, h: h };
    },
    // A canvas point in the page's CSS pixels, for touching it: the canvas is 720 across a phone,
    // 1280 down anything wider.
    pagePoint: function (x, y) {
      const r = canvas.getBoundingClientRect();
      const s = r.width * CANVAS_H <= r.height * CANVAS_W ? r.width / CANVAS_W : r.height / CANVAS_H;
      return { x: r.left + x * s, y: r.top + y * s };
    },
    dumpState: function () { return Module.ccall("relic_dump_state", "string", [], []); },
    scene: function () { return Module.ccall("relic_scene", "string", [], []); },
    time: function () { return Module._relic_time(); },
    stats: function () { return JSON.parse(Module.ccall("relic_stats", "string", [], [])); },
    resetStats: function () { Module._relic_reset_stats(); },
    // A whole headless game of an input script, as the desktop's --headless --script --dump-state.
    headless: function (script, seed) { return Module.ccall("relic_headless", "string", ["string", "number"], [script, seed]); },
    // Every save written so far is in IndexedDB; how many writes it has confirmed.
    storageIdle: function () { return relicStore.idle(); },
    syncs: function () { return relicStore.stored(); },
    holdsGame: function () { return relicStore.holding(); },
    heapBytes: function () { return Module.HEAPU8.length; },
    audioUnlocked: function () { return relicAudio.unlocked(); },
    // The lengths of the latest buzzes the game asked the phone for, in milliseconds.
    buzzes: function () { return buzzes.slice(); },
    // How many voices are sounding through Web Audio now.
    audioSounding: function () { return relicAudio.sounding(); },
    // The loudest sample of sounds rendered offline through the page's buses and limiter.
    audioRenderPeak: function (sounds, seconds) { return relicAudio.renderPeak(sounds, seconds); },
    exportSaves: function () { Module._relic_export(); return Module.relicExported; },
    importSaves: importSaves,
  };
  window.relic = relic;
  layout();
})();
