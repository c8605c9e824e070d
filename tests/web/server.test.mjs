// The page's server (tools/web_server.mjs) on a small folder of its own: every bad request gets a
// 4xx and the server answers the next one; nothing outside the folder is served, through a link
// neither; files go out brotli or gzip encoded when offered, content-hashed names cached for good
// and the page revalidated.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

let dir, server, port;
const page = "<!doctype html><title>game</title>\n";
const script = "console.log('the game');\n".repeat(50);

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "relic-server-"));
  const served = path.join(dir, "web");
  fs.mkdirSync(path.join(served, "art"), { recursive: true });
  fs.writeFileSync(path.join(served, "index.html"), page);
  fs.writeFileSync(path.join(served, "game.0123456789ab.js"), script);
  fs.writeFileSync(path.join(served, "game.0123456789ab.js.br"), zlib.brotliCompressSync(script));
  fs.writeFileSync(path.join(served, "game.0123456789ab.js.gz"), zlib.gzipSync(script));
  fs.writeFileSync(path.join(served, "art", "icon.png"), "png");
  // Outside the folder: a secret and a folder of them, each reached by a link inside.
  fs.writeFileSync(path.join(dir, "secret.txt"), "secret\n");
  fs.mkdirSync(path.join(dir, "private"));
  fs.writeFileSync(path.join(dir, "private", "key.txt"), "key\n");
  fs.symlinkSync(path.join(dir, "secret.txt"), path.join(served, "secret.txt"));
  fs.symlinkSync(path.join(dir, "private"), path.join(served, "private"));
  fs.symlinkSync(path.join(dir, "secret.txt"), path.join(served, "index.html.br")); // a packed copy that leads out
  fs.symlinkSync("art/icon.png", path.join(served, "icon.png")); // a link that stays inside is fine
  server = spawn(process.execPath, [path.join(root, "tools/web_server.mjs"), "--port", "0", "--root", served], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  port = await new Promise((resolve, reject) => {
    let out = "";
    server.stdout.on("data", (d) => {
      out += d;
      const m = /127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve(Number(m[1]));
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
});

after(() => {
  server?.kill();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// Sends bytes exactly as written (no client library would send most of these) and resolves to
// the status of the answer, or 0 when the connection closed without one.
function raw(request) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, "127.0.0.1");
    let reply = "";
    socket.setTimeout(5000, () => socket.destroy(new Error("no answer in 5 s")));
    socket.on("data", (d) => (reply += d));
    socket.on("error", reject);
    socket.on("close", () => {
      const m = /^HTTP\/1\.[01] (\d{3})/.exec(reply);
      resolve(m ? Number(m[1]) : 0);
    });
    socket.write(request); // a browser keeps its side open until the answer is in
  });
}

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http
      .get({ host: "127.0.0.1", port, path: url, headers: { "Accept-Encoding": "identity", ...headers } }, (res) => {
        const chunks = [];
        res.on("data", (c) => chunks.push(c));
        res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      })
      .on("error", reject);
  });
}

const request = (target, host = "127.0.0.1") => `GET ${target} HTTP/1.1\r\n${host === null ? "" : `Host: ${host}\r\n`}Connection: close\r\n\r\n`;

test("every bad request gets a 4xx, and the server answers the next one", async () => {
  const cases = [
    ["a NUL in the path", request("/%00"), 400],
    ["a NUL before a name", request("/index.html%00.png"), 400],
    ["a bad escape", request("/%zz"), 400],
    ["a lone percent sign", request("/index%"), 400],
    ["a broken UTF-8 escape", request("/%C3%28"), 400],
    ["an address longer than any of the game's", request("/" + "a".repeat(3000)), 414],
    ["an address longer than the headers may be", request("/" + "a".repeat(20000)), 431],
    ["a Host with a space and a bang", request("/", "bad host!"), 400],
    ["a Host with a path", request("/", "127.0.0.1/x"), 400],
    ["an empty Host", request("/", ""), 400],
    ["no Host at all", request("/", null), 400],
    ["a method that changes things", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 405],
    ["not HTTP at all", "\x00\x01\x02 hello\r\n\r\n", 400],
  ];
  for (const [what, bytes, status] of cases) {
    assert.equal(await raw(bytes), status, what);
    assert.equal(await raw(request("/")), 200, `the server still answers after ${what}`);
  }
  assert.equal(server.exitCode, null, "the server is still running");
});

test("nothing outside the folder is served, by a climbing address or by a link", async () => {
  const cases = [
    ["a climbing address", "/../../secret.txt", 403], // it stops at the folder, on the link that leads out
    ["an escaped climb", "/%2e%2e/%2e%2e/secret.txt", 403],
    ["an escaped slash climb", "/..%2f..%2fsecret.txt", 403],
    ["a link to a file outside", "/secret.txt", 403],
    ["a file in a linked folder outside", "/private/key.txt", 403],
  ];
  for (const [what, url, status] of cases) {
    const r = await get(url);
    assert.equal(r.status, status, what);
    assert.ok(!/secret|key/.test(r.body.toString()), `${what} showed nothing of outside`);
  }
  // A packed copy that leads outside is never sent in place of the page.
  const r = await get("/", { "Accept-Encoding": "br" });
  assert.equal(r.status, 200);
  assert.equal(r.headers["content-encoding"], undefined);
  assert.equal(r.body.toString(), page);
  // A link that stays in the folder serves its file.
  assert.equal((await get("/icon.png")).body.toString(), "png");
});

test("a file goes out in the best coding offered, from the copy packed at build", async () => {
  const cases = [
    ["gzip, deflate, br", "br"],
    ["gzip", "gzip"],
    ["br;q=0, gzip;q=0.5", "gzip"],
    ["identity", undefined],
    ["", undefined],
  ];
  for (const [offer, coding] of cases) {
    const r = await get("/game.0123456789ab.js", { "Accept-Encoding": offer });
    assert.equal(r.status, 200, offer);
    assert.equal(r.headers["content-encoding"], coding, `offered "${offer}"`);
    assert.equal(r.headers.vary, "Accept-Encoding");
    assert.equal(Number(r.headers["content-length"]), r.body.length);
    const text = coding === "br" ? zlib.brotliDecompressSync(r.body) : coding === "gzip" ? zlib.gunzipSync(r.body) : r.body;
    assert.equal(text.toString(), script, `offered "${offer}"`);
  }
});

test("hashed names are cached for good; the page is revalidated and answers 304 when unchanged", async () => {
  const hashed = await get("/game.0123456789ab.js");
  assert.match(hashed.headers["cache-control"], /immutable/);
  assert.match(hashed.headers["cache-control"], /max-age=31536000/);

  const first = await get("/");
  assert.equal(first.headers["cache-control"], "no-cache");
  assert.ok(first.headers.etag && first.headers["last-modified"]);
  for (const headers of [{ "If-None-Match": first.headers.etag }, { "If-Modified-Since": first.headers["last-modified"] }]) {
    const again = await get("/", headers);
    assert.equal(again.status, 304, JSON.stringify(headers));
    assert.equal(again.body.length, 0);
  }
  // Another coding is another body, so another tag.
  const br = await get("/game.0123456789ab.js", { "Accept-Encoding": "br" });
  assert.notEqual(br.headers.etag, hashed.headers.etag);
  assert.equal((await get("/game.0123456789ab.js", { "If-None-Match": hashed.headers.etag })).status, 304);
  assert.equal((await get("/", { "If-None-Match": '"stale"' })).status, 200);
});
