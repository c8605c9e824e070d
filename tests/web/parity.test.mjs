// The web build is the same game as the desktop's: the same input script with the same seed gives
// the same state dump, byte for byte, from the wasm (in the browser) and from the native binary;
// and the web build converts numbers to text and back exactly as the native standard library does.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { artefacts, launch, openGame, phone, root, serve } from "./harness.mjs";

// The native game and the reference program of this build tree (./check's debug build by default).
const nativeDir = process.env.RELIC_NATIVE_BUILD || path.join(root, "build/debug");
const nativeGame = path.join(nativeDir, "src/relic-road");

let server, browser, page;

before(async () => {
  server = await serve();
  browser = await launch();
  const context = await browser.newContext(phone);
  page = await openGame(context, server.url + "?seed=1");
});

after(async () => {
  await browser?.close();
  server?.stop();
});

const scripts = [
  ["docs/screenshots/fight.txt", 3],
  ["tests/app/scripts/three_stages.txt", 7],
];

for (const [script, seed] of scripts) {
  test(`the state dump after ${path.basename(script)} is the native game's, byte for byte`, async () => {
    const text = fs.readFileSync(path.join(root, script), "utf8");
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "relic-parity-"));
    try {
      const dumpFile = path.join(dir, "dump.json");
      execFileSync(nativeGame, ["--headless", "--seed", String(seed), "--data-dir", path.join(dir, "data"), "--script",
        path.join(root, script), "--dump-state", dumpFile], { stdio: "ignore" });
      const native = fs.readFileSync(dumpFile, "utf8");
      const web = await page.evaluate(([s, n]) => window.relic.headless(s, n), [text, seed]);
      fs.writeFileSync(path.join(artefacts, `dump-${path.basename(script, ".txt")}-web.json`), web);
      assert.ok(native.length > 1000, "the native dump has the game in it");
      assert.equal(web, native);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
}

test("numbers turn into text and back as the native library does", () => {
  const reference = execFileSync(path.join(nativeDir, "tests/charconv_check"), { encoding: "utf8", maxBuffer: 64 << 20 });
  const web = execFileSync(process.execPath, ["--no-experimental-fetch", path.join(root, "build/web-build/charconv_check.js")],
    { encoding: "utf8", maxBuffer: 64 << 20 });
  assert.ok(reference.split("\n").length > 100000);
  assert.ok(web === reference, "the web build's conversions differ from the native ones");
});
