// The web build's figures, measured in the browser and written to build/web-test/bench.json (the
// numbers in bench/README.md come from here): the static folder's size as sent with brotli, the time from
// navigation to the first drawn frame, and the frame time of a fight at a phone's 1170x2532 and at
// the desktop's 720x1280. No figure fails the test; it only checks that each was measured.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { artefacts, launch, openGame, phone, serve, waitFirstFrame, waitScene, webDir } from "./harness.mjs";

let server, browser;
const figures = {};

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  fs.writeFileSync(path.join(artefacts, "bench.json"), JSON.stringify(figures, null, 2) + "\n");
  await browser?.close();
  server?.stop();
});

test("the static folder's size, as a browser that takes brotli receives it", () => {
  let raw = 0, sent = 0;
  const files = {};
  for (const name of fs.readdirSync(webDir)) {
    if (/\.(br|gz)$/.test(name)) continue;
    const bytes = fs.statSync(path.join(webDir, name)).size;
    const packed = fs.existsSync(path.join(webDir, name + ".br")) ? fs.statSync(path.join(webDir, name + ".br")).size : bytes;
    files[name] = { bytes, brotli: packed };
    raw += bytes;
    sent += packed;
  }
  figures.size = { bytes: raw, brotli: sent, files };
  assert.ok(sent > 0 && sent < raw);
});

// Plays into a fight through the test hook and measures 5 seconds of frames there.
async function fightFrames(context, query = "") {
  const page = await openGame(context, server.url + "?seed=3" + query);
  await waitScene(page, "InTown", 30000);
  for (const h of ["OpenLeaderSelection", "Mob1Selection", "PlayGame"]) {
    await page.waitForFunction((b) => window.relic.buttonRect(b) !== null, h, { timeout: 10000 });
    await page.waitForTimeout(600);
    assert.equal(await page.evaluate((b) => window.relic.press(b), h), "");
  }
  await waitScene(page, "OutoftheGates", 15000);
  await page.waitForTimeout(4000); // the fade clears and the first enemy walks up
  await page.evaluate(() => {
    window.relic.resetStats();
    window.benchTaps = setInterval(() => window.relic.tap(360, 700), 400);
  });
  await page.waitForTimeout(5000);
  const s = await page.evaluate(() => {
    clearInterval(window.benchTaps);
    return window.relic.stats();
  });
  const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
  await page.close();
  return {
    canvas: size.join("x"),
    frames: s.frames,
    frameMs: (s.stepMs + s.drawMs + s.presentMs) / s.frames,
    stepMs: s.stepMs / s.frames,
    drawMs: s.drawMs / s.frames,
    presentMs: s.presentMs / s.frames,
    worstMs: s.worstMs,
  };
}

test("navigation to the first drawn frame", async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  figures.firstFrameMs = { firstVisit: await page.evaluate(() => window.relic.firstFrameAt) };
  await page.reload();
  await waitFirstFrame(page);
  figures.firstFrameMs.reload = await page.evaluate(() => window.relic.firstFrameAt);
  await context.close();
  assert.ok(figures.firstFrameMs.firstVisit > 0);
});

test("frame time in a fight on a phone's whole screen (1170x2532)", async () => {
  const context = await browser.newContext(phone);
  figures.fightPhone = await fightFrames(context, "&paint=3"); // the painter at the phone's full density
  await context.close();
  assert.equal(figures.fightPhone.canvas, "1170x2532");
  assert.ok(figures.fightPhone.frames > 100);
});

test("frame time in a fight at the desktop's 720x1280", async () => {
  const context = await browser.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: 1 });
  figures.fightDesktopSize = await fightFrames(context);
  await context.close();
  assert.equal(figures.fightDesktopSize.canvas, "720x1280");
});
