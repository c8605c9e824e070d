// Serves the web build's static folder: GET and HEAD only, files under the folder only, each with
// its type (.wasm as application/wasm, so browsers compile it while it streams in).
//   node tools/web_server.mjs [--port N] [--lan] [--root DIR]
// Bound to 127.0.0.1 unless --lan lets a phone on the same network open it. Prints the address.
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

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".json": "application/json",
  ".png": "image/png", ".ico": "image/x-icon",
};

const server = http.createServer((req, res) => {
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, "http://x").pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (name.endsWith("/")) name += "index.html";
  const file = path.resolve(root, "." + name);
  // Nothing outside the folder, whatever the address says.
  if (file !== root && !file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    res.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Content-Length": st.size,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    });
    if (req.method === "HEAD") res.end();
    else fs.createReadStream(file).pipe(res);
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
