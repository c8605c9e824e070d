// The web build on a phone: a phone-sized headless chromium with touch plays the real game from
// the splash to a kill, reloads and finds its gold, and sends the page to the background.
// Screenshots of the town and of a fight are left in build/web-test/.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { artefacts, launch, openGame, phone, serve, shoot, state, touchButton, touchCanvas, waitFirstFrame, waitScene } from "./harness.mjs";

let server, browser, context, page;
const bench = {};

before(async () => {
  server = await serve();
  browser = await launch();
  context = await browser.newContext(phone);
});

after(async () => {
  fs.writeFileSync(path.join(artefacts, "phone-bench.json"), JSON.stringify(bench, null, 2) + "\n");
  if (page) fs.writeFileSync(path.join(artefacts, "phone-console.txt"), page.logs.join("\n") + "\n");
  await browser?.close();
  server?.stop();
});

test("the page loads, fills the phone's screen sharp and shows the splash", async () => {
  page = await openGame(context, server.url + "?seed=3");
  bench.firstFrameMs = await page.evaluate(() => window.relic.firstFrameAt);
  assert.equal(await page.evaluate(() => window.relic.scene()), "SplashScreen");
  const look = await page.evaluate(() => {
    const c = document.getElementById("game");
    const r = c.getBoundingClientRect();
    const css = getComputedStyle(document.body);
    return {
      backing: [c.width, c.height],
      shown: [r.width, r.height],
      inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
      scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      viewport: document.querySelector('meta[name="viewport"]').content,
      select: css.userSelect || css.webkitUserSelect,
      touchAction: css.touchAction,
    };
  });
  // The whole phone's screen, edge to edge, painted at the phone's density or as near as the painter
  // keeps up with (at least 1.5 canvas pixels per CSS pixel), in the screen's own shape.
  assert.equal(Math.round(look.shown[0]), 390);
  assert.equal(Math.round(look.shown[1]), 844);
  assert.ok(look.backing[0] >= 390 * 1.5 && look.backing[0] <= 1170, `backing ${look.backing}`);
  assert.ok(Math.abs(look.backing[1] / look.backing[0] - 844 / 390) < 0.01, `backing ${look.backing}`);
  assert.ok(look.inside && !look.scrolls, JSON.stringify(look));
  assert.match(look.viewport, /user-scalable=no/);
  assert.equal(look.select, "none");
  assert.equal(look.touchAction, "none");
  await shoot(page, "splash.png");
});

test("the town opens after the 16.5 seconds of splash screens", async () => {
  await waitScene(page, "InTown", 30000);
  const t = await page.evaluate(() => window.relic.time());
  assert.ok(t >= 16.5, `the town opened at ${t} s`);
  await page.waitForTimeout(1500); // the town's fade clears
  await shoot(page, "town.png");
});

test("touches on the Play button start a run, and touches kill an enemy for gold", async () => {
  await touchButton(page, "OpenLeaderSelection");
  await touchButton(page, "Mob1Selection");
  assert.equal(await page.evaluate(() => window.relic.audioUnlocked()), true, "sound starts on the first touch");
  assert.ok((await page.evaluate(() => window.relic.audioSounding())) >= 1, "the town's tune plays once sound is on");
  await touchButton(page, "PlayGame");
  await waitScene(page, "OutoftheGates", 15000);
  const before = (await state(page)).managers.CurrencyManager.currentGold;
  await page.evaluate(() => window.relic.resetStats());
  const start = Date.now();
  let gold = before;
  while (gold <= before && Date.now() - start < 40000) {
    await touchCanvas(page, 360, 700);
    await page.waitForTimeout(300);
    gold = (await state(page)).managers.CurrencyManager.currentGold;
  }
  assert.ok(gold > before, `gold stayed at ${gold}`);
  const stats = await page.evaluate(() => window.relic.stats());
  bench.fight = stats;
  bench.fightFrameMs = (stats.stepMs + stats.drawMs + stats.presentMs) / stats.frames;
  assert.ok((await state(page)).managers.KillCountManager, "the kill counter is there");
  await shoot(page, "fight.png");
  bench.goldAfterKill = gold;
});

test("a busy fight's sound through the page's buses and limiter never reaches full scale", async () => {
  // Every voice at full volume (louder than the game ever asks): the road's tune, a blow and a hit
  // every 50 ms, and the rewards and the boss's horn on top.
  const sounds = [{ clip: "gameSong", at: 0, gain: 1, music: true, loop: true }];
  for (let t = 0.1; t < 2.9; t += 0.05) {
    sounds.push({ clip: "weaponSlash", at: t, gain: 1 }, { clip: "enemyHit", at: t + 0.01, gain: 1 });
  }
  for (const [clip, at] of [["essSFX", 0.5], ["bossHornSFX", 0.8], ["smokeSFX", 1.2], ["chestSFX", 1.3], ["weaponPurSFX", 1.4]])
    sounds.push({ clip, at, gain: 1 });
  const peak = await page.evaluate((s) => window.relic.audioRenderPeak(s, 3.0), sounds);
  assert.ok(peak > 0.3, `the mix is heard (${peak})`);
  assert.ok(peak < 0.9, `the loudest sample is ${peak}`);
});

test("a reload keeps the gold", async () => {
  const gold = bench.goldAfterKill;
  await page.waitForTimeout(500);
  await page.reload();
  await waitFirstFrame(page);
  await waitScene(page, "InTown", 30000);
  const after = (await state(page)).managers.CurrencyManager.currentGold;
  assert.equal(after, gold);
});

test("a hidden page pauses and saves; coming back resumes", async () => {
  const syncsBefore = await page.evaluate(() => window.relic.syncs());
  const hide = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await hide(true);
  const t0 = await page.evaluate(() => window.relic.time());
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.relic.time()), t0, "the game stood still while hidden");
  await page.evaluate(() => window.relic.storageIdle());
  assert.ok((await page.evaluate(() => window.relic.syncs())) > syncsBefore, "the pause sweep's saves reached the storage");
  // What the sweep wrote is in IndexedDB itself, not only in memory.
  const stored = await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("/data");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction("FILE_DATA", "readonly");
          const keys = tx.objectStore("FILE_DATA").getAllKeys();
          keys.onsuccess = () => resolve(keys.result.map(String));
        };
      }),
  );
  assert.ok(stored.includes("/data/SaveVX.dat"), stored.join(", "));
  await hide(false);
  await page.waitForTimeout(500);
  assert.ok((await page.evaluate(() => window.relic.time())) > t0, "the game runs again");
});
