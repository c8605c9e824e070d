// Serves the web build's static folder: GET and HEAD only, files under the folder only, each with
// its type (.wasm as application/wasm, so browsers compile it while it streams in).
//   node tools/web_server.mjs [--port N] [--lan] [--root DIR]
// Bound to 127.0.0.1 unless --lan lets a phone on the same network open it. Prints the address.
//
// Every request gets an answer and the server goes on: a malformed address, a NUL, a bad Host or
// an address too long is a 4xx. A file is sent brotli or gzip encoded when the browser offers it
// and the build left a precompressed copy beside it (name.br, name.gz). Names that carry a content
// hash (relic-road.3f9c0a12be.wasm) never change, so they are cached for a year; everything else
// (the page, the service worker, the manifest) is revalidated on every visit through its ETag.
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const usage = "usage: serve-web [--port N] [--lan]";
let port = 8000, lan = false, root = path.resolve("build/web");
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  const a = args[i];
  if (a === "--lan") lan = true;
  else if (a === "--port" && i + 1 < args.length && /^\d+$/.test(args[i + 1]) && Number(args[i + 1]) < 65536) port = Number(args[++i]);
  else if (a === "--root" && i + 1 < args.length) root = path.resolve(args[++i]);
  else {
    console.error(`serve-web: bad argument "${a}"\n${usage}`);
    process.exit(2);
  }
}
if (!fs.existsSync(path.join(root, "index.html"))) {
  console.error(`serve-web: ${root} has no index.html (build it with tools/build-web)`);
  process.exit(1);
}
// Links are judged by where they lead: a file is served only when its real path is in the folder.
const realRoot = fs.realpathSync(root);

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".json": "application/json",
  ".png": "image/png", ".ico": "image/x-icon", ".txt": "text/plain; charset=utf-8",
};
const encodings = [["br", ".br"], ["gzip", ".gz"]]; // in order of preference
const longestUrl = 2048; // the game's addresses are short; a longer one is no request of the page
const hashedName = /\.[0-9a-f]{10,}\.[a-z0-9]+$/;
// host, IPv4 or [IPv6], and an optional port: anything else in Host is no browser's.
const hostHeader = /^(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*\.?|\[[0-9A-Fa-f:.]+\])(?::\d{1,5})?$/;

function refuse(res, status, allow) {
  const headers = { "Content-Type": "text/plain; charset=utf-8", "X-Content-Type-Options": "nosniff" };
  if (allow) headers.Allow = allow;
  res.writeHead(status, headers).end(`${status} ${http.STATUS_CODES[status]}\n`);
}

// The codings the request accepts (q > 0), from Accept-Encoding.
function accepted(header) {
  const ok = new Set();
  for (const part of String(header || "").split(",")) {
    const [token, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (token && !(q && Number(q.slice(2)) === 0)) ok.add(token);
  }
  return ok;
}

// The path of the file a request names, inside the folder, or a status to refuse it with.
function fileOf(req) {
  if (req.url.length > longestUrl) return 414;
  if (!hostHeader.test(req.headers.host || "")) return 400;
  if (req.method !== "GET" && req.method !== "HEAD") return 405;
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
  } catch {
    return 400; // a bad escape (%zz, a lone %, a broken UTF-8 sequence)
  }
  if (name.includes("\0")) return 400;
  if (name.endsWith("/")) name += "index.html";
  const file = path.resolve(root, "." + name);
  // Nothing outside the folder, whatever the address says.
  if (file !== root && !file.startsWith(root + path.sep)) return 403;
  return file;
}

async function inside(file) {
  const real = await fs.promises.realpath(file);
  return real.startsWith(realRoot + path.sep) ? real : null;
}

async function statOrNull(file) {
  try {
    return await fs.promises.stat(file);
  } catch {
    return null;
  }
}

function fresh(req, etag, mtime) {
  const match = req.headers["if-none-match"];
  if (match) return match.split(",").some((t) => t.trim() === etag || t.trim() === "*");
  const since = Date.parse(req.headers["if-modified-since"] || "");
  return !Number.isNaN(since) && Math.floor(mtime / 1000) * 1000 <= since;
}

async function answer(req, res) {
  const file = fileOf(req);
  if (typeof file === "number") return refuse(res, file, file === 405 ? "GET, HEAD" : undefined);
  const st = await statOrNull(file);
  if (!st || !st.isFile()) return refuse(res, 404);
  const real = await inside(file).catch(() => null);
  if (!real) return refuse(res, 403);

  let body = real, size = st.size, coding = null;
  const offered = accepted(req.headers["accept-encoding"]);
  let hasVariants = false;
  for (const [name, suffix] of encodings) {
    const packed = await statOrNull(real + suffix);
    if (!packed || !packed.isFile()) continue;
    hasVariants = true;
    if (coding || !offered.has(name)) continue;
    const realPacked = await inside(real + suffix).catch(() => null);
    if (!realPacked) continue;
    body = realPacked;
    size = packed.size;
    coding = name;
  }
  const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${coding ? "-" + coding : ""}"`;
  const headers = {
    "Content-Type": types[path.extname(real)] || "application/octet-stream",
    "Cache-Control": hashedName.test(real) ? "public, max-age=31536000, immutable" : "no-cache",
    ETag: etag,
    "Last-Modified": st.mtime.toUTCString(),
    "X-Content-Type-Options": "nosniff",
  };
  if (hasVariants) headers.Vary = "Accept-Encoding";
  if (fresh(req, etag, st.mtimeMs)) {
    res.writeHead(304, headers).end();
    return;
  }
  if (coding) headers["Content-Encoding"] = coding;
  headers["Content-Length"] = size;
  res.writeHead(200, headers);
  if (req.method === "HEAD") {
    res.end();
    return;
  }
  const stream = fs.createReadStream(body);
  stream.on("error", () => res.destroy());
  stream.pipe(res);
}

const server = http.createServer((req, res) => {
  answer(req, res).catch((e) => {
    console.error(`serve-web: ${req.method} ${JSON.stringify(req.url)}: ${e.message}`);
    if (!res.headersSent) refuse(res, 500);
    else res.destroy();
  });
});

function lanAddress() {
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) if (a.family === "IPv4" && !a.internal) return a.address;
  return "0.0.0.0";
}

server.on("error", (e) => {
  console.error(`serve-web: cannot listen on port ${port}: ${e.message}`);
  process.exit(1);
});
server.listen(port, lan ? "0.0.0.0" : "127.0.0.1", () => {
  const p = server.address().port;
  console.log(`Relic Road is served at http://${lan ? lanAddress() : "127.0.0.1"}:${p}/`);
});
