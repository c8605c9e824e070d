// Lays out the web build's static folder from the compiled game and the page's files:
//   node pack.mjs STAGE SHELL OUT BROTLI GZIP
// STAGE holds what the compiler and the icon maker made (relic-road.js, .wasm, .data, icon-*.png),
// SHELL the page's own files. Every file but the page, its service worker and its manifest goes out
// under a name carrying its content hash (relic-road.3f9c0a12be.wasm), so a server may let browsers
// keep it for good; the page, the manifest and the loader learn the hashed names, and the service
// worker the whole list it keeps for playing offline. Each file that shrinks is also written packed
// with brotli and gzip beside itself (name.br, name.gz), for the server to send as it is.
// Files of older builds are removed; files whose bytes did not change keep their dates.
import crypto from "node:crypto";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

const [stage, shell, out, brotli, gzip] = process.argv.slice(2);
if (!gzip) {
  console.error("usage: node pack.mjs STAGE SHELL OUT BROTLI GZIP");
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });

// Names the browser must find where it looks for them: the page, the worker's scope, the manifest.
const fixedNames = new Set(["index.html", "sw.js", "manifest.webmanifest"]);
const written = new Set();
const sizes = {};

function put(name, bytes) {
  const file = path.join(out, name);
  written.add(name);
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  fs.writeFileSync(file, bytes);
}

function hashed(name, bytes) {
  const digest = crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 12);
  const ext = path.extname(name);
  const outName = `${name.slice(0, -ext.length)}.${digest}${ext}`;
  put(outName, bytes);
  sizes[outName] = bytes.length;
  return outName;
}

// Rewrites every quoted reference to a file the build renamed ("page.js" -> "page.0123abcd4567.js").
function rewrite(text, names) {
  for (const [from, to] of Object.entries(names)) text = text.split(`"${from}"`).join(`"${to}"`);
  return text;
}

const names = {};
for (const name of fs.readdirSync(stage).sort()) {
  if (/^relic-road\.(js|wasm|data)$/.test(name) || /^icon-\d+\.png$/.test(name))
    names[name] = hashed(name, fs.readFileSync(path.join(stage, name)));
}
const shellFiles = fs.readdirSync(shell).filter((n) => !fixedNames.has(n)).sort();
// The loader comes last: it carries the hashed names and sizes of the game's files.
const loaderName = "loader.js";
for (const name of shellFiles) {
  if (name === loaderName || !name.endsWith(".js")) continue;
  names[name] = hashed(name, fs.readFileSync(path.join(shell, name)));
}
const gameFiles = {};
for (const name of ["relic-road.js", "relic-road.wasm", "relic-road.data"])
  gameFiles[name] = { url: names[name], size: sizes[names[name]] };
if (shellFiles.includes(loaderName)) {
  const text = fs.readFileSync(path.join(shell, loaderName), "utf8");
  if (!text.includes("/*GAME_FILES*/null")) throw new Error("loader.js has no /*GAME_FILES*/null to fill in");
  names[loaderName] = hashed(loaderName, Buffer.from(text.replace("/*GAME_FILES*/null", JSON.stringify(gameFiles))));
}

const manifest = rewrite(fs.readFileSync(path.join(shell, "manifest.webmanifest"), "utf8"), names);
put("manifest.webmanifest", Buffer.from(manifest));
const page = rewrite(fs.readFileSync(path.join(shell, "index.html"), "utf8"), names);
put("index.html", Buffer.from(page));

// The worker keeps the page and every file it needs; its version changes with any of them, so a new
// build replaces the old copies at the player's next visit.
const kept = ["./", "index.html", "manifest.webmanifest", ...Object.values(names).sort()];
const version = crypto.createHash("sha256").update(page).update(manifest).update(kept.join("\n")).digest("hex").slice(0, 12);
const worker = fs.readFileSync(path.join(shell, "sw.js"), "utf8");
if (!worker.includes("/*KEPT*/[]") || !worker.includes("/*VERSION*/\"\"")) throw new Error("sw.js has no /*KEPT*/[] or /*VERSION*/\"\"");
put("sw.js", Buffer.from(worker.replace("/*KEPT*/[]", JSON.stringify(kept)).replace("/*VERSION*/\"\"", JSON.stringify(version))));

// Packed copies, made once per hashed name (brotli at its best is slow) and kept only when smaller.
for (const name of [...written]) {
  if (name.endsWith(".png")) continue; // already packed
  const file = path.join(out, name);
  const size = fs.statSync(file).size;
  if (size < 1024) continue;
  for (const [suffix, make] of [
    [".br", (to) => execFileSync(brotli, ["-q", "11", "-f", "-o", to, file])],
    [".gz", (to) => fs.writeFileSync(to, execFileSync(gzip, ["-9", "-n", "-c", file], { maxBuffer: 1 << 30 }))],
  ]) {
    const packed = file + suffix;
    const fresh = fs.existsSync(packed) && (!fixedNames.has(name) || fs.statSync(packed).mtimeMs >= fs.statSync(file).mtimeMs);
    if (!fresh) make(packed);
    if (fs.statSync(packed).size < size * 0.95) written.add(name + suffix);
  }
}

for (const name of fs.readdirSync(out)) if (!written.has(name)) fs.rmSync(path.join(out, name), { recursive: true, force: true });
console.log(`web build: ${written.size} files in ${out}`);
